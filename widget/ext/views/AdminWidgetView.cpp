/*
 * Builds the administrator's card: the building as title, the name as subtitle, a divider, a row
 * of four figures with a divider margin of 4, and an optional alert line. An empty building or
 * name falls back to a generic label.
 */
#include "AdminWidgetView.h"

#include "WidgetStyle.h"

CardBody AdminWidgetView::body(const KaveloEntry &entry)
{
    using namespace WidgetStyle;
    CardBody card;
    // One or more claims are shown in the negative colour; the other figures use ink.
    card.lines << title(entry.building.isEmpty() ? QStringLiteral("Edificio") : entry.building)
               << subtitle(entry.name.isEmpty() ? QStringLiteral("Administrador") : entry.name)
               << headingDivider()
               << StatRow{{
                              {QStringLiteral("RESIDENTES"), count(entry.residents), {}},
                              {QStringLiteral("VISITAS HOY"), count(entry.visitsToday), {}},
                              {QStringLiteral("RECLAMOS"), count(entry.claims),
                               entry.claims >= 1 ? negative() : ink()},
                              {QStringLiteral("CUOTAS PEND."), count(entry.pendingFees), {}},
                          },
                          4};
    if (auto alert = alertLine(entry))
        card.lines << *alert;
    return card;
}
