#pragma once
#include "screens/ScreenBase.h"

#include <QVariantList>

// The building picker opened from the drawer's building chip: one tile per
// building, the selected one marked; a tap selects and closes.
class BuildingPickerSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // ChipOption gadgets (value = building id, label = name), in the list's order.
    Q_PROPERTY(QVariantList buildings READ buildings NOTIFY changed)

public:
    explicit BuildingPickerSheet(QObject *parent = nullptr);

    QVariantList buildings() const;

    Q_INVOKABLE void choose(const QString &id);

Q_SIGNALS:
    void changed();
};
