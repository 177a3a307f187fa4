#pragma once
#include "platform/KeychainJobs.h"
#include "platform/MemorySecureStore.h"
#include "platform/SecureStore.h"

#include <memory>

// The desktop secure store: the system keychain through qtkeychain
// (libsecret on Linux). When this session has no keychain it can use (no
// secrets service, no bus, no keyring or a locked one, KeychainAnswer), the
// values are kept in process memory for this run, with one debug line saying
// that the session will not be kept; they never go to a plain file. A write
// always lands somewhere: one the keychain refuses falls back to memory too,
// so a sign-in never fails over where its tokens are kept. A read the
// keychain refuses reaches the caller, and a removal always goes to the
// keychain as well, so a sign-out never leaves tokens behind without saying so.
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
