// The two shells inside the App's window, driven like a person: the drawer,
// the building picker (a new building recreates the building page), the
// resident's tabs and "Más" sheet; and the pages they show that load with
// their loading state alone. Any QML warning fails.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "AppContext.h"
#include "providers/BuildingNotifier.h"
#include "providers/LocaleNotifier.h"
#include "providers/ThemeNotifier.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace kavelo::test;

namespace {

// Notes the building of every page the building frame's loader builds.
class PageRecorder : public QObject
{
    Q_OBJECT
public:
    // Hooks the loader's itemChanged signal when constructed, so pages the loader built before the
    // recorder existed never appear in builtFor.
    explicit PageRecorder(QObject *loader)
        : m_loader(loader)
    {
        // The string-based SIGNAL/SLOT form resolves itemChanged by name at run time, which lets
        // it work on a QML Loader that is only known here as a plain QObject.
        connect(loader, SIGNAL(itemChanged()), this, SLOT(record()));
    }
    // Holds one buildingId per page build, in build order. A second build for the same building
    // adds a second entry, so comparing against a one-element list proves there was exactly one
    // build.
    QStringList builtFor;

private Q_SLOTS:
    // Runs on every itemChanged. When the loader drops its item, item is null and nothing is
    // appended, so builtFor lists builds only, not teardowns.
    void record()
    {
        if (QObject *item = m_loader->property("item").value<QObject *>())
            builtFor.append(item->property("buildingId").toString());
    }

private:
    // A guarded pointer: the recorder never owns the loader, and the pointer clears itself if the
    // loader is destroyed.
    QPointer<QObject> m_loader;
};

} // namespace

class TestShellViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Returns a harness signed in as email with the full App loaded, or null if either step fails,
    // so callers only need QVERIFY(ui).
    std::unique_ptr<UiHarness> signedIn(const QString &email)
    {
        auto ui = signedInHarness(m_server->baseUrl(), email);
        if (!ui || !ui->loadApp())
            return nullptr;
        return ui;
    }

    // Reads the page from the frame's loader. The result is null both when the loader is not in
    // the tree at all and when it currently holds no page, for example while the building list is
    // in error.
    static QObject *buildingPage(UiHarness &ui)
    {
        QQuickItem *loader = ui.findByObjectName(QStringLiteral("buildingPageBody"));
        return loader ? loader->property("item").value<QObject *>() : nullptr;
    }

private slots:
    // One server process serves the whole class, and every test signs in against it.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // The pattern matches any message, so every warning, QML ones included, fails the running
    // test. It is set in init so that it covers each test function.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // While their first load runs, these pages show their loading state
    // alone, without their header.
    void loadingStateAlone_data()
    {
        // request is a path pattern with * in place of the building segment; loading is the text
        // that must show and header is the text that must not.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("header");
        const QString admin = QStringLiteral("empresa@torres-del-sol.pe");
        const QString resident = QStringLiteral("residente@torres-del-sol.pe");
        QTest::newRow("agenda") << admin << "AdminAgendaScreenView" << "/buildings/*/agenda/events"
                                << "Cargando agenda..." << "Eventos y mantenimientos del edificio";
        QTest::newRow("fees") << admin << "AdminCuotasScreenView" << "/buildings/*/fees" << "Cargando cuotas..."
                              << "Expensas y cuotas de mantenimiento";
        QTest::newRow("services") << admin << "AdminServiciosScreenView" << "/buildings/*/services"
                                  << "Cargando servicios..." << "Configura cómo se prorratea cada servicio";
        QTest::newRow("receivables") << admin << "AdminCuentasPorCobrarScreenView"
                                     << "/buildings/*/fees/account-statement" << "Cargando estado de cuenta..."
                                     << "Estado de cuenta por unidad";
        QTest::newRow("resident agenda") << resident << "ResidentAgendaScreenView" << "/me/agenda"
                                         << "Cargando agenda..." << "Próximos eventos del edificio";
        QTest::newRow("resident bookings") << resident << "ResidentReservasScreenView" << "/me/bookings"
                                           << "Cargando reservas..." << "Áreas comunes del edificio";
        QTest::newRow("resident fees") << resident << "ResidentCuotasScreenView" << "/me/fees"
                                       << "Cargando cuotas..." << "Historial de expensas y pagos";
    }

    void loadingStateAlone()
    {
        QFETCH(QString, email);
        QFETCH(QString, view);
        QFETCH(QString, request);
        QFETCH(QString, loading);
        QFETCH(QString, header);
        // Only signs in; the App is not loaded, because loadView below shows just the view under
        // test.
        auto ui = signedInHarness(m_server->baseUrl(), email);
        QVERIFY(ui);
        // The fault is queued before the view loads, so that the page's first request meets it
        // while the check runs.
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), request, 0, {}, 1500));
        // The view's name decides its properties. AdminCuotasScreenView gets {buildingId:
        // bld-tds-1}, while ResidentCuotasScreenView gets an empty map because it asks the /me
        // endpoints.
        const QVariantMap properties = view.startsWith(QLatin1String("Admin")) ? QVariantMap{{"buildingId", "bld-tds-1"}}
                                                                              : QVariantMap{};
        QVERIFY(ui->loadView(view, properties));
        QVERIFY(showsLoadingAlone(*ui, loading, header));
    }

    void pickerRecreatesBuildingPage()
    {
        auto ui = signedIn(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("Menú")));
        BuildingNotifier &buildings = ui->app().context->buildings();
        // Waits until the building list has finished loading, so that the frame has a selected
        // building to build the page for.
        QTRY_VERIFY(!buildings.state().loading);

        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        QVERIFY(ui->waitForName(QStringLiteral("Residentes")));
        QVERIFY(ui->tapName(QStringLiteral("Residentes")));
        QTRY_VERIFY(buildingPage(*ui));
        // A QPointer, so the old page's destruction can be checked later without keeping a
        // dangling raw pointer.
        QPointer<QObject> first = buildingPage(*ui);
        QCOMPARE(first->property("buildingId").toString(), QStringLiteral("bld-tds-2")); // first by name
        QVERIFY(ui->waitForName(QStringLiteral("Sofía Torres Paz"))); // a resident of Miraflores
        ui->renderIfAsked(QStringLiteral("shell-residents"));

        QTest::qWait(500); // the drawer slides out
        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        QTest::qWait(400); // the drawer slides in
        // On failure, the message lists every visible accessible name joined by '|', showing what
        // could have been tapped.
        QVERIFY2(ui->tapName(QStringLiteral("Torres del Sol - Miraflores")), qPrintable(ui->visibleNames().join('|')));
        // The EDIFICIO ACTIVO heading shows that the picker is open.
        QVERIFY(ui->waitForName(QStringLiteral("EDIFICIO ACTIVO")));
        QTest::qWait(300);
        ui->renderIfAsked(QStringLiteral("shell-picker"));
        QVERIFY(ui->tapName(QStringLiteral("Torres del Sol - San Isidro")));

        // The selection changes asynchronously, so this polls until the notifier reports San
        // Isidro's id.
        QTRY_COMPARE(buildings.state().selectedIdText(), QStringLiteral("bld-tds-1"));
        QTRY_VERIFY(first.isNull()); // the old page was discarded
        QObject *second = buildingPage(*ui);
        QVERIFY(second);
        QCOMPARE(second->property("buildingId").toString(), QStringLiteral("bld-tds-1"));
        // The new page loads the new building's residents.
        QVERIFY(ui->waitForName(QStringLiteral("María Quispe Mamani")));
        // No resident of the previous building remains anywhere in the tree.
        QVERIFY(!ui->findByName(QStringLiteral("Sofía Torres Paz")));
    }

    // Reloading the building list (ready → loading → error → ready) drops the
    // page and builds it again; never one without a building id.
    void buildingPageNeedsABuilding()
    {
        auto ui = signedIn(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        BuildingNotifier &buildings = ui->app().context->buildings();
        QTRY_VERIFY(!buildings.state().loading);
        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        QVERIFY(ui->waitForName(QStringLiteral("Residentes")));
        QVERIFY(ui->tapName(QStringLiteral("Residentes")));
        QTRY_VERIFY(buildingPage(*ui));
        // The recorder is attached after the first page already exists, so builtFor starts empty
        // and records only the rebuild that follows.
        PageRecorder recorder(ui->findByObjectName(QStringLiteral("buildingPageBody")));

        // Queues a 500 for the next GET /buildings, so this reload ends in the error state that is
        // checked next.
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 500));
        buildings.load();
        QTRY_VERIFY(buildings.state().error.has_value());
        // While the list is in error, the loader holds no page at all.
        QVERIFY(!buildingPage(*ui));

        // This second load has to succeed for the page to come back.
        buildings.load();
        QTRY_VERIFY(buildingPage(*ui));
        QVERIFY(ui->waitForName(QStringLiteral("Sofía Torres Paz")));
        // Exactly one build, and it is for the selected building. A page built during the loading
        // or error states would add an extra entry here.
        QCOMPARE(recorder.builtFor, QStringList{buildings.state().selectedIdText()});
    }

    void drawerActions()
    {
        auto ui = signedIn(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        // Waits for the drawer to slide in before tapping its items.
        QTest::qWait(400);
        QVERIFY(ui->tapName(QStringLiteral("Finanzas")));
        QVERIFY(ui->waitForName(QStringLiteral("Cuotas")));
        QVERIFY(ui->tapName(QStringLiteral("Modo oscuro")));
        // The theme switch is read at once, without QTRY, so the tap must take effect
        // synchronously.
        QVERIFY(ui->app().context->theme().isDark());
        QVERIFY(ui->tapName(QStringLiteral("Idioma ES")));
        // The language button's own label flips from ES to EN.
        QVERIFY(ui->waitForName(QStringLiteral("Idioma EN")));
        ui->renderIfAsked(QStringLiteral("shell-drawer"));
        // The labels follow the language: sign-out in English now.
        QVERIFY(ui->tapName(ui->app().context->locale().strings().logout()));
        // Sign-out clears the user asynchronously, so this polls.
        QTRY_VERIFY(!ui->app().state().user.has_value());
    }

    void residentTabsAndMore()
    {
        auto ui = signedIn(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->waitForName(QStringLiteral("Reclamos")));
        QVERIFY(ui->tapName(QStringLiteral("Reclamos")));
        // The Más tab opens a sheet headed MÁS OPCIONES rather than a page.
        QVERIFY(ui->tapName(QStringLiteral("Más")));
        QVERIFY(ui->waitForName(QStringLiteral("MÁS OPCIONES")));
        QTest::qWait(300);
        ui->renderIfAsked(QStringLiteral("shell-more"));
        QVERIFY(ui->tapName(QStringLiteral("Documentos")));
        // Documentos opens a page that offers Atrás to go back.
        QVERIFY(ui->waitForName(QStringLiteral("Atrás")));
    }
};

KAVELO_TEST_MAIN(TestShellViews)
#include "tst_shell_views.moc"
