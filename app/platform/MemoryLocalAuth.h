/*
 * Test local authentication whose answers come from public fields. authenticate records each
 * reason before it throws or answers, so tests see the request even when it fails.
 */
#pragma once
#include "platform/LocalAuth.h"

#include <QStringList>
#include <stdexcept>

// Scripted local authentication, for tests.
class MemoryLocalAuth final : public LocalAuth
{
public:
    bool biometrics = false;
    bool deviceSupported = true;
    bool confirm = true;
    bool throwOnAuthenticate = false;
    QStringList reasons;  // every reason text the app asked with

    QCoro::Task<bool> canCheckBiometrics() override { co_return biometrics; }
    QCoro::Task<bool> isDeviceSupported() override { co_return deviceSupported; }
    QCoro::Task<bool> authenticate(QString reason) override
    {
        reasons.append(reason);
        if (throwOnAuthenticate)
            throw std::runtime_error("authentication unavailable");
        co_return confirm;
    }
};
