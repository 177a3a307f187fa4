#pragma once
#include <QCoroTask>
#include <QObject>
#include <QPointer>

class ApiClient;
class PushMessaging;

// Registers the device for push messages. initialize() runs once at start
// (the App starts it once its first page is on screen); registerToken() runs
// on every entry into the signed-in state and sends the device token, and
// every later token, to POST /me/device-token. A registration that comes
// before initialize() has run starts it, or waits for the one under way.
// Neither fails outward: failures go to the debug log.
class PushService : public QObject
{
    Q_OBJECT
public:
    explicit PushService(PushMessaging &messaging, QObject *parent = nullptr);

    bool isInitialized() const { return m_initialized; }

    QCoro::Task<> initialize();
    QCoro::Task<> registerToken(ApiClient &api);

Q_SIGNALS:
    // An initialize() came to its end, successful or not.
    void initializeFinished();

private:
    // initialize() if it never ran, or the end of the one under way.
    QCoro::Task<> initialized();
    static QCoro::Task<> sendToken(QPointer<ApiClient> api, QString token);

    PushMessaging &m_messaging;
    bool m_initialized = false;
    QPointer<ApiClient> m_api;
    QMetaObject::Connection m_tokenSubscription;
    bool m_attempted = false;
    int m_running = 0;
};
