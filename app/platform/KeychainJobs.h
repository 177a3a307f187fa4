#pragma once
#include <QCoroTask>
#include <QString>
#include <memory>

// The outcome of one keychain operation, reduced to what the store decides on.
struct KeychainAnswer
{
    enum class Status {
        Ok,
        NotFound,   // no entry under that key
        NoKeychain, // no keychain this session can use: none at all, no
                    // secrets service on the bus, no bus, no keyring to
                    // write into, or a locked one nobody unlocks
        Failed,     // a usable keychain refused this one operation
    };
    Status status = Status::Ok;
    QString value; // what a read found
    QString error; // the keychain's text when it did not succeed
};

// The three keychain operations one at a time, as the system keychain runs
// them; KeychainSecureStore holds the policy around them.
class KeychainJobs
{
public:
    virtual ~KeychainJobs() = default;
    virtual QCoro::Task<KeychainAnswer> read(QString service, QString key) = 0;
    virtual QCoro::Task<KeychainAnswer> write(QString service, QString key, QString value) = 0;
    virtual QCoro::Task<KeychainAnswer> remove(QString service, QString key) = 0;

    // The system keychain through qtkeychain (libsecret on Linux).
    static std::unique_ptr<KeychainJobs> system();
};
