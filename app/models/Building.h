#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One building of the company (GET /buildings "data"). The shells read its
// id and name, the dashboard its address and unit count, the buildings
// screen everything.
class Building
{
    Q_GADGET
    QML_VALUE_TYPE(building)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString address MEMBER address CONSTANT)
    Q_PROPERTY(QString district READ districtText CONSTANT)
    Q_PROPERTY(int units MEMBER units CONSTANT)
    Q_PROPERTY(int towers MEMBER towers CONSTANT)
    Q_PROPERTY(int floors MEMBER floors CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
public:
    QString id;
    QString name;
    QString address;                 // "" when null or absent
    std::optional<QString> district; // none when null or absent
    int units = 0;                   // "_count" counters, 0 when absent
    int towers = 0;
    int floors = 0;

    static Building fromJson(const QJsonObject &o);

    QString districtText() const { return district.value_or(QString()); }
    // The address and the district, each left out when missing or empty,
    // joined by " · ".
    QString subtitle() const;

    bool operator==(const Building &) const = default;
};
