// The desktop scanner's frame path without a camera: a rendered QR code
// handed over as a video frame comes back as its text.
#include "QrCodes.h"
#include "platform/BarcodeDecoder.h"
#include "platform/DesktopBarcodeScanner.h"
#include "testmain.h"

#include <QPainter>
#include <QSignalSpy>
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

        DesktopBarcodeScanner scanner;
        QSignalSpy detected(&scanner, &BarcodeScanner::detected);
        scanner.processFrame(frameOf(scene));
        QVERIFY(detected.wait(5000));
        QCOMPARE(detected.first().first().toStringList().value(0), payload);
    }

    void frameWithoutCodeReportsNothing()
    {
        QImage blank(320, 240, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(decodeBarcodes(blank).isEmpty());
        DesktopBarcodeScanner scanner;
        QSignalSpy detected(&scanner, &BarcodeScanner::detected);
        scanner.processFrame(frameOf(blank));
        QVERIFY(!detected.wait(300));
        // The next frame is decoded again once the last decode is over.
        scanner.processFrame(frameOf(kavelo::test::qrImage(QStringLiteral("hola"), 8, 4)));
        QVERIFY(detected.wait(5000));
        QCOMPARE(detected.first().first().toStringList(), QStringList{"hola"});
    }
};

KAVELO_TEST_MAIN(TestBarcodeScanner)
#include "tst_barcode_scanner.moc"
