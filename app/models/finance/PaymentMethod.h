#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A way of paying that a building offers its residents: mostly the QR code
// of a mobile wallet, or a bank account.
class PaymentMethod
{
    Q_GADGET
    QML_VALUE_TYPE(paymentMethod)
    Q_PROPERTY(QString id READ idText CONSTANT)
    Q_PROPERTY(bool hasId READ hasId CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
    Q_PROPERTY(QString detailLine READ detailLine CONSTANT)
    Q_PROPERTY(QString toggleLabel READ toggleLabel CONSTANT)
    Q_PROPERTY(QString toggleIcon READ toggleIcon CONSTANT)
public:
    std::optional<QString> id;
    QString type;
    QString name;
    std::optional<QString> accountInfo;
    QString imageUrl;
    bool isActive = true;

    static PaymentMethod fromJson(const QJsonObject &o);

    QString idText() const { return id.value_or(QString()); }
    bool hasId() const { return id && !id->isEmpty(); }
    // "Yape", "Plin", "Transferencia", "Otro", or the raw type.
    QString typeLabel() const;
    // The type label, then " · " and the account information when there is some.
    QString detailLine() const;
    // "Desactivar" (crossed eye) for an active method, "Activar" (eye) otherwise.
    QString toggleLabel() const;
    QString toggleIcon() const;

    bool operator==(const PaymentMethod &) const = default;
};
