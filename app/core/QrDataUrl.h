#pragma once
#include <QByteArray>
#include <QString>
#include <stdexcept>

// A QR image the backend delivered as a data URL could not be read.
class QrDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The PNG bytes of a QR data URL ("data:image/png;base64,<data>"): only the
// text after the last comma is used, decoded as Base64. Throws QrDataError
// when that text is empty or not valid Base64, or the bytes are not an image.
QByteArray decodeQrDataUrl(const QString &dataUrl);

// The image of a QR data URL as a view shows it: "data:image/png;base64,"
// and the decoded bytes encoded again, so only the part after the last comma
// counts. Throws as decodeQrDataUrl.
QString qrImageSource(const QString &dataUrl);
