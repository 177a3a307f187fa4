#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A recurring shared cost of a building (water, common-area electricity)
// and how its bill is split among the units.
class Service
{
    Q_GADGET
    QML_VALUE_TYPE(service)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool isActive MEMBER isActive CONSTANT)
    Q_PROPERTY(bool byConsumption READ byConsumption CONSTANT)
    Q_PROPERTY(QString methodLabel READ methodLabel CONSTANT)
    Q_PROPERTY(QString scopeLine READ scopeLine CONSTANT)
    Q_PROPERTY(QString feeLine READ feeLine CONSTANT)
    Q_PROPERTY(QString toggleLabel READ toggleLabel CONSTANT)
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

    // The four methods in their order: EQUAL, PERCENTAGE, FIXED_AMOUNT, BY_CONSUMPTION.
    static const QStringList &methods();
    // "Partes iguales", … or the raw method.
    static QString methodLabelOf(const QString &method);

    bool byConsumption() const { return distributionMethod == ByConsumption; }
    QString methodLabel() const { return methodLabelOf(distributionMethod); }
    // "Todas las unidades" for ALL, else "3 unidad(es) seleccionada(s)".
    QString scopeLine() const;
    // "2 cuota(s) generada(s)".
    QString feeLine() const;
    QString toggleLabel() const;

    bool operator==(const Service &) const = default;
};
