/*
 * Checks the Lima time helpers: the three Lima formatters, formatUtcDate, toLima and
 * parseIsoDateTime. The formatter rows pass one instant to all four formatters. They show that
 * Lima is a fixed five hours behind UTC with no summer shift, whatever offset or time spec the
 * input carries, while formatUtcDate keeps the value's own calendar day. The parseIso rows set out
 * the ISO 8601 subset the parser accepts, which inputs it reads as UTC, and which ones give an
 * invalid QDateTime.
 */
#include "core/LimaTime.h"
#include "testmain.h"

#include <QTest>

namespace {

// Builds a UTC QDateTime from fields. Hour, minute and second default to zero, so utc(y, m, d) is
// UTC midnight of that day.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

} // namespace

class TestLimaTime : public QObject
{
    Q_OBJECT

private slots:
    // Expected texts: date is dd/MM/yyyy, dateTime adds HH:mm, and time is day and month plus
    // HH:mm with no year. utcDate is the day as held rather than Lima's. For example, 03:30 UTC
    // minus five hours is 22:30 on the previous Lima day, while utcDate keeps the UTC day.
    void formatters_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("utcDate");

        QTest::newRow("03:30 UTC is the previous evening in Lima")
            << utc(2025, 3, 1, 3, 30) << "28/02/2025" << "28/02/2025 22:30" << "28/02 22:30" << "01/03/2025";
        // Midnight UTC minus five hours is 19:00, so the Lima year and day are both the previous
        // ones, while utcDate stays on the new year.
        QTest::newRow("new year's midnight UTC is still last year in Lima")
            << utc(2025, 1, 1) << "31/12/2024" << "31/12/2024 19:00" << "31/12 19:00" << "01/01/2025";
        // This row and the next bracket Lima midnight: 05:00 UTC is exactly 00:00 in Lima, and one
        // minute earlier is 23:59 on the day before.
        QTest::newRow("05:00 UTC is Lima midnight")
            << utc(2025, 6, 5, 5, 0) << "05/06/2025" << "05/06/2025 00:00" << "05/06 00:00" << "05/06/2025";
        QTest::newRow("04:59 UTC is before Lima midnight")
            << utc(2025, 6, 5, 4, 59) << "04/06/2025" << "04/06/2025 23:59" << "04/06 23:59" << "05/06/2025";
        QTest::newRow("single digits padded")
            << utc(2025, 6, 5, 12, 4) << "05/06/2025" << "05/06/2025 07:04" << "05/06 07:04" << "05/06/2025";
        QTest::newRow("crossing into a leap day")
            << utc(2024, 3, 1, 2, 15) << "29/02/2024" << "29/02/2024 21:15" << "29/02 21:15" << "01/03/2024";
        // The result is still a plain five-hour shift (18:45 becomes 13:45), because the Lima
        // offset is constant all year.
        QTest::newRow("July, when other zones keep summer time")
            << utc(2025, 7, 14, 18, 45) << "14/07/2025" << "14/07/2025 13:45" << "14/07 13:45" << "14/07/2025";
        // 09:30 at +09:00 is 00:30 UTC, and five hours earlier is 19:30 on the previous day. Only
        // the instant counts, not the offset stored in the value.
        QTest::newRow("value given with another offset")
            << QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::OffsetFromUTC, 9 * 3600)
            << "28/02/2025" << "28/02/2025 19:30" << "28/02 19:30" << "01/03/2025";
        // For a value held in local time, formatUtcDate is expected to give that value's own local
        // date. This expectation is therefore computed on the machine running the test, while the
        // Lima texts do not depend on the machine zone.
        QTest::newRow("value in the machine's local time")
            << utc(2025, 3, 1, 3, 30).toLocalTime() << "28/02/2025" << "28/02/2025 22:30" << "28/02 22:30"
            << utc(2025, 3, 1, 3, 30).toLocalTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        // An invalid QDateTime gives an empty string from every formatter rather than a
        // placeholder.
        QTest::newRow("invalid value gives empty text") << QDateTime() << "" << "" << "" << "";
    }

    void formatters()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, date);
        QFETCH(QString, dateTime);
        QFETCH(QString, time);
        QFETCH(QString, utcDate);
        QCOMPARE(formatLimaDate(value), date);
        QCOMPARE(formatLimaDateTime(value), dateTime);
        QCOMPARE(formatLimaTime(value), time);
        QCOMPARE(formatUtcDate(value), utcDate);
    }

    // toLima gives the value a fixed −18000 s offset. Its date and time fields then show Lima wall
    // time, while toMSecsSinceEpoch is unchanged. An invalid input stays invalid.
    void toLimaKeepsTheInstantWithLimaFields()
    {
        const QDateTime value = utc(2025, 3, 1, 3, 30);
        const QDateTime lima = toLima(value);
        QCOMPARE(lima.date(), QDate(2025, 2, 28));
        QCOMPARE(lima.time(), QTime(22, 30));
        QCOMPARE(lima.offsetFromUtc(), -18000);
        QCOMPARE(lima.toMSecsSinceEpoch(), value.toMSecsSinceEpoch());
        QVERIFY(!toLima(QDateTime()).isValid());
    }

    // Accepted forms: T, t or a blank between date and time; z/Z, ±hh, ±hhmm or ±hh:mm offsets;
    // optional seconds; a fraction of any length held to millisecond precision (.123456 gives 123
    // ms, .5 gives 500 ms); and surrounding blanks. Text with no offset, and a date alone, are
    // read as UTC. Rejected forms: impossible calendar or clock values, an offset on a bare date,
    // trailing text, a point with no digits, offset minutes of 60, three-digit offsets and
    // unpadded fields.
    void parseIso_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: not a date

        QTest::newRow("UTC with milliseconds") << "2025-03-01T03:30:00.000Z" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("lower-case separators") << "2025-03-01t03:30:00z" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("microseconds") << "2025-03-01T03:30:00.123456Z"
                                      << utc(2025, 3, 1, 3, 30).addMSecs(123);
        QTest::newRow("short fraction") << "2025-03-01T03:30:00.5Z" << utc(2025, 3, 1, 3, 30).addMSecs(500);
        QTest::newRow("positive offset") << "2025-03-01T08:30:00+05:00" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("Lima offset without colon") << "2025-02-28T22:30:00-0500" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("no seconds") << "2025-03-01T03:30Z" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("blank instead of T, no offset: UTC") << "2025-03-01 03:30:00" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("date alone: UTC midnight") << "2025-06-05" << utc(2025, 6, 5);
        QTest::newRow("surrounding blanks") << "  2025-06-05 " << utc(2025, 6, 5);
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("words") << "mañana" << QDateTime();
        QTest::newRow("day/month/year") << "05/06/2025" << QDateTime();
        QTest::newRow("30 February") << "2025-02-30" << QDateTime();
        QTest::newRow("month 13") << "2025-13-01T00:00:00Z" << QDateTime();
        QTest::newRow("hour 25") << "2025-06-05T25:00:00Z" << QDateTime();
        QTest::newRow("offset on a date alone") << "2025-06-05Z" << QDateTime();
        QTest::newRow("trailing text") << "2025-06-05T10:00:00Zabc" << QDateTime();
        QTest::newRow("incomplete offset") << "2025-06-05T10:00:00+" << QDateTime();
        QTest::newRow("offset in hours") << "2025-03-01T08:30:00+05" << utc(2025, 3, 1, 3, 30);
        QTest::newRow("offset minutes 60") << "2025-03-01T08:30:00+05:60" << QDateTime();
        QTest::newRow("offset of three digits") << "2025-03-01T08:30:00+053" << QDateTime();
        QTest::newRow("point without fraction") << "2025-03-01T03:30:00.Z" << QDateTime();
        QTest::newRow("one-digit day") << "2025-03-1" << QDateTime();
    }

    // Only validity and epoch milliseconds are compared, so the offset or time spec the parser
    // attaches to a valid result does not matter here.
    void parseIso()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const QDateTime parsed = parseIsoDateTime(text);
        QCOMPARE(parsed.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(parsed.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
    }

    // A bare date and midnight UTC parse to the same instant. formatUtcDate shows that day,
    // whereas the Lima formatters would show the day before, because midnight UTC is 19:00 in
    // Lima.
    void dateOnlyKeepsItsDay()
    {
        // A due date sent without a time of day shows its own day, not Lima's.
        QCOMPARE(formatUtcDate(parseIsoDateTime(u"2025-06-05")), QStringLiteral("05/06/2025"));
        QCOMPARE(formatUtcDate(parseIsoDateTime(u"2025-06-05T00:00:00.000Z")), QStringLiteral("05/06/2025"));
    }
};

KAVELO_TEST_MAIN(TestLimaTime)
#include "tst_limatime.moc"
