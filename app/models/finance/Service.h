#pragma once
#include <QJsonObject>
#include <QString>

// A recurring shared cost of a building (water, common-area electricity)
// and how its bill is split among the units.
class Service
{
public:
    static inline const QString ByConsumption = QStringLiteral("BY_CONSUMPTION");

    QString id;
    QString name;
    QString distributionMethod;
    QString participantScope;
    bool isActive = true;
    int participantCount = 0;
    int feeCount = 0;

    static Service fromJson(const QJsonObject &o);

    bool byConsumption() const { return distributionMethod == ByConsumption; }

    bool operator==(const Service &) const = default;
};
