// Agenda recurrences expanded into occurrences (server/Recurrence), linked
// directly: each row is a rule, a window of days and the starts expected.
#include "Recurrence.h"
#include "WallClock.h"
#include "testmain.h"

#include <QTest>

#include <string>
#include <vector>

using namespace kavelo::server;

namespace {

// parse's result is dereferenced without a check, so only valid date texts may be passed here.
std::int64_t day(const char *text)
{
    return wallclock::dayOf(*wallclock::parse(text));
}

// The starts are returned as a QStringList so that QCOMPARE can print both lists when a row fails.
QStringList expand(const recurrence::Rule &rule, const char *from, const char *to)
{
    QStringList out;
    for (const std::string &s : recurrence::expand(rule, day(from), day(to)))
        out << QString::fromStdString(s);
    return out;
}

// A null until leaves the rule without an end. Otherwise the date is stored as a day number, like
// the window bounds, and an occurrence on that day is still included (see the first and leap-day
// rows).
recurrence::Rule rule(const char *start, const char *frequency, int interval = 1, std::vector<int> days = {},
                      const char *until = nullptr)
{
    recurrence::Rule r;
    r.startsAt = start;
    r.frequency = frequency;
    r.interval = interval;
    r.daysOfWeek = std::move(days);
    if (until)
        r.until = day(until);
    return r;
}

} // namespace

class TestRecurrence : public QObject
{
    Q_OBJECT

private slots:
    void expansion_data()
    {
        // Weekdays are numbered with 0 for Sunday, 1 for Monday and 4 for Thursday, judged by the
        // rows below. An empty until means no end date. from and to bound the window, and both
        // days are included.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<int>>("days");
        QTest::addColumn<QString>("until");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");

        // 2026-01-05 is a Monday.
        QTest::newRow("weekly Mon+Thu every 2 weeks until a date")
            << "2026-01-05T09:00:00" << "WEEKLY" << 2 << QList<int>{1, 4} << "2026-02-05" << "2026-01-01"
            << "2026-03-31"
            << QStringList{"2026-01-05T09:00:00", "2026-01-08T09:00:00", "2026-01-19T09:00:00",
                           "2026-01-22T09:00:00", "2026-02-02T09:00:00", "2026-02-05T09:00:00"};
        // Started on a Wednesday: that week's Monday is before the start and is skipped.
        QTest::newRow("weekly never before the first start")
            << "2026-01-07T18:30:00" << "WEEKLY" << 2 << QList<int>{1, 4} << "" << "2026-01-01" << "2026-01-25"
            << QStringList{"2026-01-08T18:30:00", "2026-01-19T18:30:00", "2026-01-22T18:30:00"};
        // With no days, the start's own weekday (Wednesday) repeats every week. 21 January equals
        // the window end and is included.
        QTest::newRow("weekly without days: the start's weekday")
            << "2026-01-07T08:00:00" << "WEEKLY" << 1 << QList<int>{} << "" << "2026-01-01" << "2026-01-21"
            << QStringList{"2026-01-07T08:00:00", "2026-01-14T08:00:00", "2026-01-21T08:00:00"};
        // Sunday 0 counts as the last day of the Monday-started week. So the active week of 5
        // January holds Sunday 11 January, and Sunday 18 January falls in a skipped week.
        QTest::newRow("weekly Sunday belongs to the week before (weeks start on Monday)")
            << "2026-01-05T10:00:00" << "WEEKLY" << 2 << QList<int>{0, 1} << "" << "2026-01-05" << "2026-01-19"
            << QStringList{"2026-01-05T10:00:00", "2026-01-11T10:00:00", "2026-01-19T10:00:00"};
        // The phase is counted from the start, not from the window. 1, 4 and 7 January fall before
        // the window, which leaves 10, 13 and 16.
        QTest::newRow("daily every 3 days, window after the start")
            << "2026-01-01T07:15:00" << "DAILY" << 3 << QList<int>{} << "" << "2026-01-08" << "2026-01-16"
            << QStringList{"2026-01-10T07:15:00", "2026-01-13T07:15:00", "2026-01-16T07:15:00"};
        // 2028 is a leap year, so 29 February appears between 28 February and the until day of 1
        // March.
        QTest::newRow("daily across a leap day until a date")
            << "2028-02-27T20:00:00" << "DAILY" << 1 << QList<int>{} << "2028-03-01" << "2028-01-01"
            << "2028-12-31"
            << QStringList{"2028-02-27T20:00:00", "2028-02-28T20:00:00", "2028-02-29T20:00:00",
                           "2028-03-01T20:00:00"};
        // The 31st: short months have it on their last day; the day comes back.
        QTest::newRow("monthly on the 31st")
            << "2026-01-31T19:00:00" << "MONTHLY" << 1 << QList<int>{} << "" << "2026-01-01" << "2026-05-31"
            << QStringList{"2026-01-31T19:00:00", "2026-02-28T19:00:00", "2026-03-31T19:00:00",
                           "2026-04-30T19:00:00", "2026-05-31T19:00:00"};
        // Every 2 months from December 2027 gives February, April, June and August 2028, each
        // clamped to its last day (29, 30, 30, 31). The December start itself is before the
        // window.
        QTest::newRow("monthly on the 31st in a leap February, every 2 months from a later window")
            << "2027-12-31T00:00:00" << "MONTHLY" << 2 << QList<int>{} << "" << "2028-01-15" << "2028-08-31"
            << QStringList{"2028-02-29T00:00:00", "2028-04-30T00:00:00", "2028-06-30T00:00:00",
                           "2028-08-31T00:00:00"};
        // The until day of 14 March comes before the 15th, so the March occurrence is dropped.
        QTest::newRow("monthly until a day inside the month")
            << "2026-01-15T09:00:00" << "MONTHLY" << 1 << QList<int>{} << "2026-03-14" << "2026-01-01"
            << "2026-12-31" << QStringList{"2026-01-15T09:00:00", "2026-02-15T09:00:00"};
        // A rule of frequency NONE yields its start once, when that day lies inside the window.
        // Here the window is that single day.
        QTest::newRow("all day once, inside the window")
            << "2026-03-05T00:00:00" << "NONE" << 1 << QList<int>{} << "" << "2026-03-05" << "2026-03-05"
            << QStringList{"2026-03-05T00:00:00"};
        QTest::newRow("once, before the window") << "2026-03-04T10:00:00" << "NONE" << 1 << QList<int>{} << ""
                                                 << "2026-03-05" << "2026-06-01" << QStringList{};
        // A zone designator and fractions are kept as written on every occurrence.
        QTest::newRow("the time part is kept as written")
            << "2026-01-01T14:00:00.000Z" << "DAILY" << 1 << QList<int>{} << "2026-01-02" << "2026-01-01"
            << "2026-01-31" << QStringList{"2026-01-01T14:00:00.000Z", "2026-01-02T14:00:00.000Z"};
        // A start that is not a date yields an empty list rather than an error.
        QTest::newRow("a start that is not a date gives none")
            << "mañana" << "DAILY" << 1 << QList<int>{} << "" << "2026-01-01" << "2026-01-31" << QStringList{};
    }

    void expansion()
    {
        QFETCH(QString, start);
        QFETCH(QString, frequency);
        QFETCH(int, interval);
        QFETCH(QList<int>, days);
        QFETCH(QString, until);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        // The until text is converted once and kept alive while rule() reads it. An empty column
        // becomes nullptr, so the rule gets no end at all.
        const std::string untilText = until.toStdString();
        const recurrence::Rule r = rule(start.toUtf8().constData(), frequency.toUtf8().constData(), interval,
                                        std::vector<int>(days.begin(), days.end()),
                                        until.isEmpty() ? nullptr : untilText.c_str());
        QCOMPARE(expand(r, from.toUtf8().constData(), to.toUtf8().constData()), expected);
    }

    // Daily from 2026 to the end of 2199 is over 63,000 days. The result is cut to exactly
    // kMaxOccurrences and does not run to the window's end.
    void expansion_isBounded()
    {
        // Every day for years: the list stops at the cap.
        const auto starts = recurrence::expand(rule("2026-01-01T08:00:00", "DAILY"), day("2026-01-01"),
                                               day("2199-12-31"));
        QCOMPARE(starts.size(), recurrence::kMaxOccurrences);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // parse accepts a bare date, a local time, UTC with a fraction, and an offset time without
        // seconds. It rejects impossible days, hour 24 and any other date layout.
        QTest::newRow("date") << "2026-02-28" << true;
        QTest::newRow("local") << "2026-02-28T23:59:59" << true;
        QTest::newRow("UTC with fraction") << "2026-02-28T10:00:00.123Z" << true;
        QTest::newRow("offset") << "2026-02-28T10:00-05:00" << true;
        QTest::newRow("30 February") << "2026-02-30" << false;
        QTest::newRow("29 February, not leap") << "2027-02-29T10:00:00" << false;
        QTest::newRow("hour 24") << "2026-02-28T24:00:00" << false;
        QTest::newRow("text") << "28/02/2026" << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(wallclock::parse(text.toStdString()).has_value(), valid);
    }
};

KAVELO_TEST_MAIN(TestRecurrence)
#include "tst_recurrence.moc"
