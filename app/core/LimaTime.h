#pragma once
#include <QDateTime>
#include <QString>
#include <QStringView>

// Dates and times as the app shows them: in Lima time, which is UTC-5 all
// year (Peru has no daylight saving). The offset is fixed; no time-zone
// database and no machine setting is consulted.
//
// Every formatter pads day, month, hour and minute to two digits and writes
// the year in full. An invalid date-time formats as an empty text.

inline constexpr int kLimaOffsetSeconds = -5 * 3600;

// The same point in time, carrying Lima's calendar fields (a fixed offset of
// -05:00).
QDateTime toLima(const QDateTime &value);

// dd/MM/yyyy in Lima time.
QString formatLimaDate(const QDateTime &value);
// dd/MM/yyyy HH:mm (24-hour) in Lima time.
QString formatLimaDateTime(const QDateTime &value);
// dd/MM HH:mm in Lima time (no year).
QString formatLimaTime(const QDateTime &value);
// dd/MM/yyyy of the value's own calendar fields, with no shift: for dates that
// carry no time of day (due dates, payment dates).
QString formatUtcDate(const QDateTime &value);
// "5 de marzo de 2025": the value's own calendar fields, no shift, the day
// unpadded and the month's Spanish name in lower case.
QString formatLongSpanishDate(const QDateTime &value);

// Reads an ISO-8601 date or date-time as the backend sends it: "2025-06-05",
// "2025-03-01T03:30:00Z", "...T03:30:00.123456+02:00", a blank in place of
// the "T". A value without an offset is taken as UTC (a date alone as UTC
// midnight), so that what is read never depends on the machine's time zone.
// Returns an invalid QDateTime when the text is not such a date.
QDateTime parseIsoDateTime(QStringView text);
