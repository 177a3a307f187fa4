#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

#include <QString>

// Picks the card for the role in the entry. The comparison is exact and
// case-sensitive; unknown roles, "RESIDENT" included, get the resident card.
class KaveloWidgetEntryView
{
public:
    enum class View {
        Resident,
        Admin,
        Reception,
        Provider,
        SuperAdmin,
    };

    static View viewFor(const QString &role);
    static QString viewName(View view);   // "ResidentWidgetView", ...
    static CardBody body(const KaveloEntry &entry);
};
