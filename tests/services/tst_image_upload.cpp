// pickAndUploadImage against kavelo-server: the stored image serves the same
// bytes, a cancelled picker sends nothing, upload failures reach the caller;
// and the re-encoding the picker applies.
#include "ServicesFixture.h"
#include "services/ImageUpload.h"
#include "platform/ImageEncoding.h"
#include "platform/MemoryImagePicker.h"
#include "session/ApiError.h"
#include "testmain.h"

#include <QBuffer>
#include <QCoroNetwork>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QTemporaryDir>

using namespace kavelo::test;

namespace {

// Draws two overlapping rectangles on a 64×48 image. When transparent, the background is fully
// transparent ARGB; otherwise it is opaque white RGB, so an encoder sees either an alpha channel
// or none.
QImage sampleImage(bool transparent)
{
    QImage image(64, 48, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.fillRect(8, 8, 30, 20, QColor("#B91C1C"));
    painter.fillRect(30, 20, 26, 20, QColor("#1D4ED8"));
    return image;
}

// Encodes into memory in the named format; if the save fails, the array stays empty.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Downloads a URL and returns its body. Any network error is thrown, so the awaiting test gets a
// failed outcome with the error text.
QCoro::Task<QByteArray> fetch(QNetworkAccessManager &network, QString url)
{
    QNetworkReply *reply = co_await network.get(QNetworkRequest(QUrl(url)));
    // deleteLater defers deletion to the event loop, so the reply can still be read below.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        throw std::runtime_error(reply->errorString().toStdString());
    co_return reply->readAll();
}

// Asks the server's control endpoint for pending faults; true while its faults array is non-empty.
bool faultStillQueued(KaveloServerProcess &server)
{
    QByteArray reply;
    server.testControl("GET", QStringLiteral("/faults"), {}, &reply);
    return !QJsonDocument::fromJson(reply).object().value(QStringLiteral("faults")).toArray().isEmpty();
}

} // namespace

// Every test function shares one server process and one signed-in fixture; init resets server
// faults and the picker between them.
class TestImageUpload : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<ServicesFixture> m_fixture;
    // Points into the fixture's platform services, so it is valid only while m_fixture lives.
    MemoryImagePicker *m_picker = nullptr;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_fixture = std::make_unique<ServicesFixture>(*m_server);
        // The in-memory platform's picker is a MemoryImagePicker, so this downcast lets tests
        // script what it returns and inspect what it was asked.
        m_picker = static_cast<MemoryImagePicker *>(m_fixture->context->platform().imagePicker.get());
        QVERIFY(m_fixture->signIn(QStringLiteral("proveedor@torres-del-sol.pe")));
    }

    void cleanupTestCase() { m_fixture.reset(); }

    void init()
    {
        // Faults left queued by an earlier test would otherwise hit this test's upload.
        QVERIFY(m_server->clearFaults());
        m_picker->requests.clear();
        m_picker->fail = false;
    }

    void uploadRoundTrip_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("camera");
        QTest::newRow("claim photo from the camera") << uploadfolders::claimEvidence << true;
        QTest::newRow("receipt from the gallery") << uploadfolders::receipts << false;
        QTest::newRow("meter photo") << uploadfolders::meterReadings << true;
    }

    void uploadRoundTrip()
    {
        QFETCH(QString, folder);
        QFETCH(bool, camera);
        const QByteArray jpeg = encoded(sampleImage(false), "JPEG");
        // next is what the picker hands over on its next request; a value means an image was
        // picked.
        m_picker->next = PickedImage{jpeg, QStringLiteral("foto.jpg"), QStringLiteral("image/jpeg")};

        const ImageSource source = camera ? ImageSource::Camera : ImageSource::Gallery;
        const auto outcome = await(pickAndUploadImage(m_fixture->api(), *m_picker, folder, source));
        QVERIFY2(outcome.ok(), qPrintable(outcome.errorText));
        // The value is itself optional, and an empty inner value would mean the pick was
        // cancelled.
        QVERIFY(outcome.value->has_value());
        const QString url = **outcome.value;
        // The URL lies under the server's uploads path for the folder, that is base URL, then
        // /uploads/, the folder and a slash.
        QVERIFY2(url.startsWith(m_server->baseUrl() + QStringLiteral("/uploads/") + folder + u'/'), qPrintable(url));

        QCOMPARE(m_picker->requests.size(), 1);
        QCOMPARE(m_picker->requests.constFirst().source, source);
        // In every row the picker is asked for quality 85, whatever the source.
        QCOMPARE(m_picker->requests.constFirst().quality, 85);

        // The public address serves exactly what was picked.
        QNetworkAccessManager network;
        const auto served = await(fetch(network, url));
        QVERIFY2(served.ok(), qPrintable(served.errorText));
        // Byte-for-byte equality shows the server stored and serves the picked JPEG unchanged.
        QCOMPARE(*served.value, jpeg);
    }

    void defaultSourceIsTheGallery()
    {
        // Even a cancelled pick records its request, so the source can be checked.
        m_picker->next = std::nullopt;
        QVERIFY(await(pickAndUploadImage(m_fixture->api(), *m_picker, uploadfolders::paymentMethods)).ok());
        // With no source argument, the request goes to the gallery.
        QCOMPARE(m_picker->requests.constFirst().source, ImageSource::Gallery);
    }

    void cancelReturnsNoneAndSendsNothing()
    {
        // A queued refusal stays queued when no upload is attempted.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/uploads/image"), 500));
        // The picker returns nothing, which counts as a cancel: the outcome is ok with an empty
        // value.
        m_picker->next = std::nullopt;
        const auto outcome = await(pickAndUploadImage(m_fixture->api(), *m_picker, uploadfolders::claimEvidence,
                                                      ImageSource::Camera));
        QVERIFY(outcome.ok());
        QVERIFY(!outcome.value->has_value());
        // The 500 fault is still queued, so no upload POST was made.
        QVERIFY(faultStillQueued(*m_server));
    }

    void uploadFailuresReachTheCaller_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray();
        QTest::newRow("too large") << 413 << QByteArray(R"({"message":"Archivo demasiado grande"})");
        // A 200 answer lacking a url is still reported as an ApiError, carrying status 200.
        QTest::newRow("answer without url") << 200 << QByteArray(R"({"name":"x.jpg"})");
    }

    void uploadFailuresReachTheCaller()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/uploads/image"), status, body));
        m_picker->next = PickedImage{encoded(sampleImage(false), "JPEG"), QStringLiteral("a.jpg"), QStringLiteral("image/jpeg")};
        const auto outcome = await(pickAndUploadImage(m_fixture->api(), *m_picker, uploadfolders::utilityReceipts));
        // errorAs gives the failure as an ApiError when it is one; an empty result means the
        // outcome failed some other way or did not fail.
        const std::optional<ApiError> error = errorAs<ApiError>(outcome);
        QVERIFY2(error.has_value(), qPrintable(outcome.errorText));
        QCOMPARE(error->status(), status);
    }

    void theServerRefusesWhatIsNotAnImage()
    {
        // Bytes that are not an image, though labelled image/jpeg, are sent to the server, which
        // answers 415.
        m_picker->next = PickedImage{QByteArray("not an image at all"), QStringLiteral("a.jpg"), QStringLiteral("image/jpeg")};
        const auto outcome = await(pickAndUploadImage(m_fixture->api(), *m_picker, uploadfolders::receipts));
        const std::optional<ApiError> error = errorAs<ApiError>(outcome);
        QVERIFY(error.has_value());
        QCOMPARE(error->status(), 415);
    }

    void pickerFailureReachesTheCaller()
    {
        // A failing picker makes the whole outcome fail.
        m_picker->fail = true;
        const auto outcome = await(pickAndUploadImage(m_fixture->api(), *m_picker, uploadfolders::receipts));
        QVERIFY(!outcome.ok());
    }

    void reencodesAtTheAskedQuality_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mimeType");
        QTest::addColumn<QString>("expectedName");
        QTest::newRow("opaque png to jpeg") << false << QStringLiteral("recibo.png") << QStringLiteral("image/jpeg") << QStringLiteral("recibo.jpg");
        // A transparent source stays PNG so its alpha survives; opaque sources become JPEG with a
        // .jpg name.
        QTest::newRow("transparent stays png") << true << QStringLiteral("logo.png") << QStringLiteral("image/png") << QStringLiteral("logo.png");
        // Only the last suffix is replaced, so inner dots in the name remain.
        QTest::newRow("bmp to jpeg") << false << QStringLiteral("scan.final.bmp") << QStringLiteral("image/jpeg") << QStringLiteral("scan.final.jpg");
    }

    void reencodesAtTheAskedQuality()
    {
        QFETCH(bool, transparent);
        QFETCH(QString, fileName);
        QFETCH(QString, mimeType);
        QFETCH(QString, expectedName);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        const QImage original = sampleImage(transparent);
        QVERIFY(original.save(path));

        // encodeFile reads the file from disk and re-encodes it at the quality given.
        const PickedImage picked = imageencoding::encodeFile(path, 85);
        QCOMPARE(picked.fileName, expectedName);
        QCOMPARE(picked.mimeType, mimeType);
        const QImage back = QImage::fromData(picked.data);
        QCOMPARE(back.size(), original.size());
        if (!transparent) {
            // Exactly the JPEG encoding at quality 85.
            QByteArray expected;
            QBuffer buffer(&expected);
            buffer.open(QIODevice::WriteOnly);
            original.save(&buffer, "JPEG", 85);
            // Opaque input must equal exactly what QImage writes as JPEG at quality 85, so the
            // encoder changes nothing else.
            QCOMPARE(picked.data, expected);
        } else {
            // Pixel (1,1) lies outside both rectangles, so it must keep the transparent
            // background.
            QCOMPARE(back.pixelColor(1, 1).alpha(), 0);
        }
    }

    void unreadableFileFails()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("falsa.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("esto no es una imagen");
        file.close();
        // Content that no image reader accepts makes encodeFile throw std::runtime_error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, imageencoding::encodeFile(file.fileName(), 85));
    }
};

KAVELO_TEST_MAIN(TestImageUpload)
#include "tst_image_upload.moc"
