/*
 * Formats date-times for display at a fixed UTC-5 offset and parses the backend's ISO-8601 text by
 * hand. Each formatter returns an empty string for an invalid input. The Lima formatters shift
 * through toLima first, while formatUtcDate and formatLongSpanishDate read the value's own fields.
 * parseIsoDateTime walks the trimmed text with a cursor, reading fixed-width digit groups, and any
 * mismatch gives an invalid QDateTime.
 */
#include "core/LimaTime.h"


namespace {

QString pad2(int value)
{
    // Width 2 with a '0' fill turns 7 into "07"; longer values are not cut.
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
    // Keeps the instant and changes only the fields: 2025-03-01 03:30 UTC becomes 2025-02-28 22:30
    // at -05:00.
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
    // Day and month come from the shifted date, so 2025-03-01T03:30Z gives "28/02 22:30".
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
    // A valid QDate has a month from 1 to 12, so months[d.month() - 1] stays in range.
    const QDate d = value.date();
    return QStringLiteral("%1 de %2 de %3").arg(d.day()).arg(QLatin1String(months[d.month() - 1])).arg(d.year());
}

namespace {

// The value of `count` ASCII digits at `at` (moving past them), or -1.
int readDigits(QStringView s, qsizetype &at, int count)
{
    // Too few characters fails before anything is read, and the cursor moves only on success, so a
    // failed read leaves at unchanged.
    if (at + count > s.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = s[at + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    at += count;
    return value;
}

} // namespace

QDateTime parseIsoDateTime(QStringView text)
{
    // YYYY-MM-DD, then optionally a time ("T", "t" or a space; HH:MM with
    // optional :SS and a fraction after "." or ","), then optionally an
    // offset ("Z", or +HH, +HHMM, +HH:MM) that needs a time of day. Scanned
    // by hand: it runs for every date of every record a list decodes.
    const QStringView s = text.trimmed();
    qsizetype at = 0;
    auto take = [&](char16_t c) {
        if (at >= s.size() || s[at] != c)
            return false;
        ++at;
        return true;
    };
    const int year = readDigits(s, at, 4);
    if (year < 0 || !take(u'-'))
        return {};
    const int month = readDigits(s, at, 2);
    if (month < 0 || !take(u'-'))
        return {};
    const int day = readDigits(s, at, 2);
    // The day is clamped to 0 only to build the QDate; a missing day is still rejected below, and
    // an impossible date such as 2025-02-30 makes isValid false.
    const QDate date(year, month, day < 0 ? 0 : day);
    if (day < 0 || !date.isValid())
        return {};
    QTime time(0, 0);
    const bool hasTime = take(u'T') || take(u't') || take(u' ');
    if (hasTime) {
        const int hour = readDigits(s, at, 2);
        if (hour < 0 || !take(u':'))
            return {};
        const int minute = readDigits(s, at, 2);
        if (minute < 0)
            return {};
        int second = 0;
        int msec = 0;
        if (take(u':')) {
            second = readDigits(s, at, 2);
            if (second < 0)
                return {};
            if (take(u'.') || take(u',')) {
                // Keep milliseconds; further digits are dropped.
                const qsizetype first = at;
                // Each fractional digit adds digit times scale, then scale drops tenfold:
                // ".123456" gives 100+20+3 = 123 ms; digits past the third are read but add
                // nothing.
                int scale = 100;
                while (at < s.size() && s[at].unicode() >= u'0' && s[at].unicode() <= u'9') {
                    if (at - first < 3)
                        msec += (s[at].unicode() - u'0') * scale;
                    scale /= 10;
                    ++at;
                }
                if (at == first)
                    return {};
            }
        }
        if (!QTime::isValid(hour, minute, second, msec))
            return {};
        time = QTime(hour, minute, second, msec);
    }
    int offset = 0;
    if (take(u'Z') || take(u'z')) {
        if (!hasTime)
            return {};
    } else if (at < s.size() && (s[at] == u'+' || s[at] == u'-')) {
        if (!hasTime)
            return {}; // an offset needs a time of day
        const int sign = s[at] == u'-' ? -1 : 1;
        ++at;
        const int hours = readDigits(s, at, 2);
        if (hours < 0)
            return {};
        // The colon is optional: "+05", "+0530" and "+05:30" all read, while "+05x" fails because
        // readDigits meets the "x".
        take(u':');
        int minutes = 0;
        if (at < s.size() && (minutes = readDigits(s, at, 2)) < 0)
            return {};
        if (hours > 23 || minutes > 59)
            return {};
        offset = sign * (hours * 3600 + minutes * 60);
    }
    if (at != s.size())
        return {};
    // A zero offset, "+00:00" included, is stored as UTC rather than as an offset of zero.
    const QDateTime value = offset == 0 ? QDateTime(date, time, Qt::UTC)
                                        : QDateTime(date, time, Qt::OffsetFromUTC, offset);
    return value.isValid() ? value : QDateTime();
}
