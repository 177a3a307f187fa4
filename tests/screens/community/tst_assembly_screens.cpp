// Assemblies and the agenda, driven through their screen classes against
// kavelo-server with the demo data: voting (and the refused second vote),
// status changes, the sheets' validation and bodies, per-unit and weighted
// assemblies (the unit's vote, the backend's shares, the quorum, the
// coefficient check, the minutes shared and printed), and one row per
// failure message, each produced by the server's test controls.
#include "AppFixture.h"
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/community/AdminAssembly.h"
#include "models/community/AgendaDay.h"
#include "models/community/AssemblyMinutes.h"
#include "models/community/ResidentAssembly.h"
#include "models/community/VoteOption.h"
#include "models/finance/ServiceReading.h"
#include "platform/MemoryPrinter.h"
#include "platform/MemoryShareSheet.h"
#include "services/MinutesPdf.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/community/AdminAgendaScreen.h"
#include "screens/community/AdminAsambleasScreen.h"
#include "screens/community/AgendaEventSheet.h"
#include "screens/community/CreateAssemblySheet.h"
#include "screens/community/ResidentAgendaScreen.h"
#include "screens/community/ResidentAsambleasScreen.h"

#include <QJsonArray>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // Luis, bld-tds-1
const QString Maria = QStringLiteral("maria.quispe@correo.pe");         // bld-tds-1
const QString Elena = QStringLiteral("elena.rios@correo.pe");           // bld-tds-1, unit A-202
const QString SanIsidro = QStringLiteral("bld-tds-1");

// Returns at once if loading() is already false, so it only waits for work that load() or submit()
// has already flagged as loading; it gives up after 10 s and returns false, so the QVERIFY around
// it fails instead of hanging.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Returns the first match, or null when the id is absent; the pointer points into the given list
// and is valid only while that list lives.
const Assembly *assemblyWithId(const QList<Assembly> &list, const QString &id)
{
    for (const Assembly &a : list)
        if (a.id == id)
            return &a;
    return nullptr;
}

// cards() holds each card as a QVariant wrapping a ResidentAssembly; when no card has the id, a
// default card with an empty id comes back, which resident_demoCards uses to check that a draft is
// hidden.
ResidentAssembly cardOf(const ResidentAsambleasScreen &screen, const QString &id)
{
    for (const QVariant &v : screen.cards())
        if (v.value<ResidentAssembly>().id == id)
            return v.value<ResidentAssembly>();
    return {};
}

// Options are stored as QVariants in the card; the index must exist, as QList::at does no bounds
// check in release builds.
VoteOption optionAt(const ResidentAssembly &card, int index)
{
    return card.options.at(index).value<VoteOption>();
}

// A creation sheet filled with a valid form (start tomorrow 10:00, close the
// day after at 18:30), as the pickers would fill it.
void fill(CreateAssemblySheet &sheet, const QString &title)
{
    sheet.setProperty("title", title);
    // The start is the day after firstDay() and the close two days after, so the close falls after
    // the start whatever times are chosen; admin_statusChanges expects this same close day in the
    // card summary.
    sheet.chooseDay(CreateAssemblySheet::Start, sheet.firstDay().addDays(1));
    sheet.chooseTime(CreateAssemblySheet::Start, 10, 0);
    sheet.chooseDay(CreateAssemblySheet::End, sheet.firstDay().addDays(2));
    sheet.chooseTime(CreateAssemblySheet::End, 18, 30);
    // The sheet opens with two option fields (see createSheet_optionsAndPickers), so filling
    // indexes 0 and 1 needs no addOption().
    sheet.setOption(0, QStringLiteral("Sí"));
    sheet.setOption(1, QStringLiteral("No"));
}

} // namespace

// One server process serves the whole test case, so data written by one test (votes, new
// assemblies, events) is still there for the tests after it; each test function gets a fresh
// AppFixture.
class TestAssemblyScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Replaced by every signInAs() and dropped in cleanup(), so anything taken from it (navigator,
    // platform, session) belongs to the current sign-in only.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }

    // Builds a new fixture, which destroys the previous one with its session and navigator; a
    // QSignalSpy on navigator() taken before this call watches the old navigator, which is why
    // failures() makes a second spy after signing in again.
    bool signInAs(const QString &email)
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        return fx().signIn(email);
    }

private slots:
    // Starts the server once for all tests; errorString() is printed when it did not come up, and
    // every later test would fail without it.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Runs before every test function and before every data row, so each test starts signed in as
    // the admin unless it signs in again.
    void init() { QVERIFY(signInAs(Admin)); }

    // The fixture goes first, then clearFaults() removes any fault a test queued but did not use
    // up, so it cannot answer a request in the next test.
    void cleanup()
    {
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- assemblies ----

    void resident_votesThenSecondVoteIsRefused()
    {
        // Demo data has asm-tds-1 open and not yet voted by this resident; the vote below is kept
        // by the server for the rest of the run.
        QVERIFY(signInAs(Resident));
        ResidentAsambleasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        ResidentAssembly card = cardOf(screen, QStringLiteral("asm-tds-1"));
        QVERIFY(!card.voted && !card.showResults && card.canVote);
        QVERIFY(optionAt(card, 0).canVote);
        // Kept to show that the vote adds exactly one to the total.
        const int totalBefore = assemblyWithId(screen.assemblies(), "asm-tds-1")->totalVotes;

        // Counts loadingChanged emissions; zero after the vote proves the card was updated from
        // the vote answer and not by reloading the list.
        QSignalSpy reloads(&screen, &ScreenBase::loadingChanged);
        screen.vote(QStringLiteral("asm-tds-1"), QStringLiteral("asm-tds-1-op2"));
        // isSending() turns true as soon as vote() returns, before the server answers, and the
        // chosen option (index 1, op2) carries the sending flag meanwhile.
        QVERIFY(screen.isSending(QStringLiteral("asm-tds-1")));
        QVERIFY(optionAt(cardOf(screen, "asm-tds-1"), 1).sending);
        QTRY_VERIFY(!screen.isSending(QStringLiteral("asm-tds-1")));
        // The card shows the new counts at once, without a reload.
        QCOMPARE(reloads.count(), 0);
        card = cardOf(screen, QStringLiteral("asm-tds-1"));
        QVERIFY(card.voted && card.showResults && !card.canVote && !card.hasError());
        const Assembly *voted = assemblyWithId(screen.assemblies(), "asm-tds-1");
        QCOMPARE(voted->totalVotes, totalBefore + 1);
        QCOMPARE(*voted->userVotedOptionId, QStringLiteral("asm-tds-1-op2"));
        QVERIFY(optionAt(card, 1).chosen);
        // One vote of two in total after this vote gives 1 of 2, shown as "1 (50%)".
        QCOMPARE(optionAt(card, 1).shareText, QStringLiteral("1 (50%)"));

        // A screen loaded before the vote still offers it; the backend refuses.
        ResidentAsambleasScreen stale;
        // The next GET of the list answers 200 with this canned body, in which the assembly has no
        // user vote, so this screen offers the vote while the server already holds the real one.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/me/assemblies"), 200,
                                    R"([{"id":"asm-tds-1","title":"Presupuesto","status":"ACTIVE",)"
                                    R"("startsAt":"2020-01-01T00:00:00Z","endsAt":"2099-01-01T00:00:00Z",)"
                                    R"("options":[{"id":"asm-tds-1-op1","label":"A favor"}]}])"));
        stale.load();
        QVERIFY(loaded(stale));
        QVERIFY(cardOf(stale, "asm-tds-1").canVote);
        // op1 is the only option in the canned list; the server still counts the resident's
        // earlier vote and refuses this one.
        stale.vote(QStringLiteral("asm-tds-1"), QStringLiteral("asm-tds-1-op1"));
        QTRY_VERIFY(!stale.isSending(QStringLiteral("asm-tds-1")));
        // The refusal is mapped to AlreadyVoted, a case of its own, with its own card text instead
        // of the generic vote error.
        QCOMPARE(stale.voteError(QStringLiteral("asm-tds-1")), ResidentAsambleasScreen::AlreadyVoted);
        QCOMPARE(cardOf(stale, "asm-tds-1").error, QStringLiteral("Ya votaste en esta asamblea"));
        QVERIFY(!assemblyWithId(stale.assemblies(), "asm-tds-1")->userVotedOptionId); // list unchanged
    }

    void resident_demoCards()
    {
        QVERIFY(signInAs(Resident));
        ResidentAsambleasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const ResidentAssembly voted = cardOf(screen, QStringLiteral("asm-tds-2"));
        // asm-tds-2 is active and already voted by this resident, so the results show while the
        // chip still reads active.
        QVERIFY(voted.voted && voted.showResults && !voted.finished);
        QCOMPARE(voted.chipLabel, QStringLiteral("Activa"));
        const ResidentAssembly closed = cardOf(screen, QStringLiteral("asm-tds-3"));
        QVERIFY(closed.finished && closed.showResults);
        QCOMPARE(closed.chipLabel, QStringLiteral("Cerrada"));
        // Closed card: total of 4 votes, and option index 1 holds 3 of them, hence "3 (75%)".
        QCOMPARE(closed.finishedText, QStringLiteral("Asamblea finalizada · 4 votos totales"));
        QCOMPARE(optionAt(closed, 1).shareText, QStringLiteral("3 (75%)"));
        QVERIFY(cardOf(screen, QStringLiteral("asm-tds-4")).id.isEmpty()); // the draft is not shown
    }

    void admin_statusChanges()
    {
        // Signed in as the admin by init(); the sheet posts to the building given in buildingId.
        CreateAssemblySheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        fill(sheet, QStringLiteral("Uso de la terraza"));
        // finished carries a bool as its first argument, true when the assembly was created.
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // The sheet is a ScreenBase too: submit() flags loading while the request runs, so
        // loaded() waits for the answer.
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);
        QVERIFY(finished.at(0).at(0).toBool());

        AdminAsambleasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        const Assembly *created = nullptr;
        // The id is given by the server, so the new assembly is found by its title; if the title
        // occurred more than once the last match would be kept.
        for (const Assembly &a : screen.assemblies())
            if (a.title == u"Uso de la terraza")
                created = &a;
        QVERIFY(created);
        const QString id = created->id;
        AdminAssembly card;
        card.assembly = *created;
        // A new assembly is a draft: its chip reads draft and its one action activates it.
        QCOMPARE(card.chipLabel(), QStringLiteral("Borrador"));
        QCOMPARE(card.actionLabel(), QStringLiteral("Activar"));
        // The summary joins the vote count with the close day as dd/MM/yyyy, which is the day
        // fill() chose for the close.
        QCOMPARE(card.summary(), QStringLiteral("0 votos · Cierra: ")
                                     + sheet.firstDay().addDays(2).toString(QStringLiteral("dd/MM/yyyy")));

        // advance() moves the status one step per call, DRAFT to ACTIVE to CLOSED, and marks the
        // id busy until the answer comes.
        screen.advance(id);
        QVERIFY(screen.isBusy(id));
        // While the id is busy, a further advance() is dropped, so only one step is sent.
        screen.advance(id); // ignored while it runs
        QTRY_COMPARE(assemblyWithId(screen.assemblies(), id)->status, QStringLiteral("ACTIVE"));
        // After the status change the screen reloads the list; waiting here keeps the next
        // advance() from landing during that reload.
        QVERIFY(loaded(screen));
        QVERIFY(!screen.isBusy(id));
        screen.advance(id);
        QTRY_COMPARE(assemblyWithId(screen.assemblies(), id)->status, QStringLiteral("CLOSED"));
        QVERIFY(loaded(screen));
        card.assembly = *assemblyWithId(screen.assemblies(), id);
        // A closed assembly has no further step, so no action button.
        QVERIFY(!card.hasAction());
        QCOMPARE(card.chipLabel(), QStringLiteral("Cerrada"));
    }

    void admin_statusChangeFailureShowsTheErrorText()
    {
        // The spy is made on the current fixture's navigator, which carries the message bar text.
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        AdminAsambleasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        // The pattern's * parts match any building and assembly id; status 500 with an empty body.
        QVERIFY(server().queueFault(QStringLiteral("PATCH"), QStringLiteral("/buildings/*/assemblies/*/status"), 500));
        screen.advance(QStringLiteral("asm-tds-4"));
        QTRY_COMPARE(bar.count(), 1);
        // The bar shows the request failure text, prefixed as the screen formats it.
        QCOMPARE(bar.at(0).at(0).toString(), QStringLiteral("Error: Exception: Request failed with status code 500"));
        QVERIFY(!screen.isBusy(QStringLiteral("asm-tds-4")));
        // asm-tds-4 is the demo draft; after the failure the screen keeps its list, so the status
        // is still DRAFT and the id is no longer busy.
        QCOMPARE(assemblyWithId(screen.assemblies(), "asm-tds-4")->status, QStringLiteral("DRAFT"));
    }

    void createSheet_validation_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("end");
        QTest::addColumn<int>("endHour");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("error");
        // Each row breaks one rule only: the title is spaces alone, a date is missing, the close
        // equals or precedes the 10:00 start, or the second option is spaces alone; 12 is a valid
        // close hour.
        QTest::newRow("blank title") << "  " << true << true << 12 << "Sí" << CreateAssemblySheet::TitleRequired;
        QTest::newRow("no start") << "T" << false << true << 12 << "Sí" << CreateAssemblySheet::DatesRequired;
        QTest::newRow("no close") << "T" << true << false << 12 << "Sí" << CreateAssemblySheet::DatesRequired;
        QTest::newRow("close equal to start") << "T" << true << true << 10 << "Sí" << CreateAssemblySheet::CloseAfterStart;
        QTest::newRow("close before start") << "T" << true << true << 9 << "Sí" << CreateAssemblySheet::CloseAfterStart;
        QTest::newRow("option of spaces") << "T" << true << true << 12 << "   " << CreateAssemblySheet::OptionsNamed;
    }

    void createSheet_validation()
    {
        QFETCH(QString, title);
        QFETCH(bool, start);
        QFETCH(bool, end);
        QFETCH(int, endHour);
        QFETCH(QString, option);
        QFETCH(QString, error);
        CreateAssemblySheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("title", title);
        // Start and close fall on the same day, so endHour alone sets the close against the 10:00
        // start: 10 equal, 9 before, 12 after.
        const QDate day = sheet.firstDay().addDays(1);
        if (start) {
            sheet.chooseDay(CreateAssemblySheet::Start, day);
            sheet.chooseTime(CreateAssemblySheet::Start, 10, 0);
        }
        if (end) {
            sheet.chooseDay(CreateAssemblySheet::End, day);
            sheet.chooseTime(CreateAssemblySheet::End, endHour, 0);
        }
        // The first option is always filled, so only the row's second option can fail
        // OptionsNamed.
        sheet.setOption(0, QStringLiteral("A"));
        sheet.setOption(1, option);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        QSignalSpy loadingSpy(&sheet, &ScreenBase::loadingChanged);
        sheet.submit();
        QCOMPARE(sheet.error(), error);
        // No loadingChanged means the sheet refused before sending anything.
        QCOMPARE(loadingSpy.count(), 0); // nothing sent
        QCOMPARE(finished.count(), 0);
        // The title is kept as typed, spaces included, so the user can correct it.
        QCOMPARE(sheet.property("title").toString(), title);
    }

    void createSheet_optionsAndPickers()
    {
        // Opened on 31 December at 15:20.
        CreateAssemblySheet sheet(nullptr, QDateTime(QDate(2026, 12, 31), QTime(15, 20), Qt::UTC));
        // The sheet opens with two fields, and while there are only two none can be removed, so
        // removeOption(0) does nothing.
        QCOMPARE(sheet.optionCount(), 2);
        QVERIFY(!sheet.canRemoveOptions());
        sheet.removeOption(0);
        QCOMPARE(sheet.optionCount(), 2);
        sheet.addOption();
        QVERIFY(sheet.canRemoveOptions()); // three fields: every one has its delete icon
        // Hints number the fields from 1, so index 2 reads "Opción 3".
        QCOMPARE(sheet.optionHint(2), QStringLiteral("Opción 3"));
        sheet.setOption(0, QStringLiteral("A"));
        sheet.setOption(2, QStringLiteral("C"));
        // Removing the middle field moves "C" up: the list becomes A, C, and with two fields left
        // removal is off again.
        sheet.removeOption(1);
        QCOMPARE(sheet.options(), (QStringList{"A", "C"}));
        QVERIFY(!sheet.canRemoveOptions());

        // Presets: tomorrow and 18:00; a chosen value is kept.
        QCOMPARE(sheet.startText(), QStringLiteral("Seleccionar"));
        // With nothing chosen the day picker opens on the day after "now", here across the year
        // end, and the hour picker on 18.
        QCOMPARE(sheet.presetDay(CreateAssemblySheet::Start), QDate(2027, 1, 1));
        QCOMPARE(sheet.presetHour(CreateAssemblySheet::Start), 18);
        sheet.chooseDay(CreateAssemblySheet::Start, QDate(2027, 1, 5));
        sheet.chooseTime(CreateAssemblySheet::Start, 9, 5);
        QCOMPARE(sheet.startText(), QStringLiteral("05/01/2027 09:05"));
        // Once a time is chosen, the hour picker opens on that hour instead of the preset.
        QCOMPARE(sheet.presetHour(CreateAssemblySheet::Start), 9);
        // A day chosen, then the time picker cancelled: the value stays.
        sheet.chooseDay(CreateAssemblySheet::Start, QDate(2027, 2, 1));
        sheet.chooseDay(CreateAssemblySheet::End, QDate(2027, 1, 6));
        sheet.chooseTime(CreateAssemblySheet::End, 18, 0);
        QCOMPARE(sheet.startText(), QStringLiteral("05/01/2027 09:05"));
        // A day before today is not taken.
        sheet.chooseDay(CreateAssemblySheet::End, QDate(2026, 12, 30));
        // The end day is before "now" and is not taken, so this time has no day to join and the
        // end keeps its earlier value.
        sheet.chooseTime(CreateAssemblySheet::End, 20, 0);
        QCOMPARE(sheet.endText(), QStringLiteral("06/01/2027 18:00"));

        // body() is static: it trims the title and the option labels, the blank second argument
        // adds no key, options are numbered from 0 in order, and times are written as ISO
        // date-time without a zone suffix.
        const QJsonObject body = CreateAssemblySheet::body(QStringLiteral(" Presupuesto "), QStringLiteral("  "),
                                                           sheet.start(), sheet.end(), {" A ", "C"});
        QCOMPARE(body, QJsonObject({{"title", "Presupuesto"},
                                    {"startsAt", "2027-01-05T09:05:00"},
                                    {"endsAt", "2027-01-06T18:00:00"},
                                    {"options", QJsonArray{QJsonObject{{"label", "A"}, {"order", 0}},
                                                           QJsonObject{{"label", "C"}, {"order", 1}}}}}));
    }

    // ---- per-unit and weighted assemblies ----

    void weighted_residentCards()
    {
        QVERIFY(signInAs(Resident));
        ResidentAsambleasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        // Lucía cast the vote of the unit Luis shares with her: 6 + 6 of 17
        // points for the first option, 5 for the second.
        const ResidentAssembly open = cardOf(screen, QStringLiteral("asm-tds-7"));
        // The unit's vote was cast by the other resident who shares unit A-301, so this resident
        // has not voted and cannot vote, yet sees the results with the unit's option marked.
        QCOMPARE(open.unitVoteText, QStringLiteral("Voto de la unidad A-301 emitido por Lucía García Rojas"));
        QVERIFY(!open.voted);
        QVERIFY(!open.canVote);
        QVERIFY(open.showResults);
        QVERIFY(optionAt(open, 0).chosen);
        QCOMPARE(open.formText, QStringLiteral("Ponderado por coeficiente de participación"));
        // The voting units weigh 6 + 6 + 5 = 17 points of the building's 100, against a quorum of
        // 50.
        QCOMPARE(open.participationText, QStringLiteral("Participación: 17 % de 50 % requerido"));
        QVERIFY(open.verdictText.isEmpty()); // still open
        // 12 of 17 points is 70.6% over two units, and 5 of 17 is 29.4% over one unit.
        QCOMPARE(optionAt(open, 0).shareText, QStringLiteral("70.6% · 2 unidades"));
        QCOMPARE(optionAt(open, 1).shareText, QStringLiteral("29.4% · 1 unidad"));
        // share holds the fraction rounded to three decimals, 5/17 ≈ 0.2941 giving 0.294;
        // QCOMPARE's fuzzy compare of doubles would not accept the unrounded value.
        QCOMPARE(optionAt(open, 1).share, 0.294);

        // asm-tds-5 was voted by this resident directly, so no unit line appears, and its
        // participation met the quorum.
        const ResidentAssembly reached = cardOf(screen, QStringLiteral("asm-tds-5"));
        QVERIFY(reached.voted); // Luis cast it himself
        QVERIFY(reached.unitVoteText.isEmpty());
        QCOMPARE(reached.verdictText, QStringLiteral("Quórum alcanzado"));
        QVERIFY(!reached.quorumMissed);
        const ResidentAssembly missed = cardOf(screen, QStringLiteral("asm-tds-6"));
        // 11 % of the 50 % required, so the card reports no quorum and sets quorumMissed.
        QCOMPARE(missed.participationText, QStringLiteral("Participación: 11 % de 50 % requerido"));
        QCOMPARE(missed.verdictText, QStringLiteral("Sin quórum"));
        QVERIFY(missed.quorumMissed);

        // A plain assembly shows none of it, and its counts as before.
        const ResidentAssembly plain = cardOf(screen, QStringLiteral("asm-tds-3"));
        // A per-resident assembly has no form, participation or verdict text, and its shares use
        // the count format.
        QVERIFY(plain.formText.isEmpty() && plain.participationText.isEmpty() && plain.verdictText.isEmpty());
        QVERIFY(plain.unitVoteText.isEmpty());
        QCOMPARE(optionAt(plain, 1).shareText, QStringLiteral("3 (75%)"));

        // Voting anyway (a card drawn before Lucía voted): the backend refuses
        // for the unit and the list is loaded again.
        screen.vote(QStringLiteral("asm-tds-7"), QStringLiteral("asm-tds-7-op2"));
        QTRY_VERIFY(!screen.isSending(QStringLiteral("asm-tds-7")));
        // A refusal for the unit is its own case, UnitAlreadyVoted, apart from the resident's own
        // second vote.
        QCOMPARE(screen.voteError(QStringLiteral("asm-tds-7")), ResidentAsambleasScreen::UnitAlreadyVoted);
        // After this refusal the screen reloads the list, unlike the AlreadyVoted case, where the
        // list is left as it was.
        QVERIFY(loaded(screen));
        // The reloaded card still marks the unit's first option.
        QVERIFY(optionAt(cardOf(screen, QStringLiteral("asm-tds-7")), 0).chosen);
    }

    // Elena's unit (6 points) votes for the second option: the card takes the
    // backend's shares at once, 12 against 11 of 23 points.
    void weighted_voteShowsTheBackendsShares()
    {
        QVERIFY(signInAs(Elena));
        ResidentAsambleasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(cardOf(screen, QStringLiteral("asm-tds-7")).canVote);
        screen.vote(QStringLiteral("asm-tds-7"), QStringLiteral("asm-tds-7-op2"));
        QTRY_VERIFY(!screen.isSending(QStringLiteral("asm-tds-7")));
        const ResidentAssembly card = cardOf(screen, QStringLiteral("asm-tds-7"));
        QVERIFY(!card.hasError());
        QVERIFY(card.voted);
        QVERIFY(optionAt(card, 1).chosen);
        // The 6 points of this unit raise participation from 17 to 23.
        QCOMPARE(card.participationText, QStringLiteral("Participación: 23 % de 50 % requerido"));
        // 12 of 23 is 52.2% and 11 of 23 (5 + 6) is 47.8%, two units each.
        QCOMPARE(optionAt(card, 0).shareText, QStringLiteral("52.2% · 2 unidades"));
        QCOMPARE(optionAt(card, 1).shareText, QStringLiteral("47.8% · 2 unidades"));
        // The three unit votes before plus this one make 4.
        QCOMPARE(card.votesText, QStringLiteral("4 votos"));
    }

    void createSheet_votingRules_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("quorum");
        QTest::addColumn<bool>("coefficientsLoading");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("error");
        // The text a coefficient check would give for a building whose unit A-101 has no
        // coefficient, passed in as the problem.
        const QString missing = QStringLiteral("Faltan coeficientes de participación en: A-101. Configúralos en Servicios.");
        // An empty error means the rules are accepted; a blank quorum is allowed.
        QTest::newRow("plain, no quorum") << "PER_RESIDENT" << "" << false << "" << "";
        // The quorum is trimmed before it is read, so " 1 " counts as 1.
        QTest::newRow("quorum 1") << "PER_UNIT" << " 1 " << false << "" << "";
        QTest::newRow("quorum 100") << "PER_RESIDENT" << "100" << false << "" << "";
        // Only whole numbers from 1 to 100 pass: 0, 101 and 50.5 all give QuorumRange.
        QTest::newRow("quorum 0") << "PER_RESIDENT" << "0" << false << "" << CreateAssemblySheet::QuorumRange;
        QTest::newRow("quorum 101") << "PER_UNIT" << "101" << false << "" << CreateAssemblySheet::QuorumRange;
        QTest::newRow("quorum 50.5") << "WEIGHTED" << "50.5" << false << "" << CreateAssemblySheet::QuorumRange;
        // For the weighted form a coefficient problem is returned as the error itself.
        QTest::newRow("weighted, coefficients missing") << "WEIGHTED" << "" << false << missing << missing;
        // While the coefficients are still being fetched, the weighted form cannot be checked and
        // gives CoefficientsLoading.
        QTest::newRow("weighted, still loading") << "WEIGHTED" << "" << true << "" << CreateAssemblySheet::CoefficientsLoading;
        // Only the weighted form weighs: the others ignore the coefficients.
        QTest::newRow("per unit, coefficients missing") << "PER_UNIT" << "" << false << missing << "";
    }

    void createSheet_votingRules()
    {
        QFETCH(QString, form);
        QFETCH(QString, quorum);
        QFETCH(bool, coefficientsLoading);
        QFETCH(QString, problem);
        QFETCH(QString, error);
        // validateVoting() is static, so the rules are checked without a sheet or the server.
        QCOMPARE(CreateAssemblySheet::validateVoting(form, quorum, coefficientsLoading, problem), error);
    }

    void createSheet_coefficientProblems_data()
    {
        QTest::addColumn<QList<double>>("coefficients"); // -1: none
        QTest::addColumn<QString>("problem");
        using C = QList<double>;
        // Sums within half a point of 100 pass: 100.4 and 99.5 pass, 100.6 does not, and its
        // message shows the sum with two decimals.
        QTest::newRow("100") << C{60.0, 40.0} << "";
        QTest::newRow("100.4") << C{60.0, 40.4} << "";
        QTest::newRow("99.5, exactly half a point off") << C{60.0, 39.5} << "";
        QTest::newRow("100.6") << C{60.0, 40.6}
                               << "Los coeficientes de participación suman 100.60% (deberían sumar 100%). "
                                  "Corrígelos en Servicios.";
        // Hundredths that do not add up exactly in binary floating point:
        // counted in millionths they are exactly half a point off.
        QTest::newRow("ten units of 10.05") << C(10, 10.05) << "";
        // Units without a coefficient are named by their label, in list order, separated by
        // commas.
        QTest::newRow("two without") << C{60.0, -1, 40.0, -1}
                                     << "Faltan coeficientes de participación en: U2, U4. Configúralos en Servicios.";
        // A building with no units at all gives NoUnits instead of a sum message.
        QTest::newRow("no units") << C{} << CreateAssemblySheet::NoUnits;
    }

    void createSheet_coefficientProblems()
    {
        QFETCH(QList<double>, coefficients);
        QFETCH(QString, problem);
        QList<ServiceUnit> units;
        // Each value becomes a unit with id u<n> and label U<n>, counted from 1; a negative value
        // stands for a unit with no coefficient.
        for (qsizetype i = 0; i < coefficients.size(); ++i) {
            const double c = coefficients.at(i);
            units << ServiceUnit{QStringLiteral("u%1").arg(i + 1), QStringLiteral("U%1").arg(i + 1),
                                 c < 0 ? std::nullopt : std::optional<double>(c)};
        }
        QCOMPARE(CreateAssemblySheet::coefficientProblemOf(units), problem);
    }

    void createSheet_weightedAgainstTheServer()
    {
        // Miraflores' units have no coefficients: the sheet names them and
        // sends nothing.
        CreateAssemblySheet miraflores;
        // The second building of the demo data, whose units have no coefficients.
        miraflores.setProperty("buildingId", QStringLiteral("bld-tds-2"));
        fill(miraflores, QStringLiteral("Ponderada"));
        // Index 2 is the weighted form, as votingMode shows below; choosing it makes the sheet
        // fetch the building's coefficients, so the test waits for coefficientsLoading() to end.
        miraflores.setVotingFormIndex(2);
        QTRY_VERIFY(!miraflores.coefficientsLoading());
        // Only the start is checked, as the list goes on with more units; the full text is printed
        // if it fails.
        QVERIFY2(miraflores.coefficientProblem().startsWith(
                     QStringLiteral("Faltan coeficientes de participación en: 101, 102, 103,")),
                 qPrintable(miraflores.coefficientProblem()));
        QSignalSpy refused(&miraflores, &ScreenBase::loadingChanged);
        miraflores.submit();
        // submit() reports the coefficient problem as its error, and no loadingChanged shows that
        // nothing was sent.
        QCOMPARE(miraflores.error(), miraflores.coefficientProblem());
        QCOMPARE(refused.count(), 0);

        // San Isidro's add up to 100: created weighted, with its quorum.
        CreateAssemblySheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        fill(sheet, QStringLiteral("Ponderada con quórum"));
        sheet.setVotingFormIndex(2);
        // The quorum is typed as text and arrives as quorumPercent 60.
        sheet.setProperty("quorumText", QStringLiteral("60"));
        QTRY_VERIFY(!sheet.coefficientsLoading());
        QCOMPARE(sheet.coefficientProblem(), QString());
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QTRY_COMPARE(finished.count(), 1);
        AdminAsambleasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        // Relies on the admin list putting the newest assembly first.
        const Assembly &created = screen.assemblies().first();
        QCOMPARE(created.title, QStringLiteral("Ponderada con quórum"));
        QCOMPARE(created.votingMode, QStringLiteral("WEIGHTED"));
        QCOMPARE(created.quorumPercent, std::optional<int>(60));

        // A plain form adds no key to the body.
        QJsonObject plain{{"title", "T"}};
        // addVoting() is static; the per-resident form with a blank quorum leaves the body
        // untouched.
        CreateAssemblySheet::addVoting(plain, QStringLiteral("PER_RESIDENT"), QStringLiteral(" "));
        QCOMPARE(plain, QJsonObject({{"title", "T"}}));
    }

    void minutes_sharedAndPrinted()
    {
        AdminAsambleasScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // The casts assume the fixture's platform uses the in-memory printer and share sheet,
        // which record each job instead of printing or sharing.
        auto &printer = static_cast<MemoryPrinter &>(*fx().context->platform().printer);
        auto &sheet = static_cast<MemoryShareSheet &>(*fx().context->platform().shareSheet);
        screen.printMinutes(QStringLiteral("asm-tds-5"));
        QTRY_COMPARE(printer.jobs.size(), 1);
        // The print job is named after the assembly's title.
        QCOMPARE(printer.jobs.first().name, QStringLiteral("Acta de votación — Renovación de ascensores"));
        // The job holds a PDF, checked by its "%PDF" header.
        QVERIFY(printer.jobs.first().pdf.startsWith("%PDF"));
        screen.shareMinutes(QStringLiteral("asm-tds-5"));
        QTRY_COMPARE(sheet.shares.size(), 1);
        QCOMPARE(sheet.shares.first().file.mimeType, QStringLiteral("application/pdf"));
        QCOMPARE(sheet.shares.first().file.fileName, QStringLiteral("acta-votacion.pdf"));
        QVERIFY(sheet.shares.first().file.data.startsWith("%PDF"));
        // Neither printing nor sharing put a message on the bar.
        QCOMPARE(bar.count(), 0);

        // An open assembly has no minutes: the backend refuses, the bar says so.
        screen.printMinutes(QStringLiteral("asm-tds-7"));
        // asm-tds-7 is still open, so the backend refuses its minutes; the bar shows the print
        // error and no second job is recorded.
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.first().first().toString(), AdminAsambleasScreen::MinutesPrintError);
        QCOMPARE(printer.jobs.size(), 1);
    }

    void minutes_summary()
    {
        // Fetched straight through the session's API client, without a screen; await() runs the
        // request until it answers.
        const auto answer =
            await(fx().context->session().apiClient().get(QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds-5/minutes")));
        QVERIFY2(answer.ok(), qPrintable(answer.errorText));
        const AssemblyMinutes minutes = AssemblyMinutes::fromJson(answer.value->toObject());
        QCOMPARE(minutes.buildingName, QStringLiteral("Torres del Sol - San Isidro"));
        QCOMPARE(minutes.votes.size(), 4);
        // The first vote carries its unit number.
        QCOMPARE(minutes.votes.first().unitNumber, std::optional<QString>(QStringLiteral("A-301")));
        const QStringList lines = minutespdf::summaryLines(minutes);
        QCOMPARE(lines.at(1), QStringLiteral("Forma de votación: Ponderado por coeficiente de participación"));
        QCOMPARE(lines.at(2), QStringLiteral("Quórum mínimo: 20 %"));
        // The participation line gives the percentage and the count of voting units out of all
        // units.
        QCOMPARE(lines.at(3), QStringLiteral("Participación: 23 % (4 de 18 unidades)"));
        QCOMPARE(lines.at(4), QStringLiteral("Resultado: Quórum alcanzado"));
        // The page is drawn: dark ink on white paper.
        const QImage page = minutespdf::firstPage(minutes, QDateTime::currentDateTimeUtc(), 1);
        QCOMPARE(page.size(), QSize(595, 842));
        int dark = 0;
        // Every second pixel in both directions is sampled and those with gray below 128 are
        // counted; more than 500 shows text was drawn.
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                dark += qGray(page.pixel(x, y)) < 128;
        QVERIFY(dark > 500);
        QCOMPARE(page.pixel(5, 5), qRgb(255, 255, 255)); // the margin
    }

    // ---- agenda ----

    void agenda_createEditAndDeleteThroughTheScreens()
    {
        AgendaEventSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        // Without an event the sheet is in create mode and titled for a new event.
        QCOMPARE(sheet.sheetTitle(), QStringLiteral("Nuevo evento"));
        sheet.setProperty("title", QStringLiteral("Revisión de extintores"));
        // The location is set with spaces around it.
        sheet.setProperty("location", QStringLiteral(" Sótano "));
        // Two days after the sheet's first day, so the start lies ahead.
        const QDate day = sheet.untilFirstDay().addDays(2);
        sheet.chooseDay(AgendaEventSheet::Start, day);
        sheet.chooseTime(AgendaEventSheet::Start, 16, 45);
        sheet.setFrequency(QStringLiteral("WEEKLY"));
        // QDate::dayOfWeek() runs 1 (Monday) to 7 (Sunday); % 7 turns Sunday into 0 and leaves the
        // rest, matching the sheet's Sunday-first day indexes, e.g. Wednesday 3 stays 3 and Sunday
        // 7 becomes 0.
        sheet.toggleDay(day.dayOfWeek() % 7);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);

        AdminAgendaScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QString id;
        // The id is given by the server, so the new event is found by its title.
        for (const AgendaEvent &e : screen.events())
            if (e.title == u"Revisión de extintores")
                id = e.id;
        QVERIFY(!id.isEmpty());
        QStringList times;
        for (const Occurrence &o : screen.occurrences())
            if (o.eventId == id)
                times << o.start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // A weekly event yields one occurrence per week of the loaded range; at least 12 are
        // expected.
        QVERIFY(times.size() >= 12);
        // The first occurrence lands on the chosen day at the chosen time.
        QCOMPARE(times.first(), day.toString(Qt::ISODate) + QStringLiteral(" 16:45"));

        // Editing opens the sheet with the event.
        QSignalSpy sheets(&navigator(), &Navigator::sheetRequested);
        // edit() does not open the sheet itself: it asks the navigator for it, with the event in
        // the request's "event" property.
        screen.edit(id);
        QCOMPARE(sheets.count(), 1);
        const AgendaEvent opened = sheets.at(0).at(0).value<SheetRequest *>()->properties().value("event").value<AgendaEvent>();
        QCOMPARE(opened.id, id);

        AgendaEventSheet edit;
        edit.setProperty("buildingId", SanIsidro);
        // setEvent() takes the event as a QVariant and switches the sheet into edit mode, which
        // changes its title and button.
        edit.setEvent(QVariant::fromValue(opened));
        QCOMPARE(edit.sheetTitle(), QStringLiteral("Editar evento"));
        QCOMPARE(edit.submitLabel(), QStringLiteral("Guardar cambios"));
        // NONE turns the weekly event into a single one.
        edit.setFrequency(QStringLiteral("NONE"));
        QSignalSpy saved(&edit, &ScreenBase::finished);
        edit.submit();
        QVERIFY(loaded(edit));
        QCOMPARE(saved.count(), 1);
        screen.load();
        QVERIFY(loaded(screen));
        times.clear();
        for (const Occurrence &o : screen.occurrences())
            if (o.eventId == id)
                times << o.start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // After the save and a reload only the first occurrence is left.
        QCOMPARE(times, QStringList{day.toString(Qt::ISODate) + QStringLiteral(" 16:45")});

        // The screen drops the event once the delete is answered, so QTRY waits for it.
        screen.remove(id);
        QTRY_VERIFY(std::none_of(screen.events().begin(), screen.events().end(),
                                 [&](const AgendaEvent &e) { return e.id == id; }));

        // The event of an occurrence that is no longer loaded: nothing opens,
        // the agenda reloads and says so.
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // Cleared so that only a sheet opened by the next edit() counts.
        sheets.clear();
        // The id was deleted, so edit() finds no event: nothing opens, the bar shows EventGone and
        // the screen reloads.
        screen.edit(id);
        QCOMPARE(sheets.count(), 0);
        QCOMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), AdminAgendaScreen::EventGone);
        QVERIFY(loaded(screen));
    }

    void agenda_residentSeesTheDemo()
    {
        QVERIFY(signInAs(Resident));
        ResidentAgendaScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QSet<QString> events;
        // Occurrences are reduced to their event ids, so repeated events count once.
        for (const Occurrence &o : screen.occurrences())
            events << o.eventId;
        // The resident's agenda holds exactly these five demo events.
        QCOMPARE(events, (QSet<QString>{"evt-tds-ascensores", "evt-tds-reciclaje", "evt-tds-fumigacion",
                                        "evt-tds-junta", "evt-tds-cisternas"}));
        QVERIFY(screen.days().size() > 10);
    }

    void agendaSheet_validation_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("start");
        QTest::addColumn<QString>("error");
        // Each row fails one check: a title of spaces alone, or no start.
        QTest::newRow("blank title") << "   " << true << AgendaEventSheet::TitleRequired;
        QTest::newRow("no start") << "Fumigación" << false << AgendaEventSheet::StartRequired;
    }

    void agendaSheet_validation()
    {
        QFETCH(QString, title);
        QFETCH(bool, start);
        QFETCH(QString, error);
        AgendaEventSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("title", title);
        sheet.setProperty("description", QStringLiteral("Todo el edificio"));
        if (start) {
            // The start day is the sheet's first day itself, at 9:00.
            sheet.chooseDay(AgendaEventSheet::Start, sheet.untilFirstDay());
            sheet.chooseTime(AgendaEventSheet::Start, 9, 0);
        }
        QSignalSpy loadingSpy(&sheet, &ScreenBase::loadingChanged);
        sheet.submit();
        QCOMPARE(sheet.error(), error);
        QCOMPARE(loadingSpy.count(), 0);
        // A refused submit keeps the other fields as entered.
        QCOMPARE(sheet.property("description").toString(), QStringLiteral("Todo el edificio"));
    }

    void agendaSheet_refusedEndKeepsTheEntries()
    {
        // The sheet sends an end before the start as chosen; the backend refuses.
        AgendaEventSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("title", QStringLiteral("Corte de luz"));
        const QDate day = sheet.untilFirstDay().addDays(1);
        sheet.chooseDay(AgendaEventSheet::Start, day);
        sheet.chooseTime(AgendaEventSheet::Start, 10, 0);
        sheet.chooseDay(AgendaEventSheet::End, day);
        // The close 08:00 is before the 10:00 start on the same day; the sheet does not check this
        // and sends it, and the backend refuses.
        sheet.chooseTime(AgendaEventSheet::End, 8, 0);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.error(), AgendaEventSheet::SaveError);
        QCOMPARE(sheet.property("title").toString(), QStringLiteral("Corte de luz"));
        // After the refusal the end text still shows the value chosen.
        QCOMPARE(sheet.endText(), day.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 08:00"));
    }

    // ---- failures: one row per message ----

    void failures_data()
    {
        // action picks the branch of failures() that triggers the request; method, pattern, status
        // and body describe the fault queued for it; message is the text expected.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("admin assemblies load") << "adminLoad" << "GET" << "/buildings/*/assemblies" << 500 << ""
                                               << AdminAsambleasScreen::LoadError;
        // A 200 answer with a date the client cannot read is reported as the same load error as a
        // 500.
        QTest::newRow("admin assemblies, bad date")
            << "adminLoad" << "GET" << "/buildings/*/assemblies" << 200
            << R"({"data":[{"id":"a","title":"T","status":"DRAFT","startsAt":"ayer","endsAt":"2026-01-01T00:00:00Z","options":[]}]})"
            << AdminAsambleasScreen::LoadError;
        QTest::newRow("resident assemblies load") << "residentLoad" << "GET" << "/me/assemblies" << 500 << ""
                                                  << ResidentAsambleasScreen::LoadError;
        QTest::newRow("vote fails") << "vote" << "POST" << "/me/assemblies/*/vote" << 500 << ""
                                    << ResidentAsambleasScreen::VoteError;
        // A 409 whose message is any other text falls back to the generic vote error.
        QTest::newRow("vote refused, other text") << "vote" << "POST" << "/me/assemblies/*/vote" << 409
                                                  << R"({"message":"La votación ya cerró"})"
                                                  << ResidentAsambleasScreen::VoteError;
        // Only this message of the 409 maps to AlreadyVoted.
        QTest::newRow("vote refused as a second vote") << "vote" << "POST" << "/me/assemblies/*/vote" << 409
                                                       << R"({"message":"Ya has votado en esta asamblea"})"
                                                       << ResidentAsambleasScreen::AlreadyVoted;
        QTest::newRow("creation fails") << "create" << "POST" << "/buildings/*/assemblies" << 500 << ""
                                        << CreateAssemblySheet::CreateError;
        // Either request of the agenda load failing gives the same LoadError, the events here and
        // the occurrences in the next rows.
        QTest::newRow("admin agenda, events") << "agendaLoad" << "GET" << "/buildings/*/agenda/events" << 500 << ""
                                              << AdminAgendaScreen::LoadError;
        QTest::newRow("admin agenda, occurrences")
            << "agendaLoad" << "GET" << "/buildings/*/agenda/occurrences" << 500 << "" << AdminAgendaScreen::LoadError;
        // An occurrence without a start makes the whole load fail.
        QTest::newRow("admin agenda, occurrence without start")
            << "agendaLoad" << "GET" << "/buildings/*/agenda/occurrences" << 200 << R"([{"eventId":"e","title":"T"}])"
            << AdminAgendaScreen::LoadError;
        QTest::newRow("delete fails") << "agendaDelete" << "DELETE" << "/buildings/*/agenda/events/*" << 500 << ""
                                      << AdminAgendaScreen::DeleteError;
        QTest::newRow("save fails") << "agendaSave" << "POST" << "/buildings/*/agenda/events" << 500 << ""
                                    << AgendaEventSheet::SaveError;
        QTest::newRow("resident agenda load") << "residentAgenda" << "GET" << "/me/agenda" << 500 << ""
                                              << ResidentAgendaScreen::LoadError;
    }

    void failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, message);
        // This spy watches the admin fixture's navigator; branches that sign in again need a spy
        // of their own.
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // Queues this row's fault on the server; each branch calls it just before the request that
        // must fail.
        auto fault = [&] { QVERIFY(server().queueFault(method, pattern, status, body.toUtf8())); };

        // The list is loaded once without a fault, then loaded again with it, to show a failed
        // load keeps what was held.
        if (action == u"adminLoad") {
            AdminAsambleasScreen screen;
            screen.setProperty("buildingId", SanIsidro);
            screen.load();
            QVERIFY(loaded(screen));
            const int held = int(screen.assemblies().size());
            fault();
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            QCOMPARE(int(screen.assemblies().size()), held);
        } else if (action == u"residentLoad" || action == u"vote") {
            // Another resident of the same building, for whom asm-tds-1 is still open and not
            // voted.
            QVERIFY(signInAs(Maria));
            QSignalSpy mariaBar(&navigator(), &Navigator::messageRequested);
            ResidentAsambleasScreen screen;
            // Only the load row faults the first load; the vote rows need it to succeed.
            if (action == u"residentLoad")
                fault();
            screen.load();
            QVERIFY(loaded(screen));
            if (action == u"residentLoad") {
                QCOMPARE(screen.error(), message);
                // The load row ends here; the rest is for the vote rows.
                return;
            }
            fault();
            screen.vote(QStringLiteral("asm-tds-1"), QStringLiteral("asm-tds-1-op1"));
            QTRY_VERIFY(!screen.isSending(QStringLiteral("asm-tds-1")));
            QCOMPARE(cardOf(screen, "asm-tds-1").error, message);
            // The failed vote records nothing on the assembly.
            QVERIFY(!assemblyWithId(screen.assemblies(), "asm-tds-1")->userVotedOptionId.has_value());
            // A new try clears the old error.
            fault();
            screen.vote(QStringLiteral("asm-tds-1"), QStringLiteral("asm-tds-1-op1"));
            // The error is cleared by vote() itself, before the answer comes.
            QVERIFY(!cardOf(screen, "asm-tds-1").hasError());
            QTRY_VERIFY(!screen.isSending(QStringLiteral("asm-tds-1")));
            // Vote errors go on the card, never on the message bar.
            QCOMPARE(mariaBar.count(), 0);
        } else if (action == u"create") {
            CreateAssemblySheet sheet;
            sheet.setProperty("buildingId", SanIsidro);
            fill(sheet, QStringLiteral("Fallida"));
            fault();
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            QCOMPARE(sheet.property("title").toString(), QStringLiteral("Fallida"));
            // After a failed creation the sheet keeps the title and both options.
            QCOMPARE(sheet.options(), (QStringList{"Sí", "No"}));
        } else if (action == u"agendaLoad" || action == u"agendaDelete") {
            AdminAgendaScreen screen;
            screen.setProperty("buildingId", SanIsidro);
            screen.load();
            QVERIFY(loaded(screen));
            const int held = int(screen.occurrences().size());
            // The demo agenda has occurrences, so an unchanged count is meaningful.
            QVERIFY(held > 0);
            fault();
            if (action == u"agendaLoad") {
                screen.load();
                QVERIFY(loaded(screen));
                QCOMPARE(screen.error(), message);
            } else {
                // evt-tds-junta is a demo event; the failed delete is reported on the bar and
                // nothing is removed.
                screen.remove(QStringLiteral("evt-tds-junta"));
                QTRY_COMPARE(bar.count(), 1);
                QCOMPARE(bar.at(0).at(0).toString(), message);
            }
            // Whether the load or the delete failed, the screen keeps its occurrences.
            QCOMPARE(int(screen.occurrences().size()), held);
        } else if (action == u"agendaSave") {
            AgendaEventSheet sheet;
            sheet.setProperty("buildingId", SanIsidro);
            sheet.setProperty("title", QStringLiteral("Simulacro de sismo"));
            // The start is the sheet's first day at 11:00, enough for the sheet to send.
            sheet.chooseDay(AgendaEventSheet::Start, sheet.untilFirstDay());
            sheet.chooseTime(AgendaEventSheet::Start, 11, 0);
            fault();
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            QCOMPARE(sheet.property("title").toString(), QStringLiteral("Simulacro de sismo"));
        } else {
            // The remaining row is the resident agenda, so a resident signs in.
            QVERIFY(signInAs(Resident));
            ResidentAgendaScreen screen;
            fault();
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
        }
    }
};

KAVELO_TEST_MAIN(TestAssemblyScreens)
#include "tst_assembly_screens.moc"
