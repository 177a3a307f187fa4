#include "platform/KeychainSecureStore.h"

#include <QCoroSignal>
#include <QDebug>
#include <qt6keychain/keychain.h>

namespace {

bool keychainMissing(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::OtherError || error == QKeychain::AccessDenied
        || error == QKeychain::AccessDeniedByUser;
}

} // namespace

KeychainSecureStore::KeychainSecureStore(QString service)
    : m_service(std::move(service))
{
}

void KeychainSecureStore::fallBack(const QString &reason)
{
    if (!m_fallbackActive)
        qDebug().noquote() << QStringLiteral("SecureStorage: no keychain available, keeping the session in memory: %1").arg(reason);
    m_fallbackActive = true;
}

QCoro::Task<std::optional<QString>> KeychainSecureStore::read(QString key)
{
    if (m_fallbackActive)
        co_return co_await m_fallback.read(key);
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(true);
    job->setKey(key);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    switch (job->error()) {
    case QKeychain::NoError:
        co_return job->textData();
    case QKeychain::EntryNotFound:
        co_return std::nullopt;
    default:
        if (keychainMissing(job->error())) {
            fallBack(job->errorString());
            co_return co_await m_fallback.read(key);
        }
        throw std::runtime_error(job->errorString().toStdString());
    }
}

QCoro::Task<> KeychainSecureStore::write(QString key, QString value)
{
    if (m_fallbackActive) {
        co_await m_fallback.write(key, value);
        co_return;
    }
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(value);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError)
        co_return;
    if (keychainMissing(job->error())) {
        fallBack(job->errorString());
        co_await m_fallback.write(key, value);
        co_return;
    }
    throw std::runtime_error(job->errorString().toStdString());
}

QCoro::Task<> KeychainSecureStore::remove(QString key)
{
    co_await m_fallback.remove(key);
    if (m_fallbackActive)
        co_return;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setAutoDelete(true);
    job->setKey(key);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        co_return;
    if (keychainMissing(job->error())) {
        fallBack(job->errorString());
        co_return;
    }
    throw std::runtime_error(job->errorString().toStdString());
}
