#pragma once
#include "platform/LocalAuth.h"

// Desktop stand-in for biometrics: a modal confirmation dialog that shows the
// reason text. There is no biometric sensor, but the dialog plays the part of
// the device passcode.
class DesktopLocalAuth final : public LocalAuth
{
public:
    QCoro::Task<bool> canCheckBiometrics() override;
    QCoro::Task<bool> isDeviceSupported() override;
    QCoro::Task<bool> authenticate(QString reason) override;
};
