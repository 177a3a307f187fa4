#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One unit's share of a distributed service bill.
class DistributionLine
{
    Q_GADGET
    QML_VALUE_TYPE(distributionLine)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString amountText READ amountText CONSTANT)
public:
    QString unitNumber;
    double amount = 0;
    std::optional<double> consumption;

    static DistributionLine fromJson(const QJsonObject &o);

    // "Unidad A-101", then " · 12.50" when the line has a consumption.
    QString label() const;
    // "S/ 33.34".
    QString amountText() const;

    bool operator==(const DistributionLine &) const = default;
};
