/*
 * Test helpers for QR codes built on ZXing. qrImage draws a code as black squares on white, and
 * qrPng and pngDataUrl turn it into PNG bytes and a data URL. decodeQr and readQrDataUrl read the
 * text back and return nullopt when no code is found.
 */
#include "QrCodes.h"

#include <QBuffer>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

namespace kavelo::test {

QImage qrImage(const QString &text, int scale, int margin)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    writer.setMargin(0);
    // Margin 0 and a 1x1 size keep the matrix at one cell per module; the quiet zone and scaling
    // are added below instead.
    const ZXing::BitMatrix matrix = writer.encode(text.toStdString(), 1, 1);
    // Example: 21 modules, margin 4 and scale 3 give (21 + 8) * 3 = 87 pixels per side.
    const int side = (matrix.width() + 2 * margin) * scale;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each output pixel reads the module at x/scale, y/scale and is shifted right and down by
    // margin*scale.
    for (int y = 0; y < matrix.height() * scale; ++y)
        for (int x = 0; x < matrix.width() * scale; ++x)
            if (matrix.get(x / scale, y / scale))
                image.setPixel(x + margin * scale, y + margin * scale, qRgb(0, 0, 0));
    return image;
}

QByteArray qrPng(const QString &text, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    qrImage(text, scale).save(&buffer, "PNG");
    return bytes;
}

QString pngDataUrl(const QByteArray &png)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

std::optional<QString> decodeQr(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

std::optional<QString> readQrDataUrl(const QString &dataUrl)
{
    // Only the text after the last comma is decoded, so the "data:image/png;base64," prefix may be
    // present or absent.
    const QByteArray png = QByteArray::fromBase64(dataUrl.section(QLatin1Char(','), -1).toLatin1());
    const QImage image = QImage::fromData(png, "PNG");
    if (image.isNull())
        return std::nullopt;
    return decodeQr(image);
}

} // namespace kavelo::test
