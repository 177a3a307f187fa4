#pragma once
// QR codes for tests: images made with ZXing and images read back with it.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace kavelo::test {

// A QR code of `text`, `scale` pixels per module, black on white, with
// `margin` modules of quiet zone.
QImage qrImage(const QString &text, int scale = 10, int margin = 0);
// The same as PNG bytes.
QByteArray qrPng(const QString &text, int scale = 10);
QString pngDataUrl(const QByteArray &png);

// The text of the QR code in the image; none when there is none.
std::optional<QString> decodeQr(const QImage &image);
// The text of the QR code of a "data:image/png;base64,…" URL.
std::optional<QString> readQrDataUrl(const QString &dataUrl);

} // namespace kavelo::test
