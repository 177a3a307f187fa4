/*
 * SessionController drives the sign-in state machine: each action builds a new SessionState and
 * hands it to publish, which emits changed with the previous state and then stateChanged. Tokens
 * and the signed-in user go to SecureStorage, while the server URL, the tenant and the biometric
 * flag go to AppPrefs. A generation counter, bumped by endGeneration on each sign-in, sign-out or
 * change of server or company, lets a coroutine that resumes after an await see that its session
 * ended and drop its result. Concurrent token refreshes share one request through m_refreshing and
 * the refreshFinished signal.
 */
#include "session/SessionController.h"

#include "core/Json.h"
#include "platform/LocalAuth.h"
#include "session/ApiError.h"
#include "session/AppPrefs.h"
#include "session/BlockedCompanyException.h"
#include "session/SecureStorage.h"

#include <QCoroSignal>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The compact text is what goes into storage and prefs; decodeStoredUser and decodeTenant parse it
// back.
QString compactJson(const QJsonObject &o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void logFailure(const char *what, const std::exception &e)
{
    // Logs, for example, "SessionController.logout failed: " followed by the exception text;
    // nothing is rethrown.
    qDebug().noquote() << QStringLiteral("SessionController.%1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(e.what()));
}

// login and select-tenant: a 403 carrying a block code becomes BlockedCompanyException.
[[noreturn]] void rethrowSignInError(const ApiError &error)
{
    // Any other ApiError, including a 403 with a different message, is rethrown.
    if (error.status() == 403 && BlockedCompanyException::isBlockCode(error.bodyMessage()))
        throw BlockedCompanyException(error.bodyMessage());
    throw error;
}

QString requiredToken(const QJsonObject &answer, const QString &key)
{
    // A token that is missing, null or not a string raises DecodeError instead of being stored
    // empty.
    const QJsonValue v = answer.value(key);
    if (!v.isString())
        throw DecodeError(QStringLiteral("SignIn"), key, QStringLiteral("is missing or not a string"));
    return v.toString();
}

AppUser decodeSignInUser(const QJsonObject &answer)
{
    json::Scope scope("SignInResponse");
    // The user must be an object under "user"; AppUser::fromJson then checks its fields.
    return AppUser::fromJson(json::req<QJsonObject>(answer, QStringLiteral("user")));
}

// Several companies: the choice for the selection screen. One or none: nothing.
std::optional<QList<CompanyOption>> decodeCompanies(const QJsonObject &answer)
{
    const QJsonValue list = answer.value(QStringLiteral("companies"));
    // Example: two entries yield the list; one entry, none, or no "companies" array yields
    // nullopt, and login goes straight to Authenticated.
    if (!list.isArray() || list.toArray().size() <= 1)
        return std::nullopt;
    return json::decodeList<CompanyOption>(list);
}

// The tenant built from select-tenant's "company".
TenantInfo decodeSelectedCompany(const QJsonObject &answer, const QString &companyId)
{
    json::Scope scope("SelectTenantResponse");
    const QJsonObject company = json::req<QJsonObject>(answer, QStringLiteral("company"));
    json::Scope companyScope("Company");
    TenantInfo tenant;
    // The id falls back to the companyId that was sent when the answer leaves it out.
    tenant.id = json::opt<QString>(company, QStringLiteral("id"), companyId);
    tenant.name = json::req<QString>(company, QStringLiteral("name"));
    tenant.logoUrl = json::maybe<QString>(company, QStringLiteral("logoUrl"));
    tenant.subdomain = json::req<QString>(company, QStringLiteral("subdomain"));
    tenant.status = json::opt<QString>(company, QStringLiteral("status"), QStringLiteral("ACTIVE"));
    // The raw "features" value is passed on, whether present or not.
    tenant.features = TenantInfo::featuresFromJson(company.value(QStringLiteral("features")));
    return tenant;
}

} // namespace

// m_api receives a reference to this controller while it is still being constructed.
SessionController::SessionController(QNetworkAccessManager &network, SecureStorage &storage, AppPrefs &prefs,
                                     LocalAuth &localAuth, QString defaultApiBaseUrl, QObject *parent)
    : QObject(parent)
    , m_storage(storage)
    , m_prefs(prefs)
    , m_localAuth(localAuth)
    , m_api(network, *this)
    , m_defaultApiBaseUrl(std::move(defaultApiBaseUrl))
{
    registerInstance(this);
}

void SessionController::endGeneration()
{
    // Every coroutine that captured the old value now sees a mismatch after its await and drops
    // its result.
    ++m_generation;
    // A refresh still out belongs to the old generation; the new one starts
    // its own.
    m_refreshing = false;
    // Marked as handled so a refresh failure of the ended session cannot make refreshFailed log
    // out the new one.
    m_refreshFailureHandled = true;
}

void SessionController::publish(SessionState next)
{
    // The previous state goes out with changed so listeners can compare the two.
    const SessionState previous = m_state;
    m_state = std::move(next);
    Q_EMIT changed(previous);
    Q_EMIT stateChanged();
}

std::optional<AppUser> SessionController::decodeStoredUser(const QString &json)
{
    // Text that is malformed or not an object gives nullopt; only DecodeError from the field
    // checks is caught, and other exceptions propagate.
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    try {
        return AppUser::fromJson(doc.object());
    } catch (const DecodeError &) {
        return std::nullopt;
    }
}

std::optional<TenantInfo> SessionController::decodeTenant(const std::optional<QString> &json)
{
    // Same handling as decodeStoredUser; a nullopt input gives nullopt.
    if (!json)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(json->toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    try {
        return TenantInfo::fromJson(doc.object());
    } catch (const DecodeError &) {
        return std::nullopt;
    }
}

QCoro::Task<> SessionController::bootstrap()
{
    // The first run stores the default URL, so later runs read it from prefs and a changed default
    // no longer applies.
    std::optional<QString> baseUrl = m_prefs.getApiBaseUrl();
    if (!baseUrl) {
        baseUrl = m_defaultApiBaseUrl;
        m_prefs.setApiBaseUrl(*baseUrl);
    }
    m_api.setBaseUrl(*baseUrl);
    // Unreadable tenant JSON is treated as no tenant rather than as an error.
    const std::optional<TenantInfo> tenant = decodeTenant(m_prefs.getTenantJson());

    SessionState signedOut;
    signedOut.status = SessionStatus::NeedsLogin;
    signedOut.apiBaseUrl = baseUrl;
    signedOut.tenant = tenant;

    std::optional<QString> token;
    std::optional<QString> userJson;
    // A failing secure store is logged and treated as signed out.
    try {
        token = co_await m_storage.readAccessToken();
        userJson = co_await m_storage.readUserJson();
    } catch (const std::exception &e) {
        logFailure("_bootstrap", e);
    }
    // Both the access token and the user must be present; the refresh token is not checked here.
    if (!token || !userJson) {
        publish(signedOut);
        co_return;
    }

    const std::optional<AppUser> stored = decodeStoredUser(*userJson);
    if (!stored) {
        publish(signedOut);
        co_return;
    }
    const AppUser user = *stored;

    SessionState next = signedOut;
    next.user = user;
    // The biometric step applies only when it is enabled and the device reports it available;
    // otherwise the stored session goes straight to Authenticated.
    if (m_prefs.getBiometricEnabled() && co_await isBiometricAvailable()) {
        next.status = SessionStatus::NeedsBiometricAuth;
        publish(next);
        co_return;
    }
    next.status = SessionStatus::Authenticated;
    publish(next);
    // The loadAccess task starts but is not awaited; it publishes again once the keys arrive.
    loadAccess();
}

QCoro::Task<bool> SessionController::storeSignIn(QJsonObject answer, AppUser user, quint64 generation)
{
    // Both tokens are checked before the generation test, so a malformed answer throws even for an
    // ended session.
    const QString access = requiredToken(answer, QStringLiteral("accessToken"));
    const QString refresh = requiredToken(answer, QStringLiteral("refreshToken"));
    // The session the request was sent for ended while it was out ("Volver",
    // another company or server): its answer starts nothing.
    if (generation != m_generation)
        co_return false;
    // The signed-in session gets a generation of its own, so anything started before, such as a
    // refresh, is discarded.
    endGeneration();
    const quint64 signedIn = m_generation;
    co_await m_storage.saveSession(access, refresh, compactJson(user.toJson()));
    // An unchanged generation means nothing ended the session during the write.
    if (signedIn == m_generation)
        co_return true;
    // It ended while the tokens were being written: they must not outlive it,
    // unless another sign-in has taken its place meanwhile.
    if (!m_state.user) {
        try {
            co_await m_storage.clear();
        } catch (const std::exception &e) {
            logFailure("storeSignIn", e);
        }
    }
    // A failed clear is only logged; false is returned in both cases.
    co_return false;
}

// Request bodies are built in named locals and answers decoded by the plain
// helpers above: g++ 12 miscompiles braced temporaries inside a co_await
// expression and string-literal locals in coroutine frames.
QCoro::Task<> SessionController::login(QString email, QString password)
{
    // Captured before the request so storeSignIn can tell whether the session ended while it was
    // out.
    const quint64 generation = m_generation;
    QJsonObject answer;
    try {
        QJsonObject request;
        request.insert(QStringLiteral("email"), email);
        request.insert(QStringLiteral("password"), password);
        const QJsonValue body = co_await m_api.post(QStringLiteral("/auth/login"), request);
        // A body that is not an object becomes an empty QJsonObject, so the required "user" check
        // in decodeSignInUser decides.
        answer = body.toObject();
    } catch (const ApiError &error) {
        // Only ApiError is translated here; other exception types are not caught and reach the
        // caller.
        rethrowSignInError(error);
    }

    const AppUser user = decodeSignInUser(answer);
    // Decode the companies before storing anything, so a bad answer changes nothing.
    const std::optional<QList<CompanyOption>> companies = decodeCompanies(answer);
    if (!co_await storeSignIn(answer, user, generation))
        co_return;

    SessionState next;
    // Server and tenant carry over from the current state; access keys and any older company list
    // do not.
    next.apiBaseUrl = m_state.apiBaseUrl;
    next.tenant = m_state.tenant;
    next.user = user;
    // companies is the list for the selection screen now, and availableCompanies keeps the same
    // list for switchCompany later.
    if (companies) {
        next.status = SessionStatus::NeedsCompanySelection;
        next.companies = companies;
        next.availableCompanies = companies;
        publish(next);
        co_return;
    }
    next.status = SessionStatus::Authenticated;
    publish(next);
    loadAccess();
}

QCoro::Task<> SessionController::selectTenant(QString companyId)
{
    const quint64 generation = m_generation;
    QJsonObject answer;
    try {
        QJsonObject request;
        request.insert(QStringLiteral("companyId"), companyId);
        const QJsonValue body = co_await m_api.post(QStringLiteral("/auth/select-tenant"), request);
        answer = body.toObject();
    } catch (const ApiError &error) {
        rethrowSignInError(error);
    }

    const AppUser user = decodeSignInUser(answer);
    // Decoded before storeSignIn, so a bad company leaves tokens and prefs untouched.
    const TenantInfo tenant = decodeSelectedCompany(answer, companyId);
    if (!co_await storeSignIn(answer, user, generation))
        co_return;
    // The tenant goes to prefs only after tokens for the current generation are stored.
    m_prefs.setTenant(tenant.subdomain, compactJson(tenant.toJson()));

    SessionState next;
    next.status = SessionStatus::Authenticated;
    next.apiBaseUrl = m_state.apiBaseUrl;
    next.tenant = tenant;
    next.user = user;
    // Keeps the company list so switchCompany can reopen the selection.
    next.availableCompanies = m_state.availableCompanies;
    publish(next);
    loadAccess();
}

void SessionController::switchCompany()
{
    // Does nothing unless more than one company is known; the generation is not ended, so the
    // current tokens stay until a company is selected.
    if (!m_state.availableCompanies || m_state.availableCompanies->size() <= 1)
        return;
    SessionState next;
    next.status = SessionStatus::NeedsCompanySelection;
    next.apiBaseUrl = m_state.apiBaseUrl;
    next.tenant = m_state.tenant;
    next.user = m_state.user;
    next.companies = m_state.availableCompanies;
    next.availableCompanies = m_state.availableCompanies;
    publish(next);
}

QCoro::Task<> SessionController::loadAccess()
{
    const quint64 generation = m_generation;
    try {
        const QJsonValue body = co_await m_api.get(QStringLiteral("/me/access"));
        // Keys that arrive for an ended session are dropped instead of published.
        if (generation != m_generation)
            co_return;
        QSet<QString> keys;
        const QJsonValue items = body.toObject().value(QStringLiteral("items"));
        // Items without a string "key" are skipped, and a missing or non-array "items" gives an
        // empty set.
        for (const QJsonValue &item : items.toArray()) {
            const QJsonValue key = item.toObject().value(QStringLiteral("key"));
            if (key.isString())
                keys.insert(key.toString());
        }
        // Starts from the current state, so only accessKeys changes.
        SessionState next = m_state;
        next.accessKeys = keys;
        publish(next);
    } catch (const std::exception &e) {
        // On failure the previous keys stay in place and the error is only logged.
        logFailure("_loadAccess", e);
    }
}

QCoro::Task<> SessionController::logout()
{
    // The generation ends first so pending sign-ins, refreshes and lookups cannot publish over the
    // signed-out state.
    endGeneration();
    try {
        const std::optional<QString> refresh = co_await m_storage.readRefreshToken();
        QJsonObject request;
        // A missing refresh token is sent as JSON null; a failing server call does not stop the
        // local sign-out.
        request.insert(QStringLiteral("refreshToken"), json::orNull(refresh));
        co_await m_api.post(QStringLiteral("/auth/logout"), request);
    } catch (const std::exception &e) {
        logFailure("logout", e);
    }
    bool cleared = true;
    try {
        co_await m_storage.clear();
    } catch (const std::exception &e) {
        logFailure("logout", e);
        // Tokens may remain in the store; the signed-out state is still published, and
        // signOutIncomplete is emitted after it.
        cleared = false;
    }
    SessionState next;
    next.status = SessionStatus::NeedsLogin;
    next.apiBaseUrl = m_state.apiBaseUrl;
    // Server and tenant are kept across a logout.
    next.tenant = m_state.tenant;
    publish(next);
    if (!cleared)
        Q_EMIT signOutIncomplete();
}

void SessionController::requestLogout()
{
    // Starts logout without awaiting it; logout catches std::exception in both of its steps.
    logout();
}

QCoro::Task<> SessionController::changeTenant()
{
    endGeneration();
    // Prefs are cleared before the awaited store clear; if that clear throws, no new state is
    // published.
    m_prefs.clearTenant();
    co_await m_storage.clear();
    SessionState next;
    next.status = SessionStatus::NeedsTenant;
    next.apiBaseUrl = m_state.apiBaseUrl;
    publish(next);
}

QCoro::Task<> SessionController::configureServer(QString baseUrl)
{
    static const QRegularExpression trailingSlashes(QStringLiteral("/+$"));
    // Surrounding whitespace and every trailing slash are removed, e.g. " x/// " becomes "x"; the
    // regex is built once for all calls.
    const QString url = baseUrl.trimmed().remove(trailingSlashes);
    endGeneration();
    m_prefs.setApiBaseUrl(url);
    // No request is made and the URL gets no check beyond the trimming.
    m_api.setBaseUrl(url);
    SessionState next;
    next.status = SessionStatus::NeedsTenant;
    next.apiBaseUrl = url;
    publish(next);
    // The co_return makes this a coroutine although it never awaits.
    co_return;
}

QCoro::Task<> SessionController::changeServer()
{
    endGeneration();
    // Only the URL and tenant are removed, not the biometric flag or other prefs; bootstrap then
    // falls back to the default URL.
    m_prefs.clearApiBaseUrl();
    m_prefs.clearTenant();
    co_await m_storage.clear();
    SessionState next;
    next.status = SessionStatus::NeedsServer;
    publish(next);
}

void SessionController::skipTenant()
{
    // Goes to login without a tenant in the state; the tenant saved in prefs is left as it is.
    endGeneration();
    SessionState next;
    next.status = SessionStatus::NeedsLogin;
    next.apiBaseUrl = m_state.apiBaseUrl;
    publish(next);
}

QCoro::Task<> SessionController::linkTenant(QString identifier)
{
    // The identifier is trimmed, lowercased and percent-encoded, e.g. " Foo Bar " gives
    // "/tenant/foo%20bar".
    const QString id = identifier.trimmed().toLower();
    const QString path = QStringLiteral("/tenant/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
    const quint64 generation = m_generation;
    // Unlike refreshTenantInfo, failures here are not caught and reach the caller.
    const QJsonValue body = co_await m_api.get(path);
    const TenantInfo tenant = TenantInfo::fromJson(json::object(body, "tenant"));
    // Another server or company was chosen while the lookup was out.
    if (generation != m_generation)
        co_return;
    // Linking a company ends any session begun under the previous one.
    endGeneration();
    m_prefs.setTenant(tenant.subdomain, compactJson(tenant.toJson()));
    SessionState next;
    next.status = SessionStatus::NeedsLogin;
    next.apiBaseUrl = m_state.apiBaseUrl;
    next.tenant = tenant;
    publish(next);
}

QCoro::Task<> SessionController::refreshTenantInfo()
{
    if (!m_state.tenant)
        co_return;
    const quint64 generation = m_generation;
    const QString subdomain = m_state.tenant->subdomain;
    try {
        const QString path = QStringLiteral("/tenant/") + QString::fromLatin1(QUrl::toPercentEncoding(subdomain));
        const QJsonValue body = co_await m_api.get(path);
        // The answer of a session that ended, or of a company no longer linked.
        if (generation != m_generation || !m_state.tenant || m_state.tenant->subdomain != subdomain)
            co_return;
        const TenantInfo tenant = TenantInfo::fromJson(json::object(body, "tenant"));
        // Prefs are updated before publishing, so the refreshed tenant is also what bootstrap
        // reads on the next start.
        m_prefs.setTenant(tenant.subdomain, compactJson(tenant.toJson()));
        SessionState next = m_state;
        next.tenant = tenant;
        // Example: "MAINTENANCE" while Authenticated becomes Blocked with message "MAINTENANCE"; a
        // later "ACTIVE" turns Blocked back into Authenticated and clears the message. Other
        // states only take the new tenant.
        if (tenant.status == QLatin1String("ACTIVE")) {
            if (next.status == SessionStatus::Blocked)
                next.status = SessionStatus::Authenticated;
            next.message.reset();
        } else if (next.status == SessionStatus::Authenticated) {
            next.status = SessionStatus::Blocked;
            next.message = tenant.status;
        }
        publish(next);
    } catch (const std::exception &e) {
        logFailure("refreshTenantInfo", e);
    }
}

QCoro::Task<> SessionController::markPasswordChanged()
{
    if (!m_state.user)
        co_return;
    const AppUser user = m_state.user->markPasswordChanged();
    // Stored before publishing; if the write throws, the state keeps the old flag.
    co_await m_storage.saveUserJson(compactJson(user.toJson()));
    SessionState next = m_state;
    next.user = user;
    publish(next);
}

QCoro::Task<bool> SessionController::isBiometricAvailable()
{
    try {
        // Either capability is enough; any exception counts as unavailable.
        if (co_await m_localAuth.canCheckBiometrics())
            co_return true;
        co_return co_await m_localAuth.isDeviceSupported();
    } catch (const std::exception &e) {
        logFailure("isBiometricAvailable", e);
        co_return false;
    }
}

QCoro::Task<bool> SessionController::authenticateWithBiometric()
{
    const quint64 generation = m_generation;
    try {
        // A declined prompt returns false and changes no state.
        if (!co_await m_localAuth.authenticate(BiometricReason))
            co_return false;
        const std::optional<QString> userJson = co_await m_storage.readUserJson();
        // Signed out ("Usar contraseña") while the prompt was open.
        if (!userJson || generation != m_generation)
            co_return false;
        const std::optional<AppUser> user = decodeStoredUser(*userJson);
        if (!user)
            co_return false;
        // The user comes from the store rather than from m_state.user.
        SessionState next;
        next.status = SessionStatus::Authenticated;
        next.apiBaseUrl = m_state.apiBaseUrl;
        next.tenant = m_state.tenant;
        next.user = user;
        publish(next);
        // The generation is not ended here; the unlocked session is the one bootstrap found.
        loadAccess();
        co_return true;
    } catch (const std::exception &e) {
        logFailure("authenticateWithBiometric", e);
        co_return false;
    }
}

void SessionController::enableBiometric()
{
    m_prefs.setBiometricEnabled(true);
}

void SessionController::disableBiometric()
{
    m_prefs.setBiometricEnabled(false);
}

std::optional<QString> SessionController::tenantSubdomain() const
{
    if (!m_state.tenant)
        return std::nullopt;
    return m_state.tenant->subdomain;
}

QCoro::Task<std::optional<QString>> SessionController::accessToken()
{
    try {
        co_return co_await m_storage.readAccessToken();
    } catch (const std::exception &e) {
        logFailure("readAccessToken", e);
        co_return std::nullopt;
    }
}

QCoro::Task<bool> SessionController::refreshTokens()
{
    // Concurrent 401s share one refresh: the stand-in and real backends rotate
    // refresh tokens, so a second refresh with the same token would fail and
    // sign the user out.
    const quint64 generation = m_generation;
    // Waiters loop because refreshFinished may report another generation's refresh; each returns
    // only on the one matching its own.
    if (m_refreshing) {
        for (;;) {
            const auto [finished, ok] = co_await qCoro(this, &SessionController::refreshFinished);
            if (finished == generation)
                co_return ok;
        }
    }
    m_refreshing = true;
    // Cleared here and set again only on success or by endGeneration, so refreshFailed signs out
    // once per failed refresh.
    m_refreshFailureHandled = false;
    bool ok = false;
    try {
        const std::optional<QString> refresh = co_await m_storage.readRefreshToken();
        // No refresh token, or a session that ended during the read, leaves ok false.
        if (refresh && generation == m_generation) {
            const auto [access, rotated] = co_await m_api.requestRefresh(*refresh);
            // Tokens that arrive after a sign-out (or a change of company or
            // server) are not written back.
            if (generation == m_generation) {
                co_await m_storage.saveTokens(access, rotated);
                ok = true;
            }
        }
    } catch (const std::exception &e) {
        logFailure("_tryRefresh", e);
    }
    // For an ended session m_refreshing is left alone: endGeneration already reset it, and a
    // refresh of the new generation may have set it since.
    if (generation != m_generation) {
        Q_EMIT refreshFinished(generation, false);
        co_return false;
    }
    m_refreshing = false;
    // On failure the flag stays false, so the next refreshFailed call signs out.
    if (ok)
        m_refreshFailureHandled = true;
    Q_EMIT refreshFinished(generation, ok);
    co_return ok;
}

QCoro::Task<> SessionController::refreshFailed()
{
    // Requests that shared one failed refresh sign the user out once.
    if (m_refreshFailureHandled)
        co_return;
    // Set before awaiting logout so another caller arriving during the logout returns at once.
    m_refreshFailureHandled = true;
    co_await logout();
}

void SessionController::companyBlocked(const QString &code)
{
    // Only an Authenticated session becomes Blocked; other states ignore the code, and a repeat
    // while Blocked changes nothing.
    if (m_state.status != SessionStatus::Authenticated)
        return;
    SessionState next = m_state;
    next.status = SessionStatus::Blocked;
    next.message = code;
    publish(next);
}
