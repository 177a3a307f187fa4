#pragma once
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

// Client configuration of the push messaging service (build settings).
struct PushClientConfig
{
    QString apiKey;
    QString appId;
    QString messagingSenderId;
    QString projectId;
    QString storageBucket;
    QString bundleId;

    // The values compiled into this build.
    static PushClientConfig fromBuild();
};

// The push messaging service: device token, notification permission and
// messages that arrive while the App is in the foreground. Operations throw
// std::exception-derived errors on failure.
class PushMessaging : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PushMessaging() override = default;

    // Connects the service with the App's client configuration.
    virtual QCoro::Task<> initialize(PushClientConfig config) = 0;
    // Asks the user to allow notifications; true when allowed.
    virtual QCoro::Task<bool> requestPermission() = 0;
    // The current device token, when the service has one.
    virtual QCoro::Task<std::optional<QString>> deviceToken() = 0;

Q_SIGNALS:
    // The service issued a new device token.
    void tokenRefreshed(const QString &token);
    // A message arrived while the App is in the foreground.
    void foregroundMessage(const QString &title, const QString &body);
};
