/*
 * Maps an entry's role to one of five views and builds that view's card. viewFor, viewName and
 * body all treat an unknown role as Resident, so the three stay in step.
 */
#include "KaveloWidgetEntryView.h"

#include "views/AdminWidgetView.h"
#include "views/ProviderWidgetView.h"
#include "views/ReceptionWidgetView.h"
#include "views/ResidentWidgetView.h"
#include "views/SuperAdminWidgetView.h"

KaveloWidgetEntryView::View KaveloWidgetEntryView::viewFor(const QString &role)
{
    if (role == u"ADMIN")
        return View::Admin;
    if (role == u"RECEPTION")
        return View::Reception;
    if (role == u"PROVIDER")
        return View::Provider;
    if (role == u"SUPER_ADMIN")
        return View::SuperAdmin;
    // An empty role, a lowercase role and any other string all land here.
    return View::Resident;
}

QString KaveloWidgetEntryView::viewName(View view)
{
    switch (view) {
    case View::Admin:
        return QStringLiteral("AdminWidgetView");
    case View::Reception:
        return QStringLiteral("ReceptionWidgetView");
    case View::Provider:
        return QStringLiteral("ProviderWidgetView");
    case View::SuperAdmin:
        return QStringLiteral("SuperAdminWidgetView");
    // The return after the switch also covers any value outside the enum.
    case View::Resident:
        break;
    }
    return QStringLiteral("ResidentWidgetView");
}

CardBody KaveloWidgetEntryView::body(const KaveloEntry &entry)
{
    // The switch is on the View rather than on the string, so the role is matched only in viewFor.
    switch (viewFor(entry.role)) {
    case View::Admin:
        return AdminWidgetView::body(entry);
    case View::Reception:
        return ReceptionWidgetView::body(entry);
    case View::Provider:
        return ProviderWidgetView::body(entry);
    case View::SuperAdmin:
        return SuperAdminWidgetView::body(entry);
    case View::Resident:
        break;
    }
    return ResidentWidgetView::body(entry);
}
