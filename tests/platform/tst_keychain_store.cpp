// The desktop secure store's policy around the keychain: memory only when no
// keychain exists at all, every other keychain error reaching the caller, and
// removals that always go to the keychain. The keychain is a scripted one;
// the last test uses the machine's real keychain when it has one.
#include "CoroTest.h"
#include "testmain.h"
#include "platform/KeychainSecureStore.h"

#include <QHash>
#include <QUuid>
#include <deque>

using namespace kavelo::test;

namespace {

using Status = KeychainAnswer::Status;

// A keychain held in a table, whose next answers can be scripted.
class ScriptedKeychain final : public KeychainJobs
{
public:
    QHash<QString, QString> entries;
    std::deque<Status> next; // consumed one per operation, Ok when empty
    QStringList calls;       // "read key", "write key", "remove key"

    QCoro::Task<KeychainAnswer> read(QString, QString key) override
    {
        calls << QStringLiteral("read ") + key;
        KeychainAnswer answer = scripted();
        if (answer.status == Status::Ok) {
            if (!entries.contains(key))
                answer.status = Status::NotFound;
            else
                answer.value = entries.value(key);
        }
        co_return answer;
    }
    QCoro::Task<KeychainAnswer> write(QString, QString key, QString value) override
    {
        calls << QStringLiteral("write ") + key;
        const KeychainAnswer answer = scripted();
        if (answer.status == Status::Ok)
            entries.insert(key, value);
        co_return answer;
    }
    QCoro::Task<KeychainAnswer> remove(QString, QString key) override
    {
        calls << QStringLiteral("remove ") + key;
        KeychainAnswer answer = scripted();
        if (answer.status == Status::Ok && !entries.remove(key))
            answer.status = Status::NotFound;
        co_return answer;
    }

private:
    KeychainAnswer scripted()
    {
        KeychainAnswer answer;
        if (!next.empty()) {
            answer.status = next.front();
            next.pop_front();
        }
        if (answer.status != Status::Ok)
            answer.error = QStringLiteral("scripted failure");
        return answer;
    }
};

struct Store
{
    ScriptedKeychain *keychain = nullptr;
    std::unique_ptr<KeychainSecureStore> store;
    Store()
    {
        auto jobs = std::make_unique<ScriptedKeychain>();
        keychain = jobs.get();
        store = std::make_unique<KeychainSecureStore>(QStringLiteral("test"), std::move(jobs));
    }
};

} // namespace

class TestKeychainStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A keychain error on a write or a removal reaches the caller; the store
    // does not move to memory because of it.
    void keychainErrorsReachTheCaller_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("write") << "write";
        QTest::newRow("remove") << "remove";
        QTest::newRow("read") << "read";
    }
    void keychainErrorsReachTheCaller()
    {
        QFETCH(QString, operation);
        Store s;
        s.keychain->entries.insert(QStringLiteral("access_token"), QStringLiteral("a1"));
        s.keychain->next = {Status::Failed};
        bool ok = true;
        if (operation == QLatin1String("write"))
            ok = await(s.store->write(QStringLiteral("access_token"), QStringLiteral("a2"))).ok();
        else if (operation == QLatin1String("remove"))
            ok = await(s.store->remove(QStringLiteral("access_token"))).ok();
        else
            ok = await(s.store->read(QStringLiteral("access_token"))).ok();
        QVERIFY(!ok);
        QVERIFY(!s.store->inMemory());
        QCOMPARE(s.keychain->entries.value(QStringLiteral("access_token")), QStringLiteral("a1"));

        // The keychain is used again right after.
        QVERIFY(await(s.store->remove(QStringLiteral("access_token"))).ok());
        QVERIFY(s.keychain->entries.isEmpty());
    }

    // No keychain service at all: the session lives in memory for this run,
    // and a removal still asks the keychain.
    void noKeychainKeepsTheSessionInMemory()
    {
        Store s;
        s.keychain->next = {Status::NoKeychain, Status::NoKeychain};
        QVERIFY(await(s.store->write(QStringLiteral("refresh_token"), QStringLiteral("r1"))).ok());
        QVERIFY(s.store->inMemory());
        QVERIFY(s.keychain->entries.isEmpty());
        const auto read = await(s.store->read(QStringLiteral("refresh_token")));
        QCOMPARE(*read.value, std::optional<QString>(QStringLiteral("r1")));

        s.keychain->calls.clear();
        QVERIFY(await(s.store->remove(QStringLiteral("refresh_token"))).ok());
        QCOMPARE(s.keychain->calls, QStringList{QStringLiteral("remove refresh_token")});
        QVERIFY(!await(s.store->read(QStringLiteral("refresh_token"))).value->has_value());
    }

    // A missing entry is not an error, for reads and removals alike.
    void missingEntries()
    {
        Store s;
        const auto read = await(s.store->read(QStringLiteral("user_json")));
        QVERIFY(read.ok());
        QVERIFY(!read.value->has_value());
        QVERIFY(await(s.store->remove(QStringLiteral("user_json"))).ok());
    }

    // The machine's keychain (scripts/test runs one in a private D-Bus
    // session): a value written is read back and removed for real.
    void systemKeychainRoundTrip()
    {
        KeychainSecureStore store(QStringLiteral("app.kavelo.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        QVERIFY(await(store.write(QStringLiteral("access_token"), QStringLiteral("a-1"))).ok());
        if (store.inMemory())
            QSKIP("no keychain service on this machine");
        QCOMPARE(*await(store.read(QStringLiteral("access_token"))).value, std::optional<QString>(QStringLiteral("a-1")));
        QVERIFY(await(store.remove(QStringLiteral("access_token"))).ok());
        QVERIFY(!await(store.read(QStringLiteral("access_token"))).value->has_value());
    }
};

KAVELO_TEST_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"
