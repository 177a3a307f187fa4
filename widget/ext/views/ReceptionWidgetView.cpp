/*
 * Builds the front desk's card: a split first line with the role caption on the left and the
 * building on the right, a greeting title, a divider, three figures with a divider margin of 8,
 * and an optional alert.
 */
#include "ReceptionWidgetView.h"

#include "HexColor.h"
#include "WidgetStyle.h"

CardBody ReceptionWidgetView::body(const KaveloEntry &entry)
{
    using namespace WidgetStyle;
    const CardText building{entry.building, 9, QFont::Normal, withOpacity(ink(), 0.45)};

    CardBody card;
    // The building is on the trailing side, so it is the text that gets elided when the line is
    // too narrow. An empty name still leaves "Hola, " in the title.
    card.lines << SplitLine{caption(QStringLiteral("RECEPCIÓN")), building}
               << title(QStringLiteral("Hola, ") + entry.name)
               << headingDivider()
               << StatRow{{
                              {QStringLiteral("VISITAS HOY"), count(entry.visitsToday), {}},
                              {QStringLiteral("RECLAMOS"), count(entry.claims),
                               entry.claims >= 1 ? negative() : ink()},
                              {QStringLiteral("PAQUETES POR ENTREGAR"), count(entry.parcels), {}},
                          },
                          8};
    if (auto alert = alertLine(entry))
        card.lines << *alert;
    return card;
}
