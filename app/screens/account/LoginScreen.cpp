/*
 * Backs the sign-in page: it holds the typed e-mail, password and visibility flag, and builds the
 * header, button and block-panel texts from the session state and the current locale. The
 * constructor ties session and locale changes to a few grouped notify signals, so QML rebinds
 * those texts without each getter emitting on its own. submit starts the asynchronous signIn,
 * which clears any block code and awaits the session login. A blocked-company refusal becomes a
 * block code, and any other failure becomes a page message. changeTenant hands off to the session
 * and only logs a failure.
 */
#include "screens/account/LoginScreen.h"

#include "AppContext.h"
#include "core/ProductSettings.h"
#include "providers/LocaleNotifier.h"
#include "screens/account/BlockStyle.h"
#include "core/ErrorText.h"
#include "session/BlockedCompanyException.h"
#include "session/SessionController.h"

#include <QDebug>

namespace {
const QString PaymentCode = QStringLiteral("BLOCKED_PAYMENT");
const QString MaintenanceCode = QStringLiteral("MAINTENANCE");

// Looked up on each call, so every text built from it follows the language chosen at that moment.
AppStrings strings()
{
    return AppContext::instance()->locale().strings();
}
} // namespace

LoginScreen::LoginScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The header and the block panel both read the tenant (name, subdomain, logo, block note), so
    // any session state change re-notifies them.
    connect(&session(), &SessionController::stateChanged, this, [this] {
        Q_EMIT headerChanged();
        Q_EMIT blockPanelChanged();
    });
    connect(&context().locale(), &LocaleNotifier::localeChanged, this, [this] {
        Q_EMIT headerChanged();
        Q_EMIT buttonTextChanged();
        Q_EMIT blockPanelChanged();
    });
    // The button shows the signing-in label while loading, so a change of the loading flag
    // re-notifies it.
    connect(this, &ScreenBase::loadingChanged, this, &LoginScreen::buttonTextChanged);
    // blockTitle and blockText notify on blockPanelChanged, so a new block code must also raise
    // that signal.
    connect(this, &LoginScreen::blockCodeChanged, this, &LoginScreen::blockPanelChanged);
}

void LoginScreen::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void LoginScreen::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    Q_EMIT passwordChanged();
}

void LoginScreen::setPasswordHidden(bool hidden)
{
    if (hidden == m_passwordHidden)
        return;
    m_passwordHidden = hidden;
    Q_EMIT passwordHiddenChanged();
}

void LoginScreen::setBlockCode(const QString &code)
{
    if (code == m_blockCode)
        return;
    m_blockCode = code;
    Q_EMIT blockCodeChanged();
}

bool LoginScreen::hasTenant() const
{
    return session().state().hasTenant();
}

QString LoginScreen::logoUrl() const
{
    return session().state().tenantValue().logoUrlText();
}

QString LoginScreen::passwordToggleIcon() const
{
    return m_passwordHidden ? QStringLiteral("visibility") : QStringLiteral("visibility_off");
}

QString LoginScreen::passwordToggleName() const
{
    return m_passwordHidden ? QStringLiteral("Mostrar contraseña") : QStringLiteral("Ocultar contraseña");
}

QString LoginScreen::title() const
{
    if (!hasTenant())
        return QStringLiteral("Bienvenido a Kavelo");
    // The tenant is read only after hasTenant has returned true; the title is the localized
    // welcome word, a space, then the tenant name.
    return strings().welcome() + QLatin1Char(' ') + session().state().tenant->name;
}

QString LoginScreen::subtitle() const
{
    if (!hasTenant())
        return QStringLiteral("Ingresa con tu cuenta");
    return product::webAddress(session().state().tenant->subdomain);
}

QString LoginScreen::footerText() const
{
    return hasTenant() ? strings().changeTenant() : QStringLiteral("Vincular a un edificio específico");
}

QString LoginScreen::buttonText() const
{
    return loading() ? strings().signingIn() : strings().signIn();
}

QString LoginScreen::blockIcon() const
{
    return BlockStyle::forCode(m_blockCode).icon;
}

QColor LoginScreen::blockColor() const
{
    return BlockStyle::forCode(m_blockCode).color;
}

// Any code other than the payment and maintenance ones, including an unknown one, falls back to
// the suspended title.
QString LoginScreen::blockTitle() const
{
    if (m_blockCode == PaymentCode)
        return strings().blockedPaymentTitle();
    if (m_blockCode == MaintenanceCode)
        return strings().maintenanceTitle();
    return strings().suspendedTitle();
}

QString LoginScreen::blockText() const
{
    if (m_blockCode == PaymentCode)
        return strings().blockedPaymentMsg();
    if (m_blockCode == MaintenanceCode) {
        // Maintenance shows the tenant's own block note when it has one, and the generic
        // maintenance text only when the note is empty.
        const QString note = session().state().tenantValue().blockNoteText();
        return note.isEmpty() ? strings().maintenanceMsg() : note;
    }
    return strings().suspendedMsg();
}

QString LoginScreen::supportEmail() const
{
    return product::supportEmail();
}

// Checks run in order and the first match wins. A text containing both "Connection" and "401"
// gives ConnectionError, and one containing "403" and "status code 429" gives CredentialsError.
// Anything unmatched is shown as the error text with its exception prefix removed.
QString LoginScreen::messageFor(const QString &errorText)
{
    if (errorText.contains(QLatin1String("SocketException")) || errorText.contains(QLatin1String("Connection")))
        return ConnectionError;
    if (errorText.contains(QLatin1String("401")) || errorText.contains(QLatin1String("Credenciales"))
        || errorText.contains(QLatin1String("403")))
        return CredentialsError;
    if (errorText.contains(QLatin1String("status code 429")))
        return TooManyAttemptsError;
    return withoutExceptionPrefix(errorText);
}

void LoginScreen::submit()
{
    // Ignores a second tap while a sign-in is running. Only the e-mail is trimmed; the password is
    // sent exactly as typed.
    if (loading())
        return;
    signIn(m_email.trimmed(), m_password);
}

QCoro::Task<> LoginScreen::signIn(QString email, QString password)
{
    auto alive = beginLoad();
    // Clears a previous block so a new attempt starts from the form; a blocked refusal sets it
    // again below.
    setBlockCode(QString());
    try {
        co_await session().login(email, password);
    } catch (const BlockedCompanyException &e) {
        // After the await, screen state is touched only while alive holds; otherwise the task ends
        // without setting an error or ending the load.
        if (!alive)
            co_return;
        setBlockCode(e.message());
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        setError(messageFor(errorText(e)));
    }
    // Reached on success and after either handled failure, so the loading flag is cleared in all
    // three cases while the screen is alive.
    if (alive)
        endLoad();
}

void LoginScreen::changeTenant()
{
    if (loading())
        return;
    changeTenantTask();
}

QCoro::Task<> LoginScreen::changeTenantTask()
{
    try {
        // Failures are only logged; the page shows no message for them.
        co_await session().changeTenant();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("LoginScreen.changeTenant failed: ") + errorText(e);
    }
}
