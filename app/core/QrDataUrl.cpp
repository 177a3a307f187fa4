/*
 * Decodes the text after a data URL's last comma as Base64, checks the bytes load as an image, and
 * throws QrDataError at the first failure.
 */
#include "core/QrDataUrl.h"

#include <QImage>

QByteArray decodeQrDataUrl(const QString &dataUrl)
{
    // With no comma, lastIndexOf gives -1, so the whole text is taken.
    const QString encoded = dataUrl.mid(dataUrl.lastIndexOf(u',') + 1).trimmed();
    if (encoded.isEmpty())
        throw QrDataError("QR data URL without data");
    const auto decoded = QByteArray::fromBase64Encoding(encoded.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // toLatin1 turns characters outside Latin-1 into '?', which Base64 refuses.
    if (!decoded || decoded.decoded.isEmpty())
        throw QrDataError("QR data URL is not valid Base64");
    if (QImage::fromData(decoded.decoded).isNull())
        throw QrDataError("QR data URL does not hold an image");
    return decoded.decoded;
}

QString qrImageSource(const QString &dataUrl)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(decodeQrDataUrl(dataUrl).toBase64());
}
