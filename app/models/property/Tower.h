#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One tower of a building (GET /buildings/{id}/towers).
class Tower
{
    Q_GADGET
    QML_VALUE_TYPE(tower)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int units MEMBER units CONSTANT)
    Q_PROPERTY(QString chipLabel READ chipLabel CONSTANT)
public:
    QString id;
    QString name;
    int units = 0; // "_count"."units", 0 when absent

    static Tower fromJson(const QJsonObject &o);

    // "Torre A (4)"
    QString chipLabel() const;

    bool operator==(const Tower &) const = default;
};
