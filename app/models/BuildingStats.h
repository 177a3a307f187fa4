#pragma once
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The counters of one building (GET /buildings/{id}/dashboard); null or
// absent counters are 0, and a failed request stands for all zeros.
class BuildingStats
{
    Q_GADGET
    QML_VALUE_TYPE(buildingStats)
    Q_PROPERTY(int residents MEMBER residents CONSTANT)
    Q_PROPERTY(int visitsToday MEMBER visitsToday CONSTANT)
    Q_PROPERTY(int openClaims MEMBER openClaims CONSTANT)
    Q_PROPERTY(int pendingFees MEMBER pendingFees CONSTANT)
public:
    int residents = 0;
    int visitsToday = 0;
    int openClaims = 0;
    int pendingFees = 0;

    static BuildingStats fromJson(const QJsonObject &o);

    BuildingStats &operator+=(const BuildingStats &other);
    bool operator==(const BuildingStats &) const = default;
};
