/*
 * Builds the service provider's card: a caption, the name as title, a divider, two figures with a
 * divider margin of 8, and an optional alert. With no claims, the open-claims figure reads "Al
 * día" in the positive colour.
 */
#include "ProviderWidgetView.h"

#include "WidgetStyle.h"

namespace {

StatCell openClaimsCell(qint64 claims)
{
    const QString label = QStringLiteral("ABIERTOS");
    if (claims == 0)
        return {label, QStringLiteral("Al día"), WidgetStyle::positive()};
    // Only a positive count uses the negative colour; a negative count is shown in the positive
    // colour.
    return {label, WidgetStyle::count(claims), claims > 0 ? WidgetStyle::negative() : WidgetStyle::positive()};
}

} // namespace

CardBody ProviderWidgetView::body(const KaveloEntry &entry)
{
    using namespace WidgetStyle;
    CardBody card;
    card.lines << TextLine{caption(QStringLiteral("PROVEEDOR"))}
               << title(entry.name.isEmpty() ? QStringLiteral("Proveedor") : entry.name)
               << headingDivider()
               << StatRow{{
                              openClaimsCell(entry.claims),
                              {QStringLiteral("EN PROCESO"), count(entry.pendingFees), {}},
                          },
                          8};
    if (auto alert = alertLine(entry))
        card.lines << *alert;
    return card;
}
