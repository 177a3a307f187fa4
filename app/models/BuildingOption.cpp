/*
 * Decodes one picker entry with a required id; the name defaults to that id, so the id has to be
 * read first.
 */
#include "models/BuildingOption.h"

#include "core/Json.h"

BuildingOption BuildingOption::fromJson(const QJsonObject &o)
{
    json::Scope scope("BuildingOption");
    BuildingOption b;
    b.id = json::req<QString>(o, QStringLiteral("id"));
    b.name = json::opt<QString>(o, QStringLiteral("name"), b.id);
    return b;
}
