#pragma once
#include "variants.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One unit of a building as the units list gives it (GET
// /buildings/{id}/units "data"), with its card texts ready for the view.
class Unit
{
    Q_GADGET
    QML_VALUE_TYPE(unit)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString number MEMBER number CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString towerName READ towerNameText CONSTANT)
    Q_PROPERTY(int floorNumber MEMBER floorNumber CONSTANT)
    Q_PROPERTY(int residents MEMBER residents CONSTANT)
    Q_PROPERTY(int vehicles MEMBER vehicles CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString statusLabel READ statusLabel CONSTANT)
    Q_PROPERTY(int statusVariant READ statusVariant CONSTANT)
public:
    // The statuses and types a unit is created with, in the order offered.
    struct Choice
    {
        QString code;
        QString label;
    };
    static const QList<Choice> &statuses();
    static const QList<Choice> &types();

    QString id;
    QString number;
    QString status = QStringLiteral("AVAILABLE"); // when null or absent
    std::optional<QString> towerName;             // none without a tower (or a tower without name)
    int floorNumber = 0;                          // "floor"."number", 0 when absent
    int residents = 0;                            // length of "residents", 0 when null
    int vehicles = 0;                             // "_count"."vehicles", 0 when absent
    std::optional<double> participationCoefficient;

    static Unit fromJson(const QJsonObject &o);

    QString towerNameText() const { return towerName.value_or(QString()); }
    // "Unidad 5B"
    QString title() const;
    // "Torre A · Piso 3 · 2 residente(s) · 1 vehículo(s)"; the tower part
    // only when the unit has one.
    QString subtitle() const;
    QString statusLabel() const { return statusLabel(status); }
    StatusVariant::Value statusVariant() const { return statusVariant(status); }

    // "Disponible", "Ocupada", ...; an unknown code shows as it is.
    static QString statusLabel(const QString &status);
    // Neutral for available, success for occupied, info for the rest.
    static StatusVariant::Value statusVariant(const QString &status);

    bool operator==(const Unit &) const = default;
};
