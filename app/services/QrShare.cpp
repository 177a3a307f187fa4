/*
 * Decodes the data URL into PNG bytes before any platform call. It then shares the bytes as a
 * file, with a text and subject chosen by the kind of code, or turns them into the qrpdf page and
 * opens the print dialog.
 */
#include "services/QrShare.h"

#include "core/QrDataUrl.h"
#include "services/QrPdf.h"
#include "platform/Printer.h"
#include "platform/ShareSheet.h"

namespace {

SharedFile qrFile(const QString &dataUrl, const QString &fileName)
{
    return SharedFile{decodeQrDataUrl(dataUrl), QStringLiteral("image/png"), fileName};
}

} // namespace

QString visitShareText(const QString &visitorName)
{
    // An empty name gives the generic text, whether the name is missing or blank.
    return visitorName.isEmpty() ? QStringLiteral("Código QR de acceso")
                                 : QStringLiteral("Código QR de acceso para ") + visitorName;
}

QString vehicleShareText(const QString &vehicleLabel)
{
    return vehicleLabel.isEmpty() ? QStringLiteral("Código QR de identificación de vehículo")
                                  : QStringLiteral("Código QR de identificación — ") + vehicleLabel;
}

QCoro::Task<> shareQrDataUrl(ShareSheet &sheet, QString dataUrl, QString visitorName)
{
    const SharedFile file = qrFile(dataUrl, QStringLiteral("qr-visita.png"));
    const QString text = visitShareText(visitorName);
    const QString subject = QStringLiteral("QR de visita — Kavelo");
    co_await sheet.shareFile(file, text, subject);
}

QCoro::Task<> shareVehicleQrDataUrl(ShareSheet &sheet, QString dataUrl, QString vehicleLabel)
{
    const SharedFile file = qrFile(dataUrl, QStringLiteral("qr-vehiculo.png"));
    const QString text = vehicleShareText(vehicleLabel);
    const QString subject = QStringLiteral("QR de vehículo — Kavelo");
    co_await sheet.shareFile(file, text, subject);
}

QCoro::Task<> printQrDataUrl(Printer &printer, QString dataUrl, std::optional<QString> subtitle, QString title)
{
    // Decoding and building both run before the dialog opens, so an undecodable URL or unreadable
    // image throws first.
    const QByteArray pdf = qrpdf::build(decodeQrDataUrl(dataUrl), title, subtitle);
    // Whatever page format the dialog asks for, the A4 page is the answer.
    const Printer::Layout sameDocument = [pdf](const QPageLayout &) { return pdf; };
    co_await printer.layoutPdf(title, sameDocument);
}
