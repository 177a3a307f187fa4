#pragma once
#include <QJsonObject>
#include <QString>
#include <optional>

// One unit's meter reading of a service in a period, as the readings screen
// reads it.
class ServiceReading
{
public:
    QString unitId;
    double previousReading = 0;
    double currentReading = 0;
    double consumption = 0;
    std::optional<QString> photoUrl;

    static ServiceReading fromJson(const QJsonObject &o);

    // "1450.0 → 1500.0 · 50.00".
    QString detail() const;

    bool operator==(const ServiceReading &) const = default;
};

// A unit as the service sheet reads it: with its participation coefficient
// (a percentage), when it has one.
class ServiceUnit
{
public:
    QString id;
    QString number;
    std::optional<double> participationCoefficient;

    static ServiceUnit fromJson(const QJsonObject &o);

    bool operator==(const ServiceUnit &) const = default;
};
