#pragma once
#include "platform/PushMessaging.h"

#include <QCoroSignal>
#include <stdexcept>

// Scripted push messaging, for tests: a settable token, failures on demand,
// an initialisation held until released, and token changes and foreground
// messages emitted on request.
class MemoryPushMessaging final : public PushMessaging
{
    Q_OBJECT
public:
    using PushMessaging::PushMessaging;

    std::optional<QString> token = QStringLiteral("memory-device-token");
    bool permission = true;
    bool failInitialize = false;
    bool holdInitialize = false; // initialize() waits for releaseInitialize()
    bool failPermission = false;
    bool failToken = false;
    int initializeCalls = 0;
    int permissionRequests = 0;
    std::optional<PushClientConfig> config;

    QCoro::Task<> initialize(PushClientConfig clientConfig) override
    {
        ++initializeCalls;
        if (holdInitialize)
            co_await qCoro(this, &MemoryPushMessaging::initializeReleased);
        if (failInitialize)
            throw std::runtime_error("messaging service unavailable");
        config = clientConfig;
        co_return;
    }
    QCoro::Task<bool> requestPermission() override
    {
        ++permissionRequests;
        if (failPermission)
            throw std::runtime_error("permission request failed");
        co_return permission;
    }
    QCoro::Task<std::optional<QString>> deviceToken() override
    {
        if (failToken)
            throw std::runtime_error("no token service");
        // A copy: GCC 12 moves a member named in co_return.
        std::optional<QString> current = token;
        co_return current;
    }

    // The service issues a new token.
    void changeToken(const QString &newToken)
    {
        token = newToken;
        emit tokenRefreshed(newToken);
    }
    void deliverForeground(const QString &title, const QString &body) { emit foregroundMessage(title, body); }
    void releaseInitialize() { emit initializeReleased(); }

Q_SIGNALS:
    void initializeReleased();
};
