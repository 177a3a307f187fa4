// The services, readings and receivables views and their sheets load
// offscreen in light and dark without a QML warning; taps reach the classes.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/Navigator.h"
#include "screens/finance/AdminCuentasPorCobrarScreen.h"
#include "screens/finance/AdminServicioLecturasScreen.h"
#include "screens/finance/AdminServiciosScreen.h"
#include "screens/finance/CreateServiceSheet.h"
#include "screens/finance/MeterReadingSheet.h"
#include "screens/finance/UtilityBillSheet.h"

#include <QDate>
#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

// One server per class, one signed-in administrator harness per slot.
class TestServicesViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> admin()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Any warning fails the current slot, and each slot starts in the light theme.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void services()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminServiciosScreenView"), {{"buildingId", "bld-tds-1"}}));
        // The seeded building lists a common-area service with its split method.
        QVERIFY(ui->waitForName(QStringLiteral("Luz de áreas comunes")));
        QVERIFY(ui->findByName(QStringLiteral("Por consumo (medidor)")));
        showBothThemes(*ui, QStringLiteral("AdminServiciosScreen"));

        // "Gestionar lecturas" must push one screen, and "Nuevo servicio" must request one sheet.
        // Each spy is created just before the tap it counts.
        QSignalSpy pushes(&ui->app().context->navigator(), &Navigator::pushRequested);
        QVERIFY(ui->tapName(QStringLiteral("Gestionar lecturas")));
        QCOMPARE(pushes.count(), 1);
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nuevo servicio")));
        QCOMPARE(sheets.count(), 1);
    }

    void servicesEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminServiciosScreenView"), {{"buildingId", "bld-tds-3"}}));
        // Building bld-tds-3 has no services, so the empty state shows.
        QVERIFY(ui->waitForName(QStringLiteral("Sin servicios. Crea un servicio y define cómo se reparte entre las unidades.")));
    }

    void createService()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateServiceSheetView"), {{"buildingId", "bld-tds-1"}}));
        auto *sheet = logicOf<CreateServiceSheet>(*ui);
        QVERIFY(sheet);
        // The unit list has to be loaded before a unit can be checked.
        QTRY_VERIFY(!sheet->unitsLoading());
        // The method and scope indexes are set through the class, skipping the pickers. With them
        // set, the test expects per-unit rows and a percentage total.
        sheet->setMethodIndex(1);
        sheet->setScopeIndex(1);
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-101")));
        QVERIFY(ui->tapName(QStringLiteral("Unidad A-101")));
        // Tapping a unit row must check exactly that unit's id.
        QTRY_COMPARE(sheet->checkedIds(), QStringList{QStringLiteral("unt-tds-1-a-101")});
        // The seeded share of the one checked unit totals 6.00%. Because that is short of 100%,
        // the sheet shows the sum warning.
        QVERIFY(ui->waitForName(QStringLiteral("Suma: 6.00% (debería sumar 100%)")));
        QVERIFY(ui->tapName(QStringLiteral("Crear servicio")));
        // Submitting with no name must show NameError.
        QVERIFY(ui->waitForName(CreateServiceSheet::NameError));
        showBothThemes(*ui, QStringLiteral("CreateServiceSheet-custom"));
    }

    void readings()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminServicioLecturasScreenView"),
                             {{"buildingId", "bld-tds-1"}, {"serviceId", "srv-tds-agua"}, {"serviceName", "Agua"}}));
        auto *screen = logicOf<AdminServicioLecturasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Faltan lecturas: B-402")));
        // A reading row shows previous, current and consumption: 1017.5 − 1009.0 = 8.50. QTRY is
        // used because the rows can arrive after the missing-readings notice.
        QTRY_VERIFY(ui->findByName(QStringLiteral("1009.0 → 1017.5 · 8.50")));
        showBothThemes(*ui, QStringLiteral("AdminServicioLecturasScreen"));

        QVERIFY(ui->tapName(QStringLiteral("Ver foto del medidor")));
        // The meter photo must open in the viewer, and closing it must remove the viewer.
        QVERIFY(ui->waitForName(QStringLiteral("Imagen ampliada")));
        QVERIFY(ui->tapName(QStringLiteral("Cerrar")));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Imagen ampliada")));

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        // Correcting a reading must request one sheet.
        QVERIFY(ui->tapName(QStringLiteral("Corregir")));
        QCOMPARE(sheets.count(), 1);
    }

    void readingSheet()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("MeterReadingSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"serviceId", "srv-tds-agua"},
                              {"unitId", "unt-tds-1-b-402"}, {"unitNumber", "B-402"},
                              {"month", QDate::currentDate().month()}, {"year", QDate::currentDate().year()}}));
        auto *sheet = logicOf<MeterReadingSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Tomar foto del medidor")));
        // The test expects 100 to be below the unit's previous reading. Saving must then show
        // BelowPreviousError and keep the typed value.
        QVERIFY(ui->typeIntoName(QStringLiteral("Lectura actual"), QStringLiteral("100")));
        QVERIFY(ui->tapName(QStringLiteral("Guardar")));
        QVERIFY(ui->waitForName(MeterReadingSheet::BelowPreviousError));
        QCOMPARE(sheet->property("reading").toString(), QStringLiteral("100"));
        showBothThemes(*ui, QStringLiteral("MeterReadingSheet-below-previous"));
        // Marking the meter as reset must set meterReset, which lets a reading below the previous
        // one be accepted.
        QVERIFY(ui->tapName(QStringLiteral("El medidor se cambió o se reinició")));
        QTRY_VERIFY(sheet->property("meterReset").toBool());
    }

    void billSheet()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("UtilityBillSheetView"),
                             {{"buildingId", "bld-tds-1"}, {"serviceId", "srv-tds-agua"}, {"month", 1}, {"year", 2030},
                              {"amount", ""}, {"consumption", ""}}));
        auto *sheet = logicOf<UtilityBillSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->tapName(QStringLiteral("Guardar")));
        QVERIFY(ui->waitForName(UtilityBillSheet::MissingAmountError));
        showBothThemes(*ui, QStringLiteral("UtilityBillSheet-invalid"));
    }

    void receivables()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminCuentasPorCobrarScreenView"), {{"buildingId", "bld-tds-1"}}));
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-301")));
        // The seeded building's overdue total and unit count appear in the summary.
        QVERIFY(ui->findByName(QStringLiteral("Deuda vencida: S/ 717.50")));
        QVERIFY(ui->findByName(QStringLiteral("Unidades: 6")));
        showBothThemes(*ui, QStringLiteral("AdminCuentasPorCobrarScreen"));
    }

    void receivablesEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminCuentasPorCobrarScreenView"), {{"buildingId", "bld-tds-3"}}));
        // Building bld-tds-3 has no fees, so the empty state shows and the unit count is 0.
        QVERIFY(ui->waitForName(QStringLiteral("Sin cuotas. No hay cuotas generadas para este edificio.")));
        QVERIFY(ui->findByName(QStringLiteral("Unidades: 0")));
    }
};

// The generated .moc must be included, because the Q_OBJECT class lives in this .cpp file.
KAVELO_TEST_MAIN(TestServicesViews)
#include "tst_services_views.moc"
