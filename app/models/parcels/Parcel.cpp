/*
 * Decodes a front-desk parcel and builds the Spanish texts its card shows: status label and badge,
 * arrival and delivery lines, wait time and spoken pickup code. The wait time is computed once
 * while decoding and stored in waitedText, so it does not advance afterwards. It runs from arrival
 * to delivery, or to the given now. The one-argument fromJson passes the current UTC time; the
 * two-argument form lets a caller fix the moment.
 */
#include "models/parcels/Parcel.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "variants.h"

#include <algorithm>

Parcel Parcel::fromJson(const QJsonObject &o)
{
    return fromJson(o, QDateTime::currentDateTimeUtc());
}

Parcel Parcel::fromJson(const QJsonObject &o, const QDateTime &now)
{
    json::Scope scope("Parcel");
    Parcel p;
    p.id = json::req<QString>(o, QStringLiteral("id"));
    // The unit must be an object with a number, or the parcel fails to decode.
    p.unitNumber = json::req<QString>(json::req<QJsonObject>(o, QStringLiteral("unit")), QStringLiteral("number"));
    p.carrier = json::req<QString>(o, QStringLiteral("carrier"));
    p.description = json::maybe<QString>(o, QStringLiteral("description"));
    p.photoUrl = json::maybe<QString>(o, QStringLiteral("photoUrl"));
    p.status = json::req<QString>(o, QStringLiteral("status"));
    p.arrivedAt = json::reqDateTime(o, QStringLiteral("arrivedAt"));
    p.deliveredAt = json::maybeDateTime(o, QStringLiteral("deliveredAt"));
    p.receivedBy = json::maybe<QString>(o, QStringLiteral("receivedBy"));
    p.deliveredWith = json::maybe<QString>(o, QStringLiteral("deliveredWith"));
    p.pickupCode = json::maybe<QString>(o, QStringLiteral("pickupCode"));
    p.qrDataUrl = json::maybe<QString>(o, QStringLiteral("qrDataUrl"));
    // A delivered parcel's wait ends at its delivery time; a parcel still waiting is measured up
    // to now.
    const QDateTime until = p.deliveredAt.value_or(now);
    // A negative span, from an arrival later than the end point, is clamped to 0 and shows "menos
    // de 1 min".
    p.waitedText = durationText(std::max<qint64>(0, p.arrivedAt.secsTo(until)));
    return p;
}

QString Parcel::durationText(qint64 seconds)
{
    // Seconds are truncated to whole minutes, so 119 s shows "1 min".
    const qint64 minutes = seconds / 60;
    if (minutes < 1)
        return QStringLiteral("menos de 1 min");
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24) {
        const qint64 rest = minutes % 60;
        // 8100 s is 135 min, which is 2 h with 15 left: "2 h 15 min". An even 120 min shows just
        // "2 h".
        return rest ? QStringLiteral("%1 h %2 min").arg(hours).arg(rest) : QStringLiteral("%1 h").arg(hours);
    }
    const qint64 restHours = hours % 24;
    // Beyond a day, leftover minutes are dropped: 100 h gives "4 d 4 h" and 48 h gives "2 d".
    return restHours ? QStringLiteral("%1 d %2 h").arg(hours / 24).arg(restHours)
                     : QStringLiteral("%1 d").arg(hours / 24);
}

QString Parcel::labelOf(const QString &status)
{
    if (status == Waiting)
        return QStringLiteral("En recepción");
    if (status == Delivered)
        return QStringLiteral("Entregado");
    return status;
}

int Parcel::statusVariant() const
{
    if (status == Waiting)
        return StatusVariant::Warning;
    if (status == Delivered)
        return StatusVariant::Success;
    // Any status other than WAITING and DELIVERED gets the neutral badge.
    return StatusVariant::Neutral;
}

QString Parcel::arrivedText() const
{
    return QStringLiteral("Llegó el ") + formatLimaTime(arrivedAt);
}

QString Parcel::deliveredText() const
{
    if (!deliveredAt)
        return {};
    QString text = QStringLiteral("Entregado el ") + formatLimaTime(*deliveredAt);
    // A named receiver wins over the CODE method. With neither, or with NAME and no receiver, the
    // line ends after the time.
    if (receivedBy)
        text += QStringLiteral(" a ") + *receivedBy;
    else if (deliveredWith == QStringLiteral("CODE"))
        text += QStringLiteral(" con código");
    return text;
}

QString Parcel::spokenCode() const
{
    if (!pickupCode)
        return {};
    QStringList digits;
    // Every character becomes its own word; nothing checks that the characters are digits.
    for (const QChar c : *pickupCode)
        digits << QString(c);
    return QStringLiteral("Código de retiro: ") + digits.join(QLatin1Char(' '));
}
