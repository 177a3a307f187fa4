#pragma once
#include "platform/ImagePicker.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <optional>

class ApiClient;

// Folders the App uploads images to.
namespace uploadfolders {
inline const QString receipts = QStringLiteral("receipts");
inline const QString paymentMethods = QStringLiteral("payment-methods");
inline const QString meterReadings = QStringLiteral("meter-readings");
inline const QString utilityReceipts = QStringLiteral("utility-receipts");
inline const QString claimEvidence = QStringLiteral("claim-evidence");
inline const QString parcels = QStringLiteral("parcels");
} // namespace uploadfolders

// Lets the user pick (or take) an image and uploads it with a multipart POST
// /uploads/image ("folder", "file"). Returns the stored image's "url", or
// nullopt when the user cancelled (nothing is sent). Upload failures throw
// ApiError; a picker failure throws its own error. `context` aborts the
// upload when it is destroyed (the screen that asked closed).
QCoro::Task<std::optional<QString>> pickAndUploadImage(ApiClient &api, ImagePicker &picker, QString folder,
                                                       ImageSource source = ImageSource::Gallery,
                                                       QObject *context = nullptr);

// Picker quality of every upload.
inline constexpr int uploadImageQuality = 85;
