#include "core/LimaTime.h"

#include <QRegularExpression>

namespace {

QString pad2(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString dayMonthYear(QDate date)
{
    return pad2(date.day()) + u'/' + pad2(date.month()) + u'/' + QString::number(date.year());
}

QString hourMinute(QTime time)
{
    return pad2(time.hour()) + u':' + pad2(time.minute());
}

} // namespace

QDateTime toLima(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    return value.toOffsetFromUtc(kLimaOffsetSeconds);
}

QString formatLimaDate(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    return dayMonthYear(toLima(value).date());
}

QString formatLimaDateTime(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QDateTime lima = toLima(value);
    return dayMonthYear(lima.date()) + u' ' + hourMinute(lima.time());
}

QString formatLimaTime(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const QDateTime lima = toLima(value);
    return pad2(lima.date().day()) + u'/' + pad2(lima.date().month()) + u' ' + hourMinute(lima.time());
}

QString formatUtcDate(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    return dayMonthYear(value.date());
}

QString formatLongSpanishDate(const QDateTime &value)
{
    static const char *const months[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                         "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    if (!value.isValid())
        return {};
    const QDate d = value.date();
    return QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(QLatin1String(months[d.month() - 1])).arg(d.year());
}

QDateTime parseIsoDateTime(QStringView text)
{
    // date, then optionally: time with optional seconds and fraction, then
    // optionally an offset.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?)?)"
        R"((?:([Zz])|([+-])(\d{2}):?(\d{2})?)?$)"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const bool hasTime = m.capturedLength(4) > 0;
    if (!hasTime && (m.capturedLength(8) > 0 || m.capturedLength(9) > 0))
        return {}; // an offset needs a time of day
    const QDate date(m.capturedView(1).toInt(), m.capturedView(2).toInt(), m.capturedView(3).toInt());
    if (!date.isValid())
        return {};
    QTime time(0, 0);
    if (hasTime) {
        int msec = 0;
        if (m.capturedLength(7) > 0) {
            // Keep milliseconds; further digits are dropped.
            const QString fraction = (m.captured(7) + QStringLiteral("00")).left(3);
            msec = fraction.toInt();
        }
        const int hour = m.capturedView(4).toInt();
        const int minute = m.capturedView(5).toInt();
        const int second = m.capturedLength(6) > 0 ? m.capturedView(6).toInt() : 0;
        if (!QTime::isValid(hour, minute, second, msec))
            return {};
        time = QTime(hour, minute, second, msec);
    }
    int offset = 0;
    if (m.capturedLength(9) > 0) {
        const int hours = m.capturedView(10).toInt();
        const int minutes = m.capturedLength(11) > 0 ? m.capturedView(11).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return {};
        offset = (hours * 3600 + minutes * 60) * (m.capturedView(9) == u"-" ? -1 : 1);
    }
    const QDateTime value = offset == 0 ? QDateTime(date, time, Qt::UTC)
                                        : QDateTime(date, time, Qt::OffsetFromUTC, offset);
    return value.isValid() ? value : QDateTime();
}
