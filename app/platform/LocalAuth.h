#pragma once
#include <QCoroTask>
#include <QString>

// Local authentication: biometrics or the device passcode.
class LocalAuth
{
public:
    virtual ~LocalAuth() = default;
    virtual QCoro::Task<bool> canCheckBiometrics() = 0;
    virtual QCoro::Task<bool> isDeviceSupported() = 0;
    // True when the user confirmed. The prompt allows the passcode as well as
    // biometrics and is a sensitive transaction.
    virtual QCoro::Task<bool> authenticate(QString reason) = 0;
};
