#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

// The service provider's card: assigned claims open and in progress.
class ProviderWidgetView
{
public:
    static CardBody body(const KaveloEntry &entry);
};
