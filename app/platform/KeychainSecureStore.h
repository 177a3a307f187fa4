#pragma once
#include "platform/KeychainJobs.h"
#include "platform/MemorySecureStore.h"
#include "platform/SecureStore.h"

#include <memory>

// The desktop secure store: the system keychain through qtkeychain
// (libsecret on Linux). Only when no keychain service exists at all are the
// values kept in process memory for this run, with one debug line; they never
// go to a plain file. Any other keychain error reaches the caller, and a
// removal always goes to the keychain, so a sign-out never leaves tokens
// behind without saying so.
class KeychainSecureStore final : public SecureStore
{
public:
    explicit KeychainSecureStore(QString service, std::unique_ptr<KeychainJobs> jobs = KeychainJobs::system());

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    bool inMemory() const { return m_fallbackActive; }

private:
    void fallBack(const QString &reason);

    QString m_service;
    std::unique_ptr<KeychainJobs> m_jobs;
    bool m_fallbackActive = false;
    MemorySecureStore m_fallback;
};
