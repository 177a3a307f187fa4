#pragma once
#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

// Today's figures of the desk's building (GET /buildings/{b}/dashboard).
class TodayStats
{
    Q_GADGET
    QML_VALUE_TYPE(todayStats)
    Q_PROPERTY(int visitsToday MEMBER visitsToday CONSTANT)
    Q_PROPERTY(int openClaims MEMBER openClaims CONSTANT)
    Q_PROPERTY(int parcelsWaiting MEMBER parcelsWaiting CONSTANT)
public:
    int visitsToday = 0;
    int openClaims = 0;
    int parcelsWaiting = 0;

    // Null or absent figures give 0.
    static TodayStats fromJson(const QJsonObject &o);

    bool operator==(const TodayStats &) const = default;
};
