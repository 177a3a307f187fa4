#pragma once
#include <QCoroTask>
#include <QString>
#include <optional>

class Printer;
class ShareSheet;

// Sharing and printing a QR code the backend delivered as a data URL. A data
// URL that does not hold a Base64 image makes each call throw QrDataError
// before anything is shown; the caller's own handling applies.

// Shares a visit's QR: "Código QR de acceso para <name>" (or "Código QR de
// acceso" without a name), subject "QR de visita — Kavelo".
QCoro::Task<> shareQrDataUrl(ShareSheet &sheet, QString dataUrl, QString visitorName);

// Shares a vehicle's QR: "Código QR de identificación — <label>" (or "Código
// QR de identificación de vehículo"), subject "QR de vehículo — Kavelo".
QCoro::Task<> shareVehicleQrDataUrl(ShareSheet &sheet, QString dataUrl, QString vehicleLabel);

// Opens the print dialog with the A4 QR page (see QrPdf.h); the same
// document is handed over whatever page format the dialog asks for.
QCoro::Task<> printQrDataUrl(Printer &printer, QString dataUrl, std::optional<QString> subtitle, QString title);

// The texts of the two share calls.
QString visitShareText(const QString &visitorName);
QString vehicleShareText(const QString &vehicleLabel);
