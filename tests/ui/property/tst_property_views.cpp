// The building structure views load offscreen for the company
// administrator in light and dark without a QML warning, and a tap reaches
// the class: a building card opens its page, the tabs switch, a tower chip
// filters, the tower prompt creates a tower, the sheets validate.
// KAVELO_RENDER_DIR=<folder> also writes each state as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/Navigator.h"
#include "screens/property/AddFloorSheet.h"
#include "screens/property/AdminUnidadesScreen.h"
#include "screens/property/CreateBuildingSheet.h"
#include "screens/property/CreateUnitSheet.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace kavelo::test;

// Each test signs in as the company administrator, loads one building view, and drives it by
// accessible names. Some tests queue server faults; cleanup clears them after every test.
class TestPropertyViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> adminHarness()
    {
        // Each test gets its harness from here and checks it before use.
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
    }

    // The floors of a building, as the units tab hands them to its sheets.
    QVariantList floorsOf(UiHarness &ui, const QString &buildingId)
    {
        // The floors come from an AdminUnidadesScreen made here and loaded directly, so the
        // harness itself is not needed.
        Q_UNUSED(ui);
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", buildingId);
        screen.load();
        // It waits up to 10000 ms for loading to end; on timeout the empty list makes the caller's
        // count check fail.
        if (!QTest::qWaitFor([&] { return !screen.loading(); }, 10000))
            return {};
        return screen.floorsVariant();
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        KavTheme::instance()->setDark(false);
    }

    // Clears any fault a test queued, such as the 500 on /buildings, so it cannot hit a later
    // test.
    void cleanup() { QVERIFY(m_server->clearFaults()); }

    void cleanupTestCase() { m_server.reset(); }

    void buildingsList_cardOpensTheBuilding()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminEdificiosScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Torres del Sol - Miraflores"), 8000));
        QVERIFY(ui->findByName(QStringLiteral("Edificios")));
        showBothThemes(*ui, QStringLiteral("AdminEdificiosScreen"));

        QSignalSpy pushed(&ui->app().context->navigator(), &Navigator::pushRequested);
        QVERIFY(ui->tapName(QStringLiteral("Torres del Sol - Miraflores")));
        QCOMPARE(pushed.size(), 1);
        // The second argument of pushRequested is a map of properties; the Miraflores card carries
        // bld-tds-2.
        QCOMPARE(pushed.at(0).at(1).toMap().value("buildingId").toString(), QStringLiteral("bld-tds-2"));

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nuevo edificio")));
        QCOMPARE(sheets.size(), 1);
    }

    void buildingsList_errorShowsTheAlert()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        // The fault is queued before loading, so the first GET /buildings gets a 500 and the alert
        // appears; the retry below is expected to load the list normally.
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 500));
        QVERIFY(ui->loadView(QStringLiteral("AdminEdificiosScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("No se pudieron cargar los edificios"), 8000));
        showBothThemes(*ui, QStringLiteral("AdminEdificiosScreen-error"));
        QVERIFY(ui->tapName(QStringLiteral("REINTENTAR")));
        QVERIFY(ui->waitForName(QStringLiteral("Torres del Sol - Miraflores"), 8000));
    }

    // The dashboard tab first; "UNIDADES" shows the units, and a tower chip
    // filters them.
    void buildingDetail_tabsAndTowerFilter()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("BuildingDetailScreenView"),
                             {{"buildingId", "bld-tds-1"}, {"buildingName", "Torres del Sol - San Isidro"}}));
        QVERIFY(ui->findByName(QStringLiteral("Torres del Sol - San Isidro")));
        // The dashboard tab opens first; its visit count proves the dashboard data arrived.
        QVERIFY(ui->waitForName(QStringLiteral("Visitas hoy: 3"), 8000));
        showBothThemes(*ui, QStringLiteral("BuildingDetailScreen"));

        QVERIFY(ui->tapName(QStringLiteral("UNIDADES")));
        // A tower chip reads its name with its unit count in parentheses.
        QVERIFY(ui->waitForName(QStringLiteral("Torre B (8)"), 8000));
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-101")));
        showBothThemes(*ui, QStringLiteral("BuildingDetailScreen-units"));

        QVERIFY(ui->tapName(QStringLiteral("Torre B (8)")));
        QVERIFY(ui->waitForName(QStringLiteral("Unidad B-101")));
        // With Torre B selected, units of tower A are gone; "Todas" brings them back.
        QVERIFY(!ui->findByName(QStringLiteral("Unidad A-101")));
        QVERIFY(ui->tapName(QStringLiteral("Todas")));
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-101")));
    }

    // "Agregar torre" opens "Nueva torre"; "Crear" sends the name and the
    // new chip appears; its delete mark removes it again.
    void units_towerPromptCreatesATower()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminUnidadesScreenView"), {{"buildingId", "bld-tds-2"}}));
        // bld-tds-2 starts with no towers, so the hint text shows.
        QVERIFY(ui->waitForName(QStringLiteral("Sin torres — opcional"), 8000));
        QVERIFY(ui->tapName(QStringLiteral("Agregar torre")));
        QVERIFY(ui->waitForName(QStringLiteral("Nueva torre")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre"), QStringLiteral("Torre Z")));
        showBothThemes(*ui, QStringLiteral("AdminUnidadesScreen-towerPrompt"));
        QVERIFY(ui->tapName(QStringLiteral("Crear")));
        QVERIFY(ui->waitForName(QStringLiteral("Torre Z (0)"), 8000));
        // The delete mark's accessible name is "Eliminar " followed by the chip's label.
        QVERIFY(ui->tapName(QStringLiteral("Eliminar Torre Z (0)")));
        QVERIFY(ui->waitForName(QStringLiteral("Sin torres — opcional"), 8000));

        // Cancelling sends nothing.
        QVERIFY(ui->tapName(QStringLiteral("Agregar torre")));
        QVERIFY(ui->waitForName(QStringLiteral("Nueva torre")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre"), QStringLiteral("Torre Y")));
        QVERIFY(ui->tapName(QStringLiteral("Cancelar")));
        // After cancelling, the prompt closes and no loading starts, which shows that nothing was
        // sent.
        QTRY_VERIFY(!logicOf<AdminUnidadesScreen>(*ui)->towerPromptOpen());
        QVERIFY(!logicOf<AdminUnidadesScreen>(*ui)->loading());
    }

    void units_emptyBuilding()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminUnidadesScreenView"), {{"buildingId", "bld-tds-3"}}));
        QVERIFY(ui->waitForName(QStringLiteral("Sin pisos todavía"), 8000));
        QVERIFY(ui->findByName(QStringLiteral("Sin unidades. Toca \"+\" para crear la primera unidad.")));
        showBothThemes(*ui, QStringLiteral("AdminUnidadesScreen-empty"));
        QSignalSpy messages(&ui->app().context->navigator(), &Navigator::messageRequested);
        // Without floors, "Nueva unidad" sends a message through the navigator instead of opening
        // a sheet.
        QVERIFY(ui->tapName(QStringLiteral("Nueva unidad")));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), AdminUnidadesScreen::NoFloorsMessage);
    }

    void createBuildingSheet_validates()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateBuildingSheetView")));
        auto *sheet = logicOf<CreateBuildingSheet>(*ui);
        QVERIFY(sheet);
        showBothThemes(*ui, QStringLiteral("CreateBuildingSheet"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre"), QStringLiteral("Torre Nueva")));
        // Typing into the field updates the sheet's name property.
        QCOMPARE(sheet->property("name").toString(), QStringLiteral("Torre Nueva"));
        QVERIFY(ui->tapName(QStringLiteral("Crear edificio")));
        QVERIFY(ui->waitForName(CreateBuildingSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("CreateBuildingSheet-invalid"));
    }

    // The floors handed over by the units tab reach the sheet's drop-down.
    void createUnitSheet_takesTheFloors()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        // bld-tds-1 has 9 floors; they are passed to the sheet as its floors property.
        const QVariantList floors = floorsOf(*ui, QStringLiteral("bld-tds-1"));
        QCOMPARE(floors.size(), 9);
        QVERIFY(ui->loadView(QStringLiteral("CreateUnitSheetView"), {{"buildingId", "bld-tds-1"}, {"floors", floors}}));
        auto *sheet = logicOf<CreateUnitSheet>(*ui);
        QVERIFY(sheet);
        QCOMPARE(sheet->floorLabels().size(), 9);
        QCOMPARE(sheet->floorIndex(), 0);
        showBothThemes(*ui, QStringLiteral("CreateUnitSheet"));
        QVERIFY(ui->tapName(QStringLiteral("Oficina")));
        // The "Oficina" choice sets the type to OFFICE.
        QCOMPARE(sheet->type(), QStringLiteral("OFFICE"));
        QVERIFY(ui->tapName(QStringLiteral("Crear unidad")));
        // Without a unit number the sheet refuses and shows its error.
        QVERIFY(ui->waitForName(CreateUnitSheet::MissingNumberError));
    }

    void addFloorSheet_handsOverItsResult()
    {
        auto ui = adminHarness();
        QVERIFY(ui);
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", QStringLiteral("bld-tds-1"));
        screen.load();
        QTRY_VERIFY(!screen.loading());
        // The towers of bld-tds-1 come from a directly loaded AdminUnidadesScreen and reach the
        // sheet as towersVariant.
        QVERIFY(ui->loadView(QStringLiteral("AddFloorSheetView"), {{"towers", screen.towersVariant()}}));
        auto *sheet = logicOf<AddFloorSheet>(*ui);
        QVERIFY(sheet);
        // bld-tds-1 has two towers.
        QCOMPARE(sheet->towerNames().size(), 2);
        QVERIFY(ui->findByName(QStringLiteral("Torre (opcional)")));
        showBothThemes(*ui, QStringLiteral("AddFloorSheet"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Número de piso"), QStringLiteral("12")));
        QSignalSpy submitted(sheet, &AddFloorSheet::submitted);
        QVERIFY(ui->tapName(QStringLiteral("Crear piso")));
        // submitted is emitted during the tap itself, carrying the floor number "12" and an empty
        // tower, since no tower was chosen.
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.at(0).at(0).toString(), QStringLiteral("12"));
        QCOMPARE(submitted.at(0).at(1).toString(), QString());
    }
};

KAVELO_TEST_MAIN(TestPropertyViews)
#include "tst_property_views.moc"
