#pragma once
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A parcel received at the front desk for a unit: the desk's and the
// administrator's lists (GET /buildings/{b}/parcels "data") and the
// resident's own (GET /me/parcels, whose waiting parcels carry the pickup
// code and its QR).
class Parcel
{
    Q_GADGET
    QML_VALUE_TYPE(parcel)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString carrier MEMBER carrier CONSTANT)
    Q_PROPERTY(QString unitLine READ unitLine CONSTANT)
    Q_PROPERTY(QString descriptionText READ descriptionText CONSTANT)
    Q_PROPERTY(QString photoUrl READ photoUrlText CONSTANT)
    Q_PROPERTY(bool hasPhoto READ hasPhoto CONSTANT)
    Q_PROPERTY(bool waiting READ waiting CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
    Q_PROPERTY(QString arrivedText READ arrivedText CONSTANT)
    Q_PROPERTY(QString deliveredText READ deliveredText CONSTANT)
    Q_PROPERTY(QString waitedText MEMBER waitedText CONSTANT)
    Q_PROPERTY(QString pickupCode READ pickupCodeText CONSTANT)
    Q_PROPERTY(bool hasCode READ hasCode CONSTANT)
    Q_PROPERTY(QString spokenCode READ spokenCode CONSTANT)
    Q_PROPERTY(QString qrDataUrl READ qrDataUrlText CONSTANT)
public:
    static inline const QString Waiting = QStringLiteral("WAITING");
    static inline const QString Delivered = QStringLiteral("DELIVERED");

    QString id;
    QString unitNumber;
    QString carrier;
    std::optional<QString> description;
    std::optional<QString> photoUrl;
    QString status = Waiting;
    QDateTime arrivedAt;
    std::optional<QDateTime> deliveredAt;
    std::optional<QString> receivedBy;
    // "CODE" or "NAME" once handed over.
    std::optional<QString> deliveredWith;
    std::optional<QString> pickupCode;
    std::optional<QString> qrDataUrl;
    // How long it waited at the desk ("2 h 15 min"): until it was handed
    // over, or until `now` of the decoding for one still waiting.
    QString waitedText;

    // "id", "unit", "carrier", "status" and "arrivedAt" are required.
    static Parcel fromJson(const QJsonObject &o);
    static Parcel fromJson(const QJsonObject &o, const QDateTime &now);

    // "45 min", "2 h 15 min", "3 d 4 h"; under a minute "menos de 1 min".
    static QString durationText(qint64 seconds);
    // "En recepción", "Entregado"; other codes as they are.
    static QString labelOf(const QString &status);

    QString unitLine() const { return QStringLiteral("Unidad ") + unitNumber; }
    QString descriptionText() const { return description.value_or(QString()); }
    QString photoUrlText() const { return photoUrl.value_or(QString()); }
    bool hasPhoto() const { return photoUrl.has_value(); }
    bool waiting() const { return status == Waiting; }
    QString statusLabel() const { return labelOf(status); }
    int statusVariant() const;
    // "Llegó el 15/12 09:30" in Lima time.
    QString arrivedText() const;
    // "Entregado el 16/12 10:00 con código" or "… a Lucía García"; "" while
    // waiting.
    QString deliveredText() const;
    QString pickupCodeText() const { return pickupCode.value_or(QString()); }
    bool hasCode() const { return pickupCode.has_value(); }
    // "Código de retiro: 4 8 1 0 2 7", one digit at a time for a screen
    // reader; "" without a code.
    QString spokenCode() const;
    QString qrDataUrlText() const { return qrDataUrl.value_or(QString()); }

    bool operator==(const Parcel &) const = default;
};
