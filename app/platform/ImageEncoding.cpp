/*
 * Re-encodes images. encodeFile reads a file with its EXIF orientation applied and hands the image
 * to encode. encode picks PNG for images with an alpha channel and JPEG otherwise, and names the
 * result after the original base.
 */
#include "platform/ImageEncoding.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

namespace imageencoding {

PickedImage encode(const QImage &image, const QString &fileName, int quality)
{
    if (image.isNull())
        throw std::runtime_error("empty image");
    const bool png = image.hasAlphaChannel();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Images going to JPEG are converted to RGB32 first; PNG images keep their format and alpha.
    const QImage toWrite = png ? image : image.convertToFormat(QImage::Format_RGB32);
    if (!toWrite.save(&buffer, png ? "PNG" : "JPEG", quality))
        throw std::runtime_error("cannot encode image");
    // completeBaseName keeps everything before the last dot: "scan.v2.heic" becomes "scan.v2.jpg".
    // An empty base falls back to the fixed name.
    QString base = QFileInfo(fileName).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("imagen");
    return PickedImage{bytes, base + (png ? QStringLiteral(".png") : QStringLiteral(".jpg")),
                       png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg")};
}

PickedImage encodeFile(const QString &path, int quality)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);  // camera photos carry their rotation in EXIF
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot read image " + QFileInfo(path).fileName().toStdString() + ": " +
                                 reader.errorString().toStdString());
    return encode(image, QFileInfo(path).fileName(), quality);
}

} // namespace imageencoding
