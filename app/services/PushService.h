#pragma once
#include <QCoroTask>
#include <QObject>
#include <QPointer>

class ApiClient;
class PushMessaging;

// Registers the device for push messages. initialize() runs once at start
// (the App starts it once its first page is on screen); registerToken() runs
// on every entry into the signed-in state and sends the device token, and
// every later token, to POST /me/device-token; unregister() runs at sign-out
// and stops sending later tokens until the next registration. A registration
// that comes before initialize() has run starts it, and any call while one
// initialisation is under way waits for that one: the service is set up
// once. Nothing fails outward: failures go to the debug log.
class PushService : public QObject
{
    Q_OBJECT
public:
    explicit PushService(PushMessaging &messaging, QObject *parent = nullptr);

    bool isInitialized() const { return m_initialized; }
    // A registration's token subscription is live.
    bool isRegistered() const { return bool(m_tokenSubscription); }

    QCoro::Task<> initialize();
    QCoro::Task<> registerToken(ApiClient &api);
    // Drops the token subscription and the API client of the last
    // registration; a registration still on its way subscribes nothing.
    void unregister();

Q_SIGNALS:
    // An initialize() came to its end, successful or not.
    void initializeFinished();

private:
    QCoro::Task<> runInitialize();
    static QCoro::Task<> sendToken(QPointer<ApiClient> api, QString token);

    PushMessaging &m_messaging;
    bool m_initialized = false;
    bool m_attempted = false;
    bool m_running = false;
    QPointer<ApiClient> m_api;
    QMetaObject::Connection m_tokenSubscription;
    // Counts unregister() calls: a registration that awaited across one is stale.
    quint64 m_registrations = 0;
};
