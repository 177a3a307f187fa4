#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

#include <QTime>

// The resident's card: greeting, building line, debt, open claims and the
// next booking. Also the card of any role the widget does not know.
class ResidentWidgetView
{
public:
    static CardBody body(const KaveloEntry &entry);

    // "Buenos días" before 12:00, "Buenas tardes" until 18:59, then "Buenas noches".
    static QString greeting(QTime time);
    // building + " · Unidad " + unit, or the building alone without a unit.
    static QString buildingLine(const QString &building, const QString &unit);
};
