#include "services/PushService.h"

#include "core/ErrorText.h"
#include "platform/PushMessaging.h"
#include "session/ApiClient.h"

#include <QCoroSignal>
#include <QDebug>
#include <QJsonObject>

namespace {

void log(const QString &line)
{
    qDebug().noquote() << line;
}

QJsonObject registrationBody(const QString &token)
{
    QJsonObject body;
    body.insert(QStringLiteral("token"), token);
    body.insert(QStringLiteral("platform"), QStringLiteral("IOS"));
    return body;
}

} // namespace

PushService::PushService(PushMessaging &messaging, QObject *parent)
    : QObject(parent)
    , m_messaging(messaging)
{
}

QCoro::Task<> PushService::initialize()
{
    if (m_initialized)
        co_return;
    // One set-up at a time: a call while one is under way (the start-up's
    // and a restored session's registration) waits for it.
    if (m_running) {
        co_await qCoro(this, &PushService::initializeFinished);
        co_return;
    }
    co_await runInitialize();
}

QCoro::Task<> PushService::runInitialize()
{
    m_attempted = true;
    m_running = true;
    QPointer<PushService> alive(this);
    try {
        const PushClientConfig config = PushClientConfig::fromBuild();
        co_await m_messaging.initialize(config);
        if (!alive)
            co_return;
        co_await m_messaging.requestPermission();
        if (!alive)
            co_return;
        connect(&m_messaging, &PushMessaging::foregroundMessage, this, [](const QString &title, const QString &body) {
            log(QStringLiteral("Push (foreground): ") + title + QStringLiteral(" — ") + body);
        });
        m_initialized = true;
    } catch (...) {
        log(QStringLiteral("PushService.initialize failed: ") + errorText(std::current_exception()));
    }
    if (!alive)
        co_return;
    m_running = false;
    Q_EMIT initializeFinished();
}

QCoro::Task<> PushService::registerToken(ApiClient &apiRef)
{
    QPointer<PushService> alive(this);
    QPointer<ApiClient> api(&apiRef);
    const quint64 registration = m_registrations;
    // Before the start-up got to it (a restored session), the registration
    // sets the service up itself; after a failed set-up it goes without.
    if (!m_attempted || m_running)
        co_await initialize();
    if (!alive || !m_initialized || registration != m_registrations)
        co_return;
    try {
        const std::optional<QString> token = co_await m_messaging.deviceToken();
        // Signed out meanwhile: nothing is sent or subscribed for that session.
        if (!alive || registration != m_registrations)
            co_return;
        // One subscription, however many sign-ins: later tokens go out once,
        // through the API client of the latest registration.
        m_api = api;
        if (!m_tokenSubscription)
            m_tokenSubscription = connect(&m_messaging, &PushMessaging::tokenRefreshed, this,
                                          [this](const QString &newToken) { sendToken(m_api, newToken); });
        if (token && !token->isEmpty())
            co_await sendToken(api, *token);
    } catch (...) {
        log(QStringLiteral("PushService.registerToken failed: ") + errorText(std::current_exception()));
    }
}

void PushService::unregister()
{
    ++m_registrations;
    disconnect(m_tokenSubscription);
    m_tokenSubscription = {};
    m_api.clear();
}

QCoro::Task<> PushService::sendToken(QPointer<ApiClient> api, QString token)
{
    try {
        if (!api)
            throw std::runtime_error("API client gone");
        const QJsonObject body = registrationBody(token);
        const QString path = QStringLiteral("/me/device-token");
        co_await api->post(path, body);
    } catch (...) {
        log(QStringLiteral("PushService: failed to register device token: ") + errorText(std::current_exception()));
    }
}
