#include "models/community/Booking.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/community/BookingStatus.h"

#include <QRegularExpression>

namespace bookingjson {

QString areaName(const QJsonObject &o)
{
    const QJsonObject area = json::opt<QJsonObject>(o, QStringLiteral("area"));
    return json::opt<QString>(area, QStringLiteral("name"), QStringLiteral("—"));
}

QDateTime date(const QJsonObject &o)
{
    // The day was sent as local time without a zone: one without a zone is
    // read as Lima time, so that a day chosen at midnight stays that day.
    QString text = json::opt<QString>(o, QStringLiteral("date"));
    static const QRegularExpression zone(QStringLiteral("(Z|[+-]\\d{2}:?\\d{2})$"));
    if (text.size() == 10)
        text += QStringLiteral("T00:00:00");
    if (text.size() > 10 && !zone.match(text.mid(11)).hasMatch())
        text += QStringLiteral("-05:00");
    const QDateTime parsed = parseIsoDateTime(text);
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
