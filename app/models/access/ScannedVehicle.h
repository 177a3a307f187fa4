#pragma once
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The vehicle a code belongs to (POST /buildings/{b}/vehicles/validate-qr).
class ScannedVehicle
{
    Q_GADGET
    QML_VALUE_TYPE(scannedVehicle)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(bool inside MEMBER inside CONSTANT)
    Q_PROPERTY(QString plateLine READ plateLine CONSTANT)
    Q_PROPERTY(bool showModelLine READ showModelLine CONSTANT)
    Q_PROPERTY(QString modelLine READ modelLine CONSTANT)
    Q_PROPERTY(QString unitLine READ unitLine CONSTANT)
    Q_PROPERTY(QString ownerLine READ ownerLine CONSTANT)
    Q_PROPERTY(QString statusLine READ statusLine CONSTANT)
    Q_PROPERTY(QString actionLabel READ actionLabel CONSTANT)
public:
    QString id;
    QString plate;
    std::optional<QString> brand;
    std::optional<QString> vehicleModel;
    bool inside = false;
    std::optional<QString> unitNumber;
    std::optional<QString> ownerName;

    // "id" is required.
    static ScannedVehicle fromJson(const QJsonObject &o);

    QString plateLine() const { return QStringLiteral("Placa: ") + plate.toUpper(); }
    // The brand-and-model line is shown when either is not null.
    bool showModelLine() const { return brand || vehicleModel; }
    // Brand and model joined by one space, skipping null or empty parts.
    QString modelLine() const;
    // "Unidad: <n>", empty without a unit number.
    QString unitLine() const;
    // "Propietario: <name>", empty without an owner.
    QString ownerLine() const;
    QString statusLine() const;
    // "Registrar salida" while inside, else "Registrar ingreso".
    QString actionLabel() const;

    bool operator==(const ScannedVehicle &) const = default;
};
