/*
 * Reads "createdAt" leniently. A non-string value is not parsed at all, and any result that is not
 * valid is replaced by the current UTC time, so callers never get an invalid QDateTime.
 */
#include "models/CreatedAt.h"

#include "core/LimaTime.h"

QDateTime createdAtOrNow(const QJsonObject &o)
{
    const QJsonValue v = o.value(QStringLiteral("createdAt"));
    const QDateTime parsed = v.isString() ? parseIsoDateTime(v.toString()) : QDateTime();
    return parsed.isValid() ? parsed : QDateTime::currentDateTimeUtc();
}
