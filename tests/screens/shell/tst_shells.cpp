// The administrators' drawer and the residents' tabs against kavelo-server:
// what the tenant's modules and the access keys leave, the drawer's order
// and groups, the active item's fallback, the building selection.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "AppContext.h"
#include "providers/BuildingNotifier.h"
#include "providers/LocaleNotifier.h"
#include "screens/shell/AdminHomeShell.h"
#include "screens/shell/BuildingPage.h"
#include "screens/shell/BuildingPickerSheet.h"
#include "screens/Navigator.h"
#include "screens/shell/ResidentHomeShell.h"
#include "screens/shell/ResidentMoreSheet.h"
#include "screens/shell/ShellTab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Unless a data row names another tenant, every account below signs in to this tenant, and every
// feature change and restore in these tests targets it.
const QString Torres = QStringLiteral("torres-del-sol");
const QString CompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString BuildingAdmin = QStringLiteral("edificio@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe");

// The drawer as it reads: labels, group items indented with "  ".
QStringList drawerText(const AdminHomeShell &shell)
{
    // Rows come from drawerRows() in display order. A collapsed group adds only its own label, and
    // an open group adds its items after it with a two-space indent, so tests compare the whole
    // drawer, order included, as one list.
    QStringList out;
    const QList<DrawerRow> rows = shell.drawerRows();
    for (const DrawerRow &row : rows)
        out << (row.indented ? QStringLiteral("  ") : QString()) + row.label;
    return out;
}

QStringList tabLabels(const ResidentHomeShell &shell)
{
    QStringList out;
    // The labels are in tab-bar order, so a comparison also checks the order and the trailing
    // "Más" tab.
    const QList<ShellTab> tabs = shell.tabs();
    for (const ShellTab &t : tabs)
        out << t.label;
    return out;
}

// GET /me/access answering only these keys.
QByteArray accessBody(const QStringList &keys)
{
    // For keys {"fees"} the body is {"items":[{"key":"fees"}]}, and an empty list gives
    // {"items":[]}. The shape matches what the fault stands in for, so the session reads it like a
    // real answer.
    QJsonArray items;
    for (const QString &k : keys)
        items.append(QJsonObject{{"key", k}});
    return QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Compact);
}

// This is the full key set a row can trim to hide one area. The "no fees key" row removes only
// "fees" yet expects both "delinquency" and "fees" gone, so one key can hide more than the item
// sharing its name.
const QStringList AllAdminKeys{"buildings", "residents", "visits",   "vehicles", "bookings", "claims",
                               "news",      "alerts",    "fees",     "receivables", "services", "audit",
                               "assemblies", "users",    "faq",      "agenda"};

} // namespace

class TestShells : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // A fresh fixture is built for each test function in init() and dropped in cleanup(). The
    // server process outlives them all.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }

    // QVERIFY inside this helper returns only from the helper. A failed step is recorded, and the
    // calling test keeps running into assertions that then fail as well.
    void signIn(const QString &email, const QString &tenant = Torres)
    {
        fx().start();
        QVERIFY(fx().linkTenant(tenant));
        QVERIFY(fx().signIn(email));
        // The shells are built right after this returns and are expected to reflect the access
        // keys, so the helper waits, polling, until the keys have arrived.
        QTRY_VERIFY(fx().state().accessKeys.has_value());
    }

    void setFeatures(const QString &tenant, const QJsonObject &features)
    {
        // The server changes the company's modules first. Then the helper waits for the session's
        // tenant refresh, so shells that already exist see the change.
        // activeItemFallsBackWhenHidden and residentSelectionClampsAndMoreKeepsIt rely on this.
        QVERIFY(m_server->setCompanyFeatures(tenant, features));
        await(fx().session().refreshTenantInfo());
    }

private slots:
    void initTestCase()
    {
        // One server process serves every test function. If it fails to start, the error string
        // says why and the whole case stops here.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { m_fx = std::make_unique<AppFixture>(m_server->baseUrl()); }

    void cleanup()
    {
        // The fixture goes first. Then faults a row queued but never consumed are cleared, and the
        // four modules are switched back on, so the next test starts from the full set whatever
        // this one changed.
        m_fx.reset();
        m_server->clearFaults();
        m_server->setCompanyFeatures(Torres, QJsonObject{{"finanzas", true}, {"visitas", true}, {"reclamos", true},
                                                         {"asambleas", true}});
    }

    // --- administrator drawer --------------------------------------------------

    void drawerOrderWithEverything()
    {
        signIn(CompanyAdmin);
        AdminHomeShell shell;
        // Right after construction the active item is the dashboard.
        QCOMPARE(shell.activeKey(), QStringLiteral("dashboard"));
        QCOMPARE(drawerText(shell), (QStringList{"Dashboard", "Edificios", "Residentes", "Accesos", "Reservas",
                                                 "Reclamos", "Comunicación", "Finanzas", "Asambleas", "Sistema",
                                                 "FAQ"}));
        // Each group starts collapsed, so one toggle each opens all four. The second list shows
        // each group's items directly after the group's label.
        for (const QString &group : {"access", "communication", "finance", "system"})
            shell.toggleGroup(group);
        QCOMPARE(drawerText(shell),
                 (QStringList{"Dashboard", "Edificios", "Residentes", "Accesos", "  Visitas", "  Vehículos",
                              "  Paquetes", "Reservas", "Reclamos", "Comunicación", "  Noticias", "  Alertas", "  Agenda",
                              "Finanzas", "  Morosidad", "  Cuotas", "  Cuentas por cobrar", "  Servicios",
                              "  Auditoría", "Asambleas", "Sistema", "  Usuarios", "  Configuración", "FAQ"}));
    }

    void drawerFilter_data()
    {
        // Each row gives a feature override, a replacement /me/access answer, item keys that must
        // be absent and group labels that must vanish. An empty features object means no change,
        // and an empty key list means the role's real answer.
        QTest::addColumn<QJsonObject>("features");
        QTest::addColumn<QStringList>("accessKeys"); // empty: the role's own
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("hiddenGroups");

        // With the "finanzas" module off, all five finance items and the group's label disappear,
        // even though every access key is still granted.
        QTest::newRow("finanzas off") << QJsonObject{{"finanzas", false}} << QStringList()
                                      << QStringList{"delinquency", "fees", "receivables", "services", "audit"}
                                      << QStringList{"Finanzas"};
        QStringList noFees = AllAdminKeys;
        noFees.removeAll("fees");
        QTest::newRow("no fees key") << QJsonObject() << noFees << QStringList{"delinquency", "fees"}
                                     << QStringList();
        // Only "buildings", "residents", "users" and "faq" are granted. Groups left with no
        // visible item lose their label, while "Sistema" keeps "users" and is not listed as
        // hidden.
        QTest::newRow("visits and vehicles keys missing")
            << QJsonObject() << QStringList{"buildings", "residents", "users", "faq"}
            << QStringList{"visits", "vehicles", "parcels", "bookings", "claims", "news", "alerts", "agenda", "delinquency",
                           "fees", "receivables", "services", "audit", "assemblies"}
            << QStringList{"Accesos", "Comunicación", "Finanzas"};
    }

    void drawerFilter()
    {
        QFETCH(QJsonObject, features);
        QFETCH(QStringList, accessKeys);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, hiddenGroups);

        if (!accessKeys.isEmpty())
            QVERIFY(m_server->queueFault("GET", "/me/access", 200, accessBody(accessKeys)));
        signIn(CompanyAdmin);
        if (!features.isEmpty())
            setFeatures(Torres, features);
        AdminHomeShell shell;
        const QStringList visible = shell.visibleKeys();
        for (const QString &key : hidden)
            QVERIFY2(!visible.contains(key), qPrintable(key));
        // In every row "dashboard" and "settings" stay visible whatever the keys and modules.
        // Neither appears in AllAdminKeys.
        QVERIFY(visible.contains("dashboard"));
        QVERIFY(visible.contains("settings"));
        const QStringList text = drawerText(shell);
        for (const QString &group : hiddenGroups)
            QVERIFY2(!text.contains(group), qPrintable(group));
    }

    void activeItemFallsBackWhenHidden()
    {
        signIn(CompanyAdmin);
        AdminHomeShell shell;
        QSignalSpy body(&shell, &AdminHomeShell::bodyChanged);
        // Activating an item emits bodyChanged once and also opens that item's group, as the
        // indented label check shows.
        shell.activate("fees");
        QCOMPARE(shell.activeKey(), QStringLiteral("fees"));
        QCOMPARE(shell.title(), QStringLiteral("Cuotas"));
        QCOMPARE(body.count(), 1);
        QVERIFY(drawerText(shell).contains("  Cuotas")); // its group is open

        // Turning finance off hides the active item in a shell that already exists. The active
        // item falls back to the dashboard, which is the second bodyChanged.
        setFeatures(Torres, QJsonObject{{"finanzas", false}});
        QCOMPARE(shell.activeKey(), QStringLiteral("dashboard"));
        QCOMPARE(shell.title(), QStringLiteral("Dashboard"));
        QCOMPARE(body.count(), 2);
    }

    void activeGroupStaysOpen()
    {
        signIn(CompanyAdmin);
        AdminHomeShell shell;
        shell.activate("alerts");
        const QStringList open = drawerText(shell);
        QVERIFY(open.contains("  Alertas"));
        // The active item's group ignores a collapse. The unrelated "system" group opens on one
        // tap and closes on the next.
        shell.tapRow("communication"); // collapsing the active item's group changes nothing
        QCOMPARE(drawerText(shell), open);
        shell.tapRow("system");
        QVERIFY(drawerText(shell).contains("  Usuarios"));
        shell.tapRow("system");
        QVERIFY(!drawerText(shell).contains("  Usuarios"));
    }

    void itemTapClosesDrawerAndReplacesBody()
    {
        signIn(CompanyAdmin);
        AdminHomeShell shell;
        QSignalSpy close(&shell, &AdminHomeShell::closeDrawerRequested);
        QSignalSpy body(&shell, &AdminHomeShell::bodyChanged);
        // Tapping a group row only toggles it and asks for no drawer close. An item tap closes the
        // drawer and replaces the body exactly once.
        shell.tapRow("finance");
        QCOMPARE(close.count(), 0);
        shell.tapRow("services");
        QCOMPARE(close.count(), 1);
        QCOMPARE(body.count(), 1);
        // A building item goes through the building page.
        QCOMPARE(shell.bodyUrl(), QUrl("qrc:/Kavelo/Shell/BuildingPageView.qml"));
        shell.tapRow("users");
        // "users" is not shown through the building page, unlike "services".
        QVERIFY(!shell.bodyUrl().toString().contains("BuildingPage"));
    }

    void headerTexts()
    {
        signIn(CompanyAdmin);
        AdminHomeShell shell;
        QCOMPARE(shell.tenantName(), fx().state().tenant->name);
        QCOMPARE(shell.roleLabel(), QStringLiteral("Admin de Empresa"));
        // The label reads differently after one toggleTheme.
        QCOMPARE(shell.themeLabel(), QStringLiteral("Modo oscuro"));
        shell.toggleTheme();
        QCOMPARE(shell.themeLabel(), QStringLiteral("Modo claro"));
        QStringList languages;
        // Five reads across four cycles show that the language cycles through four labels and then
        // wraps back to the first.
        for (int i = 0; i < 5; ++i) {
            languages << shell.languageLabel();
            shell.cycleLanguage();
        }
        QCOMPARE(languages, (QStringList{"ES", "EN", "中文", "PO", "ES"}));
    }

    // --- building selection ----------------------------------------------------

    void buildingRow_data()
    {
        QTest::addColumn<QString>("email");
        // An empty body means the server's own list. "chip" and "name" are the two exclusive ways
        // the header shows the building, and the last row with no buildings expects neither, only
        // the placeholder text.
        QTest::addColumn<QByteArray>("buildingsBody"); // empty: the server's answer
        QTest::addColumn<bool>("chip");
        QTest::addColumn<bool>("name");
        QTest::addColumn<QString>("text");

        // The server lists a company's buildings by name.
        QTest::newRow("company admin, three buildings") << CompanyAdmin << QByteArray() << true << false
                                                        << "Torres del Sol - Miraflores";
        QTest::newRow("building admin, one building") << BuildingAdmin << QByteArray() << false << true
                                                      << "Torres del Sol - San Isidro";
        QTest::newRow("no buildings") << CompanyAdmin << QByteArray(R"({"data":[]})") << false << false
                                      << "Seleccionar edificio";
    }

    void buildingRow()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, buildingsBody);
        QFETCH(bool, chip);
        QFETCH(bool, name);
        QFETCH(QString, text);

        signIn(email);
        // The fault is queued after sign-in and before start(), so it is aimed at the buildings
        // load the test then waits on.
        if (!buildingsBody.isEmpty())
            QVERIFY(m_server->queueFault("GET", "/buildings", 200, buildingsBody));
        AdminHomeShell shell;
        shell.start();
        BuildingNotifier &buildings = fx().context->buildings();
        // This polls until the notifier reports it is no longer loading. Only then are the shell's
        // building getters compared.
        QTRY_VERIFY(!buildings.state().loading);
        QCOMPARE(shell.showBuildingChip(), chip);
        QCOMPARE(shell.showBuildingName(), name);
        QCOMPARE(shell.buildingText(), text);
    }

    void buildingNotifierStates()
    {
        signIn(CompanyAdmin);
        BuildingNotifier &buildings = fx().context->buildings();
        BuildingPage page;
        QSignalSpy changed(&buildings, &BuildingNotifier::changed);

        // The first successful load selects the first building in the list, and the page takes its
        // id from that selection.
        await(buildings.loadTask());
        BuildingState state = buildings.state();
        QVERIFY(state.count() >= 3);
        const QString first = state.buildings.first().id;
        QCOMPARE(state.selectedIdText(), first);
        QVERIFY(!state.error);
        QVERIFY(page.ready());
        QCOMPARE(page.buildingId(), first);

        QSignalSpy pageId(&page, &BuildingPage::buildingIdChanged);
        BuildingPickerSheet picker;
        QSignalSpy done(&picker, &ScreenBase::finished);
        const QString other = state.buildings.last().id;
        // Choosing in the picker finishes the sheet with true and moves the notifier's selection.
        // The existing page follows with exactly one buildingIdChanged.
        picker.choose(other);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(buildings.state().selectedIdText(), other);
        QCOMPARE(page.buildingId(), other);
        QCOMPARE(pageId.count(), 1);

        // A failure: no buildings, the error, and the page shows it.
        QVERIFY(m_server->queueFault("GET", "/buildings", 500));
        // A 500 answer leaves no buildings and clears the page's id. The page shows the same text
        // the state reports as its error.
        await(buildings.loadTask());
        state = buildings.state();
        QCOMPARE(state.count(), 0);
        QVERIFY(!state.loading);
        QCOMPARE(state.errorText(), QStringLiteral("No se pudieron cargar los edificios"));
        QCOMPARE(page.message(), QStringLiteral("No se pudieron cargar los edificios"));
        QVERIFY(page.buildingId().isEmpty());

        // An empty list.
        QVERIFY(m_server->queueFault("GET", "/buildings", 200, R"({"data":[]})"));
        // An empty list is not an error. The page shows a message of its own instead.
        await(buildings.loadTask());
        QCOMPARE(page.message(), QStringLiteral("No hay edificios asignados a tu cuenta"));

        // Every publication carried the previous value.
        QVERIFY(changed.count() >= 4);
    }

    void olderBuildingLoadDoesNotWin()
    {
        signIn(CompanyAdmin);
        BuildingNotifier &buildings = fx().context->buildings();
        // This answer is held back 800 ms. The first load() takes it, and the second load started
        // by loadTask() gets the server's real list.
        QVERIFY(m_server->queueFault("GET", "/buildings", 200, R"({"data":[{"id":"slow","name":"Lento"}]})", 800));
        buildings.load();
        QTest::qWait(200); // the first request reaches the server and takes the delayed answer
        await(buildings.loadTask());
        const QString fresh = buildings.state().selectedIdText();
        QVERIFY(fresh.startsWith("bld-tds-"));
        // The wait runs past the delayed answer's arrival. The selection must still be the fresh
        // load's, so the older request's late answer does not replace it.
        QTest::qWait(1200);
        QCOMPARE(buildings.state().selectedIdText(), fresh);
    }

    // --- resident tabs -----------------------------------------------------------

    void residentTabs_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<QJsonObject>("features");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("more");

        // "Más" always closes the tab bar. A module that is off removes its tab, and "finanzas"
        // removes "Cuotas" from the More sheet.
        QTest::newRow("everything on")
            << Resident << Torres << QJsonObject() << QStringList{"Inicio", "Visitas", "Reclamos", "Asambleas", "Más"}
            << QStringList{"Cuotas", "Reservas", "Noticias", "Documentos", "Vehículos", "Paquetes", "Notificaciones", "FAQ",
                           "Agenda", "Novedades"};
        // Features stay empty here: this tenant's modules are left as the server has them, and the
        // expected lists match finanzas and asambleas being off.
        QTest::newRow("mirador: finanzas and asambleas off")
            << QStringLiteral("residente@mirador.pe") << QStringLiteral("mirador") << QJsonObject()
            << QStringList{"Inicio", "Visitas", "Reclamos", "Más"}
            << QStringList{"Reservas", "Noticias", "Documentos", "Vehículos", "Paquetes", "Notificaciones", "FAQ", "Agenda",
                           "Novedades"};
        // Compared with the first row, visits off also takes "Paquetes" out of the More sheet,
        // besides the three tabs.
        QTest::newRow("no visits, claims or assemblies")
            << Resident << Torres << QJsonObject{{"visitas", false}, {"reclamos", false}, {"asambleas", false}}
            << QStringList{"Inicio", "Más"}
            << QStringList{"Cuotas", "Reservas", "Noticias", "Documentos", "Vehículos", "Notificaciones", "FAQ",
                           "Agenda", "Novedades"};
    }

    void residentTabs()
    {
        QFETCH(QString, email);
        QFETCH(QString, tenant);
        QFETCH(QJsonObject, features);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, more);

        signIn(email, tenant);
        if (!features.isEmpty())
            setFeatures(tenant, features);
        ResidentHomeShell shell;
        QCOMPARE(tabLabels(shell), tabs);
        ResidentMoreSheet sheet;
        QCOMPARE(sheet.labels(), more);
    }

    void residentSelectionClampsAndMoreKeepsIt()
    {
        signIn(Resident);
        ResidentHomeShell shell;
        shell.select(3);
        QCOMPARE(shell.title(), QStringLiteral("Asambleas"));
        QSignalSpy sheets(&fx().context->navigator(), &Navigator::sheetRequested);
        // "Más" opens the sheet through the navigator instead of becoming the selection, so the
        // index stays at 3.
        shell.select(4); // "Más"
        QCOMPARE(sheets.count(), 1);
        QCOMPARE(shell.selectedIndex(), 3);

        // The selected tab disappears: the selection is clamped to the last tab.
        setFeatures(Torres, QJsonObject{{"asambleas", false}});
        // Worked case: four tabs remain (Inicio, Visitas, Reclamos, Más). Index 3 would now be
        // "Más", so the selection falls to 2, the last content tab.
        QCOMPARE(shell.selectedIndex(), 2);
        QCOMPARE(shell.title(), QStringLiteral("Reclamos"));
    }

    void moreSheetOpensPageAndKeepsThemeOpen()
    {
        signIn(Resident);
        ResidentMoreSheet sheet;
        QSignalSpy done(&sheet, &ScreenBase::finished);
        QSignalSpy pushes(&fx().context->navigator(), &Navigator::pushRequested);
        sheet.toggleTheme();
        // Toggling the theme does not finish the sheet.
        QCOMPARE(done.count(), 0);
        QCOMPARE(sheet.themeLabel(), QStringLiteral("Modo claro"));
        sheet.open(sheet.labels().indexOf("Vehículos"));
        // Opening an entry finishes the sheet and pushes exactly one page: the generic shell page,
        // with the entry's label as its title argument.
        QCOMPARE(done.count(), 1);
        QCOMPARE(pushes.count(), 1);
        QCOMPARE(pushes.first().at(0).toUrl(), Navigator::viewUrl(QStringLiteral("ShellPageView")));
        QCOMPARE(pushes.first().at(1).toMap().value("title").toString(), QStringLiteral("Vehículos"));

        // "Novedades" brings its own top bar: pushed as it is, not inside a
        // titled shell page.
        sheet.open(sheet.labels().indexOf("Novedades"));
        QCOMPARE(done.count(), 2);
        QCOMPARE(pushes.count(), 2);
        QCOMPARE(pushes.last().at(0).toUrl(), Navigator::viewUrl(QStringLiteral("ChangelogScreenView")));
    }
};

KAVELO_TEST_MAIN(TestShells)
#include "tst_shells.moc"
