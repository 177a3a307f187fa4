// The delinquency screen and its rule and commitment sheets, driven through
// their classes against kavelo-server with the demo data; the records'
// labels and texts as tables.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/finance/Commitment.h"
#include "models/finance/CollectionRules.h"
#include "models/finance/DelinquencyReport.h"
#include "screens/Navigator.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/CommitmentsSheet.h"
#include "screens/finance/PenaltyRulesSheet.h"
#include "screens/finance/ReminderRulesSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString SanIsidro = QStringLiteral("bld-tds-1");
const QString Surco = QStringLiteral("bld-tds-3"); // no fees

// Waits up to ten seconds, handling events, until the screen or sheet stops loading, and returns
// false on timeout so callers can wrap it in QVERIFY. The condition is checked first, so if
// loading is already false it returns at once; that is why some tests assert loading() just before
// waiting.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// An invalid text or one whose top level is not an object yields an empty QJsonObject rather than
// an error.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Splices the extra fields after a fixed unit A-301 on floor 3 with no residents and a totalDebt
// of 0. The extra text must be bare key/value pairs without braces, since it follows the trailing
// comma: `"feeCount":1,...` gives `{"unit":{...},"totalDebt":0,"feeCount":1,...}`.
Delinquent delinquent(const char *extra)
{
    return Delinquent::fromJson(object(
        (QByteArray(R"({"unit":{"number":"A-301","floor":{"number":3},"residents":[]},"totalDebt":0,)")
         + extra + "}")
            .constData()));
}

} // namespace

// One kavelo-server process serves the whole case, and each test gets a fresh fixture. Tests run
// in declaration order and share the server's data, so later tests depend on the rule and
// commitment changes made by earlier ones.
class TestCollectionsScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Replaced on every sign-in and dropped in cleanup(); fx() assumes it is set.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    // Screens and sheets report failures through this navigator's messageRequested signal, which
    // the tests spy on.
    Navigator &navigator() { return fx().context->navigator(); }

    // Linked to the company first, so the session knows its modules.
    bool signInAs(const QString &email)
    {
        // A new fixture drops the previous one and its session. This is also called mid-test to
        // pick up company features changed on the server.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        // The && short-circuits, so sign-in is not tried if linking the company fails.
        return fx().linkTenant(QStringLiteral("torres-del-sol")) && fx().signIn(email);
    }

    // The screen of San Isidro opened, with every list in.
    void openScreen(AdminMorosidadScreen &screen, const QString &building = SanIsidro)
    {
        screen.setProperty("buildingId", building);
        screen.open();
        // loaded() only covers the report's loading flag.
        QVERIFY(loaded(screen));
        // The dashboard and the three lists arrive on their own, so this polls (five seconds by
        // default) until all four are in.
        QTRY_VERIFY(screen.hasDashboard() && !screen.penaltyRules().isEmpty() && !screen.reminderRules().isEmpty()
                    && !screen.commitments().isEmpty());
    }

    // Gives a sheet the building, its starting items and the screen as owner. With the owner set,
    // the tests expect the screen's counts to follow the sheet's saves and switches.
    template<typename Sheet>
    void attach(Sheet &sheet, AdminMorosidadScreen &screen, const QVariantList &items)
    {
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("items", items);
        sheet.setOwner(&screen);
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // If the server does not start, its error is printed and QtTest runs none of the test
        // functions.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Every test starts signed in as the company admin on a fresh fixture.
    void init() { QVERIFY(signInAs(Admin)); }

    void cleanup()
    {
        // The session is dropped first. Faults queued but not consumed are then cleared so they
        // cannot hit the next test.
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- records ----

    void bracketLabels_data()
    {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<QString>("label");
        // Each known bracket gets its coloured label.
        QTest::newRow("al día") << "AL_DIA" << "🟢 Al día";
        QTest::newRow("por vencer") << "POR_VENCER" << "🟡 Por vencer";
        QTest::newRow("mora temprana") << "MORA_TEMPRANA" << "🟠 Mora temprana";
        QTest::newRow("moroso") << "MOROSO" << "🔴 Moroso";
        QTest::newRow("crítico") << "CRITICO" << "🔴 Crítico";
        // An unknown bracket passes through unchanged.
        QTest::newRow("unknown") << "JUDICIAL" << "JUDICIAL";
    }

    void bracketLabels()
    {
        QFETCH(QString, bracket);
        QFETCH(QString, label);
        QCOMPARE(Delinquent::bracketLabelOf(bracket), label);
    }

    void delinquentTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<QString>("fees");
        QTest::addColumn<QString>("owed");
        QTest::addColumn<QString>("surcharge");
        // With no "bracket" key, 40 days overdue still reads as Moroso. One fee is singular,
        // 1234.5 gets a thousands separator and two decimals, and a zero surcharge gives no
        // surcharge text.
        QTest::newRow("one fee, no bracket")
            << QByteArray(R"("feeCount":1,"totalSurcharge":0,"totalOwed":1234.5,"oldestDueDays":40)")
            << "🔴 Moroso" << "1 cuota vencida" << "S/ 1,234.50" << "";
        // A given CRITICO bracket is used as is, two fees take the plural, and 1234567.5 gets two
        // separators.
        QTest::newRow("two fees, surcharge")
            << QByteArray(R"("feeCount":2,"totalSurcharge":1500,"totalOwed":1234567.5,"oldestDueDays":95,"bracket":"CRITICO")")
            << "🔴 Crítico" << "2 cuotas vencidas" << "S/ 1,234,567.50" << "+ S/ 1,500.00 recargo";
        // A surcharge of only 0.5 still counts as one, and 999.99 needs no separator.
        QTest::newRow("under a thousand")
            << QByteArray(R"("feeCount":3,"totalSurcharge":0.5,"totalOwed":999.99,"oldestDueDays":3,"bracket":"AL_DIA")")
            << "🟢 Al día" << "3 cuotas vencidas" << "S/ 999.99" << "+ S/ 0.50 recargo";
    }

    void delinquentTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, bracket);
        QFETCH(QString, fees);
        QFETCH(QString, owed);
        QFETCH(QString, surcharge);
        const Delinquent d = delinquent(json.constData());
        QCOMPARE(d.bracketLabel(), bracket);
        QCOMPARE(d.feeCountText(), fees);
        QCOMPARE(d.owedText(), owed);
        // An empty expected text means no surcharge; the surcharge text is compared only when
        // there is one.
        QCOMPARE(d.hasSurcharge(), !surcharge.isEmpty());
        if (d.hasSurcharge())
            QCOMPARE(d.surchargeText(), surcharge);
        // The title comes from the unit and floor that delinquent() fixes for every row.
        QCOMPARE(d.title(), QStringLiteral("Unidad A-301 — Piso 3"));
        QVERIFY(!d.hasResidentName());
    }

    void delinquentDecoding()
    {
        // The resident's user name and last name are joined with a space, and a null email is
        // accepted.
        const Delinquent named = Delinquent::fromJson(object(
            R"({"unit":{"number":"B-1","floor":{"number":1},"residents":[{"user":{"name":"Ana","lastName":"Paz","email":null}}]},
                "feeCount":1,"totalDebt":1,"totalSurcharge":0,"totalOwed":1,"oldestDueDays":1})"));
        QCOMPARE(named.residentName.value_or(QString()), QStringLiteral("Ana Paz"));
        // A resident entry without a user gives no name rather than a failure.
        const Delinquent noUser = Delinquent::fromJson(object(
            R"({"unit":{"number":"B-1","floor":{"number":1},"residents":[{}]},
                "feeCount":1,"totalDebt":1,"totalSurcharge":0,"totalOwed":1,"oldestDueDays":1})"));
        QVERIFY(!noUser.hasResidentName());
        // The only thing missing here is totalDebt, and that alone makes fromJson throw.
        QVERIFY_THROWS_EXCEPTION(std::exception, Delinquent::fromJson(object(
            R"({"unit":{"number":"B-1","floor":{"number":1},"residents":[]},"feeCount":1,"totalSurcharge":0,"totalOwed":1,"oldestDueDays":1})")));
    }

    void ruleAndCommitmentTexts()
    {
        // A rule without an "isActive" key reads as active. The fixed amount is shown in soles,
        // and ONCE reads "único".
        const PenaltyRule fixed = PenaltyRule::fromJson(object(
            R"({"id":"r","name":"Multa","calculationType":"FIXED","amount":20,"graceDays":10,"frequency":"ONCE"})"));
        QCOMPARE(fixed.detailLine(), QStringLiteral("S/ 20.00 · 10 días de gracia · único"));
        QVERIFY(fixed.isActive);
        QCOMPARE(fixed.toggleLabel(), QStringLiteral("Desactivar"));
        // A percentage shows one decimal and MONTHLY reads "mensual acumulativo". An inactive rule
        // offers "Activar".
        const PenaltyRule percent = PenaltyRule::fromJson(object(
            R"({"id":"r","name":"Interés","calculationType":"PERCENTAGE","amount":5,"graceDays":0,"frequency":"MONTHLY","isActive":false})"));
        QCOMPARE(percent.detailLine(), QStringLiteral("5.0% · 0 días de gracia · mensual acumulativo"));
        QCOMPARE(percent.toggleLabel(), QStringLiteral("Activar"));
        // AFTER_DUE reads "después", and the channels are joined with " + " as listed.
        const ReminderRule reminder = ReminderRule::fromJson(object(
            R"({"id":"r","name":"Aviso","trigger":"AFTER_DUE","offsetDays":3,"channels":["IN_APP","EMAIL"]})"));
        QCOMPARE(reminder.detailLine(), QStringLiteral("3 días después · IN_APP + EMAIL"));

        // An unknown status such as ODD is shown as is, and a null rejectionReason means no
        // reason. Unlike the delinquent texts, the commitment title prints 1234.50 without a
        // thousands separator.
        const Commitment c = Commitment::fromJson(object(
            R"({"id":"c","unit":{"number":"A-301"},"requestedBy":{"name":"Luis","lastName":"García"},"status":"ODD",
                "totalAmount":1234.5,"rejectionReason":null,
                "installments":[{"id":"i","installmentNo":1,"amount":617.25,"dueDate":"2026-03-10T05:00:00.000Z","status":"PENDING"}]})"));
        QCOMPARE(c.title(), QStringLiteral("Unidad A-301 · S/ 1234.50"));
        QCOMPARE(c.requestedLine(), QStringLiteral("Solicitado por Luis García"));
        QCOMPARE(c.statusLabel(), QStringLiteral("ODD"));
        QVERIFY(!c.hasReason());
        // The instalment's due timestamp is shown as its calendar date.
        QCOMPARE(c.installments.first().text(), QStringLiteral("S/ 617.25 · 2026-03-10"));
        // The six statuses the sheet labels, each checked through the static lookup.
        const QList<QPair<QString, QString>> labels{{"PENDING", "Pendiente de revisión"}, {"ACTIVE", "Activo"},
                                                    {"FULFILLED", "Cumplido"}, {"BREACHED", "Incumplido"},
                                                    {"REJECTED", "Rechazado"}, {"CANCELLED", "Cancelado"}};
        for (const auto &[status, label] : labels)
            QCOMPARE(Commitment::statusLabelOf(status), label);
    }

    void payFailureMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Both refusal texts about an instalment already paid or covered map to the same message.
        QTest::newRow("pagada") << "Esta cuota del compromiso ya fue pagada" << CommitmentsSheet::AlreadyPaidError;
        QTest::newRow("cubierta") << "La cuota ya está cubierta" << CommitmentsSheet::AlreadyPaidError;
        // Any other failure text, such as a generic HTTP error, gets the general pay message.
        QTest::newRow("other") << "Request failed with status code 500" << CommitmentsSheet::PayError;
    }

    void payFailureMessages()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(CommitmentsSheet::payFailureMessage(text), message);
    }

    // ---- the screen ----

    void screen_showsTheReportAndFigures()
    {
        AdminMorosidadScreen screen;
        // The screen reports loading even before open(), so loaded() right after open() really
        // waits.
        QVERIFY(screen.loading());
        openScreen(screen);
        QVERIFY(screen.collections());
        // From the demo data for San Isidro: five units owe 4,233.00 in all, with 103.00 in
        // surcharges.
        QCOMPARE(screen.unitsText(), QStringLiteral("5"));
        QVERIFY(!screen.noDelinquentUnits());
        QCOMPARE(screen.owedText(), QStringLiteral("S/ 4,233.00"));
        QVERIFY(screen.hasSurcharge());
        QCOMPARE(screen.surchargeText(), QStringLiteral("Recargos acumulados: S/ 103.00"));
        QVERIFY(screen.canApply());
        QCOMPARE(screen.caption(), QStringLiteral("5 unidades con deuda"));
        // The button counts are not list sizes. The penalty sheet later holds two rules while this
        // shows one, and approving the pending commitment drops its count to zero.
        QCOMPARE(screen.penaltyButtonText(), QStringLiteral("Reglas de multas (1)"));
        QCOMPARE(screen.reminderButtonText(), QStringLiteral("Recordatorios (1)"));
        QCOMPARE(screen.commitmentButtonText(), QStringLiteral("Compromisos (1)"));
        QCOMPARE(screen.activeCommitmentsText(), QStringLiteral("1"));
        QVERIFY(screen.commitmentsBreached());
        // The first row of the report, as served, is the critical unit.
        QCOMPARE(screen.report()->delinquents.first().bracketLabel(), QStringLiteral("🔴 Crítico"));
    }

    void screen_withoutDelinquents()
    {
        AdminMorosidadScreen screen;
        // Surco has no fees, so nothing is owed and surcharges cannot be applied.
        screen.setProperty("buildingId", Surco);
        screen.open();
        QVERIFY(loaded(screen));
        QVERIFY(screen.noDelinquentUnits());
        QVERIFY(!screen.canApply());
        QVERIFY(!screen.hasDelinquents());
        QCOMPARE(screen.unitsText(), QStringLiteral("0"));
    }

    void screen_withoutCollectionsSendsNoCollectionRequests()
    {
        // Turns off the collections module for the company. The next sign-in re-links, so the
        // session learns of it.
        QVERIFY(server().setCompanyFeatures(QStringLiteral("torres-del-sol"), {{"cobranza", false}}));
        QVERIFY(signInAs(Admin));
        // Would fail the dashboard and the collections lists if they were asked for.
        for (const char *path : {"/buildings/*/fees/delinquency-dashboard", "/buildings/*/collections/reminder-rules",
                                 "/buildings/*/collections/commitments"})
            QVERIFY(server().queueFault(QStringLiteral("GET"), QString::fromLatin1(path), 500));
        AdminMorosidadScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        screen.open();
        QVERIFY(loaded(screen));
        // Penalty rules sit under the fees endpoints and still load without the module.
        QTRY_VERIFY(!screen.penaltyRules().isEmpty());
        QVERIFY(!screen.collections());
        QVERIFY(!screen.hasDashboard());
        // The screen keeps the lists empty when the module is off.
        QVERIFY(screen.reminderRules().isEmpty() && screen.commitments().isEmpty());
        // Module back on for the second screen.
        QVERIFY(server().setCompanyFeatures(QStringLiteral("torres-del-sol"), {{"cobranza", true}}));
        // The faults were never used: with the module back, the next dashboard
        // request takes its fault.
        QVERIFY(signInAs(Admin));
        AdminMorosidadScreen withCollections;
        withCollections.setProperty("buildingId", SanIsidro);
        withCollections.open();
        QVERIFY(loaded(withCollections));
        // A fixed wait instead of QTRY, since what is checked is that the dashboard never arrives.
        QTest::qWait(500);
        // The dashboard failed, which shows its fault was still queued, so the first screen never
        // requested it.
        QVERIFY(!withCollections.hasDashboard());
    }

    void screen_failures_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        // The report is loaded with GET and surcharges are applied with POST; "*" in a pattern
        // matches any building.
        QTest::newRow("report") << "GET" << "/buildings/*/fees/delinquency" << AdminMorosidadScreen::LoadError;
        QTest::newRow("apply") << "POST" << "/buildings/*/fees/apply-surcharges" << AdminMorosidadScreen::ApplyError;
    }

    void screen_failures()
    {
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        // Spied before the screen exists so any message raised while opening is counted.
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        AdminMorosidadScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        if (method == QLatin1String("GET")) {
            // Queued before open() so the very first load takes it.
            QVERIFY(server().queueFault(method, pattern, 500));
            screen.open();
            QVERIFY(loaded(screen));
            // A load failure shows on the screen itself, not in the message bar.
            QCOMPARE(screen.error(), message);
            QVERIFY(!screen.hasReport());
            // Pull to refresh loads it again.
            screen.refresh();
            // A fault is used once, so the second load succeeds.
            QVERIFY(loaded(screen));
            QVERIFY(screen.hasReport() && !screen.hasError());
            return;
        }
        // The apply case opens cleanly first and only then faults the POST.
        openScreen(screen);
        QVERIFY(server().queueFault(method, pattern, 500));
        screen.applySurcharges();
        QVERIFY(screen.applying());
        QTRY_VERIFY(!screen.applying());
        // An apply failure goes to the message bar exactly once, and the report already shown
        // stays.
        QCOMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), message);
        QVERIFY(screen.hasReport());
    }

    // Last among the screen tests: the surcharges change the report.
    void screen_applySurchargesReloadsTheReport()
    {
        AdminMorosidadScreen screen;
        openScreen(screen);
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        screen.applySurcharges();
        QVERIFY(screen.applying());
        QTRY_VERIFY(!screen.applying());
        // Reloading the report after applying leaves the screen not loading once applying ends.
        QVERIFY(!screen.loading());
        QCOMPARE(bar.count(), 0);
        // "Multa por mora" (20 after 10 days) replaces every surcharge: A-301's
        // fee of 40 days takes 20, the one of 10 days none.
        const Delinquent luis = screen.report()->delinquents.at(1);
        QCOMPARE(luis.unitNumber, QStringLiteral("A-301"));
        QCOMPARE(luis.totalSurcharge, 20.0);
    }

    // ---- penalty rules ----

    void penaltySheet_validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        // A name of only spaces counts as empty.
        QTest::newRow("empty name") << "   " << "20";
        // An amount that does not parse as a number is refused, like an empty one.
        QTest::newRow("amount not a number") << "Multa" << "abc";
        QTest::newRow("empty amount") << "Multa" << "";
    }

    void penaltySheet_validation()
    {
        QFETCH(QString, name);
        QFETCH(QString, amount);
        AdminMorosidadScreen screen;
        PenaltyRulesSheet sheet;
        // No screen load is needed: validation fails before any request, so the sheet never loads
        // and the form stays open.
        attach(sheet, screen, {});
        sheet.openForm();
        sheet.setProperty("name", name);
        sheet.setProperty("amount", amount);
        sheet.save();
        QCOMPARE(sheet.error(), PenaltyRulesSheet::MissingFieldsError);
        QVERIFY(!sheet.loading());
        QVERIFY(sheet.formOpen());
    }

    void penaltySheet_savesAndSwitches()
    {
        AdminMorosidadScreen screen;
        openScreen(screen);
        PenaltyRulesSheet sheet;
        // The sheet starts with the screen's penalty rules, which number two even though the
        // button showed one.
        attach(sheet, screen, toVariantListOf(screen.penaltyRules()));
        QCOMPARE(sheet.rules().size(), 2);
        QVERIFY(!sheet.formOpen());
        // Opening the form fills in the default rule: 20 after 10 days of grace.
        sheet.openForm();
        QCOMPARE(sheet.property("name").toString(), QStringLiteral("Multa por mora"));
        QCOMPARE(sheet.property("amount").toString(), QStringLiteral("20"));
        QCOMPARE(sheet.property("graceDays").toString(), QStringLiteral("10"));
        // The name is trimmed in the body. Type index 1 is PERCENTAGE and frequency index 1 is
        // MONTHLY, and grace days that do not parse become 0.
        sheet.setProperty("name", QStringLiteral(" Interés "));
        sheet.setTypeIndex(1);
        sheet.setProperty("amount", QStringLiteral("2.5"));
        sheet.setProperty("graceDays", QStringLiteral("abc"));
        sheet.setFrequencyIndex(1);
        QCOMPARE(sheet.body(), QJsonObject({{"name", "Interés"}, {"calculationType", "PERCENTAGE"}, {"amount", 2.5},
                                            {"graceDays", 0}, {"frequency", "MONTHLY"}}));
        sheet.setTypeIndex(-1); // cleared: back to a fixed amount
        QCOMPARE(sheet.typeIndex(), 0);
        sheet.setTypeIndex(1);
        // While the create request is in flight the sheet is loading. On success the form closes
        // and the list reloads with the new rule first.
        sheet.save();
        QVERIFY(sheet.loading());
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasError());
        QVERIFY(!sheet.formOpen());
        QCOMPARE(sheet.rules().size(), 3);
        QCOMPARE(sheet.rules().first().detailLine(), QStringLiteral("2.5% · 0 días de gracia · mensual acumulativo"));
        // The new active rule raises the screen's count from one to two through the owner link.
        QTRY_COMPARE(screen.penaltyButtonText(), QStringLiteral("Reglas de multas (2)"));

        const QString id = sheet.rules().first().id;
        // Switching by id deactivates the rule on the server, the sheet reloads, and the screen's
        // count drops back.
        sheet.toggle(id);
        QTRY_VERIFY(!sheet.rules().first().isActive);
        QTRY_COMPARE(screen.penaltyButtonText(), QStringLiteral("Reglas de multas (1)"));
    }

    void penaltySheet_failures()
    {
        AdminMorosidadScreen screen;
        openScreen(screen);
        PenaltyRulesSheet sheet;
        attach(sheet, screen, toVariantListOf(screen.penaltyRules()));
        sheet.openForm();
        sheet.setProperty("name", QStringLiteral("Multa nueva"));
        // A failed create keeps the form open with what was typed and shows the save error in the
        // sheet.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings/*/fees/penalty-rules"), 500));
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), PenaltyRulesSheet::SaveError);
        QVERIFY(sheet.formOpen());
        QCOMPARE(sheet.property("name").toString(), QStringLiteral("Multa nueva"));

        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // A failed switch goes to the message bar instead, and the rule's state is left as it was.
        QVERIFY(server().queueFault(QStringLiteral("PATCH"), QStringLiteral("/buildings/*/fees/penalty-rules/*"), 500));
        const bool was = sheet.rules().first().isActive;
        sheet.toggle(sheet.rules().first().id);
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), PenaltyRulesSheet::ToggleError);
        QCOMPARE(sheet.rules().first().isActive, was);
    }

    // ---- reminder rules ----

    void reminderSheet_channels()
    {
        AdminMorosidadScreen screen;
        ReminderRulesSheet sheet;
        // Channel choice is local to the form, so no screen load is needed.
        attach(sheet, screen, {});
        QVERIFY(!sheet.hasRules());
        sheet.openForm();
        // A new form starts with the in-app channel only; removing it leaves none, and saving is
        // refused.
        QVERIFY(sheet.appSelected() && !sheet.emailSelected());
        sheet.toggleApp();
        QVERIFY(sheet.channels().isEmpty());
        sheet.save();
        QCOMPARE(sheet.error(), ReminderRulesSheet::MissingFieldsError);
        sheet.toggleEmail();
        sheet.toggleApp();
        // Days that do not parse become 0 and the template is trimmed. The default name and
        // BEFORE_DUE trigger come from the form.
        sheet.setProperty("days", QStringLiteral("x"));
        sheet.setProperty("messageTemplate", QStringLiteral("  Hola {{amount}}  "));
        QCOMPARE(sheet.body(), QJsonObject({{"name", "Recordatorio de vencimiento"}, {"trigger", "BEFORE_DUE"},
                                            {"offsetDays", 0}, {"channels", QJsonArray{"EMAIL", "IN_APP"}},
                                            {"messageTemplate", "Hola {{amount}}"}}));
        // A blank name is refused even with channels chosen.
        sheet.setProperty("name", QStringLiteral(" "));
        sheet.save();
        QCOMPARE(sheet.error(), ReminderRulesSheet::MissingFieldsError);
    }

    void reminderSheet_savesSwitchesAndFails()
    {
        AdminMorosidadScreen screen;
        openScreen(screen);
        ReminderRulesSheet sheet;
        attach(sheet, screen, toVariantListOf(screen.reminderRules()));
        sheet.openForm();
        // Trigger index 1 is AFTER_DUE. Days are left at the form's default, which the detail line
        // shows as 5.
        sheet.setTriggerIndex(1);
        sheet.toggleEmail();
        sheet.save();
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasError());
        QVERIFY(!sheet.formOpen());
        QCOMPARE(sheet.rules().first().detailLine(), QStringLiteral("5 días después · IN_APP + EMAIL"));
        // The new active reminder raises the screen's count to two.
        QTRY_COMPARE(screen.reminderButtonText(), QStringLiteral("Recordatorios (2)"));

        sheet.toggle(sheet.rules().first().id);
        QTRY_VERIFY(!sheet.rules().first().isActive);
        QTRY_COMPARE(screen.reminderButtonText(), QStringLiteral("Recordatorios (1)"));

        // Reopened so the next create can be faulted.
        sheet.openForm();
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings/*/collections/reminder-rules"), 500));
        sheet.save();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), ReminderRulesSheet::SaveError);
        QVERIFY(sheet.formOpen());
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        QVERIFY(server().queueFault(QStringLiteral("PATCH"), QStringLiteral("/buildings/*/collections/reminder-rules/*"), 500));
        sheet.toggle(sheet.rules().first().id);
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), ReminderRulesSheet::ToggleError);
    }

    // ---- commitments ----

    void commitments_failures_data()
    {
        // The action is called by name with the commitment or instalment id. An empty body means a
        // plain 500; a body is served with 409.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("approve") << "approve" << "cmt-tds-1" << "PATCH" << "/buildings/*/collections/commitments/*/review"
                                 << QByteArray() << CommitmentsSheet::ReviewError;
        QTest::newRow("reject") << "reject" << "cmt-tds-1" << "PATCH" << "/buildings/*/collections/commitments/*/review"
                                << QByteArray() << CommitmentsSheet::ReviewError;
        QTest::newRow("cancel") << "cancel" << "cmt-tds-1" << "PATCH" << "/buildings/*/collections/commitments/*/cancel"
                                << QByteArray() << CommitmentsSheet::CancelError;
        QTest::newRow("pay") << "pay" << "ins-tds-2-2" << "POST" << "/buildings/*/collections/commitments/installments/*/pay"
                             << QByteArray() << CommitmentsSheet::PayError;
        QTest::newRow("pay, covered") << "pay" << "ins-tds-2-2" << "POST"
                                      << "/buildings/*/collections/commitments/installments/*/pay"
                                      << QByteArray(R"({"message":"La cuota ya está cubierta"})")
                                      << CommitmentsSheet::AlreadyPaidError;
    }

    void commitments_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, id);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        AdminMorosidadScreen screen;
        openScreen(screen);
        CommitmentsSheet sheet;
        attach(sheet, screen, toVariantListOf(screen.commitments()));
        // Only the 409 carries a message, and that message maps to the already-paid text.
        QVERIFY(server().queueFault(method, pattern, body.isEmpty() ? 500 : 409, body));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // Invoking by name needs the action to be a slot or invokable. On this thread the call
        // runs directly, so the busy id is set by the next line.
        QMetaObject::invokeMethod(&sheet, action.toLatin1().constData(), Q_ARG(QString, id));
        // The id stays busy while its request is in flight and is cleared once the failure is
        // reported.
        QCOMPARE(sheet.busyIds(), QStringList{id});
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), message);
        QVERIFY(sheet.busyIds().isEmpty());
    }

    // The real backend's refusal of a paid instalment reads as already paid.
    void commitments_payingAPaidInstalment()
    {
        AdminMorosidadScreen screen;
        openScreen(screen);
        CommitmentsSheet sheet;
        attach(sheet, screen, toVariantListOf(screen.commitments()));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // This demo instalment is already paid, and the server's own refusal text must map to the
        // already-paid message.
        sheet.pay(QStringLiteral("ins-tds-2-1"));
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), CommitmentsSheet::AlreadyPaidError);
    }

    void commitments_actionsReloadSheetAndScreen()
    {
        AdminMorosidadScreen screen;
        openScreen(screen);
        CommitmentsSheet sheet;
        attach(sheet, screen, toVariantListOf(screen.commitments()));
        QVERIFY(sheet.hasCommitments());
        // Finds a commitment's status in the sheet's current list, or an empty string if it is not
        // there.
        auto status = [&](const QString &id) {
            for (const Commitment &c : sheet.commitments())
                if (c.id == id)
                    return c.status;
            return QString();
        };
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        // The first payment is waited out before the second starts. Paying both remaining
        // instalments fulfils cmt-tds-2.
        sheet.pay(QStringLiteral("ins-tds-2-2"));
        QCOMPARE(sheet.busyIds(), QStringList{QStringLiteral("ins-tds-2-2")});
        QTRY_VERIFY(sheet.busyIds().isEmpty());
        sheet.pay(QStringLiteral("ins-tds-2-3"));
        QTRY_COMPARE(status(QStringLiteral("cmt-tds-2")), QStringLiteral("FULFILLED"));
        QTRY_VERIFY(sheet.busyIds().isEmpty());
        // The screen's dashboard follows.
        QTRY_COMPARE(screen.activeCommitmentsText(), QStringLiteral("0"));

        // Approving the pending commitment activates it, so the pending count drops to zero and
        // the active count rises to one.
        sheet.approve(QStringLiteral("cmt-tds-1"));
        QTRY_COMPARE(status(QStringLiteral("cmt-tds-1")), QStringLiteral("ACTIVE"));
        QTRY_COMPARE(screen.commitmentButtonText(), QStringLiteral("Compromisos (0)"));
        QTRY_COMPARE(screen.activeCommitmentsText(), QStringLiteral("1"));
        QTRY_VERIFY(sheet.busyIds().isEmpty());
        // Cancelling leaves it CANCELLED, which is why the next test needs a fresh server.
        sheet.cancel(QStringLiteral("cmt-tds-1"));
        QTRY_COMPARE(status(QStringLiteral("cmt-tds-1")), QStringLiteral("CANCELLED"));
        QTRY_VERIFY(sheet.busyIds().isEmpty());
        // Successful actions put nothing in the message bar.
        QCOMPARE(bar.count(), 0);
    }

    void commitments_rejectSendsTheFixedReason()
    {
        // cmt-tds-1 was cancelled above; a fresh server has it pending.
        KaveloServerProcess fresh;
        QVERIFY(fresh.isRunning());
        // The fresh server gets its own fixture and signs in directly, without linking the
        // company.
        m_fx = std::make_unique<AppFixture>(fresh.baseUrl());
        fx().start();
        QVERIFY(fx().signIn(Admin));
        AdminMorosidadScreen screen;
        openScreen(screen);
        CommitmentsSheet sheet;
        attach(sheet, screen, toVariantListOf(screen.commitments()));
        // Rejecting takes no reason from the caller; the sheet sends a fixed one.
        sheet.reject(QStringLiteral("cmt-tds-1"));
        QTRY_VERIFY(sheet.busyIds().isEmpty());
        const Commitment *rejected = nullptr;
        for (const Commitment &c : sheet.commitments())
            if (c.id == QLatin1String("cmt-tds-1"))
                rejected = &c;
        QVERIFY(rejected);
        QCOMPARE(rejected->status, QStringLiteral("REJECTED"));
        // The reason line prefixes "Motivo: " to the reason the server stored.
        QCOMPARE(rejected->reasonLine(), QStringLiteral("Motivo: Rechazado desde la app móvil"));
        // The session is dropped while the fresh server is still running; it goes when this
        // function returns.
        m_fx.reset();
    }

private:
    // Wraps each model in a QVariant so it can be handed to a sheet's "items" property.
    template<typename T>
    static QVariantList toVariantListOf(const QList<T> &items)
    {
        QVariantList out;
        for (const T &item : items)
            out << QVariant::fromValue(item);
        return out;
    }
};

KAVELO_TEST_MAIN(TestCollectionsScreens)
#include "tst_collections_screens.moc"
