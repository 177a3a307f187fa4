#pragma once
#include "models/community/BadgeText.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A bookable common area of a building (a pool, a party room), as the
// administrator manages it and as the resident's booking sheet offers it.
class CommonArea
{
    Q_GADGET
    QML_VALUE_TYPE(commonArea)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description READ descriptionText CONSTANT)
    Q_PROPERTY(bool hasDescription READ hasDescription CONSTANT)
    Q_PROPERTY(bool requiresApproval MEMBER requiresApproval CONSTANT)
    Q_PROPERTY(QVariantList badges READ badgesVariant CONSTANT)
    Q_PROPERTY(QString infoLine READ infoLine CONSTANT)
public:
    QString id;
    QString name;
    std::optional<QString> description;
    std::optional<int> capacity;
    std::optional<double> bookingCost;
    bool requiresApproval = true;

    static CommonArea fromJson(const QJsonObject &o);

    QString descriptionText() const { return description.value_or(QString()); }
    bool hasDescription() const { return description && !description->isEmpty(); }
    // A cost worth showing: present and above zero.
    bool hasCost() const { return bookingCost && *bookingCost > 0; }
    // "{n} personas" (info), "S/ 50.0" (neutral) and "Requiere aprobación"
    // (warning) or "Automática" (success), each when it applies.
    QList<BadgeText> badges() const;
    QVariantList badgesVariant() const;
    // The booking sheet's line under the area: "Requiere aprobación del admin"
    // and "Costo: S/ 25.0", joined by " · "; empty when neither applies.
    QString infoLine() const;

    // A number in its shortest decimal form with at least one digit after
    // the point: 50 → "50.0", 12.5 → "12.5".
    static QString decimalText(double value);

    bool operator==(const CommonArea &) const = default;
};
