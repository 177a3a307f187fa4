// The administrator dashboard against kavelo-server: the buildings with
// their counters, the company card, a building whose counters fail, the
// failed load, the empty company, and what reaches the widget store.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "platform/MemoryWidgetBridge.h"
#include "screens/home/AdminDashboardScreen.h"
#include "screens/home/DashboardCards.h"

using namespace kavelo::test;

namespace {

// The tenant and three building ids. The backend lists the buildings by name, so the list order
// differs from the order of the ids.
const QString TorresDelSol = QStringLiteral("torres-del-sol");
const QString SanIsidro = QStringLiteral("bld-tds-1");
const QString Miraflores = QStringLiteral("bld-tds-2");
const QString Surco = QStringLiteral("bld-tds-3");

// Reduces figures to their value texts, so a whole row of counters compares as one string list.
QStringList valuesOf(const QVariantList &figures)
{
    QStringList out;
    for (const QVariant &v : figures)
        out << v.value<DashboardFigure>().value;
    return out;
}

QStringList chipsOf(const DashboardBuildingCard &card)
{
    QStringList out;
    for (const QVariant &v : card.chips)
        out << v.value<DashboardFigure>().chipText;
    return out;
}

QList<DashboardBuildingCard> cardsOf(const AdminDashboardScreen &screen)
{
    QList<DashboardBuildingCard> out;
    const QVariantList cards = screen.buildings();
    for (const QVariant &v : cards)
        out << v.value<DashboardBuildingCard>();
    return out;
}

// A missing id yields a default card. A missing building then shows up as an empty name or chip
// list in the comparisons rather than an out-of-range access.
DashboardBuildingCard cardOf(const AdminDashboardScreen &screen, const QString &id)
{
    const QList<DashboardBuildingCard> cards = cardsOf(screen);
    for (const DashboardBuildingCard &card : cards) {
        if (card.id == id)
            return card;
    }
    return {};
}

} // namespace

class TestAdminDashboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<AppFixture> m_fx;

    // The static_cast assumes the fixture's platform uses the in-memory widget bridge, which
    // exposes the stored keys and the list of reloads.
    MemoryWidgetBridge &widget() { return static_cast<MemoryWidgetBridge &>(*m_fx->context->platform().widgetBridge); }

    // Signs in as `email` of Torres del Sol.
    bool signIn(const QString &email)
    {
        // Starts the fixture that init() created, so each test signs in on a fresh App.
        m_fx->start();
        return m_fx->linkTenant(TorresDelSol) && m_fx->signIn(email);
    }

    // A screen that has finished one load.
    std::unique_ptr<AdminDashboardScreen> loaded()
    {
        auto screen = std::make_unique<AdminDashboardScreen>();
        screen->load();
        // A timeout only warns. The test's own checks then fail against the unfinished screen. The
        // wait is generous because a load fetches the building list and then one dashboard per
        // building.
        if (!QTest::qWaitFor([&] { return !screen->loading(); }, 15000))
            qWarning("the dashboard did not finish loading");
        return screen;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // A new fixture per test. cleanup() destroys it first, then clears any fault the test left
    // queued.
    void init() { m_fx = std::make_unique<AppFixture>(m_server->baseUrl()); }

    void cleanup()
    {
        m_fx.reset();
        QVERIFY(m_server->clearFaults());
    }

    void companyAdminSeesEveryBuildingAndTheSums()
    {
        QVERIFY(signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        const auto screen = loaded();
        QVERIFY(!screen->hasError());
        QCOMPARE(screen->title(), QStringLiteral("Hola, Carmen"));

        // In the order the backend lists them (by name).
        QList<QString> ids;
        for (const DashboardBuildingCard &card : cardsOf(*screen))
            ids << card.id;
        // Ordered by name, Miraflores, San Isidro, Surco, which is not the order of their ids.
        QCOMPARE(ids, (QList<QString>{Miraflores, SanIsidro, Surco}));

        const DashboardBuildingCard sanIsidro = cardOf(*screen, SanIsidro);
        QCOMPARE(sanIsidro.name, QStringLiteral("Torres del Sol - San Isidro"));
        QCOMPARE(sanIsidro.address, QStringLiteral("Av. Javier Prado Este 1450"));
        QCOMPARE(sanIsidro.unitsText, QStringLiteral("18 unid."));
        QCOMPARE(chipsOf(sanIsidro), (QStringList{QStringLiteral("6 residentes"), QStringLiteral("3 visitas hoy"),
                                                  QStringLiteral("3 reclamos"), QStringLiteral("12 cuotas pend.")}));
        QCOMPARE(chipsOf(cardOf(*screen, Surco)),
                 (QStringList{QStringLiteral("0 residentes"), QStringLiteral("0 visitas hoy"),
                              QStringLiteral("0 reclamos"), QStringLiteral("0 cuotas pend.")}));
        // A building with no units still shows "0 unid.", not an empty text.
        QCOMPARE(cardOf(*screen, Surco).unitsText, QStringLiteral("0 unid."));

        QVERIFY(screen->showCompanyCard());
        QVERIFY(!screen->empty());
        QCOMPARE(screen->companyCaption(), QStringLiteral("3 EDIFICIOS EN TU EMPRESA"));
        // San Isidro 6/3/3/12 + Miraflores 2/1/0/0 + Surco zeros.
        QCOMPARE(valuesOf(screen->companyFigures()), (QStringList{"8", "4", "3", "12"}));
        QStringList labels;
        for (const QVariant &v : screen->companyFigures())
            labels << v.value<DashboardFigure>().label;
        QCOMPARE(labels, (QStringList{QStringLiteral("Residentes"), QStringLiteral("Visitas hoy"),
                                      QStringLiteral("Reclamos abiertos"), QStringLiteral("Cuotas pend.")}));

        // The widget gets the first building listed (Miraflores).
        QTRY_COMPARE(widget().reloads().size(), 1);
        const auto &store = widget().store();
        // A company administrator is published with the role "ADMIN", and the widget shows the
        // full name while the title uses only the first name.
        QCOMPARE(store.value("kavelo_role"), QStringLiteral("ADMIN"));
        QCOMPARE(store.value("kavelo_name"), QStringLiteral("Carmen Rojas Huamán"));
        QCOMPARE(store.value("kavelo_building"), QStringLiteral("Torres del Sol - Miraflores"));
        QCOMPARE(store.value("kavelo_residents"), QStringLiteral("2"));
        QCOMPARE(store.value("kavelo_visits"), QStringLiteral("1"));
        QCOMPARE(store.value("kavelo_claims"), QStringLiteral("0"));
        QCOMPARE(store.value("kavelo_pending_fees"), QStringLiteral("0"));
        QCOMPARE(widget().reloads().first().androidReceiver, QStringLiteral("AdminWidgetProvider"));

        // A reload (pull to refresh) publishes again.
        screen->load();
        // The reload must finish before the second publish is counted, and the widget then sees
        // two reloads in total.
        QTRY_VERIFY(!screen->loading());
        QTRY_COMPARE(widget().reloads().size(), 2);
    }

    void failingBuildingCountsAsZeros_data()
    {
        // The failing building's counters fall to zeros without failing the load, so the sums only
        // cover the others. With Miraflores failing, the sums are San Isidro's 6/3/3/12; with San
        // Isidro failing, they are Miraflores's 2/1/0/0.
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("sums");
        QTest::addColumn<QString>("widgetResidents");
        QTest::addColumn<QString>("widgetVisits");
        // The first building feeds the widget: its zeros go there too.
        QTest::newRow("first building") << Miraflores << QStringList{"6", "3", "3", "12"} << "0" << "0";
        QTest::newRow("another building") << SanIsidro << QStringList{"2", "1", "0", "0"} << "2" << "1";
    }

    void failingBuildingCountsAsZeros()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, sums);
        QFETCH(QString, widgetResidents);
        QFETCH(QString, widgetVisits);
        QVERIFY(signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        // Only that building's dashboard endpoint fails; the building list and the other
        // dashboards answer normally.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/buildings/%1/dashboard").arg(failing), 500));

        const auto screen = loaded();
        QVERIFY(!screen->hasError());
        QCOMPARE(cardsOf(*screen).size(), 3);
        QCOMPARE(chipsOf(cardOf(*screen, failing)),
                 (QStringList{QStringLiteral("0 residentes"), QStringLiteral("0 visitas hoy"),
                              QStringLiteral("0 reclamos"), QStringLiteral("0 cuotas pend.")}));
        QVERIFY(screen->showCompanyCard());
        QCOMPARE(screen->companyCaption(), QStringLiteral("3 EDIFICIOS EN TU EMPRESA"));
        QCOMPARE(valuesOf(screen->companyFigures()), sums);

        // Publishing to the widget finishes after the load, so the test retries until the reload
        // appears.
        QTRY_COMPARE(widget().reloads().size(), 1);
        // The widget still names Miraflores when its counters fail, because it takes the first
        // listed building whatever its counters.
        QCOMPARE(widget().store().value("kavelo_building"), QStringLiteral("Torres del Sol - Miraflores"));
        QCOMPARE(widget().store().value("kavelo_residents"), widgetResidents);
        QCOMPARE(widget().store().value("kavelo_visits"), widgetVisits);
    }

    void oneBuildingHasNoCompanyCard()
    {
        // The building administrator is assigned San Isidro only.
        QVERIFY(signIn(QStringLiteral("edificio@torres-del-sol.pe")));
        const auto screen = loaded();
        QVERIFY(!screen->hasError());
        QCOMPARE(cardsOf(*screen).size(), 1);
        QCOMPARE(cardsOf(*screen).first().id, SanIsidro);
        QVERIFY(!screen->showCompanyCard());
        // Retried because the store is filled after the load finishes. The building
        // administrator's single building is the one published.
        QTRY_COMPARE(widget().store().value("kavelo_building"), QStringLiteral("Torres del Sol - San Isidro"));
        QCOMPARE(widget().store().value("kavelo_name"), QStringLiteral("Jorge Mendoza Castillo"));
        QCOMPARE(widget().store().value("kavelo_residents"), QStringLiteral("6"));
    }

    void failedBuildingListFailsTheLoad_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray();
        // A 500, a building without a name, and a data field that is not a list all fail the whole
        // load with the same message.
        QTest::newRow("building without a name") << 200 << QByteArray(R"({"data":[{"id":"bld-x"}]})");
        QTest::newRow("not a list") << 200 << QByteArray(R"({"data":{}})");
    }

    void failedBuildingListFailsTheLoad()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/buildings"), status, body));

        const auto screen = loaded();
        QCOMPARE(screen->error(), QStringLiteral("No se pudieron cargar los edificios"));
        // The error and the empty state are distinct: a failed load is not reported as empty.
        QVERIFY(!screen->empty());
        QVERIFY(screen->buildings().isEmpty());
        // The short wait gives any late publish time to happen before the test checks that nothing
        // reached the store.
        QTest::qWait(100);
        QVERIFY(widget().store().isEmpty());

        // The retry loads again, and the page recovers.
        screen->load();
        // The queued fault was consumed by the first load, so the retry gets the real list of
        // three buildings.
        QTRY_VERIFY(!screen->loading());
        QVERIFY(!screen->hasError());
        QCOMPARE(cardsOf(*screen).size(), 3);
    }

    void noBuildingsIsEmptyAndPublishesNothing()
    {
        QVERIFY(signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        // An empty list with totalPages 1 is a successful load that shows the empty state.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/buildings"), 200, R"({"data":[],"totalPages":1})"));
        const auto screen = loaded();
        QVERIFY(!screen->hasError());
        QVERIFY(screen->empty());
        QVERIFY(!screen->showCompanyCard());
        QTest::qWait(100);
        QVERIFY(widget().store().isEmpty());
        // Neither keys nor a reload reach the widget when there is no building to publish.
        QVERIFY(widget().reloads().isEmpty());
    }
};

KAVELO_TEST_MAIN(TestAdminDashboard)
#include "tst_admin_dashboard.moc"
