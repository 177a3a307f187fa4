// kavelo-server under a 512 MB address-space limit (as `prlimit --as`):
// each memory or time bomb is refused (or answered) without harm, and the
// next ordinary request is answered within a second.
#include "KaveloServerProcess.h"
#include "RawHttp.h"
#include "ServerClient.h"
#include "SheetFiles.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <future>
#include <memory>
#include <vector>

using kavelo::test::KaveloServerProcess;
using namespace std::chrono_literals;

namespace {

constexpr quint64 kAddressSpace = 512ull * 1024 * 1024;

// A gzip stream that inflates to `size` zero bytes (about size / 1000 long).
std::string gzipOfZeros(std::size_t size)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1024 * 1024, '\0');
    std::string out;
    char buffer[64 * 1024];
    for (std::size_t fed = 0; fed <= size; fed += zeros.size()) {
        const bool last = fed + zeros.size() > size;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
        z.avail_in = last ? 0 : uInt(zeros.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

std::string postHead(const std::string &path, const std::string &headers)
{
    return "POST /api/v1" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + headers + "\r\n";
}

// n empty objects in an array: flat, so only its size is large.
std::string flatArray(std::size_t n)
{
    std::string out = "[";
    out.reserve(3 * n + 2);
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ",{}" : "{}";
    return out + "]";
}

enum Bomb { CompressedBody, DeepJson, HeaderFlood, BodyWithoutLength, SharedStrings, ManyRanges };

} // namespace

class TestServerBombs : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    QTemporaryDir m_files;

    int port() const { return m_server->port(); }

    // The server's peak resident memory so far (VmHWM), in KB.
    qint64 peakMemoryKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_server->processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // The server is up and answers a read and a sign-in within a second.
    void verifyStillServing()
    {
        QVERIFY2(m_server->isRunning(), "the server died");
        ServerClient http(port());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(http.get("/tenant/mirador").status, 200);
        QCOMPARE(http.login("residente@torres-del-sol.pe", KaveloServerProcess::demoPassword()).reply.status, 200);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
    }

    // Sends the bomb; the HTTP status of the answer (0 when none came).
    int explode(Bomb bomb)
    {
        switch (bomb) {
        case CompressedBody: {
            const std::string body = gzipOfZeros(std::size_t(1) << 30);
            return httpStatus(rawExchange(port(), postHead("/auth/login", "Content-Type: application/json\r\n"
                                                                          "Content-Encoding: gzip\r\nContent-Length: "
                                                                              + std::to_string(body.size()) + "\r\n")
                                                      + body));
        }
        case DeepJson: {
            // Four at once, 10 MB of "[" each.
            const std::string body(10 * 1024 * 1024, '[');
            const std::string request = postHead("/auth/login", "Content-Type: application/json\r\nContent-Length: "
                                                                    + std::to_string(body.size()) + "\r\n")
                + body;
            std::vector<std::future<int>> all;
            for (int i = 0; i < 4; ++i)
                all.push_back(std::async(std::launch::async, [&] { return httpStatus(rawExchange(port(), request)); }));
            int worst = 0;
            for (auto &f : all)
                worst = std::max(worst, f.get());
            return worst;
        }
        case HeaderFlood: {
            RawConnection c(port());
            c.send("GET /api/v1/tenant/mirador HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            const std::string line = "X-Flood: " + std::string(1000, 'a') + "\r\n";
            return httpStatus(c.sendUntilAnswered(std::size_t(64) << 20, [&](std::size_t) { return line; }, 10s));
        }
        case BodyWithoutLength: {
            RawConnection c(port());
            c.send(postHead("/auth/login", "Content-Type: application/json\r\n"));
            const std::string spaces(64 * 1024, ' ');
            return httpStatus(c.sendUntilAnswered(std::size_t(1) << 30, [&](std::size_t) { return spaces; }, 10s));
        }
        case ManyRanges: {
            // A 1 MB image asked for 400 times over in one request.
            ServerClient http(port());
            const SignIn resident = http.login("residente@torres-del-sol.pe", KaveloServerProcess::demoPassword());
            const std::string image = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(1024 * 1024, 'k');
            const Reply uploaded = http.multipart(
                "/uploads/image", {{"folder", "recibos", "", ""}, {"file", image, "recibo.png", "image/png"}},
                {resident.accessToken, {}});
            const std::string url = uploaded.json().value("url").toString().toStdString();
            const std::string path = url.substr(url.find("/api/v1"));
            std::string ranges = "bytes=0-";
            for (int i = 1; i < 400; ++i)
                ranges += ",0-";
            const std::string answer = rawExchange(
                port(), "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nRange: " + ranges
                            + "\r\n\r\n");
            // The whole image, once.
            if (httpHeader(answer, "Content-Length") != std::to_string(image.size()))
                return -1;
            return httpStatus(answer);
        }
        case SharedStrings: {
            // 16 KB on disk: one 16 MB shared string used by 2,000 cells.
            std::string cells;
            for (int r = 2; r <= 2001; ++r)
                cells += "<row r=\"" + std::to_string(r) + "\"><c r=\"F" + std::to_string(r)
                    + "\" t=\"s\"><v>0</v></c></row>";
            const std::string file = sheets::zipArchive(
                m_files.path(),
                {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                 {"xl/sharedStrings.xml", "<sst><si><t>" + std::string(16 * 1024 * 1024 - 64, 'x') + "</t></si></sst>"},
                 {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + cells + "</sheetData></worksheet>"}});
            ServerClient http(port());
            const SignIn admin = http.login("empresa@torres-del-sol.pe", KaveloServerProcess::demoPassword());
            return http
                .multipart("/buildings/bld-tds-3/bulk-import", {{"file", file, "bomba.xlsx", "application/octet-stream"}},
                           {admin.accessToken, {}})
                .status;
        }
        }
        return 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        m_server = std::make_unique<KaveloServerProcess>(QStringList{}, kAddressSpace);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void bombRefusedWithinMemory_data()
    {
        QTest::addColumn<int>("bomb");
        QTest::addColumn<int>("status");
        QTest::newRow("gzip body inflating to 1 GB") << int(CompressedBody) << 415;
        QTest::newRow("four 10 MB nested JSON bodies") << int(DeepJson) << 400;
        QTest::newRow("64 MB of header lines") << int(HeaderFlood) << 431;
        QTest::newRow("1 GB after a head without a length") << int(BodyWithoutLength) << 400;
        QTest::newRow("workbook of 2,000 cells sharing a 16 MB string") << int(SharedStrings) << 422;
        // Ranges are not served: the whole body, once, whatever is asked.
        QTest::newRow("400 ranges of a 1 MB image") << int(ManyRanges) << 200;
    }

    void bombRefusedWithinMemory()
    {
        QFETCH(int, bomb);
        QFETCH(int, status);
        QCOMPARE(explode(Bomb(bomb)), status);
        verifyStillServing();
    }

    // Millions of empty elements cost the XML parser some 64 bytes each,
    // far more than their bytes: a workbook of 40 KB made the server grow by
    // 250 MB. They are counted as the part inflates, before it is parsed.
    void xmlNodesCountedBeforeParsing()
    {
        // 40 KB on disk: 3.3 million empty shared strings and 4 million
        // empty cells.
        std::string strings = "<sst>";
        for (int i = 0; i < 3'300'000; ++i)
            strings += "<si/>";
        std::string cells = "<worksheet><sheetData><row r=\"2\">";
        for (int i = 0; i < 4'000'000; ++i)
            cells += "<c/>";
        const std::string file = sheets::zipArchive(
            m_files.path(), {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                             {"xl/sharedStrings.xml", strings + "</sst>"},
                             {"xl/worksheets/sheet1.xml", cells + "</row></sheetData></worksheet>"}});
        const qint64 before = peakMemoryKb();
        std::vector<std::future<int>> all;
        for (int i = 0; i < 3; ++i) {
            all.push_back(std::async(std::launch::async, [&] {
                ServerClient http(port());
                const SignIn admin = http.login("empresa@torres-del-sol.pe", KaveloServerProcess::demoPassword());
                return http
                    .multipart("/buildings/bld-tds-3/bulk-import",
                               {{"file", file, "nodos.xlsx", "application/octet-stream"}}, {admin.accessToken, {}})
                    .status;
            }));
        }
        for (auto &f : all)
            QCOMPARE(f.get(), 422);
        // Three at once, and the server's peak grew by less than one of them
        // used to cost.
        const qint64 grown = peakMemoryKb() - before;
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 KB").arg(grown)));
        verifyStillServing();
    }

    // The depth check used to rescan the enclosing array each time a value
    // closed: a flat array cost time in the square of its length.
    void flatJsonReadInLinearTime()
    {
        const std::string body = R"({"refreshToken":"no-existe","extra":)" + flatArray(90'000) + "}";
        const std::string request = postHead("/auth/refresh", "Content-Type: application/json\r\nContent-Length: "
                                                                  + std::to_string(body.size()) + "\r\n")
            + body;
        QElapsedTimer timer;
        timer.start();
        std::vector<std::future<int>> all;
        for (int i = 0; i < 8; ++i)
            all.push_back(std::async(std::launch::async, [&] { return httpStatus(rawExchange(port(), request)); }));
        for (auto &f : all)
            QCOMPARE(f.get(), 401);   // read whole, then refused as an unknown token
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));

        // More values than a body may hold: refused before anything is built.
        const std::string huge = R"({"refreshToken":"no-existe","extra":)" + flatArray(150'000) + "}";
        const std::string answer = rawExchange(
            port(), postHead("/auth/refresh", "Content-Type: application/json\r\nContent-Length: "
                                                   + std::to_string(huge.size()) + "\r\n")
                        + huge);
        QCOMPARE(httpStatus(answer), 400);
        QVERIFY(answer.find("JSON con demasiados elementos") != std::string::npos);
        verifyStillServing();
    }
};

KAVELO_TEST_MAIN(TestServerBombs)
#include "tst_server_bombs.moc"
