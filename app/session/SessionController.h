#pragma once
#include "core/QmlSingleton.h"
#include "session/ApiClient.h"
#include "session/SessionState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppPrefs;
class LocalAuth;
class QNetworkAccessManager;
class SecureStorage;

// The app-wide holder of the session: restores it at start, signs users in
// and out, links the tenant, picks a company, unlocks with biometrics and
// moves to the blocked state. Owns the API client.
class SessionController : public QObject, public ApiSessionHooks
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    KAVELO_QML_SINGLETON(SessionController)
    Q_PROPERTY(SessionState state READ state NOTIFY stateChanged)

public:
    static inline const QString BiometricReason = QStringLiteral("Confirma tu identidad para acceder a Kavelo");

    SessionController(QNetworkAccessManager &network, SecureStorage &storage, AppPrefs &prefs, LocalAuth &localAuth,
                      QString defaultApiBaseUrl, QObject *parent = nullptr);

    const SessionState &state() const { return m_state; }
    ApiClient &apiClient() { return m_api; }

    // Restores the stored session; run once when the controller is created.
    QCoro::Task<> bootstrap();

    QCoro::Task<> login(QString email, QString password);
    QCoro::Task<> selectTenant(QString companyId);
    Q_INVOKABLE void switchCompany();
    QCoro::Task<> logout();
    QCoro::Task<> changeTenant();
    QCoro::Task<> configureServer(QString baseUrl);
    QCoro::Task<> changeServer();
    Q_INVOKABLE void skipTenant();
    QCoro::Task<> linkTenant(QString identifier);
    QCoro::Task<> refreshTenantInfo();
    QCoro::Task<> markPasswordChanged();
    QCoro::Task<bool> isBiometricAvailable();
    QCoro::Task<bool> authenticateWithBiometric();
    void enableBiometric();
    void disableBiometric();

    // Fire-and-forget sign-out for views (errors are logged, never thrown).
    Q_INVOKABLE void requestLogout();

    // ApiSessionHooks
    std::optional<QString> tenantSubdomain() const override;
    quint64 sessionGeneration() const override { return m_generation; }
    QCoro::Task<std::optional<QString>> accessToken() override;
    QCoro::Task<bool> refreshTokens() override;
    QCoro::Task<> refreshFailed() override;
    void companyBlocked(const QString &code) override;

Q_SIGNALS:
    void changed(const SessionState &previous);
    void stateChanged();
    void refreshFinished(quint64 generation, bool ok);
    // A sign-out could not delete the stored session from the secure store;
    // the next start may restore it.
    void signOutIncomplete();

private:
    void publish(SessionState next);
    // Ends the current session's generation: answers still on their way for
    // it (token refresh, access keys, tenant refresh) are dropped.
    void endGeneration();
    QCoro::Task<> loadAccess();
    // Stores the tokens and the user of a sign-in answer and starts a new
    // generation; false, with nothing kept, when the session of `generation`
    // ended before or while they were stored.
    QCoro::Task<bool> storeSignIn(QJsonObject answer, AppUser user, quint64 generation);
    static std::optional<TenantInfo> decodeTenant(const std::optional<QString> &json);
    static std::optional<AppUser> decodeStoredUser(const QString &json);

    SecureStorage &m_storage;
    AppPrefs &m_prefs;
    LocalAuth &m_localAuth;
    ApiClient m_api;
    QString m_defaultApiBaseUrl;
    SessionState m_state;
    quint64 m_generation = 0;
    bool m_refreshing = false;
    bool m_refreshFailureHandled = true;
};
