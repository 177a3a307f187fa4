// The desktop scanner's frame path without a camera: a rendered QR code
// handed over as a video frame comes back as its text. The camera code
// lives in the devices plugin, which the App's scanner loads on first use.
#include "QrCodes.h"
#include "devices/BarcodeDecoder.h"
#include "devices/MultimediaCameraReader.h"
#include "platform/DesktopBarcodeScanner.h"
#include "platform/DeviceBackend.h"
#include "platform/DeviceLoader.h"
#include "testmain.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>

namespace {

// An image as a camera frame (32-bit BGRA, the usual camera layout).
QVideoFrame frameOf(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(argb.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < argb.height(); ++y)
        memcpy(frame.bits(0) + y * frame.bytesPerLine(0), argb.constScanLine(y), size_t(argb.width()) * 4);
    frame.unmap();
    return frame;
}

// A reader whose codes land in `found`.
std::unique_ptr<MultimediaCameraReader> readerInto(QList<QStringList> *found)
{
    CameraReader::Listener listener;
    listener.detected = [found](const QStringList &texts) { found->append(texts); };
    return std::make_unique<MultimediaCameraReader>(std::move(listener));
}

} // namespace

class TestBarcodeScanner : public QObject
{
    Q_OBJECT

private slots:
    void renderedFrameIsRead()
    {
        const QString payload = QStringLiteral(R"({"token":"Zx9-_kT3"})");
        // A code in the middle of a larger grey frame, as a camera sees it.
        QImage scene(640, 480, QImage::Format_RGB32);
        scene.fill(QColor(180, 180, 180));
        const QImage code = kavelo::test::qrImage(payload, 6, 4);
        QPainter(&scene).drawImage((640 - code.width()) / 2, (480 - code.height()) / 2, code);

        QList<QStringList> found;
        const auto reader = readerInto(&found);
        reader->processFrame(frameOf(scene));
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 5000);
        QCOMPARE(found.first().value(0), payload);
    }

    void frameWithoutCodeReportsNothing()
    {
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(decodeBarcodes(blank).isEmpty());
        QList<QStringList> found;
        const auto reader = readerInto(&found);
        reader->processFrame(frameOf(blank));
        QTest::qWait(300);
        QVERIFY(found.isEmpty());
        // The next frame is decoded again once the last decode is over.
        reader->processFrame(frameOf(kavelo::test::qrImage(QStringLiteral("hola"), 8, 4)));
        QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 5000);
        QCOMPARE(found.first(), QStringList{"hola"});
    }

    // The App's scanner reaches the camera through the plugin beside the
    // executable.
    void scannerLoadsThePlugin()
    {
        DesktopBarcodeScanner scanner;
        scanner.hasCamera();
        DeviceBackend *devices = DeviceLoader::backend();
        QVERIFY(devices);
        QVERIFY(devices->cameraReader({}));
        QVERIFY(!scanner.isActive());
    }
};

KAVELO_TEST_MAIN(TestBarcodeScanner)
#include "tst_barcode_scanner.moc"
