// kavelo-server under a 1 GB address-space limit against an attacker with no
// account (or a stolen token): slow and idle connections, floods, guessing,
// and requests the HTTP rules answer in a way a careless server gets wrong.
// After each attack an ordinary read and sign-in are answered within a second.
#include "KaveloServerProcess.h"
#include "RawHttp.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using kavelo::test::KaveloServerProcess;
using namespace std::chrono_literals;

namespace {

constexpr quint64 kAddressSpace = 1024ull * 1024 * 1024;
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");

const std::string kTenantRequest =
    "GET /api/v1/tenant/mirador HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

std::string loginHead(std::size_t bodyBytes)
{
    return "POST /api/v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
           "Content-Length: "
        + std::to_string(bodyBytes) + "\r\n\r\n";
}

std::unique_ptr<KaveloServerProcess> startServer(const QStringList &limits = {})
{
    QStringList args;
    for (const QString &limit : limits)
        args << QStringLiteral("--limit") << limit;
    return std::make_unique<KaveloServerProcess>(args, kAddressSpace);
}

} // namespace

class TestServerAttacks : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    int port() const { return m_server->port(); }

    // The server is up and answers a read and a sign-in within a second.
    void verifyAnsweredPromptly(KaveloServerProcess &server)
    {
        QVERIFY2(server.isRunning(), "the server died");
        ServerClient http(server.port());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(http.get("/tenant/mirador").status, 200);
        QCOMPARE(http.login(QStringLiteral("sofia.torres@correo.pe"), kPassword).reply.status, 200);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    QString signInToken(KaveloServerProcess &server, const QString &email)
    {
        return ServerClient(server.port()).login(email, kPassword).accessToken;
    }

    // Every trace the console lists, newest first.
    QJsonArray allTraces(KaveloServerProcess &server)
    {
        ServerClient http(server.port());
        const Auth console{signInToken(server, QStringLiteral("superadmin@kavelo.pe")), {}};
        QJsonArray all;
        for (int page = 1;; ++page) {
            const QJsonObject r =
                http.get(QStringLiteral("/superadmin/audit-logs?limit=100&page=%1").arg(page), console).json();
            for (const QJsonValue &v : r.value("data").toArray())
                all.append(v);
            if (page >= r.value("totalPages").toInt())
                return all;
        }
    }

private slots:
    void initTestCase()
    {
        m_server = startServer();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // --- connections ---------------------------------------------------------

    // Bodies trickled a byte at a time wait in the gate, not on a worker.
    void slowBodiesHoldNoWorker()
    {
        constexpr int kTricklers = 24;   // more than the server's workers
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < kTricklers; ++i) {
            slow.push_back(std::make_unique<RawConnection>(port(), "127.0.0.2"));
            QVERIFY(slow.back()->send(loginHead(200) + "{"));
        }
        for (int round = 0; round < 3; ++round) {
            std::this_thread::sleep_for(200ms);
            for (auto &c : slow)
                QVERIFY(c->send(" "));
        }
        verifyAnsweredPromptly(*m_server);
        for (auto &c : slow)
            QVERIFY(!c->answered());   // still waited for, not refused
    }

    // One address cannot take every connection: past its share, a client of
    // that address is refused at once while others are served.
    void connectionsCappedPerAddress()
    {
        constexpr int kPerAddress = 128;   // the server's default
        std::vector<std::unique_ptr<RawConnection>> held;
        for (int i = 0; i < kPerAddress; ++i) {
            held.push_back(std::make_unique<RawConnection>(port(), "127.0.0.3"));
            // Half a head: a request under way, which no newcomer displaces.
            QVERIFY(held.back()->send("GET /api/v1/tenant/mirador HTTP/1.1\r\n"));
        }
        // Until the server has read them, they look idle.
        std::this_thread::sleep_for(300ms);
        RawConnection extra(port(), "127.0.0.3");
        const std::string refused = extra.readAll(1000ms);
        QCOMPARE(httpStatus(refused), 503);
        QCOMPARE(httpHeader(refused, "Retry-After"), std::string("1"));
        verifyAnsweredPromptly(*m_server);
    }

    // Connections that send nothing give way to new clients.
    void idleConnectionsGiveWay()
    {
        std::vector<std::unique_ptr<RawConnection>> idle;
        for (int i = 0; i < 600; ++i) {
            idle.push_back(std::make_unique<RawConnection>(port()));
            QVERIFY(idle.back()->isOpen());
        }
        // Kept-alive connections after an answer are idle too.
        std::vector<std::unique_ptr<RawConnection>> kept;
        for (int i = 0; i < 10; ++i) {
            kept.push_back(std::make_unique<RawConnection>(port()));
            QVERIFY(kept.back()->send("GET /api/v1/tenant/mirador HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
        }
        for (auto &c : kept)
            QCOMPARE(httpStatus(c->readAll(50ms)), 200);
        verifyAnsweredPromptly(*m_server);
    }

    // Past the workers and a short queue, requests are refused at once
    // rather than left waiting behind the queue.
    void fullQueueRefusedAtOnce()
    {
        auto server = startServer({"workers=2", "queued-requests=2"});
        QVERIFY2(server->isRunning(), qPrintable(server->errorString()));
        QVERIFY(server->queueFault("GET", "/tenant/*", 0, {}, 800, false, 4));
        std::vector<std::future<std::pair<std::string, qint64>>> all;
        for (int i = 0; i < 8; ++i) {
            all.push_back(std::async(std::launch::async, [&] {
                QElapsedTimer t;
                t.start();
                std::string answer = rawExchange(server->port(), kTenantRequest, 5000ms);
                return std::pair{answer, t.elapsed()};
            }));
        }
        int served = 0, refused = 0;
        for (auto &f : all) {
            const auto [answer, ms] = f.get();
            if (httpStatus(answer) == 200) {
                ++served;
            } else {
                QCOMPARE(httpStatus(answer), 503);
                QCOMPARE(httpHeader(answer, "Retry-After"), std::string("1"));
                QVERIFY2(ms < 500, qPrintable(QString::number(ms)));
                ++refused;
            }
        }
        QVERIFY2(served >= 2 && refused >= 4, qPrintable(QStringLiteral("%1 served").arg(served)));
        QVERIFY(server->clearFaults());
        verifyAnsweredPromptly(*server);
    }

    // --- requests ------------------------------------------------------------

    // Any Transfer-Encoding is refused before the body is read, whatever its
    // case: cpp-httplib would read "Chunked" without the body cap.
    void transferEncodingRefused_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("Chunked") << QByteArray("Chunked");
        QTest::newRow("CHUNKED") << QByteArray("CHUNKED");
        QTest::newRow("gzip, chunked") << QByteArray("gzip, chunked");
    }

    void transferEncodingRefused()
    {
        QFETCH(QByteArray, encoding);
        const std::string body = R"({"email":"residente@torres-del-sol.pe","password":"no-es-esta"})";
        char size[16];
        std::snprintf(size, sizeof size, "%zx", body.size());
        QElapsedTimer timer;
        timer.start();
        const std::string answer = rawExchange(
            port(), "POST /api/v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                    "Content-Type: application/json\r\nTransfer-Encoding: "
                        + encoding.toStdString() + "\r\n\r\n" + size + "\r\n" + body + "\r\n0\r\n\r\n");
        QCOMPARE(httpStatus(answer), 411);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        verifyAnsweredPromptly(*m_server);
    }

    // A request with neither Content-Length nor a transfer coding has no
    // body (HTTP/1.1): the routes that take none answer at once.
    void bodylessWriteAnsweredAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("visit check-out") << "/buildings/bld-tds-1/visits/vis-tds-2/check-out";
        QTest::newRow("vehicle exit") << "/buildings/bld-tds-1/vehicles/veh-tds-1/exit";
    }

    void bodylessWriteAnsweredAtOnce()
    {
        QFETCH(QString, path);
        const QString token = signInToken(*m_server, kCompanyAdmin);
        QElapsedTimer timer;
        timer.start();
        const std::string answer = rawExchange(port(), "PATCH /api/v1" + path.toStdString()
                                                           + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                                             "Authorization: Bearer "
                                                           + token.toStdString() + "\r\n\r\n");
        QCOMPARE(httpStatus(answer), 200);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        verifyAnsweredPromptly(*m_server);
    }

    // --- traces --------------------------------------------------------------

    // A flood of anonymous requests neither pushes the traces of signed-in
    // requests out nor stores what it sends.
    void anonymousFloodKeepsSignedInTraces()
    {
        constexpr int kAnonymousRows = 20;
        auto server = startServer({QStringLiteral("anonymous-traces=%1").arg(kAnonymousRows)});
        QVERIFY2(server->isRunning(), qPrintable(server->errorString()));
        ServerClient http(server->port());
        const SignIn admin = http.login(kCompanyAdmin, kPassword);
        QCOMPARE(http.get("/buildings", {admin.accessToken, {}}).status, 200);

        const std::string filler = "{\"relleno\":\"" + std::string(60 * 1024, 'x') + "\"}";
        for (int i = 0; i < 60; ++i) {
            QCOMPARE(http.postRaw(QStringLiteral("/no-existe/%1").arg(i), filler, "application/json").status, 404);
            QCOMPARE(http.get(QStringLiteral("/tampoco/%1").arg(i)).status, 404);
        }
        // A failed sign-in is anonymous too: its body is not kept.
        QCOMPARE(http.login(QStringLiteral("nadie@correo.pe"), QStringLiteral("adivina")).reply.status, 401);

        const QJsonArray traces = allTraces(*server);
        int anonymous = 0;
        bool adminRead = false;
        for (const QJsonValue &v : traces) {
            const QJsonObject t = v.toObject();
            if (t.value("userId").isNull()) {
                ++anonymous;
                QVERIFY2(t.value("requestBody").isNull(), qPrintable(t.value("path").toString()));
                QVERIFY(t.value("responseBody").isNull());
            }
            adminRead = adminRead
                || (t.value("userId").toString() == admin.user.value("id").toString()
                    && t.value("path").toString() == QStringLiteral("/buildings"));
        }
        QVERIFY(adminRead);
        QVERIFY2(anonymous <= kAnonymousRows, qPrintable(QString::number(anonymous)));
        verifyAnsweredPromptly(*server);
    }

    // The QR image of a visit holds its token: traces keep no data URL.
    void qrImagesMaskedInTraces()
    {
        ServerClient http(port());
        const SignIn resident = http.login(QStringLiteral("maria.quispe@correo.pe"), kPassword);
        const Reply created = http.post("/me/visits", {{"visitorName", "Rosa Vargas"}}, {resident.accessToken, {}});
        QCOMPARE(created.status, 201);
        const QString image = created.json().value("qrDataUrl").toString();
        QVERIFY(image.startsWith("data:image/png;base64,"));

        bool seen = false;
        for (const QJsonValue &v : allTraces(*m_server)) {
            const QJsonObject t = v.toObject();
            if (t.value("path").toString() != QStringLiteral("/me/visits") || t.value("method").toString() != "POST")
                continue;
            seen = true;
            QCOMPARE(t.value("responseBody").toObject().value("qrDataUrl").toString(), QStringLiteral("••••••••"));
        }
        QVERIFY(seen);
        QFile db(m_server->databasePath());
        QVERIFY(db.open(QIODevice::ReadOnly));
        QByteArray stored = db.readAll();
        QFile wal(m_server->databasePath() + "-wal");
        if (wal.open(QIODevice::ReadOnly))
            stored += wal.readAll();
        QVERIFY(!stored.contains(image.mid(22, 80).toUtf8()));
        verifyAnsweredPromptly(*m_server);
    }

    // --- accounts ------------------------------------------------------------

    // Guesses sent all at once get no more password checks than the limit,
    // and one guesser does not lock out the others of his address.
    void parallelGuessesCountedAsTheyStart()
    {
        auto server = startServer();
        QVERIFY2(server->isRunning(), qPrintable(server->errorString()));
        // Sign-ins of one account at once with the right password all go
        // through: checks under way wait for each other, they are not refused.
        std::vector<std::future<int>> rightOnes;
        for (int i = 0; i < 12; ++i) {
            rightOnes.push_back(std::async(std::launch::async, [&] {
                return ServerClient(server->port()).login(QStringLiteral("residente@torres-del-sol.pe"), kPassword)
                    .reply.status;
            }));
        }
        for (auto &f : rightOnes)
            QCOMPARE(f.get(), 200);

        constexpr int kGuesses = 40;
        QElapsedTimer timer;
        timer.start();
        std::vector<std::future<int>> all;
        for (int i = 0; i < kGuesses; ++i) {
            all.push_back(std::async(std::launch::async, [&, i] {
                return ServerClient(server->port())
                    .login(QStringLiteral("residente@torres-del-sol.pe"), QStringLiteral("adivina-%1").arg(i))
                    .reply.status;
            }));
        }
        int checked = 0;
        for (auto &f : all) {
            const int status = f.get();
            QVERIFY2(status == 401 || status == 429, qPrintable(QString::number(status)));
            checked += status == 401 ? 1 : 0;
        }
        // Five free failures, then one check per second of back-off at most.
        const int allowed = 5 + int(timer.elapsed() / 1000);
        QVERIFY2(checked >= 1 && checked <= allowed, qPrintable(QStringLiteral("%1 checks").arg(checked)));

        ServerClient http(server->port());
        // The same address, another account: not locked out.
        QCOMPARE(http.login(kCompanyAdmin, kPassword).reply.status, 200);
        // Nor after a guesser tried five more accounts.
        for (int account = 0; account < 5; ++account) {
            for (int i = 0; i < 5; ++i)
                QCOMPARE(http.login(QStringLiteral("nadie%1@correo.pe").arg(account), QStringLiteral("x")).reply.status,
                         401);
        }
        QCOMPARE(http.login(QStringLiteral("carlos.ramirez@correo.pe"), kPassword).reply.status, 200);
        verifyAnsweredPromptly(*server);
    }

    // A stolen token does not make the current password easier to guess
    // than the sign-in does: both count against the account.
    void currentPasswordGuessesThrottled()
    {
        ServerClient http(port());
        const QString email = QStringLiteral("pedro.salas@correo.pe");
        const SignIn pedro = http.login(email, kPassword);
        const Auth auth{pedro.accessToken, {}};
        const auto change = [&](const QString &current) {
            return http.post("/users/me/change-password", {{"currentPassword", current}, {"newPassword", "nueva-clave-1"}},
                             auth);
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(change(QStringLiteral("adivina-%1").arg(i)).status, 400);
        const Reply waiting = change(QStringLiteral("adivina-5"));
        QCOMPARE(waiting.status, 429);
        QVERIFY(QString::fromStdString(waiting.retryAfter).toInt() >= 1);
        QCOMPARE(change(kPassword).status, 429);
        QCOMPARE(http.login(email, kPassword).reply.status, 429);
        verifyAnsweredPromptly(*m_server);
    }

    // An address registered in another company (or to staff) is refused in
    // the same words as any other, so nothing is learnt about who holds it.
    void residentAddressRefusedAlike_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("resident of another company") << "residente@mirador.pe";
        QTest::newRow("staff of this company") << "recepcion@torres-del-sol.pe";
    }

    void residentAddressRefusedAlike()
    {
        QFETCH(QString, email);
        ServerClient http(port());
        const Reply r = http.post("/buildings/bld-tds-1/residents",
                                  {{"name", "Ana"}, {"lastName", "Pérez"}, {"email", email}, {"phone", "+51987654321"},
                                   {"type", "OWNER"}, {"unitId", "unt-tds-1-a-101"}},
                                  {signInToken(*m_server, kCompanyAdmin), {}});
        QCOMPARE(r.status, 409);
        QCOMPARE(r.message(), QStringLiteral("No se puede crear una cuenta con ese correo"));
        verifyAnsweredPromptly(*m_server);
    }
};

KAVELO_TEST_MAIN(TestServerAttacks)
#include "tst_server_attacks.moc"
