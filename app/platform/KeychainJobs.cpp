#include "platform/KeychainJobs.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {

KeychainAnswer answerOf(const QKeychain::Job &job)
{
    KeychainAnswer answer;
    switch (job.error()) {
    case QKeychain::NoError:
        answer.status = KeychainAnswer::Status::Ok;
        return answer;
    case QKeychain::EntryNotFound:
        answer.status = KeychainAnswer::Status::NotFound;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        answer.status = KeychainAnswer::Status::NoKeychain;
        break;
    default:
        answer.status = KeychainAnswer::Status::Failed;
        break;
    }
    answer.error = job.errorString();
    return answer;
}

class QtKeychainJobs final : public KeychainJobs
{
public:
    QCoro::Task<KeychainAnswer> read(QString service, QString key) override
    {
        auto *job = new QKeychain::ReadPasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        KeychainAnswer answer = answerOf(*job);
        if (answer.status == KeychainAnswer::Status::Ok)
            answer.value = job->textData();
        co_return answer;
    }

    QCoro::Task<KeychainAnswer> write(QString service, QString key, QString value) override
    {
        auto *job = new QKeychain::WritePasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->setTextData(value);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        co_return answerOf(*job);
    }

    QCoro::Task<KeychainAnswer> remove(QString service, QString key) override
    {
        auto *job = new QKeychain::DeletePasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        co_return answerOf(*job);
    }
};

} // namespace

std::unique_ptr<KeychainJobs> KeychainJobs::system()
{
    return std::make_unique<QtKeychainJobs>();
}
