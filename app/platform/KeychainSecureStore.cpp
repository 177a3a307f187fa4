#include "platform/KeychainSecureStore.h"

#include <QDebug>
#include <stdexcept>

namespace {

using Status = KeychainAnswer::Status;

[[noreturn]] void fail(const char *what, const QString &key, const KeychainAnswer &answer)
{
    throw std::runtime_error(QStringLiteral("Keychain %1 of %2 failed: %3")
                                 .arg(QLatin1String(what), key, answer.error)
                                 .toStdString());
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service, std::unique_ptr<KeychainJobs> jobs)
    : m_service(std::move(service))
    , m_jobs(std::move(jobs))
{
}

void KeychainSecureStore::fallBack(const QString &reason)
{
    if (!m_fallbackActive)
        qDebug().noquote() << QStringLiteral("SecureStorage: no usable keychain (%1); the session is kept in memory "
                                             "and will not be kept once the App closes")
                                  .arg(reason);
    m_fallbackActive = true;
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    if (m_fallbackActive)
        co_return co_await m_fallback.read(key);
    const KeychainAnswer answer = co_await m_jobs->read(m_service, key);
    switch (answer.status) {
    case Status::Ok:
        co_return answer.value;
    case Status::NotFound:
        co_return std::nullopt;
    case Status::NoKeychain:
        fallBack(answer.error);
        co_return co_await m_fallback.read(key);
    case Status::Failed:
        break;
    }
    fail("read", key, answer);
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    if (m_fallbackActive) {
        co_await m_fallback.write(key, value);
        co_return;
    }
    const KeychainAnswer answer = co_await m_jobs->write(m_service, key, value);
    if (answer.status == Status::Ok)
        co_return;
    fallBack(answer.error);
    co_await m_fallback.write(key, value);
    // What the keychain may still hold under this key belongs to an older
    // session, which must not come back at the next start. Taking out the
    // first key a sign-in writes (the access token) is enough for that, and
    // a later sign-out removes every key from the keychain anyway.
    co_await m_jobs->remove(m_service, key);
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    co_await m_fallback.remove(key);
    // Even in memory mode: an entry written before the keychain went away
    // must not outlive a sign-out.
    const KeychainAnswer answer = co_await m_jobs->remove(m_service, key);
    if (answer.status != Status::Failed)
        co_return;
    fail("removal", key, answer);
}
