// The server's transport pieces, linked directly: what the gate does with an
// exception that escapes cpp-httplib, how a raw head's framing is read, and
// the one-pass shape check of JSON bodies.
#include "GatedServer.h"
#include "JsonIo.h"
#include "RequestHead.h"
#include "testmain.h"

#include <QTest>

#include <httplib.h>

#include <new>
#include <thread>

using namespace kavelo::server;

// Each private slot runs as one QTest case, and a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name without that suffix.
class TestServerTransport : public QObject
{
    Q_OBJECT

private slots:
    // Handlers' exceptions reach cpp-httplib's exception handler; one thrown
    // after them (here by the post-routing handler, where a multi-range
    // answer once ran out of memory) used to end the process.
    void exceptionOutsideHandlersAnswers500()
    {
        GatedServer server;
        server.Get("/ok", [](const httplib::Request &, httplib::Response &res) { res.set_content("ok", "text/plain"); });
        // This handler answers normally, so the bad_alloc comes only from the post-routing
        // handler, after the route's handler has returned.
        server.Get("/boom", [](const httplib::Request &, httplib::Response &res) { res.set_content("x", "text/plain"); });
        server.set_post_routing_handler([](const httplib::Request &req, httplib::Response &) {
            if (req.path == "/boom")
                throw std::bad_alloc();
        });
        // Binding here, before the thread starts, gives the client a known port and lets it
        // connect even if the thread has not reached listen_after_bind yet.
        const int port = server.bind_to_any_port("127.0.0.1");
        QVERIFY(port > 0);
        std::thread listening([&] { server.listen_after_bind(); });

        httplib::Client client("127.0.0.1", port);
        // With a five-second read timeout, a server that never answers fails the test instead of
        // blocking it.
        client.set_read_timeout(5);
        const auto boom = client.Get("/boom");
        QVERIFY(boom);
        QCOMPARE(boom->status, 500);
        QVERIFY(boom->body.find("Error interno del servidor") != std::string::npos);
        // This second request on the same client shows the server still serves normally after the
        // exception.
        const auto ok = client.Get("/ok");
        QVERIFY(ok);
        QCOMPARE(ok->status, 200);

        // listen_after_bind blocks until stop is called, so stopping first is what lets the join
        // return.
        server.stop();
        listening.join();
    }

    void headFraming_data()
    {
        // Each row gives a header block and the framing fields expected from it; a bad length
        // leaves contentLength at 0.
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<qulonglong>("length");
        QTest::addColumn<bool>("badLength");
        QTest::addColumn<bool>("transferEncoding");
        QTest::addColumn<bool>("expectsContinue");
        QTest::newRow("none") << QByteArray("Host: a\r\n") << 0ull << false << false << false;
        QTest::newRow("length, any case") << QByteArray("content-LENGTH:  42 \r\n") << 42ull << false << false << false;
        QTest::newRow("same length twice") << QByteArray("Content-Length: 7\r\nContent-Length: 7\r\n") << 7ull << false
                                           << false << false;
        QTest::newRow("two lengths") << QByteArray("Content-Length: 7\r\nContent-Length: 8\r\n") << 0ull << true << false
                                     << false;
        QTest::newRow("signed length") << QByteArray("Content-Length: -1\r\n") << 0ull << true << false << false;
        // A comma list is rejected even when its values agree, unlike the two separate equal
        // headers above.
        QTest::newRow("list of lengths") << QByteArray("Content-Length: 5, 5\r\n") << 0ull << true << false << false;
        QTest::newRow("transfer coding, any case") << QByteArray("TRANSFER-encoding: Chunked\r\n") << 0ull << false
                                                   << true << false;
        QTest::newRow("expect continue") << QByteArray("Expect: 100-Continue\r\nContent-Length: 3\r\n") << 3ull << false
                                         << false << true;
        // A header named like another inside a value is not that header.
        QTest::newRow("name inside a value") << QByteArray("X-Note: Content-Length: 9\r\n") << 0ull << false << false
                                             << false;
    }

    void headFraming()
    {
        QFETCH(QByteArray, headers);
        QFETCH(qulonglong, length);
        QFETCH(bool, badLength);
        QFETCH(bool, transferEncoding);
        QFETCH(bool, expectsContinue);
        // The request line and a closing blank line wrap the headers, so framing always sees a
        // whole head ending in CRLFCRLF.
        const std::string head = "POST /x HTTP/1.1\r\n" + headers.toStdString() + "\r\n";
        const head::Framing f = head::framing(head);
        QCOMPARE(qulonglong(f.contentLength), length);
        QCOMPARE(f.badLength, badLength);
        QCOMPARE(f.transferEncoding, transferEncoding);
        QCOMPARE(f.expectsContinue, expectsContinue);
    }

    // The Range header goes, whatever its case; the rest of the request
    // (body included) stays as it was.
    void rangeHeaderDropped()
    {
        // The two Range headers differ in case, and one carries a comma list of ranges.
        std::string buffer = "GET /x HTTP/1.1\r\nrange: bytes=0-,0-\r\nHost: a\r\nRANGE: bytes=1-\r\n\r\nbody";
        // find returns where the blank line starts; adding its 4 bytes makes headBytes cover the
        // whole head.
        const std::size_t headBytes = buffer.find("\r\n\r\n") + 4;
        const std::size_t kept = head::dropHeader(buffer, headBytes, "Range");
        QCOMPARE(buffer, std::string("GET /x HTTP/1.1\r\nHost: a\r\n\r\nbody"));
        // dropHeader returns the head's new length: the kept head is 17 + 9 + 2 = 28 bytes, and
        // the 32-byte buffer minus the 4-byte body is also 28.
        QCOMPARE(kept, buffer.size() - 4);
    }

    void jsonShapeInOnePass_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("shape");
        QTest::newRow("object") << QByteArray("{\"a\":[1,2,{\"b\":null}]}") << int(JsonShape::Fine);
        // With no limits passed, 64 levels of nesting pass and a 65th is rejected.
        QTest::newRow("64 levels") << QByteArray(64, '[') + QByteArray(64, ']') << int(JsonShape::Fine);
        QTest::newRow("65 levels") << QByteArray(65, '[') + QByteArray(65, ']') << int(JsonShape::TooDeep);
        // Brackets and commas inside strings are text.
        QTest::newRow("brackets in a string") << QByteArray("[\"") + QByteArray(100, '[') + QByteArray("\"]")
                                              << int(JsonShape::Fine);
        // The escaped quote keeps the first string open, so its four brackets are text, and the
        // escaped backslash in the second string leaves its quote free to close it.
        QTest::newRow("escaped quote") << QByteArray("[\"\\\"[[[[\", \"\\\\\"]") << int(JsonShape::Fine);
        // Here the escaped backslash is followed by a real closing quote, so the 70 brackets after
        // it count as nesting and pass 64 even though they never close.
        QTest::newRow("escaped backslash ends the string")
            << QByteArray("[\"\\\\\"") + QByteArray(70, '[') << int(JsonShape::TooDeep);
    }

    void jsonShapeInOnePass()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, shape);
        QCOMPARE(int(jsonShape(text.toStdString())), shape);
    }

    void jsonValuesCounted()
    {
        // "[{},{},{}]" holds 4 values; an empty array or object adds none.
        QCOMPARE(int(jsonShape("[{},{},{}]", 64, 4)), int(JsonShape::Fine));
        // The third argument limits the number of values; 4 values against a limit of 3 is
        // rejected.
        QCOMPARE(int(jsonShape("[{},{},{}]", 64, 3)), int(JsonShape::TooManyValues));
        // Keys are not counted: the object, the 1 and the empty array make 3 values, and the 0 in
        // the next case makes 4.
        QCOMPARE(int(jsonShape("{\"a\":1,\"b\":[]}", 64, 3)), int(JsonShape::Fine));
        QCOMPARE(int(jsonShape("{\"a\":1,\"b\":[0]}", 64, 3)), int(JsonShape::TooManyValues));
    }
};

KAVELO_TEST_MAIN(TestServerTransport)
#include "tst_server_transport.moc"
