#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One floor of a building (GET /buildings/{id}/floors), optionally inside a
// tower.
class Floor
{
    Q_GADGET
    QML_VALUE_TYPE(floor)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString towerId READ towerIdText CONSTANT)
    Q_PROPERTY(int units MEMBER units CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString chipLabel READ chipLabel CONSTANT)
public:
    QString id;
    int number = 0;
    std::optional<QString> towerId; // none when null or absent
    int units = 0;                  // "_count"."units", 0 when absent

    static Floor fromJson(const QJsonObject &o);

    QString towerIdText() const { return towerId.value_or(QString()); }
    // "Piso 3"
    QString label() const;
    // "Piso 3 (4)"
    QString chipLabel() const;

    bool operator==(const Floor &) const = default;
};
