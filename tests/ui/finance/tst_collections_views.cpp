// The delinquency view and its sheets load offscreen in light and dark
// without a QML warning; taps reach the classes.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/CommitmentsSheet.h"
#include "screens/finance/PenaltyRulesSheet.h"
#include "screens/finance/ReminderRulesSheet.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

// Each slot signs in its own harness against the single server process that initTestCase starts,
// so server data is shared across slots but UI state is not.
class TestCollectionsViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Every test checks the returned pointer with QVERIFY before using it.
    std::unique_ptr<UiHarness> admin()
    {
        // The administrator account reaches the delinquency screen and its sheets for building
        // bld-tds-1, which the tests below rely on.
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
    }

    // A loaded delinquency screen whose lists are in, to hand to a sheet.
    static void waitForLists(const AdminMorosidadScreen &screen)
    {
        // QTRY_VERIFY polls until loading has ended, the dashboard is present and all three lists
        // hold at least one entry. A sheet built from an empty list would show no row, and the
        // label waits in the sheet tests would then time out.
        QTRY_VERIFY(!screen.loading() && screen.hasDashboard() && !screen.penaltyRules().isEmpty()
                    && !screen.reminderRules().isEmpty() && !screen.commitments().isEmpty());
    }

    // A sheet opened as the delinquency screen opens it: with its copy of
    // the screen's list (`items` picks it) and the screen to reload.
    template<typename Pick>
    static bool loadSheet(UiHarness &ui, AdminMorosidadScreen &screen, const char *view, Pick items)
    {
        // The building id must be set before open(), because open() loads that building's data.
        // Reversing these two lines would load with no building.
        screen.setProperty("buildingId", QStringLiteral("bld-tds-1"));
        screen.open();
        waitForLists(screen);
        // The sheet receives three things: the building id, the list that the `items` lambda takes
        // from the loaded screen, and the screen itself, wrapped as a QObject pointer, as the
        // owner it reloads. The screen must outlive the view, so callers keep it on their own
        // stack.
        return ui.loadView(QString::fromLatin1(view), {{"buildingId", "bld-tds-1"},
                                                        {"items", items(screen)},
                                                        {"owner", QVariant::fromValue<QObject *>(&screen)}});
    }

private slots:
    // A single server serves the whole class. If it failed to start, QVERIFY2 fails here with the
    // server's own error text, and the remaining slots do not run.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Turns any warning during the next slot into a failure. This is how these tests enforce
        // that views load without a QML warning. It runs in init so it covers each slot
        // separately.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Each slot starts in the light theme, so a theme left by an earlier slot cannot change
        // what the next one renders.
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void delinquency()
    {
        auto ui = admin();
        QVERIFY(ui);
        // Building bld-tds-1 is the seeded building that has delinquent units. The unit, count and
        // amount labels checked below come from its data.
        QVERIFY(ui->loadView(QStringLiteral("AdminMorosidadScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminMorosidadScreen>(*ui);
        QVERIFY(screen);
        // Waits for the first unit row to appear. The summary labels are then checked with
        // findByName, with no wait, once the lists are in.
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-502 — Piso 5")));
        waitForLists(*screen);
        QVERIFY(ui->findByName(QStringLiteral("5 unidades con deuda")));
        QVERIFY(ui->findByName(QStringLiteral("🔴 Crítico")));
        QVERIFY(ui->findByName(QStringLiteral("Deuda total: S/ 4,233.00")));
        QVERIFY(ui->findByName(QStringLiteral("Recargos acumulados: S/ 103.00")));
        showBothThemes(*ui, QStringLiteral("AdminMorosidadScreen"));

        // The spy is attached before the three taps. Each tap must emit exactly one sheetRequested
        // on the navigator, giving a count of 3; a tap that opened nothing, or opened two sheets,
        // would break the comparison.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Reglas de multas (1)")));
        QVERIFY(ui->tapName(QStringLiteral("Recordatorios (1)")));
        QVERIFY(ui->tapName(QStringLiteral("Compromisos (1)")));
        QCOMPARE(sheets.count(), 3);
        // Applying penalties starts a request. QTRY_VERIFY waits for the screen's applying flag to
        // drop, so the slot ends only after the request has settled.
        QVERIFY(ui->tapName(QStringLiteral("Aplicar multas")));
        QTRY_VERIFY(!screen->applying());
    }

    void delinquencyEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        // Building bld-tds-3 has no delinquent units. The empty-state text must show, and the
        // apply button must be absent.
        QVERIFY(ui->loadView(QStringLiteral("AdminMorosidadScreenView"), {{"buildingId", "bld-tds-3"}}));
        QVERIFY(ui->waitForName(QStringLiteral("Sin morosos. Todos los residentes están al día.")));
        QVERIFY(!ui->findByName(QStringLiteral("Aplicar multas")));
    }

    void penaltyRules()
    {
        auto ui = admin();
        QVERIFY(ui);
        // The screen is created outside any view and lives until the end of the slot. loadSheet
        // loads it and hands it to the sheet as its owner.
        AdminMorosidadScreen screen;
        // The lambda passes the screen's penalty rules, converted to a variant list, as the
        // sheet's items.
        QVERIFY(loadSheet(*ui, screen, "PenaltyRulesSheetView", [](auto &s) { return toVariantList(s.penaltyRules()); }));
        auto *sheet = logicOf<PenaltyRulesSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("S/ 20.00 · 10 días de gracia · único")));
        QVERIFY(ui->tapName(QStringLiteral("Nueva regla")));
        QTRY_VERIFY(sheet->formOpen());
        // Typing "x" into the amount field leaves it invalid. Saving must then show the sheet's
        // MissingFieldsError instead of submitting.
        QVERIFY(ui->typeIntoName(QStringLiteral("Monto"), QStringLiteral("x")));
        QVERIFY(ui->tapName(QStringLiteral("Guardar regla")));
        QVERIFY(ui->waitForName(PenaltyRulesSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("PenaltyRulesSheet-invalid"));
    }

    void reminderRules()
    {
        auto ui = admin();
        QVERIFY(ui);
        AdminMorosidadScreen screen;
        // Same flow as the penalty sheet, with the reminder rules as the list.
        QVERIFY(loadSheet(*ui, screen, "ReminderRulesSheetView", [](auto &s) { return toVariantList(s.reminderRules()); }));
        auto *sheet = logicOf<ReminderRulesSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("5 días antes · IN_APP + EMAIL")));
        QVERIFY(ui->tapName(QStringLiteral("Nueva regla")));
        QTRY_VERIFY(sheet->formOpen());
        // The test expects the "App" channel to start selected, so that this tap toggles it off.
        // The "Correo" tap must then leave email selected.
        QVERIFY(ui->tapName(QStringLiteral("App")));
        QTRY_VERIFY(!sheet->appSelected());
        QVERIFY(ui->tapName(QStringLiteral("Correo")));
        QTRY_VERIFY(sheet->emailSelected());
        showBothThemes(*ui, QStringLiteral("ReminderRulesSheet-form"));
    }

    void commitments()
    {
        auto ui = admin();
        QVERIFY(ui);
        AdminMorosidadScreen screen;
        // Same flow again, with the commitments as the list.
        QVERIFY(loadSheet(*ui, screen, "CommitmentsSheetView", [](auto &s) { return toVariantList(s.commitments()); }));
        auto *sheet = logicOf<CommitmentsSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Pendiente de revisión")));
        // The seeded commitment is pending review and carries a rejection reason, so both the
        // status and the reason line must render.
        QVERIFY(ui->findByName(QStringLiteral("Motivo: El plazo propuesto excede los 6 meses permitidos")));
        QVERIFY(ui->findByName(QStringLiteral("Aprobar")));
        showBothThemes(*ui, QStringLiteral("CommitmentsSheet"));
        // Paying marks the commitment busy while its request runs. busyIds must empty again once
        // the request has finished.
        QVERIFY(ui->tapName(QStringLiteral("Pagar")));
        QTRY_VERIFY(sheet->busyIds().isEmpty());
    }
};

// The "#include" of the .moc that follows is required, because the Q_OBJECT class is declared in
// this .cpp file.
KAVELO_TEST_MAIN(TestCollectionsViews)
#include "tst_collections_views.moc"
