/*
 * Derives read-only views for QML and callers. selected() scans buildings linearly for selectedId
 * and answers none when no id is set or no option matches. selectedName() then yields an empty
 * string.
 */
#include "providers/BuildingState.h"

std::optional<BuildingOption> BuildingState::selected() const
{
    if (!selectedId)
        return std::nullopt;
    for (const BuildingOption &b : buildings) {
        if (b.id == *selectedId)
            return b;
    }
    return std::nullopt;
}

QVariantList BuildingState::buildingList() const
{
    QVariantList out;
    for (const BuildingOption &b : buildings)
        out << QVariant::fromValue(b);
    return out;
}

QString BuildingState::selectedName() const
{
    const auto option = selected();
    return option ? option->name : QString();
}
