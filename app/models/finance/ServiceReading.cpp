/*
 * Decodes one unit's meter reading and one of a service's units from JSON. detail builds the
 * reading line with MeterReadingItem's readingText for both readings. All three numbers of a
 * reading are required; only the photo may be missing.
 */
#include "models/finance/ServiceReading.h"

#include "core/Json.h"
#include "models/finance/MeterReadingItem.h"

ServiceReading ServiceReading::fromJson(const QJsonObject &o)
{
    json::Scope scope("Reading");
    ServiceReading r;
    r.unitId = json::req<QString>(o, QStringLiteral("unitId"));
    r.previousReading = json::req<double>(o, QStringLiteral("previousReading"));
    r.currentReading = json::req<double>(o, QStringLiteral("currentReading"));
    // consumption is taken as sent, not computed from the two readings, so detail shows the
    // backend's figure.
    r.consumption = json::req<double>(o, QStringLiteral("consumption"));
    r.photoUrl = json::maybe<QString>(o, QStringLiteral("photoUrl"));
    return r;
}

QString ServiceReading::detail() const
{
    // The consumption always gets two decimals, so 50 shows "50.00". The two readings take
    // whatever form readingText gives.
    return MeterReadingItem::readingText(previousReading) + QStringLiteral(" → ")
           + MeterReadingItem::readingText(currentReading) + QStringLiteral(" · ")
           + QString::number(consumption, 'f', 2);
}

ServiceUnit ServiceUnit::fromJson(const QJsonObject &o)
{
    json::Scope scope("ServiceUnit");
    ServiceUnit u;
    u.id = json::req<QString>(o, QStringLiteral("id"));
    u.number = json::req<QString>(o, QStringLiteral("number"));
    // A missing coefficient stays unset rather than 0, so a unit without one can be told apart
    // from one at zero.
    u.participationCoefficient = json::maybe<double>(o, QStringLiteral("participationCoefficient"));
    return u;
}
