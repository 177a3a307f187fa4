#include "services/PushService.h"

#include "core/ErrorText.h"
#include "platform/PushMessaging.h"
#include "session/ApiClient.h"

#include <QCoroSignal>
#include <QDebug>
#include <QJsonObject>
#include <QScopeGuard>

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
    m_attempted = true;
    ++m_running;
    QPointer<PushService> alive(this);
    const auto finished = qScopeGuard([alive] {
        if (alive && --alive->m_running == 0)
            Q_EMIT alive->initializeFinished();
    });
    try {
        const PushClientConfig config = PushClientConfig::fromBuild();
        co_await m_messaging.initialize(config);
        if (!alive)
            co_return;
        co_await m_messaging.requestPermission();
        if (!alive)
            co_return;
        // A second initialize() that overlapped this one must not subscribe twice.
        if (m_initialized)
            co_return;
        connect(&m_messaging, &PushMessaging::foregroundMessage, this, [](const QString &title, const QString &body) {
            log(QStringLiteral("Push (foreground): ") + title + QStringLiteral(" — ") + body);
        });
        m_initialized = true;
    } catch (...) {
        log(QStringLiteral("PushService.initialize failed: ") + errorText(std::current_exception()));
    }
}

QCoro::Task<> PushService::initialized()
{
    if (!m_attempted)
        co_await initialize();
    else if (m_running > 0)
        co_await qCoro(this, &PushService::initializeFinished);
}

QCoro::Task<> PushService::registerToken(ApiClient &apiRef)
{
    QPointer<PushService> alive(this);
    QPointer<ApiClient> api(&apiRef);
    co_await initialized();
    if (!alive || !m_initialized)
        co_return;
    try {
        const std::optional<QString> token = co_await m_messaging.deviceToken();
        if (!alive)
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
