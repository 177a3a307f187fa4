// The console's billing, feedback, traces, release notes, broadcast and
// configuration screens, driven through their classes against kavelo-server
// with the demo data; every failure message is reached through the
// server's test controls.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/console/FeedbackItem.h"
#include "screens/console/FeedbackDetailSheet.h"
#include "screens/console/SuperAdminBroadcastScreen.h"
#include "screens/console/SuperAdminChangelogScreen.h"
#include "screens/console/SuperAdminConfiguracionScreen.h"
#include "screens/console/SuperAdminFeedbackScreen.h"
#include "screens/console/SuperAdminFinanzasScreen.h"
#include "screens/console/SuperAdminTrazasScreen.h"
#include "session/ApiClient.h"

#include <QRegularExpression>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Polls the event loop until the screen's loading flag drops, for at most 10 seconds, and returns
// false on timeout so a stuck request fails its QVERIFY instead of hanging. A screen that has not
// started loading passes at once, so callers call load() or submit() first.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

} // namespace

// Starts one server process for the whole case and builds a fresh signed-in fixture for each test
// function. The screens are constructed without arguments and reach the server through that
// fixture's session.
class TestConsolePlatformScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Rebuilt in init() and dropped in cleanup(), so no test sees another test's session state.
    std::unique_ptr<AppFixture> m_fx;

    KaveloServerProcess &server() { return *m_server; }
    // Lets a test write through the signed-in session directly; the traces test uses it to produce
    // audited requests.
    ApiClient &api() { return m_fx->session().apiClient(); }

private slots:
    // If the server did not start, the whole case stops here with the process's own error text.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Every test starts linked to the "torres-del-sol" tenant and signed in as the super admin.
    void init()
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        m_fx->start();
        QVERIFY(m_fx->linkTenant("torres-del-sol"));
        QVERIFY(m_fx->signIn("superadmin@kavelo.pe"));
    }

    // The fixture goes first, then any fault a test queued but never triggered is cleared, so it
    // cannot fail a request in the next test.
    void cleanup()
    {
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- billing ----

    void finanzas_figures()
    {
        // The four demo subscriptions and the billing figures are checked by position, so
        // reordering the figure list breaks these indices.
        SuperAdminFinanzasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QCOMPARE(screen.subscriptions().size(), 4);
        QCOMPARE(screen.subscriptionsHeading(), QStringLiteral("Suscripciones (4)"));
        const QList<ConsoleFigure> figures = screen.figures();
        QCOMPARE(figures.at(1).value, QStringLiteral("$867.00"));
        QCOMPARE(figures.at(2).value, QStringLiteral("2"));
        // One subscription is overdue: red on the danger fill.
        QCOMPARE(figures.at(3).value, QStringLiteral("1"));
        QCOMPARE(figures.at(3).fill, ConsoleFigure::dangerFill());
        QCOMPARE(figures.at(3).valueColor, QColor(0xB9, 0x1C, 0x1C));
        // The soles subscription of "Las Palmeras".
        const Sub &palmeras = *std::find_if(screen.subscriptions().begin(), screen.subscriptions().end(),
                                            [](const Sub &s) { return s.companySubdomain == "pagos-pendientes"; });
        // The soles subscription shows the "S/." prefix, and the period text carries its own " /
        // mes" separator.
        QCOMPARE(palmeras.amountText() + palmeras.periodText(), QStringLiteral("S/.150.00 / mes"));
        QCOMPARE(palmeras.statusLabel(), QStringLiteral("Vencida"));
        // Only the prefix and the length are fixed, so the test holds whatever renewal date the
        // demo data yields: "Renueva: " is 9 characters, plus a 10-character date starting with 20
        // gives 19.
        QVERIFY(palmeras.renewalText().startsWith("Renueva: 20"));
        QCOMPARE(palmeras.renewalText().size(), 19);
    }

    // Each row queues one fault on one of the two GETs the screen makes: a failed status, or a 200
    // whose body breaks the expected shape (a subscription without id, a trial count sent as
    // text).
    void finanzas_failure_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("figures fail") << "/superadmin/billing/stats" << 500 << QByteArray();
        QTest::newRow("subscriptions fail") << "/superadmin/subscriptions" << 500 << QByteArray();
        QTest::newRow("subscription without id") << "/superadmin/subscriptions" << 200 << QByteArray(R"([{"plan": "FULL"}])");
        QTest::newRow("trial count as text") << "/superadmin/billing/stats" << 200
                                             << QByteArray(R"({"trialSubscriptions": "dos"})");
    }

    // Any one bad answer leaves LoadError and no subscriptions at all, not a half-filled screen. A
    // queued fault answers a single request, so the second load() reaches the demo data and must
    // clear the error.
    void finanzas_failure()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(server().queueFault("GET", path, status, body));
        SuperAdminFinanzasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminFinanzasScreen::LoadError);
        QVERIFY(screen.subscriptions().isEmpty());
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QVERIFY(!screen.subscriptions().isEmpty());
    }

    // ---- feedback ----

    void feedback_pagesAndFilters()
    {
        // The demo feedback holds 45 items in pages of 20, so three pages: 20 + 20 + 5.
        SuperAdminFeedbackScreen screen;
        // The screen starts in the loading state before load() is ever called.
        QVERIFY(screen.loading());
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.list().loadedCount(), 20);
        QCOMPARE(screen.list().totalPages(), 3);
        QVERIFY(screen.showLoadMore());
        screen.loadMore();
        QVERIFY(loaded(screen));
        screen.loadMore();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.list().loadedCount(), 45);
        QVERIFY(!screen.showLoadMore());

        // With three pages held, "Abierto" shows page 1 of the open items only.
        screen.chooseStatus("OPEN");
        QVERIFY(loaded(screen));
        QCOMPARE(screen.list().page(), 1);
        QVERIFY(screen.list().loadedCount() > 0);
        QVERIFY(screen.list().loadedCount() <= 20);
        for (const FeedbackItem &item : screen.list().items())
            QCOMPARE(item.status, QStringLiteral("OPEN"));
        // Chip 1 is the "Abierto" chip chosen above.
        QCOMPARE(screen.statusChips().at(1).toMap().value("selected").toBool(), true);

        screen.chooseType("IMPROVEMENT");
        QVERIFY(loaded(screen));
        for (const FeedbackItem &item : screen.list().items()) {
            QCOMPARE(item.type, QStringLiteral("IMPROVEMENT"));
            QCOMPARE(item.status, QStringLiteral("OPEN"));
        }
        // The query puts type before status whatever order the filters were chosen in.
        QCOMPARE(screen.filterQuery().toString(), QStringLiteral("type=IMPROVEMENT&status=OPEN"));

        // Clearing both filters returns to the unfiltered first page of 20 and an empty query.
        screen.chooseType(QString());
        screen.chooseStatus(QString());
        QVERIFY(loaded(screen));
        QVERIFY(screen.filterQuery().isEmpty());
        QCOMPARE(screen.list().loadedCount(), 20);
    }

    // A load error is not the empty state; only a successful answer with no items shows it.
    void feedback_loadFailure()
    {
        QVERIFY(server().queueFault("GET", "/superadmin/feedback", 500));
        SuperAdminFeedbackScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminFeedbackScreen::LoadError);
        QVERIFY(!screen.showEmpty());
        // A fault queued with status 200 replaces the server's answer with this body.
        QVERIFY(server().queueFault("GET", "/superadmin/feedback", 200, R"({"data": []})"));
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(screen.showEmpty());
    }

    // A failed status change keeps the detail sheet open and reports through a message; a
    // successful one finishes it, and the list shows the change after reloading.
    void feedback_statusChange()
    {
        SuperAdminFeedbackScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const FeedbackItem item = screen.list().items().first();

        FeedbackDetailSheet sheet;
        sheet.setItem(item);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        QSignalSpy messages(&sheet, &ScreenBase::message);
        // The asterisk matches any feedback id, so the first PATCH fails whichever item was taken.
        QVERIFY(server().queueFault("PATCH", "/superadmin/feedback/*/status", 500));
        sheet.setStatus("RESOLVED");
        QVERIFY(loaded(sheet));
        // On failure the sheet does not finish and emits exactly one message, StatusError.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first().first().toString(), FeedbackDetailSheet::StatusError);

        // The current status too is sent again.
        sheet.setStatus(item.status == "RESOLVED" ? "OPEN" : "RESOLVED");
        // Success finishes the sheet with true.
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        screen.load();
        QVERIFY(loaded(screen));
        // The changed item is still first after reloading, and it now carries the status that was
        // sent.
        QCOMPARE(screen.list().items().first().id, item.id);
        QCOMPARE(screen.list().items().first().status, item.status == "RESOLVED" ? "OPEN" : "RESOLVED");
    }

    // ---- traces ----

    void trazas_filtersAndPages()
    {
        // The subtitle's count is the server's total, not the number of rows loaded.
        SuperAdminTrazasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(screen.total() > 0);
        QCOMPARE(screen.subtitle(), QStringLiteral("%1 peticiones registradas").arg(screen.total()));

        // The console's own writes, in the company its requests name.
        screen.chooseMethod("PATCH");
        QVERIFY(loaded(screen));
        // The padded ids are trimmed before they reach the query, which lists method, then userId,
        // then companyId.
        screen.setProperty("companyId", "  cmp-tds ");
        screen.setProperty("userId", " usr-superadmin ");
        screen.search();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.filterQuery().toString(),
                 QStringLiteral("method=PATCH&userId=usr-superadmin&companyId=cmp-tds"));
        // The count of PATCH traces before the writes, so the check below holds whatever earlier
        // tests wrote.
        const int before = screen.total();

        // Enough writes for two pages.
        for (int i = 0; i < 32; ++i)
            QVERIFY(await(api().patch("/superadmin/companies/cmp-mir/features", QJsonObject{{"agenda", i % 2 == 0}}))
                        .ok());
        // Each write is traced with the requester's company, cmp-tds, even though its path names
        // cmp-mir.
        screen.search();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.total(), before + 32);
        // Pages hold 30 traces, and 32 new writes alone overflow the first page.
        QCOMPARE(screen.list().loadedCount(), 30);
        QVERIFY(screen.showLoadMore());
        screen.loadMore();
        QVERIFY(loaded(screen));
        // The second page adds up to 30 more: with 5 older traces there are 37 in all and all 37
        // load; with 40 older ones, 72 exist and 60 load.
        QCOMPARE(screen.list().loadedCount(), std::min(before + 32, 60));
        for (int i = 0; i < screen.list().loadedCount(); ++i) {
            const AuditLog &trace = screen.list().items().at(i);
            QCOMPARE(trace.method, QStringLiteral("PATCH"));
            QCOMPARE(trace.companyId.value_or(QString()), QStringLiteral("cmp-tds"));
            // Traces come newest first, so only the first 32 are the writes made above; older ones
            // are checked only for method and company.
            if (i >= 32)
                continue;
            // The newest are the module switches, with their bodies.
            QCOMPARE(trace.path, QStringLiteral("/superadmin/companies/cmp-mir/features"));
            QVERIFY(trace.hasRequestBody());
            QCOMPARE(trace.title(), QStringLiteral("Funcionalidades de empresa cambiadas"));
        }

        // A company with no traces gives the empty state and a total of 0.
        screen.setProperty("companyId", "cmp-nadie");
        screen.search();
        QVERIFY(loaded(screen));
        QVERIFY(screen.showEmpty());
        QCOMPARE(screen.total(), 0);
    }

    // After a failed load, a successful answer clears the error; that answer omits "total", so the
    // count comes from its own items.
    void trazas_failureAndTotal()
    {
        QVERIFY(server().queueFault("GET", "/superadmin/audit-logs", 500));
        SuperAdminTrazasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminTrazasScreen::LoadError);
        // Without "total" the count is the answer's own.
        QVERIFY(server().queueFault("GET", "/superadmin/audit-logs", 200,
                                    R"({"data": [{"id": "t1"}, {"id": "t2", "method": "GET"}]})"));
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        // Two items with no total give a total of 2, and no further page is offered.
        QCOMPARE(screen.total(), 2);
        QVERIFY(!screen.showLoadMore());
        // A trace without a user shows as "anon".
        QCOMPARE(screen.list().items().first().userText(), QStringLiteral("Usuario: anon"));
    }

    // ---- release notes ----

    void changelog_loadsAndFails()
    {
        // The version text is the release's version with a "v" prefix, and the newest release
        // comes first.
        SuperAdminChangelogScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(screen.releases().size() >= 3);
        QCOMPARE(screen.releases().first().versionText(), QStringLiteral("v1.0.0"));
        // A change without kind counts as an improvement.
        QCOMPARE(screen.releases().first().changes.last().tag(), QStringLiteral("Mejora"));
        QCOMPARE(screen.releases().first().changes.last().icon(), QStringLiteral("build"));

        // A failed load gives LoadError; an empty array answered with 200 gives the empty state
        // instead.
        QVERIFY(server().queueFault("GET", "/changelog", 500));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminChangelogScreen::LoadError);
        QVERIFY(server().queueFault("GET", "/changelog", 200, "[]"));
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(screen.empty());
    }

    // ---- broadcast ----

    void broadcast_results_data()
    {
        // Status 0 means no fault is queued and the real server answers. The result column is a
        // regular expression, and fieldsKept says whether title and body survive the send.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("fieldsKept");
        // The demo devices: one belongs to an account that is gone.
        QTest::newRow("stored devices") << 0 << QByteArray() << R"(^Enviado a \d+ dispositivo\(s\) · 1 fallidos\.$)"
                                        << "" << false;
        QTest::newRow("twelve, none failed") << 200 << QByteArray(R"({"sent": 12, "failed": 0})")
                                             << R"(^Enviado a 12 dispositivo\(s\)\.$)" << "" << false;
        QTest::newRow("push not configured") << 200 << QByteArray(R"({"disabled": true})")
                                             << "^" + QRegularExpression::escape(SuperAdminBroadcastScreen::DisabledResult) + "$"
                                             << "" << true;
        // A refused send leaves the result empty and shows SendError instead.
        QTest::newRow("server refuses") << 500 << QByteArray() << "^$" << SuperAdminBroadcastScreen::SendError << true;
    }

    void broadcast_results()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, result);
        QFETCH(QString, error);
        QFETCH(bool, fieldsKept);
        // Only a nonzero status queues a fault for the broadcast request.
        if (status)
            QVERIFY(server().queueFault("POST", "/superadmin/broadcast", status, answer));
        SuperAdminBroadcastScreen screen;
        // The title is padded; the confirmation quotes it trimmed.
        screen.setTitle("  Mantenimiento ");
        screen.setBody("Hoy a las 23:00.");
        // send() only opens the confirmation; nothing reaches the server until confirm().
        screen.send();
        QVERIFY(screen.confirming());
        QCOMPARE(screen.confirmationText(),
                 QStringLiteral("Esto notifica a TODOS los usuarios de TODAS las empresas registrados en la "
                                "plataforma con:\n\n\"Mantenimiento\""));
        screen.confirm();
        // The confirmation closes as soon as confirm() runs, before the request finishes.
        QVERIFY(!screen.confirming());
        QVERIFY(loaded(screen));
        QVERIFY2(QRegularExpression(result).match(screen.result()).hasMatch(), qPrintable(screen.result()));
        QCOMPARE(screen.error(), error);
        // The fields are cleared only when the broadcast went out; a disabled push service or a
        // refusal leaves them for another try.
        QCOMPARE(screen.title(), fieldsKept ? QStringLiteral("  Mantenimiento ") : QString());
        QCOMPARE(screen.body(), fieldsKept ? QStringLiteral("Hoy a las 23:00.") : QString());
    }

    // A blank field, whether missing or only spaces, stops the send before any confirmation.
    // Cancelling sends nothing, shown by a queued fault that only the later confirmed send
    // consumes.
    void broadcast_asksFirst()
    {
        SuperAdminBroadcastScreen screen;
        screen.setTitle("Aviso");
        screen.send();
        QCOMPARE(screen.error(), SuperAdminBroadcastScreen::MissingFieldsError);
        QVERIFY(!screen.confirming());
        screen.setBody("   ");
        screen.send();
        QVERIFY(!screen.confirming());

        // "Cancelar" sends nothing.
        QVERIFY(server().queueFault("POST", "/superadmin/broadcast", 500));
        screen.setBody("Texto");
        screen.send();
        QVERIFY(screen.confirming());
        screen.cancel();
        QVERIFY(!screen.confirming());
        QVERIFY(!screen.loading());
        QCOMPARE(screen.result(), QString());
        // The fault queued above is still waiting: nothing was sent.
        screen.send();
        screen.confirm();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminBroadcastScreen::SendError);
    }

    // ---- configuration ----

    void configuracion()
    {
        // The platform version reads "Kavelo" until the version answer arrives and then gains "
        // v1.0.0". QTRY_COMPARE is needed because that answer can arrive after the loading flag
        // has dropped.
        SuperAdminConfiguracionScreen screen;
        QCOMPARE(screen.platformVersion(), QStringLiteral("Kavelo"));
        screen.load();
        QVERIFY(loaded(screen));
        QTRY_COMPARE(screen.platformVersion(), QStringLiteral("Kavelo v1.0.0"));
        QVERIFY(screen.statsLoaded());
        QCOMPARE(screen.figureTiles().size(), 4);
        QCOMPARE(screen.figureTiles().at(0).toMap().value("label").toString(), QStringLiteral("Empresas activas"));
        // plans() is static, so it needs no load; the third plan is the accented one.
        QCOMPARE(SuperAdminConfiguracionScreen::plans().at(2).toMap().value("accent").toBool(), true);
    }

    // A stats failure gives LoadError. A version failure only leaves the bare "Kavelo", and the
    // 200 ms wait gives any late version answer time to arrive before the check.
    void configuracion_failures()
    {
        QVERIFY(server().queueFault("GET", "/superadmin/stats", 500));
        QVERIFY(server().queueFault("GET", "/app/version", 500));
        SuperAdminConfiguracionScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminConfiguracionScreen::LoadError);
        QVERIFY(!screen.statsLoaded());
        QTest::qWait(200);
        QCOMPARE(screen.platformVersion(), QStringLiteral("Kavelo"));
    }
};

KAVELO_TEST_MAIN(TestConsolePlatformScreens)
#include "tst_console_platform_screens.moc"
