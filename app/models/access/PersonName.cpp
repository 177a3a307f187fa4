/*
 * Builds display names from person and unit JSON and joins optional display parts. personName
 * joins name and lastName with a space and then trims, so a missing part leaves no stray space.
 * unitOwnerName walks from the unit to its first resident to that resident's user, then reuses
 * personName.
 */
#include "models/access/PersonName.h"

#include "core/Json.h"

#include <QStringList>

std::optional<QString> personName(const QJsonObject &person)
{
    // For example, name "X" with no lastName gives "X " and then "X"; with both missing, " " trims
    // to empty and the result is none.
    const QString name = (json::opt<QString>(person, QStringLiteral("name")) + QLatin1Char(' ')
                          + json::opt<QString>(person, QStringLiteral("lastName")))
                             .trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> unitOwnerName(const QJsonObject &unit)
{
    const auto residents = json::maybe<QJsonArray>(unit, QStringLiteral("residents"));
    if (!residents || residents->isEmpty())
        return std::nullopt;
    // Only the first resident is considered; the rest of the list is ignored.
    const QJsonObject first = json::object(residents->first(), "resident");
    const auto user = json::maybe<QJsonObject>(first, QStringLiteral("user"));
    if (!user)
        return std::nullopt;
    return personName(*user);
}

QString joinParts(std::initializer_list<std::optional<QString>> parts)
{
    QStringList shown;
    for (const auto &part : parts) {
        // For example, {"A", none, ""} gives "A" and {"A", "B"} gives "A · B".
        if (part && !part->isEmpty())
            shown << *part;
    }
    return shown.join(QStringLiteral(" · "));
}
