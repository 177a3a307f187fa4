#include "platform/KeychainJobs.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {

enum class Operation { Read, Write, Remove };

// Sorts qtkeychain's error codes as the library really reports them on a
// desktop (libsecret over D-Bus):
// - no secrets service on the bus ("The name org.freedesktop.secrets was not
//   provided by any .service files"), or no session bus at all ("Cannot
//   autolaunch D-Bus …"): OtherError for every operation;
// - no default keyring to write into (a session started without a keyring
//   password: "Object does not exist at path …/collection/login"): OtherError
//   on a write, EntryNotFound on a read;
// - a locked keyring whose unlock prompt cannot show or is refused:
//   AccessDenied on a write ("Cannot create an item in a locked
//   collection"), EntryNotFound on a read.
// All of these mean that this session has no keychain to keep the session
// in. Only a missing entry on a read or a removal is an ordinary answer, and
// a deletion the keychain refuses is a failure of its own.
KeychainAnswer::Status statusOf(QKeychain::Error error, Operation operation)
{
    using Status = KeychainAnswer::Status;
    switch (error) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        // A write that finds nothing to write into.
        return operation == Operation::Write ? Status::NoKeychain : Status::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
        return Status::NoKeychain;
    case QKeychain::CouldNotDeleteEntry:
        break;
    }
    return Status::Failed;
}

KeychainAnswer answerOf(const QKeychain::Job &job, Operation operation)
{
    KeychainAnswer answer;
    answer.status = statusOf(job.error(), operation);
    if (answer.status != KeychainAnswer::Status::Ok)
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
        KeychainAnswer answer = answerOf(*job, Operation::Read);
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
        co_return answerOf(*job, Operation::Write);
    }

    QCoro::Task<KeychainAnswer> remove(QString service, QString key) override
    {
        auto *job = new QKeychain::DeletePasswordJob(service);
        job->setAutoDelete(true);
        job->setKey(key);
        job->start();
        co_await qCoro(job, &QKeychain::Job::finished);
        co_return answerOf(*job, Operation::Remove);
    }
};

} // namespace

std::unique_ptr<KeychainJobs> KeychainJobs::system()
{
    return std::make_unique<QtKeychainJobs>();
}
