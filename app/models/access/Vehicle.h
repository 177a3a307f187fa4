#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// A resident's vehicle (GET /me/vehicles) or one of the building's register
// (GET /buildings/{b}/vehicles, with its unit and owner).
class Vehicle
{
    Q_GADGET
    QML_VALUE_TYPE(vehicle)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString plate MEMBER plate CONSTANT)
    Q_PROPERTY(QString plateText READ plateText CONSTANT)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)
    Q_PROPERTY(QString typeIcon READ typeIcon CONSTANT)
    Q_PROPERTY(QString residentLine READ residentLine CONSTANT)
    Q_PROPERTY(QString describeLine READ describeLine CONSTANT)
    Q_PROPERTY(QString ownerLine READ ownerLine CONSTANT)
public:
    QString id;
    QString plate;
    std::optional<QString> brand;
    std::optional<QString> vehicleModel;
    std::optional<QString> color;
    QString type = QStringLiteral("CAR");
    std::optional<QString> unitNumber;
    std::optional<QString> ownerName;

    static Vehicle fromJson(const QJsonObject &o);

    // "CAR", "MOTORCYCLE", "TRUCK", "BICYCLE", "OTHER": the order of the
    // chips and of the register's summary.
    static QStringList types();
    // "Auto", "Moto", ...; another code as it is.
    static QString labelOf(const QString &type);
    // Material icon name; the filled car for "OTHER" and unknown codes.
    static QString iconOf(const QString &type);

    // The plate in upper case.
    QString plateText() const { return plate.toUpper(); }
    QString typeLabel() const { return labelOf(type); }
    QString typeIcon() const { return iconOf(type); }
    // The resident's card: type label, brand, model, colour joined by " · ".
    QString residentLine() const;
    // The register's card: brand, model, colour joined by " · ".
    QString describeLine() const;
    // The register's third line: owner and "Unidad <n>", each when present.
    QString ownerLine() const;
    // The register's search: the lower-cased text (already trimmed) found in
    // the plate, brand, owner or unit number; an empty text matches.
    bool matches(const QString &needle) const;

    bool operator==(const Vehicle &) const = default;
};
