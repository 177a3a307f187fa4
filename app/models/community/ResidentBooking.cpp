/*
 * Decodes one of the resident's bookings with the shared bookingjson readers, then formats its
 * day, times and status for the list.
 */
#include "models/community/ResidentBooking.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/community/Booking.h"
#include "models/community/BookingStatus.h"

ResidentBooking ResidentBooking::fromJson(const QJsonObject &o)
{
    json::Scope scope("Booking");
    ResidentBooking b;
    b.areaName = bookingjson::areaName(o);
    b.date = bookingjson::date(o);
    b.startTime = json::opt<QString>(o, QStringLiteral("startTime"));
    b.endTime = json::opt<QString>(o, QStringLiteral("endTime"));
    b.status = bookingjson::status(o);
    return b;
}

QString ResidentBooking::whenText() const
{
    // The date is converted to Lima time, while startTime and endTime are joined as received:
    // 10:00 and 12:00 give "10:00–12:00".
    return formatLimaDate(date) + QStringLiteral(" · ") + startTime + QStringLiteral("–") + endTime;
}

QString ResidentBooking::statusLabel() const
{
    return bookingstatus::label(status);
}

int ResidentBooking::statusVariant() const
{
    return bookingstatus::variant(status);
}
