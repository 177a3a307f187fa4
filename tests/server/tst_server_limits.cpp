// kavelo-server against abusive clients, over raw sockets: compressed and
// deeply nested bodies, header floods, trickling clients, sign-in guessing;
// and the load it must carry: parallel sign-ins with reads and a refresh.
#include "KaveloServerProcess.h"
#include "RawHttp.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QTest>

#include <zlib.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using kavelo::test::KaveloServerProcess;
using namespace std::chrono_literals;

namespace {

// The password the seeded accounts accept; the sign-in tests use it as the right password, and the
// parallel test expects it to sign in every one of its twelve listed accounts.
const QString kPassword = KaveloServerProcess::demoPassword();

// Compresses text in one pass at the best compression level, with windowBits choosing the zlib
// wrapper: 15 gives a zlib stream for the deflate row, and 15 + 16 = 31 gives a gzip stream for
// the gzip row. No zlib return code is checked.
std::string deflated(const std::string &text, int windowBits)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest output these settings can produce, so the single Z_FINISH
    // call below has room to finish the stream.
    std::string out(deflateBound(&z, uLong(text.size())), '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
    z.avail_in = uInt(text.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    // Shrink the worst-case buffer to the bytes deflate actually wrote.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Builds a complete raw sign-in POST. Content-Length is counted from the body's bytes. Each line
// in extraHeaders must end in CRLF, because the blank line that closes the head is appended right
// after them.
std::string loginRequest(const std::string &body, const std::string &extraHeaders = {})
{
    return "POST /api/v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: application/json\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

// The head is left open, with no closing blank line. Callers either append "\r\n" to finish it, or
// keep sending header lines after it, as the flood and trickle tests do.
const std::string kTenantRequest = "GET /api/v1/tenant/mirador HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";

} // namespace

// Most slots share the one server process started in initTestCase. failedSignInsThrottled starts a
// process of its own.
class TestServerLimits : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    int port() const { return m_server->port(); }

    // The server still answers a plain request.
    void verifyStillServing()
    {
        QCOMPARE(httpStatus(rawExchange(port(), kTenantRequest + "\r\n")), 200);
    }

private slots:
    void initTestCase()
    {
        // Started once for the whole class, so whatever one slot leaves on this process, such as a
        // queued fault or open connections, is still there for the slots after it.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // --- bodies ------------------------------------------------------------------

    void compressedBodiesRefused_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("body");
        // A sign-in with a wrong password: read at all, it would answer 401.
        const std::string login = R"({"email":"residente@torres-del-sol.pe","password":"no-es-esta"})";
        // windowBits 15 + 16 asks zlib for a gzip header and trailer around the same deflate data.
        QTest::newRow("gzip") << QByteArray("gzip") << QByteArray::fromStdString(deflated(login, 15 + 16));
        QTest::newRow("deflate") << QByteArray("deflate") << QByteArray::fromStdString(deflated(login, 15));
        // Sent as given; the row checks only that the br coding is refused.
        QTest::newRow("brotli") << QByteArray("br") << QByteArray("\x1b\x3f\x00\xf8\x05\x82", 6);
        // Even identity, which names no compression, is expected to be refused with 415.
        QTest::newRow("identity") << QByteArray("identity") << QByteArray::fromStdString(login);
    }

    void compressedBodiesRefused()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, body);
        const std::string answer =
            rawExchange(port(), loginRequest(body.toStdString(), "Content-Encoding: " + encoding.toStdString() + "\r\n"));
        QCOMPARE(httpStatus(answer), 415);
        // The refusal must name the Content-Encoding header somewhere in its answer.
        QVERIFY(answer.find("Content-Encoding") != std::string::npos);
        verifyStillServing();
    }

    void deepJsonRefusedWhileParsing_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("status");
        // The rows put the nesting limit above 60 and at or below 100. 60 levels parse fully and
        // reach the password check, which answers 401.
        QTest::newRow("60 levels are read") << 60 << 401;
        QTest::newRow("100 levels") << 100 << 400;
        // 5,000,000 levels make 10,000,000 bracket bytes.
        QTest::newRow("10 MB of levels") << 5'000'000 << 400;
    }

    void deepJsonRefusedWhileParsing()
    {
        QFETCH(int, depth);
        QFETCH(int, status);
        // For depth 3 the extra value is [[[]]]. The enclosing object adds one level more.
        const std::string body = R"({"email":"residente@torres-del-sol.pe","password":"no-es-esta","extra":)"
            + std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']') + "}";
        QElapsedTimer timer;
        timer.start();
        const std::string answer = rawExchange(port(), loginRequest(body));
        QCOMPARE(httpStatus(answer), status);
        // Only refusals carry the nesting message; a 401 has its own text.
        if (status == 400)
            QVERIFY(answer.find("JSON demasiado anidado") != std::string::npos);
        // Refused at the first level too deep, not after building 10 million.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    }

    // --- heads -------------------------------------------------------------------

    void headerFloodsRefused_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<int>("status");
        // 97 flood lines plus the Host and Connection lines from kTenantRequest make 99 header
        // lines, which pass. 120 lines do not.
        QTest::newRow("99 header lines") << 97 << 20 << 200;   // with Host and Connection
        QTest::newRow("120 header lines") << 120 << 20 << 431;
        QTest::newRow("a 40 KB header") << 1 << 40 * 1024 << 431;
        // Each line is 9 + 1024 + 2 = 1035 bytes; 65,536 of them come to about 68 million bytes.
        QTest::newRow("64 MB of header lines") << 64 * 1024 << 1024 << 431;
    }

    void headerFloodsRefused()
    {
        QFETCH(int, lines);
        QFETCH(int, lineBytes);
        QFETCH(int, status);
        RawConnection c(port());
        QVERIFY(c.send(kTenantRequest));
        const std::string line = "X-Flood: " + std::string(std::size_t(lineBytes), 'a') + "\r\n";
        const std::size_t total = std::size_t(lines) * line.size();
        // offset is how much has been sent so far. Below total the generator yields another flood
        // line, then the blank line that ends the head. With 97 lines of 31 bytes, total is 3007
        // and the full send is 3009 bytes.
        const std::string answer = c.sendUntilAnswered(
            total + 2, [&](std::size_t offset) { return offset < total ? line : std::string("\r\n"); }, 10s);
        QCOMPARE(httpStatus(answer), status);
        verifyStillServing();
    }

    // An answer made before the body was read (here a test fault) leaves the
    // connection ready for the next request.
    void unreadBodyDoesNotSpoilTheNextRequest()
    {
        QVERIFY(m_server->queueFault("POST", "/auth/login", 500));
        RawConnection c(port());
        const std::string body = R"({"email":"residente@torres-del-sol.pe","password":"x"})";
        // No Connection: close here, so the same connection stays open for the second request.
        QVERIFY(c.send("POST /api/v1/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                       "Content-Length: "
                       + std::to_string(body.size()) + "\r\n\r\n" + body));
        // Gives the fault time to answer before the next request is written behind the unread
        // body.
        QTest::qWait(200);
        QVERIFY(c.send(kTenantRequest + "\r\n"));
        const std::string answers = c.readAll(3s);
        QCOMPARE(httpStatus(answers), 500);
        // Searching from offset 1 skips the first status line at offset 0 and finds where the
        // second answer begins.
        const std::size_t second = answers.find("HTTP/1.1 ", 1);
        QVERIFY(second != std::string::npos);
        QCOMPARE(httpStatus(answers.substr(second)), 200);
    }

    // Clients that send their head a line at a time neither hold the workers
    // nor stay connected past the head time limit.
    void tricklingClientsDoNotHoldWorkers()
    {
        constexpr int kTricklers = 24;   // more than the server's workers
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < kTricklers; ++i) {
            // Each connection sends the request line and two headers but no blank line, so every
            // head stays open.
            slow.push_back(std::make_unique<RawConnection>(port()));
            QVERIFY(slow.back()->send(kTenantRequest));
        }
        QElapsedTimer started;
        started.start();

        std::atomic<int> normalStatus{0};
        std::atomic<qint64> normalMs{-1};
        std::thread normal([&] {
            // Waits so that all 24 open heads are already with the server before the normal
            // request is made.
            std::this_thread::sleep_for(500ms);
            QElapsedTimer t;
            t.start();
            normalStatus = httpStatus(rawExchange(port(), kTenantRequest + "\r\n", 4000ms));
            normalMs = t.elapsed();
        });

        std::vector<std::string> answers(kTricklers);
        int pending = kTricklers;
        // Every 250 ms, each unanswered connection gets one more header line. The loop ends when
        // all have been answered, or after 9 seconds.
        for (int line = 0; pending > 0 && started.elapsed() < 9000; ++line) {
            for (int i = 0; i < kTricklers; ++i) {
                if (!answers[i].empty())
                    continue;
                if (slow[i]->answered()) {
                    answers[i] = slow[i]->readAll(1000ms);
                    // The appended space marks the slot as handled even when readAll returns
                    // nothing, so the empty() check skips it on later rounds.
                    answers[i] += ' ';   // answered, even if empty
                    --pending;
                } else {
                    slow[i]->send("X-Slow-" + std::to_string(line) + ": a\r\n");
                }
            }
            std::this_thread::sleep_for(250ms);
        }
        normal.join();

        QCOMPARE(normalStatus.load(), 200);
        // The plain request must not queue behind the tricklers: 200 within 1.5 seconds.
        QVERIFY2(normalMs < 1500, qPrintable(QString::number(normalMs)));
        for (const std::string &answer : answers)
            QCOMPARE(httpStatus(answer), 408);
        // Steady header lines do not extend the head time limit: all 24 are answered with 408
        // within 8 seconds.
        QVERIFY2(started.elapsed() < 8000, qPrintable(QString::number(started.elapsed())));
    }

    // --- sign-in -----------------------------------------------------------------

    void failedSignInsThrottled_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("next");
        QStringList unknown;
        // Twenty distinct unknown accounts, so no single account reaches its own limit.
        for (int i = 0; i < 20; ++i)
            unknown << QStringLiteral("nadie%1@correo.pe").arg(i);
        // Five wrong passwords for one account: even the right one waits.
        QTest::newRow("per account") << QStringList(5, QStringLiteral("residente@torres-del-sol.pe"))
                                     << QStringLiteral("residente@torres-del-sol.pe");
        // Twenty failures from one address (the server started with that
        // limit), on as many accounts: another account from that address
        // waits too.
        QTest::newRow("per address") << unknown << QStringLiteral("empresa@torres-del-sol.pe");
    }

    void failedSignInsThrottled()
    {
        QFETCH(QStringList, failing);
        QFETCH(QString, next);
        // Counts last for minutes: a server of its own.
        KaveloServerProcess server({QStringLiteral("--limit"), QStringLiteral("sign-in-address-failures=20")});
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        ServerClient http(server.port());
        for (const QString &email : failing)
            QCOMPARE(http.login(email, QStringLiteral("no-es-esta")).reply.status, 401);

        const Reply refused = http.login(next, kPassword).reply;
        QCOMPARE(refused.status, 429);
        QVERIFY(!refused.message().isEmpty());
        // Retry-After is read as whole seconds and must be 1 or 2.
        const int wait = QString::fromStdString(refused.retryAfter).toInt();
        QVERIFY2(wait >= 1 && wait <= 2, refused.retryAfter.c_str());

        // After the wait the right password works, and clears the account.
        QTest::qWait(wait * 1000 + 100);
        QCOMPARE(http.login(next, kPassword).reply.status, 200);
        // One more failure doubles the address's wait.
        if (QByteArray(QTest::currentDataTag()) == "per address") {
            // One more failure from the same address, on yet another account.
            QCOMPARE(http.login(QStringLiteral("otro@correo.pe"), QStringLiteral("x")).reply.status, 401);
            QCOMPARE(QString::fromStdString(http.login(next, kPassword).reply.retryAfter).toInt(), 2);
        }
    }

    // Fifty people sign in at once, each reads and refreshes: nothing fails.
    void parallelSignInsWithReadsAndRefresh()
    {
        const QStringList accounts = {
            "superadmin@kavelo.pe",       "empresa@torres-del-sol.pe", "edificio@torres-del-sol.pe",
            "recepcion@torres-del-sol.pe", "residente@torres-del-sol.pe", "proveedor@torres-del-sol.pe",
            "maria.quispe@correo.pe",     "carlos.ramirez@correo.pe",  "sofia.torres@correo.pe",
            "lucia.garcia@correo.pe",     "servicios@torres-del-sol.pe", "residente@mirador.pe"};
        // 50 threads over 12 accounts via i % 12: the first two accounts sign in five times, the
        // rest four, so the same account signs in concurrently.
        constexpr int kPeople = 50;
        std::vector<std::vector<int>> statuses(kPeople);
        std::vector<std::thread> people;
        for (int i = 0; i < kPeople; ++i) {
            // i is captured by value, and each thread writes only statuses[i] in a vector sized
            // beforehand, so no two threads write the same element.
            people.emplace_back([&, i] {
                ServerClient http(port());
                const SignIn s = http.login(accounts[i % accounts.size()], kPassword);
                const Auth auth{s.accessToken, {}};
                // A braced list evaluates left to right, so the order is: sign-in, two reads with
                // the access token, then a refresh with the refresh token.
                statuses[i] = {s.reply.status, http.get("/users/me", auth).status, http.get("/me/access", auth).status,
                               http.post("/auth/refresh", {{"refreshToken", s.refreshToken}}).status};
            });
        }
        // All threads are joined before statuses is read.
        for (auto &t : people)
            t.join();
        for (int i = 0; i < kPeople; ++i)
            QCOMPARE(statuses[i], std::vector<int>({200, 200, 200, 200}));
    }
};

KAVELO_TEST_MAIN(TestServerLimits)
#include "tst_server_limits.moc"
