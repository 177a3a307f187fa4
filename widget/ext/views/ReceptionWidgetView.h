#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

// The front desk's card: visits of the day and open claims of the building.
class ReceptionWidgetView
{
public:
    static CardBody body(const KaveloEntry &entry);
};
