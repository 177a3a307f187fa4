// The desktop secure store's policy around the keychain: memory when this
// session has no usable keychain or a write is refused, read and removal
// failures reaching the caller, and removals that always go to the keychain.
// The keychain is a scripted one; the last tests use the machine's real
// keychain library: on the keyring scripts/test unlocks, and, run through
// keyring-scenario.sh (KAVELO_KEYRING_SCENARIO), on sessions without a usable
// keyring, where a person still signs in.
#include "CoroTest.h"
#include "DebugLog.h"
#include "ScriptedServer.h"
#include "testmain.h"
#include "AppContext.h"
#include "platform/KeychainSecureStore.h"
#include "screens/account/LoginScreen.h"
#include "session/SessionController.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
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

const QString NotKept = QStringLiteral("will not be kept once the App closes");

QString uniqueService()
{
    return QStringLiteral("app.kavelo.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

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
    // A read or a removal the keychain refuses reaches the caller; the store
    // does not move to memory because of it.
    void keychainErrorsReachTheCaller_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("remove") << "remove";
        QTest::newRow("read") << "read";
    }
    void keychainErrorsReachTheCaller()
    {
        QFETCH(QString, operation);
        Store s;
        s.keychain->entries.insert(QStringLiteral("access_token"), QStringLiteral("a1"));
        s.keychain->next = {Status::Failed};
        const bool ok = operation == QLatin1String("remove")
            ? await(s.store->remove(QStringLiteral("access_token"))).ok()
            : await(s.store->read(QStringLiteral("access_token"))).ok();
        QVERIFY(!ok);
        QVERIFY(!s.store->inMemory());
        QCOMPARE(s.keychain->entries.value(QStringLiteral("access_token")), QStringLiteral("a1"));

        // The keychain is used again right after.
        QVERIFY(await(s.store->remove(QStringLiteral("access_token"))).ok());
        QVERIFY(s.keychain->entries.isEmpty());
    }

    // A write always lands: one the keychain cannot take (no usable keychain,
    // or refused) keeps the session in memory, says once that it will not be
    // kept, and takes the keychain's older value for that key out.
    void writesFallBackToMemory_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("no usable keychain") << int(Status::NoKeychain);
        QTest::newRow("refused") << int(Status::Failed);
    }
    void writesFallBackToMemory()
    {
        QFETCH(int, status);
        DebugLog log;
        Store s;
        s.keychain->entries.insert(QStringLiteral("access_token"), QStringLiteral("old"));
        s.keychain->next = {Status(status)};
        QVERIFY(await(s.store->write(QStringLiteral("access_token"), QStringLiteral("new"))).ok());
        QVERIFY(s.store->inMemory());
        QVERIFY(!s.keychain->entries.contains(QStringLiteral("access_token")));
        QCOMPARE(*await(s.store->read(QStringLiteral("access_token"))).value, std::optional<QString>(QStringLiteral("new")));
        QVERIFY(await(s.store->write(QStringLiteral("refresh_token"), QStringLiteral("r"))).ok());
        QCOMPARE(s.keychain->calls, (QStringList{"write access_token", "remove access_token"}));
        QCOMPARE(log.lines().filter(NotKept).size(), 1);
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
        if (qEnvironmentVariableIsSet("KAVELO_KEYRING_SCENARIO"))
            QSKIP("a session without a usable keyring");
        KeychainSecureStore store(uniqueService());
        QVERIFY(await(store.write(QStringLiteral("access_token"), QStringLiteral("a-1"))).ok());
        if (store.inMemory())
            QSKIP("no keychain service on this machine");
        QCOMPARE(*await(store.read(QStringLiteral("access_token"))).value, std::optional<QString>(QStringLiteral("a-1")));
        QVERIFY(await(store.remove(QStringLiteral("access_token"))).ok());
        QVERIFY(!await(store.read(QStringLiteral("access_token"))).value->has_value());
    }

    // The real keychain library on a session without a usable keyring
    // (keyring-scenario.sh: no session bus, no secrets service on the bus, no
    // keyring to write into, a locked keyring): the store keeps the values
    // in memory and says the session will not be kept.
    void realKeychainWithoutAUsableKeyring()
    {
        const QString scenario = qEnvironmentVariable("KAVELO_KEYRING_SCENARIO");
        if (scenario.isEmpty())
            QSKIP("run by the keyring scenarios (keyring-scenario.sh)");
        DebugLog log;
        KeychainSecureStore store(uniqueService());
        const auto first = await(store.read(QStringLiteral("user_json")));
        QVERIFY2(first.ok(), qPrintable(first.errorText));
        QVERIFY(!first.value->has_value());
        const auto written = await(store.write(QStringLiteral("access_token"), QStringLiteral("a-1")));
        QVERIFY2(written.ok(), qPrintable(written.errorText));
        QVERIFY2(store.inMemory(), qPrintable(scenario));
        QCOMPARE(*await(store.read(QStringLiteral("access_token"))).value, std::optional<QString>(QStringLiteral("a-1")));
        QVERIFY(await(store.remove(QStringLiteral("access_token"))).ok());
        QVERIFY(!await(store.read(QStringLiteral("access_token"))).value->has_value());
        QCOMPARE(log.lines().filter(NotKept).size(), 1);
    }

    // The same sessions, from the sign-in page: the person gets in, and the
    // page shows no keychain error.
    void signInWithoutAUsableKeyring()
    {
        if (!qEnvironmentVariableIsSet("KAVELO_KEYRING_SCENARIO"))
            QSKIP("run by the keyring scenarios (keyring-scenario.sh)");
        ScriptedServer server;
        const QByteArray user = R"({"id":"u1","email":"ana@torres-del-sol.pe","name":"Ana","lastName":"Quispe",)"
                                R"("role":"RESIDENT","companyId":"c1","mustChangePassword":false})";
        server.enqueue("POST", "/auth/login",
                       {200, R"({"accessToken":"access-1","refreshToken":"refresh-1","user":)" + user + "}"});
        server.setDefault("GET", "/me/access", {200, R"({"items":[]})"});
        PlatformServices platform = PlatformServices::inMemory();
        auto keychain = std::make_unique<KeychainSecureStore>(uniqueService());
        KeychainSecureStore *store = keychain.get();
        platform.secureStore = std::move(keychain);
        AppContext context(std::move(platform), server.baseUrl());
        QVERIFY(await(context.session().bootstrap()).ok());

        LoginScreen page;
        page.setEmail(QStringLiteral("ana@torres-del-sol.pe"));
        page.setPassword(QStringLiteral("secreto"));
        page.submit();
        QTRY_VERIFY_WITH_TIMEOUT(!page.loading(), 10000);
        QVERIFY2(page.error().isEmpty(), qPrintable(page.error()));
        QCOMPARE(context.session().state().status, SessionStatus::Authenticated);
        QVERIFY(store->inMemory());
        // Requests after the sign-in carry the token kept in memory.
        QTRY_VERIFY(!server.requestsTo("GET", "/me/access").isEmpty());
        QCOMPARE(server.requestsTo("GET", "/me/access").constFirst().header("Authorization"),
                 QStringLiteral("Bearer access-1"));
    }
};

KAVELO_TEST_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"
