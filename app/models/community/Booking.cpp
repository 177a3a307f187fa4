#include "models/community/Booking.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/community/BookingStatus.h"

namespace bookingjson {

QString areaName(const QJsonObject &o)
{
    const QJsonObject area = json::opt<QJsonObject>(o, QStringLiteral("area"));
    return json::opt<QString>(area, QStringLiteral("name"), QStringLiteral("—"));
}

QDateTime date(const QJsonObject &o)
{
    const QDateTime parsed = parseIsoDateTime(json::opt<QString>(o, QStringLiteral("date")));
    return parsed.isValid() ? parsed : QDateTime::currentDateTimeUtc();
}

QString status(const QJsonObject &o)
{
    return json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("PENDING"));
}

} // namespace bookingjson

Booking Booking::fromJson(const QJsonObject &o)
{
    json::Scope scope("Booking");
    Booking b;
    b.id = json::req<QString>(o, QStringLiteral("id"));
    b.areaName = bookingjson::areaName(o);
    b.date = bookingjson::date(o);
    b.status = bookingjson::status(o);
    return b;
}

QString Booking::dateText() const
{
    return formatLimaDateTime(date);
}

QString Booking::statusLabel() const
{
    return bookingstatus::label(status);
}

int Booking::statusVariant() const
{
    return bookingstatus::variant(status);
}
