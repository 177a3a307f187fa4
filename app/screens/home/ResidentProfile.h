#pragma once
#include <QJsonObject>
#include <QString>
#include <optional>

// The signed-in resident as GET /me/profile describes him: name, e-mail and
// the building and unit of his first residency, when he has one.
struct ResidentProfile
{
    QString name;
    QString lastName;
    QString email;
    std::optional<QString> buildingName; // "residencies"[0]."unit"."building"."name"
    std::optional<QString> unitNumber;   // "residencies"[0]."unit"."number"

    static ResidentProfile fromJson(const QJsonObject &o);

    bool operator==(const ResidentProfile &) const = default;
};
