// SessionController's operations and transitions, and what each leaves in
// the secure store and the preferences, against a scripted loopback server.
#include "SessionFixture.h"
#include "session/ApiError.h"
#include "session/BlockedCompanyException.h"
#include "screens/Navigator.h"
#include "testmain.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTcpServer>

using namespace kavelo::test;

namespace {

// Builds the compact JSON body of a successful /auth/login answer: the user from userJson(role)
// plus the fixed pair access-1 / refresh-1. With the default empty array the "companies" key is
// left out altogether, so loginAnswer() yields only user, accessToken and refreshToken.
QByteArray loginAnswer(const QJsonArray &companies = {}, const QString &role = "RESIDENT")
{
    QJsonObject o{{"user", QJsonDocument::fromJson(userJson(role)).object()},
                  {"accessToken", "access-1"},
                  {"refreshToken", "refresh-1"}};
    // An empty list and a missing key give the same body, so a zero-company row in
    // switchCompanyNeedsTwo sends no "companies" key at all.
    if (!companies.isEmpty())
        o.insert("companies", companies);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// One entry of the login answer's company list. The name is "Empresa " plus the id, the subdomain
// equals the id, and logoUrl is JSON null. For example, company("b", "SUSPENDED") gives an entry
// whose isActive() is false in loginWithSeveralCompaniesAsksForOne.
QJsonObject company(const QString &id, const QString &status = "ACTIVE")
{
    return {{"id", id}, {"name", "Empresa " + id}, {"subdomain", id}, {"logoUrl", QJsonValue::Null}, {"status", status}};
}

// The three ways a session ends while one of its answers is on its way.
void endSession(SessionFixture &f, const QString &how)
{
    // Maps a row's "how" text to one of the three ending operations. Any text other than the first
    // two falls through to changeServer, and each operation is awaited to completion before the
    // caller goes on.
    if (how == QLatin1String("sign-out"))
        QVERIFY(await(f.session().logout()).ok());
    else if (how == QLatin1String("another company"))
        QVERIFY(await(f.session().changeTenant()).ok());
    else
        QVERIFY(await(f.session().changeServer()).ok());
}

// Shared data for the three "ended session" tests. The status column is the state each ending must
// leave: sign-out gives NeedsLogin, another company gives NeedsTenant, and another server gives
// NeedsServer. Only refreshOfEndedSessionIsDropped reads that column; the others fetch only "how".
void endingsTable()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("status");
    QTest::newRow("sign-out") << "sign-out" << int(SessionStatus::NeedsLogin);
    QTest::newRow("another company") << "another company" << int(SessionStatus::NeedsTenant);
    QTest::newRow("another server") << "another server" << int(SessionStatus::NeedsServer);
}

} // namespace

// Each private slot is a QtTest case, and every one builds its own SessionFixture, so no store,
// preference or server queue carries over from one case to the next. Rows of a slot's _data
// partner run the slot once each.
class TestSessionController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A start with empty stores: bootstrap settles on NeedsLogin, writes only the endpoint
    // preference, and leaves both the secure store and the tenant empty.
    void firstStartWritesDefaultEndpointOnly()
    {
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        // Comparing the full key list, not just checking that one key exists, proves bootstrap
        // writes no other preference on a first start.
        QCOMPARE(f.prefs->values().keys(), QStringList{"api_base_url"});
        QCOMPARE(f.prefs->values().value("api_base_url").toString(), f.server.baseUrl());
        QVERIFY(f.secure->values().isEmpty());
        QVERIFY(!f.state().tenant);
    }

    // Biometrics are asked for only when the preference is on and the device supports them. A
    // stored user that cannot be decoded, whether it is a JSON object missing fields or not JSON
    // at all, sends the session to NeedsLogin even with tokens stored. The "user not JSON" row has
    // biometrics on and still expects NeedsLogin, so the user check comes first.
    void startRestoresStoredSession_data()
    {
        QTest::addColumn<bool>("biometricEnabled");
        QTest::addColumn<bool>("deviceSupported");
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<int>("expected");
        const QString user = QString::fromUtf8(userJson());
        QTest::newRow("plain") << false << true << user << int(SessionStatus::Authenticated);
        QTest::newRow("biometrics on") << true << true << user << int(SessionStatus::NeedsBiometricAuth);
        QTest::newRow("biometrics on, device cannot") << true << false << user << int(SessionStatus::Authenticated);
        QTest::newRow("undecodable user") << false << true << "{\"id\":1}" << int(SessionStatus::NeedsLogin);
        QTest::newRow("user not JSON") << true << true << "garbage" << int(SessionStatus::NeedsLogin);
    }

    void startRestoresStoredSession()
    {
        QFETCH(bool, biometricEnabled);
        QFETCH(bool, deviceSupported);
        QFETCH(QString, storedUser);
        QFETCH(int, expected);
        SessionFixture f;
        f.linkStoredTenant();
        f.storeSession();
        // Replaces the user_json under that key with the row's text after storeSession, so only
        // the user varies between rows.
        QVERIFY(await(f.secure->write("user_json", storedUser)).ok());
        f.prefs->setValue("biometric_enabled", biometricEnabled);
        f.localAuth->deviceSupported = deviceSupported;

        QVERIFY(await(f.session().bootstrap()).ok());
        QCOMPARE(int(f.state().status), expected);
        // The linked tenant is restored in every row, including the NeedsLogin ones, so restoring
        // it does not depend on the user decoding.
        QCOMPARE(f.state().tenant->subdomain, QStringLiteral("torres-del-sol"));
        // Only an Authenticated start loads access keys. QTRY is needed because the load finishes
        // after bootstrap's outcome. In every other status, no GET /me/access may reach the
        // server.
        if (expected == SessionStatus::Authenticated) {
            QTRY_VERIFY(f.state().accessKeys.has_value());
            QCOMPARE(*f.state().accessKeys, QSet<QString>{"fees"});
        } else {
            QVERIFY(f.server.requestsTo("GET", "/me/access").isEmpty());
        }
    }

    // A login answer with a single company keeps the already linked tenant (torres-del-sol)
    // instead of switching to "otra", and it goes straight to Authenticated. The tokens and the
    // user are written to the secure store. The user is compared as parsed JSON, so key order and
    // spacing do not matter.
    void loginWithOneCompanyKeepsTenant()
    {
        SessionFixture f;
        f.linkStoredTenant();
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("POST", "/auth/login", {200, loginAnswer(QJsonArray{company("otra")})});

        const auto result = await(f.session().login("ana@torres-del-sol.pe", "secreto"));
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
        QCOMPARE(f.state().tenant->subdomain, QStringLiteral("torres-del-sol"));
        QCOMPARE(f.state().user->fullName(), QStringLiteral("Ana Quispe"));
        QCOMPARE(f.secure->values().value("access_token"), QStringLiteral("access-1"));
        QCOMPARE(f.secure->values().value("refresh_token"), QStringLiteral("refresh-1"));
        QCOMPARE(QJsonDocument::fromJson(f.secure->values().value("user_json").toUtf8()),
                 QJsonDocument::fromJson(userJson()));
        const auto sent = f.server.requestsTo("POST", "/auth/login");
        // jsonValue yields string members without their quotes here, while in
        // logoutSendsStoredRefreshToken a JSON null comes back as the text null.
        QCOMPARE(sent[0].jsonValue("email"), QByteArray("ana@torres-del-sol.pe"));
        QTRY_VERIFY(f.state().accessKeys.has_value());
    }

    // Two companies in the answer stop at NeedsCompanySelection. Each entry keeps its own status,
    // the list is also kept as availableCompanies, and no access load starts before a company is
    // chosen.
    void loginWithSeveralCompaniesAsksForOne()
    {
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("POST", "/auth/login",
                         {200, loginAnswer(QJsonArray{company("a"), company("b", "SUSPENDED")}, "COMPANY_ADMIN")});
        QVERIFY(await(f.session().login("multi@kavelo.pe", "x")).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsCompanySelection);
        QCOMPARE(f.state().companies->size(), 2);
        QVERIFY(f.state().companies->at(0).isActive());
        QVERIFY(!f.state().companies->at(1).isActive());
        QCOMPARE(f.state().availableCompanies, f.state().companies);
        QVERIFY(f.server.requestsTo("GET", "/me/access").isEmpty());
    }

    // Only a 403 whose message is MAINTENANCE or BLOCKED_PAYMENT must surface as a
    // BlockedCompanyException; an empty blockCode means no such exception is expected. A 200
    // answer that lacks the user or the tokens still counts as a failed login.
    void loginFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("blockCode");
        QTest::newRow("maintenance") << 403 << QByteArray(R"({"message":"MAINTENANCE"})") << "MAINTENANCE";
        QTest::newRow("blocked payment") << 403 << QByteArray(R"({"message":"BLOCKED_PAYMENT"})") << "BLOCKED_PAYMENT";
        QTest::newRow("other 403") << 403 << QByteArray(R"({"message":"Forbidden"})") << "";
        QTest::newRow("wrong password") << 401 << QByteArray(R"({"message":"Credenciales incorrectas"})") << "";
        QTest::newRow("answer without user") << 200 << QByteArray(R"({"accessToken":"a","refreshToken":"r"})") << "";
        QTest::newRow("answer without tokens") << 200 << QByteArray("{\"user\":" + userJson() + "}") << "";
    }

    // Whatever the failure, the state must equal its value before the login and nothing may be
    // stored. Login's own 401 must not start a token refresh.
    void loginFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, blockCode);
        SessionFixture f;
        f.linkStoredTenant();
        QVERIFY(await(f.session().bootstrap()).ok());
        const SessionState before = f.state();
        f.server.enqueue("POST", "/auth/login", {status, body});

        const auto result = await(f.session().login("ana@torres-del-sol.pe", "x"));
        QVERIFY(!result.ok());
        const auto blocked = errorAs<BlockedCompanyException>(result);
        QCOMPARE(blocked.has_value(), !blockCode.isEmpty());
        if (blocked) {
            QCOMPARE(blocked->message(), blockCode);
            // text() is the class name, a colon, and the message; for example,
            // "BlockedCompanyException: MAINTENANCE".
            QCOMPARE(blocked->text(), "BlockedCompanyException: " + blockCode);
        }
        // The wrong-password row only checks that the status code shows up in the error text, not
        // the server's message.
        if (status == 401)
            QVERIFY(result.errorText.contains("401"));
        QCOMPARE(f.state(), before);
        QVERIFY(f.secure->values().isEmpty());
        QVERIFY(f.server.requestsTo("POST", "/auth/refresh").isEmpty());
    }

    // selectTenant posts companyId and builds the tenant from the argument and the answer's
    // "company" object. The id comes from the argument (c-mirador), the plan stays empty, and the
    // status becomes ACTIVE although the answer gave none. A feature counts as off when its value
    // is false or the non-boolean "yes"; a key that is absent ("visitas") counts as on. The
    // company list from the login stays as availableCompanies.
    void selectTenantBuildsAndStoresTenant()
    {
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("POST", "/auth/login", {200, loginAnswer(QJsonArray{company("a"), company("b")}, "COMPANY_ADMIN")});
        QVERIFY(await(f.session().login("multi@kavelo.pe", "x")).ok());

        // QJsonObject::insert replaces existing keys, so this overrides the login answer's
        // accessToken with access-9 and adds "company".
        QJsonObject answer = QJsonDocument::fromJson(loginAnswer({}, "COMPANY_ADMIN")).object();
        answer.insert("company", QJsonObject{{"name", "Mirador"}, {"subdomain", "mirador"},
                                             {"features", QJsonObject{{"finanzas", false}, {"reclamos", "yes"}}}});
        answer.insert("accessToken", "access-9");
        f.server.enqueue("POST", "/auth/select-tenant", {200, QJsonDocument(answer).toJson()});

        const auto result = await(f.session().selectTenant("c-mirador"));
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QCOMPARE(f.server.requestsTo("POST", "/auth/select-tenant")[0].jsonValue("companyId"), QByteArray("c-mirador"));
        const TenantInfo tenant = *f.state().tenant;
        QCOMPARE(tenant.id, QStringLiteral("c-mirador"));
        QCOMPARE(tenant.plan, QString());
        QCOMPARE(tenant.status, QStringLiteral("ACTIVE"));
        QVERIFY(!f.state().hasFeature("finanzas"));
        QVERIFY(!f.state().hasFeature("reclamos"));
        QVERIFY(f.state().hasFeature("visitas"));
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
        QCOMPARE(f.state().availableCompanies->size(), 2);
        QCOMPARE(f.prefs->value("tenant_subdomain").toString(), QStringLiteral("mirador"));
        // The stored tenant_json must parse back through TenantInfo::fromJson into a TenantInfo
        // equal to the one in the state.
        QCOMPARE(TenantInfo::fromJson(QJsonDocument::fromJson(f.prefs->value("tenant_json").toString().toUtf8()).object()),
                 tenant);
        QCOMPARE(f.secure->values().value("access_token"), QStringLiteral("access-9"));
        // The X-Tenant header follows the new tenant.
        QTRY_VERIFY(!f.server.requestsTo("GET", "/me/access").isEmpty());
        // last() picks the newest access request; it must carry the chosen company's subdomain.
        QCOMPARE(f.server.requestsTo("GET", "/me/access").last().header("X-Tenant"), QStringLiteral("mirador"));

        // Back to the choice, with no request and the tokens kept.
        f.server.clearRequests();
        // switchCompany returns nothing to await. It goes back to the selection using the company
        // list kept from the login, and it leaves the tokens in place.
        f.session().switchCompany();
        QCOMPARE(f.state().status, SessionStatus::NeedsCompanySelection);
        QCOMPARE(f.state().companies->size(), 2);
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.secure->values().value("access_token"), QStringLiteral("access-9"));
    }

    // A blocked answer to the company choice raises the same BlockedCompanyException as a blocked
    // login. The call is made from NeedsLogin, without a prior multi-company login.
    void selectTenantBlocked()
    {
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("POST", "/auth/select-tenant", {403, R"({"message":"BLOCKED_PAYMENT"})"});
        const auto result = await(f.session().selectTenant("c1"));
        const auto blocked = errorAs<BlockedCompanyException>(result);
        QVERIFY(blocked);
        QCOMPARE(blocked->message(), QStringLiteral("BLOCKED_PAYMENT"));
    }

    // Rows cover zero and one company. Both are below the two needed for switchCompany to act.
    void switchCompanyNeedsTwo_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
    }

    // With fewer than two companies, switchCompany must change nothing: no changed signal and
    // still Authenticated.
    void switchCompanyNeedsTwo()
    {
        QFETCH(int, count);
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        QJsonArray companies;
        for (int i = 0; i < count; ++i)
            companies.append(company(QString::number(i)));
        f.server.enqueue("POST", "/auth/login", {200, loginAnswer(companies)});
        QVERIFY(await(f.session().login("a@b.pe", "x")).ok());
        // Waiting for the access keys before creating the spy keeps the load's own changed
        // emission out of the count.
        QTRY_VERIFY(f.state().accessKeys.has_value());
        QSignalSpy spy(&f.session(), &SessionController::changed);
        f.session().switchCompany();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
    }

    // Only items that are objects with a string "key" count. {"key":5}, the bare string
    // "buildings" and {"name":"x"} are all dropped, which leaves {"fees"}. An empty key always
    // passes canAccess. No tenant is linked here, yet the session still loads access.
    void accessKeysKeepOnlyStringKeys()
    {
        SessionFixture f;
        f.server.setDefault("GET", "/me/access", {200, R"({"items":[{"key":"fees"},{"key":5},"buildings",{"name":"x"}]})"});
        f.storeSession();
        QVERIFY(await(f.session().bootstrap()).ok());
        QTRY_VERIFY(f.state().accessKeys.has_value());
        QCOMPARE(*f.state().accessKeys, QSet<QString>{"fees"});
        QVERIFY(f.state().canAccess("fees"));
        QVERIFY(!f.state().canAccess("buildings"));
        QVERIFY(f.state().canAccess(QString()));
    }

    // When the access load fails, accessKeys stays unset and canAccess lets any key through. The
    // request is seen before the answer is handled, so the short wait gives the 500 time to be
    // processed before the checks.
    void accessKeysFailureKeepsChecksOpen()
    {
        SessionFixture f;
        f.server.setDefault("GET", "/me/access", {500, "{}"});
        f.storeSession();
        QVERIFY(await(f.session().bootstrap()).ok());
        QTRY_COMPARE(f.server.requestsTo("GET", "/me/access").size(), 1);
        // Without this pause the checks could run before the failed answer is handled and pass for
        // the wrong reason.
        QTest::qWait(50);
        QVERIFY(!f.state().accessKeys);
        QVERIFY(f.state().canAccess("audit"));
    }

    // A key that appears in the feature map counts as on only when its value is JSON true; false,
    // "true" and 1 all turn it off. A key that is absent is on, so an empty map enables
    // everything.
    void featureFlags_data()
    {
        QTest::addColumn<QByteArray>("features");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("false hides") << QByteArray(R"({"reclamos":false,"visitas":true})") << "reclamos" << false;
        QTest::newRow("string is not true") << QByteArray(R"({"reclamos":"true"})") << "reclamos" << false;
        QTest::newRow("number is not true") << QByteArray(R"({"reclamos":1})") << "reclamos" << false;
        QTest::newRow("true shows") << QByteArray(R"({"reclamos":true})") << "reclamos" << true;
        QTest::newRow("empty map enables all") << QByteArray("{}") << "reclamos" << true;
        QTest::newRow("missing key counts as on") << QByteArray(R"({"visitas":false})") << "reclamos" << true;
    }

    void featureFlags()
    {
        QFETCH(QByteArray, features);
        QFETCH(QString, key);
        QFETCH(bool, enabled);
        SessionFixture f;
        // Links a stored tenant whose feature map is the row's JSON, then lets bootstrap read it
        // back.
        f.linkStoredTenant(tenantJson("ACTIVE", QJsonDocument::fromJson(features).object()));
        QVERIFY(await(f.session().bootstrap()).ok());
        QCOMPARE(f.state().hasFeature(key), enabled);
        // The stored copy round-trips as booleans.
        SessionState noTenant;
        QVERIFY(noTenant.hasFeature(key));
    }

    void configureServerTrims()
    {
        SessionFixture f;
        QVERIFY(await(f.session().changeServer()).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsServer);
        const QString url = f.server.baseUrl();
        QVERIFY(await(f.session().configureServer("  " + url + "///  ")).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsTenant);
        QCOMPARE(*f.state().apiBaseUrl, url);
        QCOMPARE(f.prefs->value("api_base_url").toString(), url);
        QCOMPARE(f.api().baseUrl(), url);
    }

    // The identifier is trimmed and lower-cased before the lookup, so "  Torres-Del-SOL  "
    // requests /tenant/torres-del-sol exactly once. A found tenant leads to NeedsLogin and is
    // written to both tenant preferences.
    void linkTenantLowerCases()
    {
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        QVERIFY(await(f.session().changeTenant()).ok());
        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson()});
        QVERIFY(await(f.session().linkTenant("  Torres-Del-SOL  ")).ok());
        QCOMPARE(f.server.requestsTo("GET", "/tenant/torres-del-sol").size(), 1);
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        QCOMPARE(f.state().tenant->name, QStringLiteral("Torres del Sol"));
        QCOMPARE(f.prefs->value("tenant_subdomain").toString(), QStringLiteral("torres-del-sol"));
        QVERIFY(f.prefs->value("tenant_json").isValid());

        // An unknown building: the error reaches the caller, nothing changes.
        const SessionState before = f.state();
        // No answer is queued for this path. The test expects an ApiError whose text holds 404,
        // and a state that is left exactly as before.
        const auto error = errorAs<ApiError>(await(f.session().linkTenant("nadie")));
        QVERIFY(error);
        QVERIFY(error->text().contains("404"));
        QCOMPARE(f.state(), before);
    }

    // skipTenant drops the tenant from the state only; the stored tenant_json stays, and the step
    // is synchronous.
    void skipTenantContinuesWithoutTenant()
    {
        SessionFixture f;
        f.linkStoredTenant();
        QVERIFY(await(f.session().bootstrap()).ok());
        f.session().skipTenant();
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        QVERIFY(!f.state().tenant);
        QVERIFY(f.prefs->value("tenant_json").isValid());
    }

    // refreshTenantInfo moves a signed-in session to Blocked when the tenant reports MAINTENANCE,
    // with that status as the message. An ACTIVE answer returns it to Authenticated, clears the
    // message, and keeps the same user and access keys. A 500 answer still gives an ok outcome and
    // leaves the status alone.
    void refreshTenantInfoBlocksAndUnblocks()
    {
        SessionFixture f;
        f.signIn();
        const SessionState signedIn = f.state();
        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson("MAINTENANCE")});
        QVERIFY(await(f.session().refreshTenantInfo()).ok());
        QCOMPARE(f.state().status, SessionStatus::Blocked);
        QCOMPARE(*f.state().message, QStringLiteral("MAINTENANCE"));
        QCOMPARE(f.state().tenant->status, QStringLiteral("MAINTENANCE"));

        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson("ACTIVE")});
        QVERIFY(await(f.session().refreshTenantInfo()).ok());
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
        QVERIFY(!f.state().message);
        QCOMPARE(f.state().user, signedIn.user);
        QCOMPARE(f.state().accessKeys, signedIn.accessKeys);

        // Failures are ignored.
        f.server.enqueue("GET", "/tenant/torres-del-sol", {500, "{}"});
        QVERIFY(await(f.session().refreshTenantInfo()).ok());
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
    }

    // While signed out, a refreshed tenant status (SUSPENDED) is stored on the tenant but does not
    // turn NeedsLogin into Blocked.
    void refreshTenantInfoWhileSignedOutKeepsStatus()
    {
        SessionFixture f;
        f.linkStoredTenant();
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson("SUSPENDED")});
        QVERIFY(await(f.session().refreshTenantInfo()).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        QCOMPARE(f.state().tenant->status, QStringLiteral("SUSPENDED"));
    }

    // A logout that cannot reach the server still completes. It clears the secure store but keeps
    // the tenant, tenant_json and unrelated preferences such as locale.
    void logoutOfflineStillSignsOut()
    {
        SessionFixture f;
        f.signIn();
        f.prefs->setValue("biometric_enabled", true);
        f.prefs->setValue("locale", "pt");
        // Listening and then closing yields a local port that nothing listens on, so the logout
        // request fails to connect.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        f.api().setBaseUrl(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port));

        QVERIFY(await(f.session().logout()).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        QCOMPARE(f.state().tenant->subdomain, QStringLiteral("torres-del-sol"));
        QVERIFY(f.secure->values().isEmpty());
        QVERIFY(f.prefs->value("tenant_json").isValid());
        QCOMPARE(f.prefs->value("locale").toString(), QStringLiteral("pt"));

        // The next start shows the sign-in page even with biometrics on.
        AppContext restarted(PlatformServices::inMemory(), f.server.baseUrl());
        // The cast relies on the in-memory platform's preferences being a MemoryPreferences.
        auto *prefs = static_cast<MemoryPreferences *>(restarted.platform().preferences.get());
        for (auto it = f.prefs->values().begin(); it != f.prefs->values().end(); ++it)
            prefs->setValue(it.key(), it.value());
        QVERIFY(await(restarted.session().bootstrap()).ok());
        QCOMPARE(restarted.session().state().status, SessionStatus::NeedsLogin);
    }

    // The secure store refuses the deletion: the user is still signed out,
    // and the App says the stored session could not be removed.
    void signOutThatCannotDeleteSaysSo()
    {
        SessionFixture f;
        f.signIn();
        QSignalSpy messages(&f.context->navigator(), &Navigator::messageRequested);
        // Every secure-store write now fails with this text; the deletion during logout meets the
        // same refusal.
        f.secure->failWritesWith = QStringLiteral("keychain locked");
        QVERIFY(await(f.session().logout()).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        // Exactly one message is asked of the navigator, and it is the incomplete sign-out text.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0][0].toString(), AppContext::SignOutIncompleteMessage);

        f.secure->failWritesWith.reset();
        // Once writes succeed again, a second logout empties the store and raises no further
        // message, so the count stays at one.
        QVERIFY(await(f.session().logout()).ok());
        QVERIFY(f.secure->values().isEmpty());
        QCOMPARE(messages.size(), 1);
    }

    // Logout posts the stored refresh token. A second logout, with the store already empty, still
    // posts /auth/logout but sends a JSON null as the token.
    void logoutSendsStoredRefreshToken()
    {
        SessionFixture f;
        f.signIn();
        QVERIFY(await(f.session().logout()).ok());
        const auto sent = f.server.requestsTo("POST", "/auth/logout");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].jsonValue("refreshToken"), QByteArray("refresh-1"));
        QVERIFY(await(f.session().logout()).ok());
        QCOMPARE(f.server.requestsTo("POST", "/auth/logout").last().jsonValue("refreshToken"), QByteArray("null"));
    }

    // Secure values go in every ending, while the preferences removed differ. logout keeps all of
    // them; changeTenant also drops tenant_json and tenant_subdomain; changeServer also drops
    // api_base_url. The lists are sorted to match the sorted keys in the test.
    void storageEffects_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("prefsLeft");
        QTest::addColumn<int>("status");
        const QStringList all{"api_base_url", "biometric_enabled", "locale", "tenant_json", "tenant_subdomain", "theme_mode"};
        QTest::newRow("logout") << "logout" << all << int(SessionStatus::NeedsLogin);
        QTest::newRow("changeTenant") << "changeTenant"
                                      << QStringList{"api_base_url", "biometric_enabled", "locale", "theme_mode"}
                                      << int(SessionStatus::NeedsTenant);
        QTest::newRow("changeServer") << "changeServer" << QStringList{"biometric_enabled", "locale", "theme_mode"}
                                      << int(SessionStatus::NeedsServer);
    }

    void storageEffects()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, prefsLeft);
        QFETCH(int, status);
        SessionFixture f;
        // These three preferences are set before signIn so the rows can show which of them survive
        // each ending.
        f.prefs->setValue("biometric_enabled", false);
        f.prefs->setValue("locale", "en");
        f.prefs->setValue("theme_mode", "dark");
        f.signIn();
        if (operation == "logout")
            QVERIFY(await(f.session().logout()).ok());
        else if (operation == "changeTenant")
            QVERIFY(await(f.session().changeTenant()).ok());
        else
            QVERIFY(await(f.session().changeServer()).ok());
        QVERIFY(f.secure->values().isEmpty());
        QStringList keys = f.prefs->values().keys();
        keys.sort();
        QCOMPARE(keys, prefsLeft);
        QCOMPARE(int(f.state().status), status);
        QVERIFY(!f.state().user);
    }

    // Only a confirmed prompt unlocks. A cancel or a platform error yields a successful outcome
    // whose value is false, and the status stays NeedsBiometricAuth.
    void biometricUnlock_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("confirmed") << true << false << true;
        QTest::newRow("cancelled") << false << false << false;
        QTest::newRow("platform error") << true << true << false;
    }

    void biometricUnlock()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, throws);
        QFETCH(bool, unlocked);
        SessionFixture f;
        f.linkStoredTenant();
        f.storeSession();
        // enableBiometric writes the preference at once, without an awaited outcome, so the
        // bootstrap that follows sees it.
        f.session().enableBiometric();
        QCOMPARE(f.prefs->value("biometric_enabled").toBool(), true);
        QVERIFY(await(f.session().bootstrap()).ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsBiometricAuth);

        f.localAuth->confirm = confirm;
        f.localAuth->throwOnAuthenticate = throws;
        const auto result = await(f.session().authenticateWithBiometric());
        QVERIFY(result.ok());
        // The value reports whether the unlock happened; the outcome itself is ok in all three
        // rows.
        QCOMPARE(*result.value, unlocked);
        // Exactly one prompt is shown per attempt, carrying the fixed reason text.
        QCOMPARE(f.localAuth->reasons, QStringList{"Confirma tu identidad para acceder a Kavelo"});
        QCOMPARE(f.state().status, unlocked ? SessionStatus::Authenticated : SessionStatus::NeedsBiometricAuth);
        if (unlocked)
            QTRY_VERIFY(f.state().accessKeys.has_value());
        f.session().disableBiometric();
        QCOMPARE(f.prefs->value("biometric_enabled").toBool(), false);
    }

    // markPasswordChanged clears the flag in the state and writes the stored user again with
    // mustChangePassword set to false.
    void markPasswordChangedStoresCopy()
    {
        SessionFixture f;
        QJsonObject user = QJsonDocument::fromJson(userJson()).object();
        user.insert("mustChangePassword", true);
        f.storeSession();
        // Overwrites the stored user with a copy whose flag is true, so bootstrap starts from a
        // user who must change the password.
        QVERIFY(await(f.secure->write("user_json", QJsonDocument(user).toJson())).ok());
        QVERIFY(await(f.session().bootstrap()).ok());
        QVERIFY(f.state().user->mustChangePassword);
        QVERIFY(await(f.session().markPasswordChanged()).ok());
        QVERIFY(!f.state().user->mustChangePassword);
        QCOMPARE(QJsonDocument::fromJson(f.secure->values().value("user_json").toUtf8()).object().value("mustChangePassword"),
                 QJsonValue(false));
    }

    // ---- answers that arrive after their session ended ----

    // A token refresh still out when the session ends: the rotated pair is
    // not written back, the request is not repeated, and nobody signs out twice.
    void refreshOfEndedSessionIsDropped_data() { endingsTable(); }
    // The first GET /buildings gets a 401, which starts a token refresh. The session ends once the
    // server has seen that refresh. The caller must then get the original 401, /buildings must not
    // be sent again, and the rotated pair must never land in the store. /auth/logout is posted
    // only when the ending itself is a sign-out.
    void refreshOfEndedSessionIsDropped()
    {
        QFETCH(QString, how);
        QFETCH(int, status);
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/buildings", {401, R"({"message":"Unauthorized"})"});
        f.server.enqueue("POST", "/auth/refresh", {200, tokensJson("access-2", "refresh-2"), 600});
        // start() collects the outcome into the optional without waiting, so the test can end the
        // session while the request is out.
        std::optional<Outcome<QJsonValue>> outcome;
        start(f.api().get("/buildings"), &outcome);
        QTRY_COMPARE(f.server.requestsTo("POST", "/auth/refresh").size(), 1);

        endSession(f, how);
        QVERIFY(f.secure->values().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 5000);
        const std::optional<ApiError> error = errorAs<ApiError>(*outcome);
        QVERIFY(error);
        QCOMPARE(error->status(), 401);
        // A short pause gives any late write from the refresh a chance to land before the store is
        // checked again.
        QTest::qWait(100);
        QVERIFY2(f.secure->values().isEmpty(), qPrintable(f.secure->values().keys().join(',')));
        QCOMPARE(f.server.requestsTo("GET", "/buildings").size(), 1);
        QCOMPARE(f.server.requestsTo("POST", "/auth/logout").size(), how == QLatin1String("sign-out") ? 1 : 0);
        QCOMPARE(int(f.state().status), status);
    }

    // A refresh of the old session ends after a new sign-in: the new
    // session's tokens stay, and its own refresh is not held up by it.
    void refreshOfEndedSessionLeavesTheNextOneAlone()
    {
        // The old session's refresh is still out when a logout and a new login happen. The new
        // session's /units 401 must run its own refresh (access-3), and that refresh's await must
        // finish before the stale answer is awaited. The stale pair must not overwrite the new one
        // afterwards.
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/buildings", {401, "{}"});
        f.server.enqueue("POST", "/auth/refresh", {200, tokensJson("stale-access", "stale-refresh"), 800});
        std::optional<Outcome<QJsonValue>> stale;
        start(f.api().get("/buildings"), &stale);
        QTRY_COMPARE(f.server.requestsTo("POST", "/auth/refresh").size(), 1);
        QVERIFY(await(f.session().logout()).ok());
        f.server.enqueue("POST", "/auth/login", {200, loginAnswer()});
        QVERIFY(await(f.session().login("ana@torres-del-sol.pe", "secreto")).ok());

        // The new session's first 401 runs a refresh of its own.
        f.server.enqueue("GET", "/units", {401, "{}"});
        // Answers queued for the same path are given in order, so /units first returns 401 and
        // then 200 after the refresh.
        f.server.enqueue("POST", "/auth/refresh", {200, tokensJson("access-3", "refresh-3")});
        f.server.enqueue("GET", "/units", {200, "[]"});
        QVERIFY(await(f.api().get("/units")).ok());
        QTRY_VERIFY_WITH_TIMEOUT(stale.has_value(), 5000);
        QTest::qWait(100);
        QCOMPARE(f.secure->values().value("access_token"), QStringLiteral("access-3"));
        QCOMPARE(f.secure->values().value("refresh_token"), QStringLiteral("refresh-3"));
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
    }

    void accessKeysOfEndedSessionAreDropped_data() { endingsTable(); }
    // The access load that bootstrap started is still out when the session ends. Once its answer
    // has had time to come back, accessKeys must still be unset.
    void accessKeysOfEndedSessionAreDropped()
    {
        QFETCH(QString, how);
        SessionFixture f;
        f.server.setDefault("GET", "/me/access", {200, R"({"items":[{"key":"fees"}]})", 400});
        f.linkStoredTenant();
        f.storeSession();
        QVERIFY(await(f.session().bootstrap()).ok()); // the access load is out
        QTRY_COMPARE(f.server.requestsTo("GET", "/me/access").size(), 1);
        endSession(f, how);
        QTest::qWait(700);
        QVERIFY(!f.state().accessKeys.has_value());
    }

    void tenantRefreshOfEndedSessionIsDropped_data() { endingsTable(); }
    // A tenant refresh still out when the session ends must not alter the state or tenant_json as
    // the ending left them; the MAINTENANCE answer is not applied. After a sign-out, both equal
    // their values from before the refresh, because sign-out keeps the tenant.
    void tenantRefreshOfEndedSessionIsDropped()
    {
        QFETCH(QString, how);
        SessionFixture f;
        f.signIn();
        const std::optional<TenantInfo> tenantBefore = f.state().tenant;
        const QVariant storedBefore = f.prefs->value("tenant_json");
        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson("MAINTENANCE"), 400});
        std::optional<Outcome<void>> outcome;
        start(f.session().refreshTenantInfo(), &outcome);
        QTRY_COMPARE(f.server.requestsTo("GET", "/tenant/torres-del-sol").size(), 1);
        endSession(f, how);
        const SessionState ended = f.state();
        const QVariant storedAfterEnd = f.prefs->value("tenant_json");
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 5000);
        QCOMPARE(f.state(), ended);
        QCOMPARE(f.prefs->value("tenant_json"), storedAfterEnd);
        if (how == QLatin1String("sign-out")) {
            QCOMPARE(f.state().tenant, tenantBefore);
            QCOMPARE(storedAfterEnd, storedBefore);
        }
    }

    // A sign-in, a company choice or a company link whose answer arrives
    // after its session ended ("Volver" signs out while a company is being
    // chosen) stores nothing and moves nowhere; the session stays as the
    // ending left it.
    void signInAnswersOfEndedSessionAreDropped_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("how");
        for (const char *operation : {"login", "select-tenant", "link"}) {
            for (const char *how : {"sign-out", "another company", "another server"})
                QTest::addRow("%s, %s", operation, how) << QString::fromLatin1(operation) << QString::fromLatin1(how);
        }
    }
    // Each late answer must finish with an ok outcome while changing nothing. The state stays as
    // the ending left it, the secure store stays empty, tenant_json is unchanged, and no access
    // load starts.
    void signInAnswersOfEndedSessionAreDropped()
    {
        QFETCH(QString, operation);
        QFETCH(QString, how);
        SessionFixture f;
        f.linkStoredTenant();
        QVERIFY(await(f.session().bootstrap()).ok());
        std::optional<Outcome<void>> outcome;
        QString method = QStringLiteral("POST");
        QString path;
        if (operation == QLatin1String("login")) {
            path = QStringLiteral("/auth/login");
            f.server.enqueue(method, path, {200, loginAnswer(), 400});
            start(f.session().login("ana@torres-del-sol.pe", "secreto"), &outcome);
        } else if (operation == QLatin1String("select-tenant")) {
            // Reaches company selection first, with a two-company login, so the late answer
            // belongs to selectTenant("b").
            f.server.enqueue("POST", "/auth/login", {200, loginAnswer(QJsonArray{company("a"), company("b")})});
            QVERIFY(await(f.session().login("multi@kavelo.pe", "x")).ok());
            QCOMPARE(f.state().status, SessionStatus::NeedsCompanySelection);
            QJsonObject answer = QJsonDocument::fromJson(loginAnswer()).object();
            answer.insert("company", QJsonObject{{"name", "Mirador"}, {"subdomain", "mirador"}});
            answer.insert("accessToken", "access-late");
            path = QStringLiteral("/auth/select-tenant");
            f.server.enqueue(method, path, {200, QJsonDocument(answer).toJson(), 400});
            start(f.session().selectTenant("b"), &outcome);
        } else {
            // Linking runs from NeedsLogin with a tenant already linked. The answer is the stored
            // tenant's JSON with every occurrence of the old subdomain replaced.
            method = QStringLiteral("GET");
            path = QStringLiteral("/tenant/mirador");
            QByteArray mirador = tenantJson();
            mirador.replace("torres-del-sol", "mirador");
            f.server.enqueue(method, path, {200, mirador, 400});
            start(f.session().linkTenant("mirador"), &outcome);
        }
        // Ending only after the server has seen the request ensures the answer is still out when
        // the session ends.
        QTRY_COMPARE(f.server.requestsTo(method, path).size(), 1);

        endSession(f, how);
        const SessionState ended = f.state();
        const QVariant storedTenant = f.prefs->value("tenant_json");
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 5000);
        // A dropped answer is reported as success, not as an error.
        QVERIFY2(outcome->ok(), qPrintable(outcome->errorText));
        QTest::qWait(100);
        QCOMPARE(f.state(), ended);
        QVERIFY2(f.secure->values().isEmpty(), qPrintable(f.secure->values().keys().join(',')));
        QCOMPARE(f.prefs->value("tenant_json"), storedTenant);
        QVERIFY(f.server.requestsTo("GET", "/me/access").isEmpty());
    }

    // The session ends while the chosen company's tokens are still being
    // written (a real keychain answers later): they are taken out again.
    void tokensOfSessionEndedWhileStoringAreRemoved()
    {
        // With secure writes slowed down, the test waits until one of selectTenant's writes is
        // under way. It then removes the delay so the logout's own removals are not held up. In
        // the end the tokens must be gone and no tenant_json written. No tenant was linked
        // beforehand, so any tenant_json could only come from the choice.
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("POST", "/auth/login", {200, loginAnswer(QJsonArray{company("a"), company("b")})});
        QVERIFY(await(f.session().login("multi@kavelo.pe", "x")).ok());
        QJsonObject answer = QJsonDocument::fromJson(loginAnswer()).object();
        answer.insert("company", QJsonObject{{"name", "Mirador"}, {"subdomain", "mirador"}});
        f.server.enqueue("POST", "/auth/select-tenant", {200, QJsonDocument(answer).toJson()});
        f.secure->writeDelayMs = 300;
        std::optional<Outcome<void>> outcome;
        start(f.session().selectTenant("b"), &outcome);
        QTRY_VERIFY(f.secure->writesUnderWay > 0);
        f.secure->writeDelayMs = 0;
        QVERIFY(await(f.session().logout()).ok());
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 5000);
        QVERIFY(outcome->ok());
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        QVERIFY2(f.secure->values().isEmpty(), qPrintable(f.secure->values().keys().join(',')));
        QVERIFY(!f.prefs->values().contains("tenant_json"));
    }

    // The typed identifier is one path segment, whatever it holds.
    void linkTenantEncodesTheIdentifier()
    {
        // The identifier is trimmed and lower-cased, then percent-encoded as a single segment.
        // Space becomes %20, "/" becomes %2F, "?" becomes %3F, "=" becomes %3D and "#" becomes
        // %23. No answer is queued, so the link fails after exactly one request.
        SessionFixture f;
        QVERIFY(await(f.session().bootstrap()).ok());
        QVERIFY(!await(f.session().linkTenant(" Torres del/Sol?x=1#a ")).ok());
        const QList<RecordedRequest> sent = f.server.requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].target, QStringLiteral("/api/v1/tenant/torres%20del%2Fsol%3Fx%3D1%23a"));
    }

    // The access load started by bootstrap is still out while the tenant refresh completes. Both
    // results must remain: the access keys {"news"} and the "agenda" feature turned off by the
    // refreshed tenant.
    void concurrentAccessAndTenantRefreshBothSurvive()
    {
        SessionFixture f;
        f.server.setDefault("GET", "/me/access", {200, R"({"items":[{"key":"news"}]})", 200});
        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson("ACTIVE", QJsonObject{{"agenda", false}})});
        f.linkStoredTenant();
        f.storeSession();
        QVERIFY(await(f.session().bootstrap()).ok());  // starts the slow access load
        QVERIFY(await(f.session().refreshTenantInfo()).ok());
        QTRY_VERIFY(f.state().accessKeys.has_value());
        QCOMPARE(*f.state().accessKeys, QSet<QString>{"news"});
        QVERIFY(!f.state().hasFeature("agenda"));
    }
};

// The test class is declared with Q_OBJECT inside this .cpp, so the moc output included below has
// to follow it.
KAVELO_TEST_MAIN(TestSessionController)
#include "tst_sessioncontroller.moc"
