#pragma once
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Lists of units the finance answers name as objects with a "unitNumber"
// ("missingCoefficientUnits", "unitsWithoutReading"): the numbers, in order.
// An absent or null list is empty; an element without a text "unitNumber"
// fails the decoding.
QStringList unitNumbersOf(const QJsonObject &o, const QString &key);

// The numbers joined by a comma and a blank: "A-101, B-202".
QString joinUnitNumbers(const QStringList &numbers);
