// The resident's home against kavelo-server: profile, building and unit,
// the four module figures and their tiles, the failed profile, a company
// without the modules, the next-booking rule and the greeting by the hour,
// and what reaches the widget store.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "platform/MemoryWidgetBridge.h"
#include "screens/home/ResidentHomeScreen.h"
#include "screens/home/SummaryTile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTimeZone>

using namespace kavelo::test;

namespace {

// Tests the resident home screen against a test server process that is started once and shared by
// every test. Each test gets a fresh AppFixture from init, and cleanup clears the faults queued on
// the server, so a queued fault only affects the test that queued it. A fault is a canned status
// and body returned to the next matching request. A typical test signs in, may queue faults or
// switch company features, loads a ResidentHomeScreen, then reads its texts and tiles and what the
// in-memory widget bridge stored and reloaded. The next-booking rule and the greeting are checked
// directly, without the server.
const QString TorresDelSol = QStringLiteral("torres-del-sol");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe");

// Unwraps the screen's QVariantList into SummaryTile values in the same order, so tests can check
// tiles by position.
QList<SummaryTile> tilesOf(const ResidentHomeScreen &screen)
{
    QList<SummaryTile> out;
    const QVariantList tiles = screen.tiles();
    for (const QVariant &v : tiles)
        out << v.value<SummaryTile>();
    return out;
}

// Keeps the tile order, because tests compare the labels against the fixed module order.
QStringList labelsOf(const ResidentHomeScreen &screen)
{
    QStringList out;
    for (const SummaryTile &tile : tilesOf(screen))
        out << tile.label;
    return out;
}

// Returns the first tile whose label matches exactly. If none matches it returns a default
// SummaryTile, so a missing tile fails on the compared value instead of crashing.
SummaryTile tileLabelled(const ResidentHomeScreen &screen, const QString &label)
{
    for (const SummaryTile &tile : tilesOf(screen)) {
        if (tile.label == label)
            return tile;
    }
    return {};
}

// Today in Lima, where the demo data's relative dates are counted.
QDate limaToday()
{
    // A fixed offset of minus five hours, so no daylight-saving rule can shift it. For example,
    // 03:00 UTC on the 10th gives the 9th, because it is 22:00 there.
    return QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(-5 * 3600)).date();
}

// Wraps JSON text as an array or object value for nextBookingLabel. Text that does not parse gives
// a null document, which is not an array, so it becomes an empty object.
QJsonValue parse(const char *text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text));
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

} // namespace

class TestResidentHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Replaced before each test by init and dropped in cleanup, while m_server lives for the whole
    // run.
    std::unique_ptr<AppFixture> m_fx;

    // The cast assumes the fixture installs MemoryWidgetBridge, whose store and reloads record
    // everything the app sends to the home-screen widget.
    MemoryWidgetBridge &widget() { return static_cast<MemoryWidgetBridge &>(*m_fx->context->platform().widgetBridge); }

    // Links the company by its slug before signing in. The && skips the sign-in when linking
    // fails, and either failure gives false for the caller's QVERIFY.
    bool signIn(const QString &email, const QString &company = TorresDelSol)
    {
        m_fx->start();
        return m_fx->linkTenant(company) && m_fx->signIn(email);
    }

    // Calling this again on the same screen reloads it, which is how the failed-profile test
    // retries. Loading has 15 s to finish.
    void finishLoad(ResidentHomeScreen &screen)
    {
        screen.load();
        QVERIFY(QTest::qWaitFor([&] { return !screen.loading(); }, 15000));
    }

    // Counts the faults the server still holds. A fault still pending proves that no request
    // reached its path.
    int pendingFaults() const
    {
        QByteArray reply;
        m_server->testControl("GET", QStringLiteral("/faults"), {}, &reply);
        return int(QJsonDocument::fromJson(reply).object().value(QStringLiteral("faults")).toArray().size());
    }

private slots:
    // One server for the whole run. If it did not start, every test is skipped and its error text
    // is shown.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { m_fx = std::make_unique<AppFixture>(m_server->baseUrl()); }

    // Clearing faults matters when a test queues faults that nothing consumes, as the
    // company-without-modules test does on purpose. Otherwise those faults would answer the next
    // test's requests.
    void cleanup()
    {
        m_fx.reset();
        QVERIFY(m_server->clearFaults());
    }

    void demoResidentSeesHisSummary()
    {
        QVERIFY(signIn(Resident));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QVERIFY(!screen.hasError());

        QCOMPARE(screen.name(), QStringLiteral("Luis"));
        QCOMPARE(screen.email(), Resident);
        QVERIFY(screen.hasBuilding());
        QCOMPARE(screen.buildingText(), QStringLiteral("Torres del Sol - San Isidro"));
        QCOMPARE(screen.unitText(), QStringLiteral("Unidad A-301"));

        // Every module on: four tiles in the fixed order.
        QVERIFY(screen.showSummary());
        QCOMPARE(labelsOf(screen), (QStringList{QStringLiteral("DEUDA"), QStringLiteral("RECLAMOS ABIERTOS"),
                                                QStringLiteral("PRÓXIMA RESERVA"), QStringLiteral("ÚLTIMA ALERTA")}));
        const QList<SummaryTile> tiles = tilesOf(screen);
        // A positive overdue total is written with two decimals after "S/ " and raises the tile's
        // alert.
        QCOMPARE(tiles[0].value, QStringLiteral("S/ 717.50"));
        QVERIFY(tiles[0].alert);
        QCOMPARE(tiles[1].value, QStringLiteral("2")); // OPEN + IN_PROGRESS; the resolved one is not counted
        QVERIFY(!tiles[1].alert);
        // The cancelled booking of tomorrow is passed over for the approved
        // one in three days; last week's is over.
        const QString booking = QStringLiteral("Salón de eventos · ") + limaToday().addDays(3).toString("dd/MM");
        QCOMPARE(tiles[2].value, booking);
        QCOMPARE(tiles[3].value, QStringLiteral("Mantenimiento de ascensores"));

        // QTRY because the widget update may arrive after loading ends. Exactly one reload shows
        // that one load updates the widget once.
        QTRY_COMPARE(widget().reloads().size(), 1);
        QCOMPARE(widget().reloads().first().androidReceiver, QStringLiteral("ResidentWidgetProvider"));
        const auto &store = widget().store();
        QCOMPARE(store.value("kavelo_role"), QStringLiteral("RESIDENT"));
        QCOMPARE(store.value("kavelo_name"), QStringLiteral("Luis"));
        QCOMPARE(store.value("kavelo_building"), QStringLiteral("Torres del Sol - San Isidro"));
        // The widget gets the bare unit number, while the screen's unitText adds the "Unidad "
        // prefix.
        QCOMPARE(store.value("kavelo_unit"), QStringLiteral("A-301"));
        QCOMPARE(store.value("kavelo_debt"), QStringLiteral("S/ 717.50"));
        // "0" here means a debt is owed. The debt-tile rows show it is "1" when the resident is up
        // to date or the figure is unknown.
        QCOMPARE(store.value("kavelo_debt_ok"), QStringLiteral("0"));
        QCOMPARE(store.value("kavelo_claims"), QStringLiteral("2"));
        QCOMPARE(store.value("kavelo_booking"), booking);
        QCOMPARE(store.value("kavelo_alert"), QStringLiteral("Mantenimiento de ascensores"));
    }

    void bookingOfTodayCountsAtAnyHour()
    {
        QVERIFY(signIn(Resident));
        ResidentHomeScreen screen;
        // The same approved booking the demo test finds three days ahead, looked at from its own
        // day.
        const QDate day = limaToday().addDays(3);
        const QString booking = QStringLiteral("Salón de eventos · ") + day.toString("dd/MM");

        // The booking starts at 19:00; late that evening it is still today's.
        screen.setNow(QDateTime(day, QTime(23, 59)));
        // setNow before load fixes the clock the screen uses to pick the booking.
        finishLoad(screen);
        QCOMPARE(tileLabelled(screen, QStringLiteral("PRÓXIMA RESERVA")).value, booking);

        // From the next midnight on, nothing is left (the other bookings are
        // cancelled or past).
        screen.setNow(QDateTime(day.addDays(1), QTime(0, 0)));
        finishLoad(screen);
        QCOMPARE(tileLabelled(screen, QStringLiteral("PRÓXIMA RESERVA")).value, QStringLiteral("Sin reservas"));
        // Two loads in the same fixture, so two widget reloads in all. Without a booking the
        // widget key is empty, while the tile shows "Sin reservas".
        QTRY_COMPARE(widget().reloads().size(), 2);
        QCOMPARE(widget().store().value("kavelo_booking"), QString());
    }

    void nextBookingRule_data()
    {
        QTest::addColumn<QByteArray>("bookings");
        QTest::addColumn<QString>("expected"); // empty: none
        // The clock in nextBookingRule is fixed at 14/12 21:30. A booking counts from the start of
        // its date, not its hour, so 00:00 today still counts hours after it began.
        const QByteArray area = R"("area":{"name":"Piscina"})";
        QTest::newRow("today at midnight") << (R"([{"status":"APPROVED","date":"2026-12-14T00:00:00",)" + area + "}]")
                                           << "Piscina · 14/12";
        // One second before today's midnight already counts as past.
        QTest::newRow("yesterday late") << (R"([{"status":"APPROVED","date":"2026-12-13T23:59:59",)" + area + "}]")
                                        << "";
        QTest::newRow("cancelled today") << (R"([{"status":"CANCELLED","date":"2026-12-14T20:00:00",)" + area + "}]")
                                         << "";
        QTest::newRow("rejected later") << (R"([{"status":"REJECTED","date":"2026-12-20T20:00:00",)" + area + "}]")
                                        << "";
        // A date that cannot be read drops the booking instead of failing the whole rule.
        QTest::newRow("unreadable date") << (R"([{"status":"PENDING","date":"pronto",)" + area + "}]") << "";
        // A date with no time reads as that day, and it is after today, so it counts.
        QTest::newRow("date alone") << (R"([{"status":"PENDING","date":"2026-12-15",)" + area + "}]")
                                    << "Piscina · 15/12";
        // Without an area the name part is empty, but the separator and date are still written.
        QTest::newRow("no area") << QByteArray(R"([{"status":"PENDING","date":"2026-12-15T10:00:00"}])")
                                 << " · 15/12";
        // Cancelled bookings are skipped even when they are earliest, so pending 16/12 wins over
        // both cancelled 15/12 and approved 20/12.
        QTest::newRow("earliest date text wins")
            << QByteArray(R"([{"status":"APPROVED","date":"2026-12-20T09:00:00","area":{"name":"Salón"}},)"
                          R"({"status":"CANCELLED","date":"2026-12-15T09:00:00","area":{"name":"Parrilla"}},)"
                          R"({"status":"PENDING","date":"2026-12-16T18:00:00","area":{"name":"Piscina"}}])")
            << "Piscina · 16/12";
        QTest::newRow("empty list") << QByteArray("[]") << "";
    }

    void nextBookingRule()
    {
        QFETCH(QByteArray, bookings);
        QFETCH(QString, expected);
        const QDateTime now(QDate(2026, 12, 14), QTime(21, 30));
        const std::optional<QString> label = ResidentSummary::nextBookingLabel(parse(bookings.constData()), now);
        QCOMPARE(label.value_or(QString()), expected);
        // Checks that a value was returned as well as its text, so "no booking" (nullopt) is kept
        // apart from an empty label.
        QCOMPARE(label.has_value(), !expected.isEmpty());
    }

    void debtTile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<QString>("widgetDebt");
        QTest::addColumn<QString>("widgetDebtOk");
        // Zero, null and negative totals all show "Al día", with no alert and widget flag "1".
        QTest::newRow("none overdue") << 200 << QByteArray(R"({"totalOverdue":0})") << "Al día" << false << "Al día"
                                      << "1";
        QTest::newRow("null") << 200 << QByteArray(R"({"totalOverdue":null})") << "Al día" << false << "Al día"
                              << "1";
        QTest::newRow("credit") << 200 << QByteArray(R"({"totalOverdue":-5})") << "Al día" << false << "Al día" << "1";
        QTest::newRow("12.5") << 200 << QByteArray(R"({"totalOverdue":12.5})") << "S/ 12.50" << true << "S/ 12.50"
                              << "0";
        // 0.004 rounds to "S/ 0.00" but is still above zero, so the alert stays on and the widget
        // flag is "0".
        QTest::newRow("a fraction of a cent") << 200 << QByteArray(R"({"totalOverdue":0.004})") << "S/ 0.00" << true
                                              << "S/ 0.00" << "0";
        // A failed request and a total sent as a string are treated the same. The tile shows "···"
        // with no alert, and the widget gets an empty debt with flag "1".
        QTest::newRow("failed") << 500 << QByteArray() << "···" << false << "" << "1";
        QTest::newRow("not a number") << 200 << QByteArray(R"({"totalOverdue":"12"})") << "···" << false << ""
                                      << "1";
    }

    void debtTile()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, value);
        QFETCH(bool, alert);
        QFETCH(QString, widgetDebt);
        QFETCH(QString, widgetDebtOk);
        QVERIFY(signIn(Resident));
        // Queued after sign-in, so only the home screen's debt request meets this reply.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/me/debt-summary"), status, body));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QVERIFY(!screen.hasError());

        const SummaryTile debt = tileLabelled(screen, QStringLiteral("DEUDA"));
        QCOMPARE(debt.value, value);
        QCOMPARE(debt.alert, alert);
        // A failing module leaves the others alone.
        QCOMPARE(tileLabelled(screen, QStringLiteral("RECLAMOS ABIERTOS")).value, QStringLiteral("2"));
        QTRY_COMPARE(widget().reloads().size(), 1);
        QCOMPARE(widget().store().value("kavelo_debt"), widgetDebt);
        QCOMPARE(widget().store().value("kavelo_debt_ok"), widgetDebtOk);
    }

    void failingModulesShowPlaceholders()
    {
        QVERIFY(signIn(Resident));
        // One failing reply for each of the four module endpoints, so every module request fails
        // once.
        for (const char *path : {"/me/debt-summary", "/me/claims", "/me/bookings", "/me/alerts"})
            QVERIFY(m_server->queueFault("GET", QString::fromLatin1(path), 500));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QVERIFY(!screen.hasError());
        QStringList values;
        for (const SummaryTile &tile : tilesOf(screen))
            values << tile.value;
        // Debt and claims show "···" when their figure is unknown. Bookings and alerts fall back
        // to their empty-state texts instead.
        QCOMPARE(values, (QStringList{"···", "···", "Sin reservas", "Sin alertas"}));

        // The profile arrived, so the widget is still told.
        QTRY_COMPARE(widget().reloads().size(), 1);
        // An unknown claims count reaches the widget as "0", and an unknown alert as an empty
        // string.
        QCOMPARE(widget().store().value("kavelo_claims"), QStringLiteral("0"));
        QCOMPARE(widget().store().value("kavelo_alert"), QString());
        QCOMPARE(widget().store().value("kavelo_name"), QStringLiteral("Luis"));
    }

    void profileWithoutResidency_data()
    {
        QTest::addColumn<QByteArray>("profile");
        // A residencies list that is empty and one that is missing give the same result.
        QTest::newRow("empty list")
            << QByteArray(R"({"name":"Rosa","lastName":"Díaz","email":"rosa@correo.pe","residencies":[]})");
        QTest::newRow("no list") << QByteArray(R"({"name":"Rosa","lastName":"Díaz","email":"rosa@correo.pe"})");
    }

    void profileWithoutResidency()
    {
        QFETCH(QByteArray, profile);
        QVERIFY(signIn(Resident));
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/me/profile"), 200, profile));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QVERIFY(!screen.hasError());
        QCOMPARE(screen.name(), QStringLiteral("Rosa"));
        QVERIFY(!screen.hasBuilding());
        // With no residency the building line shows a placeholder and the unit line is empty. The
        // widget gets empty strings for both.
        QCOMPARE(screen.buildingText(), QStringLiteral("Sin edificio asignado"));
        QCOMPARE(screen.unitText(), QString());
        QTRY_COMPARE(widget().reloads().size(), 1);
        QCOMPARE(widget().store().value("kavelo_building"), QString());
        QCOMPARE(widget().store().value("kavelo_unit"), QString());
    }

    void failedProfileFailsThePage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray();
        // A 200 reply without an e-mail counts as a failed profile, just like a server error.
        QTest::newRow("no e-mail") << 200 << QByteArray(R"({"name":"Rosa","lastName":"Díaz"})");
    }

    void failedProfileFailsThePage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(signIn(Resident));
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/me/profile"), status, body));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QCOMPARE(screen.error(), QStringLiteral("No se pudo cargar tu perfil"));
        // A failed profile hides the summary and sends nothing to the widget.
        QVERIFY(!screen.showSummary());
        // Gives any late widget update time to arrive before checking that none did.
        QTest::qWait(100);
        QVERIFY(widget().reloads().isEmpty());

        // The retry loads the page.
        finishLoad(screen);
        QVERIFY(!screen.hasError());
        QCOMPARE(screen.name(), QStringLiteral("Luis"));
    }

    void companyWithoutTheModulesAsksNothingMore()
    {
        const QJsonObject off{{"cobranza", false}, {"reclamos", false}, {"reservas", false}, {"alertas", false}};
        QVERIFY(m_server->setCompanyFeatures(TorresDelSol, off));
        const QJsonObject on{{"cobranza", true}, {"reclamos", true}, {"reservas", true}, {"alertas", true}};
        // The guard turns the modules back on however the test ends. The server and its demo
        // company outlive this test, and the other tests expect every module on.
        const auto restore = qScopeGuard([&] { m_server->setCompanyFeatures(TorresDelSol, on); });

        QVERIFY(signIn(Resident));
        // A request for any module would take one of these faults.
        for (const char *path : {"/me/debt-summary", "/me/claims", "/me/bookings", "/me/alerts"})
            QVERIFY(m_server->queueFault("GET", QString::fromLatin1(path), 500));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QVERIFY(!screen.hasError());
        QVERIFY(!screen.showSummary());
        QVERIFY(screen.tiles().isEmpty());
        // All four faults are still pending, which proves the screen requested no module at all.
        QCOMPARE(pendingFaults(), 4);

        QTRY_COMPARE(widget().reloads().size(), 1);
        QCOMPARE(widget().store().value("kavelo_debt"), QString());
        // With the modules off, the widget still gets a reload with an empty debt, flag "1" and
        // zero claims.
        QCOMPARE(widget().store().value("kavelo_debt_ok"), QStringLiteral("1"));
        QCOMPARE(widget().store().value("kavelo_claims"), QStringLiteral("0"));
    }

    void companyWithSomeModulesShowsTheirTiles()
    {
        // Residencial Mirador has "cobranza" off.
        QVERIFY(signIn(QStringLiteral("residente@mirador.pe"), QStringLiteral("mirador")));
        // The debt request would use this fault if it were sent.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/me/debt-summary"), 500));
        ResidentHomeScreen screen;
        finishLoad(screen);
        QVERIFY(!screen.hasError());
        QVERIFY(screen.showSummary());
        QCOMPARE(labelsOf(screen), (QStringList{QStringLiteral("RECLAMOS ABIERTOS"), QStringLiteral("PRÓXIMA RESERVA"),
                                                QStringLiteral("ÚLTIMA ALERTA")}));
        // The fault is still pending, so debt was never requested. The tiles keep their order with
        // DEUDA left out.
        QCOMPARE(pendingFaults(), 1);
    }

    void greetingByTheHour_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("greeting");
        // Morning runs from 00:00 to 11:59, afternoon from 12:00 to 18:59 and night from 19:00 on.
        // The rows sit on each boundary.
        QTest::newRow("00:00") << QTime(0, 0) << "Buenos días";
        QTest::newRow("11:59") << QTime(11, 59) << "Buenos días";
        QTest::newRow("12:00") << QTime(12, 0) << "Buenas tardes";
        QTest::newRow("18:59") << QTime(18, 59) << "Buenas tardes";
        QTest::newRow("19:00") << QTime(19, 0) << "Buenas noches";
        QTest::newRow("23:59") << QTime(23, 59) << "Buenas noches";
    }

    void greetingByTheHour()
    {
        QFETCH(QTime, time);
        QFETCH(QString, greeting);
        // No sign-in or load is needed: the greeting comes from the clock set by setNow alone.
        ResidentHomeScreen screen;
        screen.setNow(QDateTime(QDate(2026, 12, 14), time));
        QCOMPARE(screen.greeting(), greeting);
        QCOMPARE(screen.greetingCaption(), greeting.toUpper());
    }
};

// The .moc include after this is needed because the Q_OBJECT test class is declared in this source
// file.
KAVELO_TEST_MAIN(TestResidentHome)
#include "tst_resident_home.moc"
