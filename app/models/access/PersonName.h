#pragma once
#include <QJsonObject>
#include <QString>
#include <optional>

// "name" + " " + "lastName" of a person object (a missing or null part taken
// as empty), trimmed; none when the result is empty.
std::optional<QString> personName(const QJsonObject &person);

// The owner of a vehicle's unit: the user of the unit's first resident
// ("residents"[0]."user"); none when any step is missing, the list is empty
// or the name is empty.
std::optional<QString> unitOwnerName(const QJsonObject &unit);

// Non-empty parts joined by " · ".
QString joinParts(std::initializer_list<std::optional<QString>> parts);
