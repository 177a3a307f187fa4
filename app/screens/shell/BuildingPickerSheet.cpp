/*
 * Lists the buildings as tiles with the selected one marked, and hands a tap to the building
 * notifier before closing.
 */
#include "screens/shell/BuildingPickerSheet.h"

#include "AppContext.h"
#include "providers/BuildingNotifier.h"
#include "models/ChipOption.h"

BuildingPickerSheet::BuildingPickerSheet(QObject *parent)
    : ScreenBase(parent)
{
    connect(&context().buildings(), &BuildingNotifier::stateChanged, this, &BuildingPickerSheet::changed);
}

QVariantList BuildingPickerSheet::buildings() const
{
    const BuildingState state = context().buildings().state();
    QVariantList out;
    for (const BuildingOption &b : state.buildings)
        out << QVariant::fromValue(ChipOption{b.id, b.name, b.id == state.selectedIdText()});
    return out;
}

void BuildingPickerSheet::choose(const QString &id)
{
    context().buildings().select(id);
    Q_EMIT finished(true);
}
