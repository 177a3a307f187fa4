#pragma once
#include "platform/MemorySecureStore.h"
#include "platform/SecureStore.h"

// The desktop secure store: the system keychain through qtkeychain
// (libsecret on Linux). When no keychain answers, the values are kept in
// process memory for this run only and one debug line says so; they never
// go to a plain file.
class KeychainSecureStore final : public SecureStore
{
public:
    explicit KeychainSecureStore(QString service);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    void fallBack(const QString &reason);

    QString m_service;
    bool m_fallbackActive = false;
    MemorySecureStore m_fallback;
};
