/*
 * Holds one snapshot of the building selection as a Q_GADGET value type, so QML reads it by value
 * and each change arrives as a new snapshot. Every property is CONSTANT because a published
 * snapshot is never edited. The optional fields are exposed as plain strings, empty when absent.
 * The defaulted == compares all four fields, and publish() in BuildingNotifier uses it to skip an
 * unchanged state.
 */
#pragma once
#include "models/BuildingOption.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The administrator's building selection, published by BuildingNotifier.
class BuildingState
{
    Q_GADGET
    QML_VALUE_TYPE(buildingState)
    Q_PROPERTY(QVariantList buildings READ buildingList CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(QString selectedId READ selectedIdText CONSTANT)
    Q_PROPERTY(bool hasSelected READ hasSelected CONSTANT)
    Q_PROPERTY(QString selectedName READ selectedName CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(QString error READ errorText CONSTANT)
public:
    QList<BuildingOption> buildings;
    std::optional<QString> selectedId;
    // A default-constructed state is the loading one, and it is what each load publishes first.
    bool loading = true;
    std::optional<QString> error;

    // The option whose id is the selected one, or none.
    std::optional<BuildingOption> selected() const;

    QVariantList buildingList() const;
    int count() const { return int(buildings.size()); }
    QString selectedIdText() const { return selectedId.value_or(QString()); }
    bool hasSelected() const { return selected().has_value(); }
    QString selectedName() const;
    QString errorText() const { return error.value_or(QString()); }

    bool operator==(const BuildingState &) const = default;
};
