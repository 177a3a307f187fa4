/*
 * A plain value for one picker tile. QML reads its three fields by copy, and the defaulted ==
 * compares id, name and selected.
 */
#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One tile of the building picker.
class BuildingChoice
{
    Q_GADGET
    QML_VALUE_TYPE(buildingChoice)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
public:
    QString id;
    QString name;
    bool selected = false;

    bool operator==(const BuildingChoice &) const = default;
};
