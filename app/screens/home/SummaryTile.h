#pragma once
#include <QString>
#include <QtQml/qqmlregistration.h>

// One tile of the resident's "MI RESUMEN" grid, its texts ready: the icon,
// the label in capitals and the value. `alert` marks the debt tile with a
// debt above zero, drawn in the error colours.
class SummaryTile
{
    Q_GADGET
    QML_VALUE_TYPE(summaryTile)
    Q_PROPERTY(QString icon MEMBER icon CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(bool alert MEMBER alert CONSTANT)
public:
    QString icon;
    QString label;
    QString value;
    bool alert = false;

    bool operator==(const SummaryTile &) const = default;
};
