/*
 * Builds the platform administrator's card as three fixed lines: a bold title with the entry's
 * name, a heading divider and a four-column row of platform counts. An alert line is added only
 * when there is one.
 */
#include "SuperAdminWidgetView.h"

#include "WidgetStyle.h"

CardBody SuperAdminWidgetView::body(const KaveloEntry &entry)
{
    using namespace WidgetStyle;
    CardBody card;
    // The feedback count is drawn in the negative colour as soon as one item is open; the other
    // three counts pass an empty colour.
    card.lines << TextLine{{QStringLiteral("SUPER ADMIN · ") + entry.name, 11, QFont::Bold, ink()}}
               << headingDivider()
               << StatRow{{
                              {QStringLiteral("EDIFICIOS"), count(entry.pendingFees), {}},
                              {QStringLiteral("EMPRESAS"), count(entry.visitsToday), {}},
                              {QStringLiteral("USUARIOS"), count(entry.residents), {}},
                              {QStringLiteral("FEEDBACK"), count(entry.claims),
                               entry.claims >= 1 ? negative() : ink()},
                          },
                          4};
    // alertLine yields an optional, so without an alert the card stays at its three lines.
    if (auto alert = alertLine(entry))
        card.lines << *alert;
    return card;
}
