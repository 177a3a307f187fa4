#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

// The platform administrator's card. The App stores the platform figures in
// the building fields: buildings in pendingFees, companies in visitsToday,
// users in residents and open feedback in claims.
class SuperAdminWidgetView
{
public:
    static CardBody body(const KaveloEntry &entry);
};
