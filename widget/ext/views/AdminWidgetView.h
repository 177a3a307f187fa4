#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

// The administrator's card: the building and four figures of it.
class AdminWidgetView
{
public:
    static CardBody body(const KaveloEntry &entry);
};
