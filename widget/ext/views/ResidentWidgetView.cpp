/*
 * Builds the resident's card: a greeting for the time of day with the name, the building and unit,
 * a divider, three figures for debt, claims and next booking, and an optional alert.
 */
#include "ResidentWidgetView.h"

#include "WidgetStyle.h"

QString ResidentWidgetView::greeting(QTime time)
{
    // Hours 0 to 11 give the morning greeting, 12 to 18 the afternoon one and 19 to 23 the evening
    // one, so 18:59 is still afternoon.
    const int hour = time.hour();
    if (hour < 12)
        return QStringLiteral("Buenos días");
    if (hour < 19)
        return QStringLiteral("Buenas tardes");
    return QStringLiteral("Buenas noches");
}

QString ResidentWidgetView::buildingLine(const QString &building, const QString &unit)
{
    // Without a unit, only the building shows, and the building may itself be empty.
    if (unit.isEmpty())
        return building;
    return building + QStringLiteral(" · Unidad ") + unit;
}

CardBody ResidentWidgetView::body(const KaveloEntry &entry)
{
    using namespace WidgetStyle;
    // The greeting follows the device's clock and time zone.
    const QTime localTime = entry.date.toLocalTime().time();

    CardBody card;
    // The debt colour follows debtOk alone, not the debt text, and an empty debt shows a dash.
    card.lines << title(greeting(localTime) + QStringLiteral(", ") + entry.name)
               << subtitle(buildingLine(entry.building, entry.unit))
               << headingDivider()
               << StatRow{{
                              {QStringLiteral("DEUDA"),
                               entry.debt.isEmpty() ? QStringLiteral("\u2014") : entry.debt,
                               entry.debtOk ? positive() : negative()},
                              {QStringLiteral("RECLAMOS"), count(entry.claims) + QStringLiteral(" abiertos"), {}},
                              {QStringLiteral("RESERVA"),
                               entry.nextBooking.isEmpty() ? QStringLiteral("Sin reservas") : entry.nextBooking,
                               {}},
                          },
                          6};
    if (auto alert = alertLine(entry))
        card.lines << *alert;
    return card;
}
