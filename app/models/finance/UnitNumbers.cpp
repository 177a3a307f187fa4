/*
 * Reads lists of unit objects into their unit numbers and joins those numbers for display.
 */
#include "models/finance/UnitNumbers.h"

#include "core/Json.h"

QStringList unitNumbersOf(const QJsonObject &o, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : json::opt<QJsonArray>(o, key))
        out.append(json::req<QString>(json::object(v, "unit"), QStringLiteral("unitNumber")));
    return out;
}

QString joinUnitNumbers(const QStringList &numbers)
{
    // An empty list gives "", and a single number stands alone with no separator.
    return numbers.join(QStringLiteral(", "));
}
