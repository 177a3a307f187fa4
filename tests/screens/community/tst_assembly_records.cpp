// Assembly and agenda records: vote shares, the resident card rules, strict
// decoding (also of the weighted keys), the results texts of per-unit and
// weighted assemblies, grouping by day and the event sheet's body, as tables
// of cases.
#include "testmain.h"

#include "core/Json.h"
#include "models/community/AgendaDay.h"
#include "models/community/AgendaEvent.h"
#include "models/community/Assembly.h"
#include "models/community/AssemblyResultTexts.h"
#include "models/community/ResidentAssembly.h"
#include "models/community/VoteOption.h"
#include "screens/community/AgendaEventSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// QJsonDocument::fromJson gives a null document for text it cannot parse, and object() on it is
// empty. The helpers below assume the literal is valid.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// An assembly open from 1 March to 10 March 2026 (UTC), options A and B.
Assembly assembly(const char *status, const char *count, const char *votedFor = nullptr)
{
    // In the base answer, option A has 1 vote and option B has 2. status is always overwritten;
    // "_count" and "userVotedOptionId" are added only when given, so their absence can be tested.
    QJsonObject o = obj(R"({"id":"a1","title":"Presupuesto","status":"X","startsAt":"2026-03-01T00:00:00Z",)"
                        R"("endsAt":"2026-03-10T00:00:00Z","options":[{"id":"A","label":"Sí","_count":{"votes":1}},)"
                        R"({"id":"B","label":"No","_count":{"votes":2}}]})");
    o["status"] = QString::fromLatin1(status);
    if (count)
        o["_count"] = obj(count);
    if (votedFor)
        o["userVotedOptionId"] = QString::fromLatin1(votedFor);
    return Assembly::fromJson(o);
}

// Noon UTC on the given March day. Day 5 is inside the window; day 11 is after endsAt, which is 10
// March at 00:00.
QDateTime at(int day)
{
    return QDateTime(QDate(2026, 3, day), QTime(12, 0), Qt::UTC);
}

Occurrence occurrence(const char *title, const char *start, bool allDay = false)
{
    QJsonObject o{{"eventId", "e"}, {"title", title}, {"start", start}, {"allDay", allDay}};
    return Occurrence::fromJson(o);
}

} // namespace

// These are pure record and sheet tests with no server. Most are tables of cases fed by a matching
// _data function.
class TestAssemblyRecords : public QObject
{
    Q_OBJECT

private slots:
    // A total of 0 gives 0% even when the option has votes, so there is no division by zero. 1 of
    // 8 is 12.5%, shown as 13 in the text while share keeps 0.125.
    void voteShare_data()
    {
        QTest::addColumn<int>("votes");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("share");
        QTest::newRow("total 0") << 0 << 0 << "0 (0%)" << 0.0;
        QTest::newRow("votes but total 0") << 2 << 0 << "2 (0%)" << 0.0;
        QTest::newRow("a third") << 1 << 3 << "1 (33%)" << 1.0 / 3;
        QTest::newRow("12.5 rounds up") << 1 << 8 << "1 (13%)" << 0.125;
        QTest::newRow("all") << 4 << 4 << "4 (100%)" << 1.0;
    }

    // shareText formats "votes (percent%)" with a whole percent; share is the unrounded fraction.
    void voteShare()
    {
        QFETCH(int, votes);
        QFETCH(int, total);
        QFETCH(QString, text);
        QFETCH(double, share);
        QCOMPARE(votes::shareText(votes, total), text);
        QCOMPARE(votes::share(votes, total), share);
    }

    // Voting is open only when the status is ACTIVE, the time is inside the window and no vote is
    // recorded. Results show once voted or once not ACTIVE. Any status other than ACTIVE,
    // "ARCHIVED" included, counts as finished. Outside the window an active assembly shows neither
    // voting nor results.
    void residentCard_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("voted");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("canVote");
        QTest::addColumn<bool>("showResults");
        QTest::addColumn<bool>("finished");
        QTest::newRow("open, inside the window") << "ACTIVE" << "" << 5 << true << false << false;
        QTest::newRow("open, before the start") << "ACTIVE" << "" << 0 << false << false << false;
        QTest::newRow("open, past the close") << "ACTIVE" << "" << 11 << false << false << false;
        QTest::newRow("open, voted") << "ACTIVE" << "B" << 5 << false << true << false;
        QTest::newRow("closed") << "CLOSED" << "" << 5 << false << true << true;
        QTest::newRow("unknown status") << "ARCHIVED" << "" << 5 << false << true << true;
    }

    void residentCard()
    {
        QFETCH(QString, status);
        QFETCH(QString, voted);
        QFETCH(int, day);
        QFETCH(bool, canVote);
        QFETCH(bool, showResults);
        QFETCH(bool, finished);
        // These byte arrays keep the Latin-1 buffers alive while assembly() reads their constData
        // pointers.
        const QByteArray s = status.toLatin1(), v = voted.toLatin1();
        const Assembly a = assembly(s.constData(), R"({"votes":3})", voted.isEmpty() ? nullptr : v.constData());
        // day 0 is the last day of February.
        const QDateTime now = day == 0 ? QDateTime(QDate(2026, 2, 28), QTime(12, 0), Qt::UTC) : at(day);
        // The card is computed for the given time, so the window checks use now and not the clock.
        const ResidentAssembly card = ResidentAssembly::of(a, now, false, {});
        QCOMPARE(card.canVote, canVote);
        QCOMPARE(card.showResults, showResults);
        QCOMPARE(card.finished, finished);
        QCOMPARE(card.voted, !voted.isEmpty());
        // Option B, at index 1, repeats the card's flags and is marked chosen only when the
        // recorded vote is "B".
        const VoteOption b = card.options.at(1).value<VoteOption>();
        QCOMPARE(b.canVote, canVote);
        QCOMPARE(b.showResults, showResults);
        QCOMPARE(b.chosen, voted == u"B");
        // Only ACTIVE is labelled "Activa"; every other status, "ARCHIVED" included, is labelled
        // "Cerrada".
        QCOMPARE(card.chipLabel, status == u"ACTIVE" ? QStringLiteral("Activa") : QStringLiteral("Cerrada"));
    }

    void assembly_countsAndLocalVote()
    {
        // "_count" missing: total 0 even though the options carry counts.
        const Assembly none = assembly("CLOSED", nullptr);
        // The total is taken from "_count" alone. The options' own counts (1 + 2) are not summed
        // into it.
        QCOMPARE(none.totalVotes, 0);
        const ResidentAssembly card = ResidentAssembly::of(none, at(5), false, {});
        // B keeps its 2 votes, but against a total of 0 its share is 0, as in the voteShare table.
        QCOMPARE(card.options.at(1).value<VoteOption>().shareText, QStringLiteral("2 (0%)"));
        QCOMPARE(card.options.at(1).value<VoteOption>().share, 0.0);
        QCOMPARE(card.finishedText, QStringLiteral("Asamblea finalizada · 0 votos totales"));

        // Starting from a total of 3 with A at 1 and B at 2, voting A locally gives a total of 4,
        // A at 2 and B unchanged, and records A as the user's choice.
        const Assembly voted = assembly("ACTIVE", R"({"votes":3})").withVote(QStringLiteral("A"));
        QCOMPARE(voted.totalVotes, 4);
        QCOMPARE(voted.options.at(0).votes, 2);
        QCOMPARE(voted.options.at(1).votes, 2);
        QCOMPARE(*voted.userVotedOptionId, QStringLiteral("A"));
    }

    // Each row breaks exactly one field, and decoding must throw instead of filling in a default.
    // An empty "options" array is accepted in the other rows; a missing one is not. Numeric keys
    // given as text are rejected.
    void assembly_strictDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("startsAt not a date")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"pronto","endsAt":"2026-03-10T00:00:00Z","options":[]})");
        QTest::newRow("no options")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-10T00:00:00Z"})");
        QTest::newRow("option without label")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-10T00:00:00Z","options":[{"id":"o"}]})");
        QTest::newRow("quorum as text")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-10T00:00:00Z","options":[],"quorumPercent":"50"})");
        QTest::newRow("participation without percent")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-10T00:00:00Z","options":[],"participation":{"voters":1}})");
        QTest::newRow("share as text")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-10T00:00:00Z","options":[{"id":"o","label":"L","sharePercent":"5"}]})");
        QTest::newRow("votes as text")
            << QByteArray(R"({"id":"a","title":"T","status":"ACTIVE","startsAt":"2026-03-01T00:00:00Z","endsAt":"2026-03-10T00:00:00Z","options":[],"_count":{"votes":"3"}})");
    }

    void assembly_strictDecoding()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(DecodeError, Assembly::fromJson(QJsonDocument::fromJson(json).object()));
    }

    // The texts of an assembly, from the backend's figures.
    void weighted_texts_data()
    {
        // extra holds the keys merged into a fixed base assembly. The other columns are the card
        // texts expected from them.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QJsonObject>("extra");    // keys added to the answer
        QTest::addColumn<QString>("participation");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("firstShare");
        // The backend's weighted shares (62.5 and 37.5) differ from the vote counts (1 and 2), so
        // the tests can tell which figure a text uses.
        const QJsonArray options{QJsonObject{{"id", "A"}, {"label", "Sí"}, {"sharePercent", 62.5}, {"_count", QJsonObject{{"votes", 1}}}},
                                 QJsonObject{{"id", "B"}, {"label", "No"}, {"sharePercent", 37.5}, {"_count", QJsonObject{{"votes", 2}}}}};
        // votingMode defaults to WEIGHTED, and quorumPercent is set to 50 only when a quorum is
        // asked for.
        auto weighted = [&](const QJsonObject &participation, bool quorum, const char *mode = "WEIGHTED") {
            QJsonObject o{{"votingMode", mode}, {"options", options}, {"participation", participation}};
            if (quorum)
                o["quorumPercent"] = 50;
            return o;
        };
        // While ACTIVE there is no verdict, even with quorum reached; only the participation line
        // shows.
        QTest::newRow("open, quorum") << "ACTIVE" << weighted({{"percent", 62.5}, {"quorumReached", true}}, true)
                                      << "Participación: 62.5 % de 50 % requerido" << "" << "62.5% · 1 unidad";
        // The verdict follows the backend's quorumReached flag. Here 50 against 50 is reached, and
        // in the next row 49.9 is missed.
        QTest::newRow("closed, reached") << "CLOSED" << weighted({{"percent", 50}, {"quorumReached", true}}, true)
                                         << "Participación: 50 % de 50 % requerido" << "Quórum alcanzado" << "62.5% · 1 unidad";
        QTest::newRow("closed, missed") << "CLOSED" << weighted({{"percent", 49.9}, {"quorumReached", false}}, true)
                                        << "Participación: 49.9 % de 50 % requerido" << "Sin quórum" << "62.5% · 1 unidad";
        // Without quorumPercent the participation line drops the "required" part and no verdict is
        // given.
        QTest::newRow("closed, no quorum") << "CLOSED" << weighted({{"percent", 23}}, false) << "Participación: 23 %"
                                           << "" << "62.5% · 1 unidad";
        // Per-unit mode shows "votes (percent%)" using the backend's 62.5, while weighted mode
        // shows "percent% · units".
        QTest::newRow("per unit") << "CLOSED" << weighted({{"percent", 10}}, false, "PER_UNIT") << "Participación: 10 %"
                                  << "" << "1 (62.5%)";
        // A plain answer: none of the texts, and the share counted here.
        QTest::newRow("plain") << "CLOSED"
                               << QJsonObject{{"options", QJsonArray{QJsonObject{{"id", "A"}, {"label", "Sí"}, {"_count", QJsonObject{{"votes", 1}}}}}},
                                              {"_count", QJsonObject{{"votes", 3}}}}
                               << "" << "" << "1 (33%)";
    }

    void weighted_texts()
    {
        QFETCH(QString, status);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, participation);
        QFETCH(QString, verdict);
        QFETCH(QString, firstShare);
        // The base has no options or mode, so every key from extra is added by insert, and a plain
        // row gets only what it lists.
        QJsonObject o{{"id", "a"}, {"title", "T"}, {"status", status}, {"startsAt", "2026-03-01T00:00:00Z"},
                      {"endsAt", "2026-03-10T00:00:00Z"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        const Assembly a = Assembly::fromJson(o);
        // Day 5 is inside the window, so any difference between rows comes from status and extra
        // alone.
        const ResidentAssembly card = ResidentAssembly::of(a, at(5), false, {});
        QCOMPARE(card.participationText, participation);
        QCOMPARE(card.verdictText, verdict);
        // quorumMissed must be true exactly when the verdict is "Sin quórum".
        QCOMPARE(card.quorumMissed, verdict == QStringLiteral("Sin quórum"));
        QCOMPARE(card.options.at(0).value<VoteOption>().shareText, firstShare);
        // formText is empty exactly for a plain assembly, i.e. one carrying none of the weighted
        // keys.
        QCOMPARE(card.formText.isEmpty(), a.isPlain());
    }

    // The input is unsorted on purpose: days must come out in date order (2 before 10), while
    // events inside a day keep the order received, so B at 09:00 stays before C at 08:00.
    void occurrences_groupedByDay()
    {
        const QList<Occurrence> list{occurrence("B", "2026-03-10T09:00:00"), occurrence("A", "2026-03-02T18:00:00"),
                                     occurrence("C", "2026-03-10T08:00:00"), occurrence("D", "2026-03-02T07:00:00")};
        const QList<AgendaDay> days = AgendaDay::group(list);
        QCOMPARE(days.size(), 2);
        QCOMPARE(days.at(0).caption, QStringLiteral("2 de mar"));
        QCOMPARE(days.at(1).caption, QStringLiteral("10 de mar"));
        // Inside a day, the order received.
        QCOMPARE(days.at(1).occurrences.at(0).title, QStringLiteral("B"));
        // C came after B in the input, so it stays second even though its time is earlier.
        QCOMPARE(days.at(1).occurrences.at(1).title, QStringLiteral("C"));
        QCOMPARE(days.at(0).occurrences.at(0).title, QStringLiteral("A"));
    }

    // Times are shown as written, with no zone conversion. "14:00Z" shows 14:00, and "02:00Z" on 1
    // February stays on 1 February instead of moving to the 31st. All-day events show a fixed text
    // in place of a time.
    void occurrence_wallClock_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("allDay");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("caption");
        QTest::newRow("UTC 14:00 shows 14:00") << "2026-12-05T14:00:00Z" << false << "14:00" << "5 de dic";
        QTest::newRow("no zone, as written") << "2026-01-31T23:30:00" << false << "23:30" << "31 de ene";
        QTest::newRow("late UTC stays on its day") << "2026-02-01T02:00:00.000Z" << false << "02:00" << "1 de feb";
        QTest::newRow("all day") << "2026-07-28T00:00:00" << true << "Todo el día" << "28 de jul";
    }

    void occurrence_wallClock()
    {
        QFETCH(QString, start);
        QFETCH(bool, allDay);
        QFETCH(QString, time);
        QFETCH(QString, caption);
        // Built from an inline object, so start keeps the exact string from the row.
        const Occurrence o = Occurrence::fromJson({{"eventId", "e"}, {"title", "T"}, {"start", start}, {"allDay", allDay}});
        QCOMPARE(o.timeText(), time);
        QCOMPARE(AgendaDay::group({o}).at(0).caption, caption);
    }

    // A null location and an empty description both count as absent. With no frequency the
    // occurrence is not recurring. An unreadable start still throws.
    void occurrence_optionalTexts()
    {
        const Occurrence bare = Occurrence::fromJson(obj(R"({"eventId":"e","title":"T","start":"2026-03-01T10:00:00",)"
                                                         R"("location":null,"description":""})"));
        QVERIFY(!bare.hasLocation);
        QVERIFY(!bare.hasDescription());
        QVERIFY(!bare.isRecurring);
        QVERIFY_THROWS_EXCEPTION(DecodeError, Occurrence::fromJson(obj(R"({"eventId":"e","title":"T","start":"hoy"})")));
    }

    void eventSheet_body()
    {
        // Opened on 15 June 2026 at 10:00.
        AgendaEventSheet sheet(nullptr, QDateTime(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC));
        // Title and location are trimmed in the body. A description of blanks only is left out of
        // the body entirely.
        sheet.setProperty("title", QStringLiteral(" Fumigación "));
        sheet.setProperty("description", QStringLiteral("  "));
        sheet.setProperty("location", QStringLiteral(" Patio "));
        sheet.chooseDay(AgendaEventSheet::Start, QDate(2026, 6, 20));
        sheet.chooseTime(AgendaEventSheet::Start, 14, 30);
        sheet.setFrequency(QStringLiteral("WEEKLY"));
        // Day 6 is toggled twice and so ends unticked. The ticked days come back sorted as 1 and
        // 4, not in the order 4 then 1.
        sheet.toggleDay(4);
        sheet.toggleDay(1);
        sheet.toggleDay(6);
        sheet.toggleDay(6);
        QCOMPARE(sheet.daysOfWeek(), (QList<int>{1, 4}));
        // The unit label follows the frequency; WEEKLY gives "semana(s)".
        QCOMPARE(sheet.intervalUnit(), QStringLiteral("semana(s)"));
        sheet.setProperty("intervalText", QStringLiteral("2"));
        // The body holds only what was set: no end, no description and no recurUntil. startsAt is
        // written without a zone.
        QJsonObject body = sheet.body();
        QCOMPARE(body, QJsonObject({{"title", "Fumigación"}, {"location", "Patio"}, {"allDay", false},
                                    {"startsAt", "2026-06-20T14:30:00"}, {"frequency", "WEEKLY"}, {"interval", 2},
                                    {"daysOfWeek", QJsonArray{1, 4}}}));
        // Another frequency sends no weekdays, even with days ticked.
        sheet.setFrequency(QStringLiteral("DAILY"));
        // An absent key and an empty array both give an empty array here, so this checks only that
        // no days are sent.
        QCOMPARE(sheet.body().value("daysOfWeek").toArray(), QJsonArray());
        // Switching "Todo el día" on keeps the time in the value, shows the day only.
        sheet.setAllDay(true);
        // All-day changes only the text shown; the start value keeps 14:30, as the next line
        // checks.
        QCOMPARE(sheet.startText(), QStringLiteral("20/06/2026"));
        QCOMPARE(sheet.body().value("startsAt").toString(), QStringLiteral("2026-06-20T14:30:00"));
        sheet.setAllDay(false);
        QCOMPARE(sheet.startText(), QStringLiteral("20/06/2026 14:30"));
    }

    // Only plain digits are parsed, and "0" is sent as typed with no minimum. A leading blank, a
    // fraction, letters or nothing at all fall back to 1.
    void eventSheet_interval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sent");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("0 as typed") << "0" << 0;
        QTest::newRow("abc") << "abc" << 1;
        QTest::newRow("leading space") << " 2" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("fraction") << "1.5" << 1;
    }

    void eventSheet_interval()
    {
        QFETCH(QString, text);
        QFETCH(int, sent);
        QCOMPARE(AgendaEventSheet::intervalOf(text), sent);
    }

    // A null daysOfWeek is accepted. startsAt carries "Z" and milliseconds while endsAt has no
    // zone, which lets the test check that each goes back unchanged.
    void eventSheet_existingEventRoundTrips()
    {
        const AgendaEvent event = AgendaEvent::fromJson(
            obj(R"({"id":"e1","title":"Limpieza","allDay":false,"startsAt":"2026-05-01T08:00:00.000Z",)"
                R"("endsAt":"2026-05-01T10:00:00","frequency":"MONTHLY","interval":3,"daysOfWeek":null,)"
                R"("recurUntil":"2026-04-01T00:00:00"})"));
        AgendaEventSheet sheet(nullptr, QDateTime(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC));
        sheet.setEvent(QVariant::fromValue(event));
        // Setting an event switches the sheet to edit mode, which changes its title.
        QCOMPARE(sheet.sheetTitle(), QStringLiteral("Editar evento"));
        // Shown as written: "08:00:00.000Z" reads 08:00, not converted to any zone.
        QCOMPARE(sheet.startText(), QStringLiteral("01/05/2026 08:00"));
        QCOMPARE(sheet.untilText(), QStringLiteral("01/04/2026 00:00"));
        // Values not changed go back as they were read, "Z" included.
        const QJsonObject body = sheet.body();
        QCOMPARE(body.value("startsAt").toString(), QStringLiteral("2026-05-01T08:00:00.000Z"));
        QCOMPARE(body.value("endsAt").toString(), QStringLiteral("2026-05-01T10:00:00"));
        QCOMPARE(body.value("interval").toInt(), 3);
        // The repetition end lies before today: its picker opens on today.
        QCOMPARE(sheet.untilPreset(), QDate(2026, 6, 15));
        // The repetition end can be no earlier than today, while a start may be yesterday, as the
        // choice of 14 June further down shows.
        sheet.chooseUntil(QDate(2026, 6, 14)); // before today: not taken
        QCOMPARE(sheet.untilText(), QStringLiteral("01/04/2026 00:00"));
        sheet.chooseUntil(QDate(2026, 7, 1));
        // A newly chosen end is sent as midnight of that day without a zone.
        QCOMPARE(sheet.body().value("recurUntil").toString(), QStringLiteral("2026-07-01T00:00:00"));
        // A changed start is sent without a zone.
        sheet.chooseDay(AgendaEventSheet::Start, QDate(2026, 6, 14)); // yesterday is allowed
        // Once changed, the start is rebuilt from day and time, with no "Z" and no milliseconds.
        sheet.chooseTime(AgendaEventSheet::Start, 7, 0);
        QCOMPARE(sheet.body().value("startsAt").toString(), QStringLiteral("2026-06-14T07:00:00"));
    }

    // An event that started before yesterday keeps its own day choosable, so
    // its time can change; days before it stay closed.
    void eventSheet_oldEventChangesItsTime()
    {
        // No frequency is given here, so only the start and end pickers are exercised.
        const AgendaEvent event = AgendaEvent::fromJson(
            obj(R"({"id":"e2","title":"Limpieza","startsAt":"2026-05-01T08:00:00.000Z","endsAt":"2026-05-01T10:00:00"})"));
        AgendaEventSheet sheet(nullptr, QDateTime(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC));
        sheet.setEvent(QVariant::fromValue(event));
        // For an existing event, the earliest start day is its own day, 1 May, even though that is
        // long before yesterday. The picker opens on that day too.
        QCOMPARE(sheet.firstDay(AgendaEventSheet::Start), QDate(2026, 5, 1));
        QCOMPARE(sheet.presetDay(AgendaEventSheet::Start), QDate(2026, 5, 1));
        sheet.chooseDay(AgendaEventSheet::Start, QDate(2026, 5, 1));
        sheet.chooseTime(AgendaEventSheet::Start, 15, 30);
        QCOMPARE(sheet.body().value("startsAt").toString(), QStringLiteral("2026-05-01T15:30:00"));
        sheet.chooseDay(AgendaEventSheet::End, QDate(2026, 5, 1));
        sheet.chooseTime(AgendaEventSheet::End, 17, 0);
        QCOMPARE(sheet.body().value("endsAt").toString(), QStringLiteral("2026-05-01T17:00:00"));
        // A day before the event's own and before yesterday: not taken.
        sheet.chooseDay(AgendaEventSheet::Start, QDate(2026, 4, 30));
        // The refused day left no day pending, so this time is not applied either and the start
        // still reads 15:30.
        sheet.chooseTime(AgendaEventSheet::Start, 7, 0);
        QCOMPARE(sheet.startText(), QStringLiteral("01/05/2026 15:30"));
        // A new event's pickers open on yesterday.
        AgendaEventSheet fresh(nullptr, QDateTime(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC));
        // Without an event, the earliest day is yesterday, 14 June.
        QCOMPARE(fresh.firstDay(AgendaEventSheet::End), QDate(2026, 6, 14));
    }

    void eventSheet_pickers()
    {
        // now is 15 June 10:00. The defaults below derive from it: the earliest pick is yesterday,
        // pickers open on today, and the preset hour is 9.
        AgendaEventSheet sheet(nullptr, QDateTime(QDate(2026, 6, 15), QTime(10, 0), Qt::UTC));
        QCOMPARE(sheet.startText(), QStringLiteral("Seleccionar"));
        QCOMPARE(sheet.untilText(), QStringLiteral("Sin fin"));
        QCOMPARE(sheet.pickerFirstDay(), QDate(2026, 6, 14));
        QCOMPARE(sheet.presetDay(AgendaEventSheet::Start), QDate(2026, 6, 15));
        QCOMPARE(sheet.presetHour(AgendaEventSheet::Start), 9);
        QCOMPARE(sheet.untilPreset(), QDate(2026, 6, 15));
        // Cancelling the time picker keeps the value unset.
        sheet.chooseDay(AgendaEventSheet::Start, QDate(2026, 6, 20));
        // For a timed event the chosen day alone sets nothing; the start text stays "Seleccionar"
        // until a time is chosen.
        QCOMPARE(sheet.startText(), QStringLiteral("Seleccionar"));
        // An all-day event takes the day at once.
        sheet.setAllDay(true);
        // All-day needs no time, so the chosen day is set at once.
        sheet.chooseDay(AgendaEventSheet::Start, QDate(2026, 6, 20));
        QCOMPARE(sheet.startText(), QStringLiteral("20/06/2026"));
        // Once a start is set, the repetition-end picker opens on the start day instead of today.
        QCOMPARE(sheet.untilPreset(), QDate(2026, 6, 20));
    }
};

KAVELO_TEST_MAIN(TestAssemblyRecords)
#include "tst_assembly_records.moc"
