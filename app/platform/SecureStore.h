#pragma once
#include <QCoroTask>
#include <QString>
#include <optional>

// The platform's secure key-value store (keychain / keystore / libsecret).
// Values are strings. Failures throw std::exception-derived errors.
class SecureStore
{
public:
    virtual ~SecureStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};
