#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One building of the administrator's building picker: id and name (the id
// stands in for a missing name).
class BuildingOption
{
    Q_GADGET
    QML_VALUE_TYPE(buildingOption)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
public:
    QString id;
    QString name;

    static BuildingOption fromJson(const QJsonObject &o);

    bool operator==(const BuildingOption &) const = default;
};
