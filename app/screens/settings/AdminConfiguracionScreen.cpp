/*
 * Drives the administrator's settings page with separate coroutines. load starts the profile,
 * biometric and version tasks one after another and awaits none of them. The save and password
 * tasks run on demand, and each has its own busy flag. Every task takes a guard before its first
 * await, and after the await it returns without touching members if the guard fails. Profile and
 * password results go to separate error texts, and success goes to message() or to the password
 * success text.
 */
#include "screens/settings/AdminConfiguracionScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "screens/Navigator.h"
#include "services/VersionFetch.h"
#include "session/ApiClient.h"
#include "session/AppPrefs.h"
#include "session/SessionController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>

AdminConfiguracionScreen::AdminConfiguracionScreen(QObject *parent)
    : ScreenBase(parent)
{
}

// Roles other than the two admin ones come back unchanged; an empty role gives an empty label.
QString AdminConfiguracionScreen::roleLabelOf(const QString &role)
{
    if (role == QLatin1String("COMPANY_ADMIN"))
        return QStringLiteral("Admin de empresa");
    if (role == QLatin1String("BUILDING_ADMIN"))
        return QStringLiteral("Admin de edificio");
    return role;
}

QString AdminConfiguracionScreen::footerText() const
{
    return QStringLiteral("Kavelo v") + (m_version.isEmpty() ? QStringLiteral("—") : m_version);
}

void AdminConfiguracionScreen::load()
{
    profileTask();
    biometricTask();
    versionTask();
}

QCoro::Task<> AdminConfiguracionScreen::profileTask()
{
    auto alive = guard();
    // The loading flag is raised before the request, and it is lowered at the end on both success
    // and failure.
    m_loadingProfile = true;
    Q_EMIT profileChanged();
    const QString path = QStringLiteral("/users/me");
    try {
        const QJsonValue answer = co_await api().get(path, {}, this);
        if (!alive)
            co_return;
        const QJsonObject o = json::object(answer, "profile");
        json::Scope scope("profile");
        m_name = json::opt<QString>(o, QStringLiteral("name"));
        m_lastName = json::opt<QString>(o, QStringLiteral("lastName"));
        m_phone = json::opt<QString>(o, QStringLiteral("phone"));
        m_email = json::opt<QString>(o, QStringLiteral("email"));
        m_role = json::opt<QString>(o, QStringLiteral("role"));
        Q_EMIT fieldsChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminConfiguracionScreen.profile failed: ") + errorText(e);
        // The fields keep what they held before; only the error text changes.
        m_profileError = ProfileLoadError;
    }
    m_loadingProfile = false;
    Q_EMIT profileChanged();
}

QCoro::Task<> AdminConfiguracionScreen::biometricTask()
{
    auto alive = guard();
    // The stored preference shows at once; whether the device offers biometrics is filled in after
    // the asynchronous check.
    m_biometricEnabled = context().prefs().getBiometricEnabled();
    Q_EMIT biometricChanged();
    const bool available = co_await session().isBiometricAvailable();
    if (!alive)
        co_return;
    m_biometricAvailable = available;
    Q_EMIT biometricChanged();
}

QCoro::Task<> AdminConfiguracionScreen::versionTask()
{
    auto alive = guard();
    QString version = co_await fetchVersion(api(), this);
    if (!alive)
        co_return;
    // An empty fetched version falls back to the application's own version; if that is empty too,
    // the footer keeps its dash.
    if (version.isEmpty())
        version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        co_return;
    m_version = version;
    Q_EMIT versionChanged();
}

void AdminConfiguracionScreen::saveProfile()
{
    // A second tap while saving is ignored, so this page has at most one profile PUT running at a
    // time.
    if (m_saving)
        return;
    saveTask();
}

QCoro::Task<> AdminConfiguracionScreen::saveTask()
{
    auto alive = guard();
    m_saving = true;
    // An error left from an earlier load or save is cleared before the new attempt.
    m_profileError.clear();
    Q_EMIT profileChanged();
    QJsonObject body{{QStringLiteral("name"), m_name.trimmed()}, {QStringLiteral("lastName"), m_lastName.trimmed()}};
    // A blank phone is left out of the body. Name and last name are always sent, trimmed, even
    // when empty.
    if (!m_phone.trimmed().isEmpty())
        body.insert(QStringLiteral("phone"), m_phone.trimmed());
    const QString path = QStringLiteral("/users/me");
    try {
        co_await api().put(path, body, this);
        if (!alive)
            co_return;
        Q_EMIT message(ProfileSaved);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminConfiguracionScreen.save failed: ") + errorText(e);
        m_profileError = ProfileSaveError;
    }
    m_saving = false;
    Q_EMIT profileChanged();
}

void AdminConfiguracionScreen::changePassword()
{
    if (m_changingPassword)
        return;
    // The length is counted on the raw text in UTF-16 units, so eight spaces pass. The current
    // password is not checked here.
    if (m_newPassword.size() < MinPasswordLength) {
        m_passwordError = PasswordTooShort;
        m_passwordSuccess.clear();
        Q_EMIT passwordChanged();
        return;
    }
    passwordTask();
}

QCoro::Task<> AdminConfiguracionScreen::passwordTask()
{
    auto alive = guard();
    m_changingPassword = true;
    m_passwordError.clear();
    m_passwordSuccess.clear();
    Q_EMIT passwordChanged();
    const QJsonObject body{{QStringLiteral("currentPassword"), m_currentPassword},
                           {QStringLiteral("newPassword"), m_newPassword}};
    const QString path = QStringLiteral("/users/me/change-password");
    try {
        co_await api().post(path, body, this);
        if (!alive)
            co_return;
        // Both password fields are emptied only on success, so a failed attempt keeps what was
        // typed.
        m_currentPassword.clear();
        m_newPassword.clear();
        Q_EMIT fieldsChanged();
        m_passwordSuccess = PasswordChanged;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminConfiguracionScreen.changePassword failed: ") + errorText(e);
        m_passwordError = PasswordError;
    }
    m_changingPassword = false;
    Q_EMIT passwordChanged();
}

void AdminConfiguracionScreen::setBiometric(bool enabled)
{
    if (enabled)
        session().enableBiometric();
    else
        session().disableBiometric();
    // The value is read back from the preference after the session call, so the switch shows what
    // is stored rather than what was requested.
    m_biometricEnabled = context().prefs().getBiometricEnabled();
    Q_EMIT biometricChanged();
}

void AdminConfiguracionScreen::openChangelog()
{
    context().navigator().pushView(QStringLiteral("ChangelogScreenView"));
}
