// The visit, vehicle and front-desk views load offscreen for their role, in
// light and dark, without a QML warning; taps and typing reach the class.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/Navigator.h"
#include "platform/MemoryBarcodeScanner.h"
#include "screens/access/AdminVehiculosScreen.h"
#include "screens/access/AdminVisitasScreen.h"
#include "screens/access/CreateVehicleSheet.h"
#include "screens/access/CreateVisitScreen.h"
#include "screens/access/QrScannerScreen.h"
#include "screens/access/ReceptionHomeScreen.h"
#include "screens/access/ResidentVehiculosScreen.h"
#include "screens/access/ResidentVisitasScreen.h"
#include "screens/access/VehicleQrSheet.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Taps the button with that name (the sheet's title reads the same).
bool tapButton(UiHarness &ui, const QString &name)
{
    // Matching on the Button role picks the button over any non-button item carrying the same
    // text; a null interface means no match and the function returns false.
    QAccessibleInterface *button = ui.findAccessible(QAccessible::Button, name);
    // qobject_cast yields null when the accessible object is not a QQuickItem, and then no tap is
    // attempted.
    auto *item = button ? qobject_cast<QQuickItem *>(button->object()) : nullptr;
    return item && ui.tap(item);
}

} // namespace

// One server process serves every test; each test builds its own signed-in harness for the role it
// exercises and discards it at its end.
class TestAccessViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Harness signed in as the building administrator; callers check for null with QVERIFY before
    // using it.
    std::unique_ptr<UiHarness> admin()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
    }
    // Harness signed in as a resident of the same tenant.
    std::unique_ptr<UiHarness> resident()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("residente@torres-del-sol.pe"));
    }

private slots:
    // A QVERIFY failure here aborts the whole test case, reporting the process's own error text.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // The pattern matches every message, so any warning during a test, QML ones included,
        // fails it; this is set again before each test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Each test starts in the light theme, whatever theme the previous test left active.
        KavTheme::instance()->setDark(false);
    }

    // Stops the server process after the last test.
    void cleanupTestCase() { m_server.reset(); }

    void residentVisits()
    {
        // The list loads asynchronously, so the test waits for a known visitor before checking the
        // status label.
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentVisitasScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Andrea Paredes")));
        QVERIFY(ui->findByName(QStringLiteral("Pendiente")));
        showBothThemes(*ui, QStringLiteral("ResidentVisitasScreen"));
        // The spy is created after the rendering, so only the tap below is counted; one
        // pageRequested means the form is asked for through the navigator.
        QSignalSpy pages(&ui->app().context->navigator(), &Navigator::pageRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nueva visita")));
        QCOMPARE(pages.count(), 1);
    }

    // The resident's tab opens the form as a page of the App's stack; "Listo"
    // closes it and the list shows the new visit.
    void visitFormIsAPageWithAResult()
    {
        auto ui = resident();
        QVERIFY(ui);
        // Loads the whole App rather than one view, so the longer 10000 ms waits cover navigation
        // and loading.
        QVERIFY(ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Visitas"), 10000));
        QVERIFY(ui->tapName(QStringLiteral("Visitas")));
        QVERIFY(ui->waitForName(QStringLiteral("Andrea Paredes"), 10000));
        QVERIFY(ui->tapName(QStringLiteral("Nueva visita")));
        QVERIFY(ui->waitForName(QStringLiteral("Nombre del visitante")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre del visitante"), QStringLiteral("Pablo Neyra")));
        QVERIFY(ui->tapName(QStringLiteral("Generar QR")));
        QVERIFY(ui->waitForName(QStringLiteral("QR generado"), 10000));
        QVERIFY(ui->tapName(QStringLiteral("Listo")));
        QVERIFY(ui->waitForName(QStringLiteral("Pablo Neyra"), 10000));
        // QTRY because the form page may still be closing when the new name first shows in the
        // list.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("QR generado")));
        // The earlier visit still listed shows the list was reloaded with the new entry added, not
        // replaced by it.
        QVERIFY(ui->findByName(QStringLiteral("Andrea Paredes")));
    }

    void adminVisits()
    {
        auto ui = admin();
        QVERIFY(ui);
        // bld-tds-1 has visits in the server's data, while adminVisitsEmpty uses bld-tds-3, which
        // has none.
        QVERIFY(ui->loadView(QStringLiteral("AdminVisitasScreenView"), {{"buildingId", "bld-tds-1"}}));
        // logicOf gives the class behind the view, so its state can be checked alongside what is
        // shown.
        auto *screen = logicOf<AdminVisitasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Técnico de Cable Perú")));
        QVERIFY(ui->findByName(QStringLiteral("Unidad A-102 · por María Quispe Mamani")));
        showBothThemes(*ui, QStringLiteral("AdminVisitasScreen"));

        // "Check-out" of the visit inside reaches the class: it completes.
        QVERIFY(ui->tapName(QStringLiteral("Check-out")));
        // Waiting for both the button to go and loading to end makes sure the reload after
        // check-out has finished before the next lookup.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Check-out")) && !screen->loading());
        QVERIFY(ui->findByName(QStringLiteral("Check-in"))); // the pending visit
    }

    void adminVisitsEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminVisitasScreenView"), {{"buildingId", "bld-tds-3"}}));
        // This empty-state text is what the view shows once the load has finished with no visits.
        QVERIFY(ui->waitForName(QStringLiteral("Sin visitas. Todavía no se han registrado visitas.")));
        showBothThemes(*ui, QStringLiteral("AdminVisitasScreen-empty"));
    }

    void createVisitShowsTheQr()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateVisitScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *form = logicOf<CreateVisitScreen>(*ui);
        QVERIFY(form);
        QVERIFY(ui->findByName(QStringLiteral("Unidad de destino (opcional)")));
        // Tapping with the name empty must show NameRequired instead of generating a code.
        QVERIFY(ui->tapName(QStringLiteral("Generar QR")));
        QVERIFY(ui->waitForName(CreateVisitScreen::NameRequired));
        showBothThemes(*ui, QStringLiteral("CreateVisitScreen-invalid"));

        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre del visitante"), QStringLiteral("Ana")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Unidad de destino (opcional)"), QStringLiteral("A-301")));
        QVERIFY(ui->tapName(QStringLiteral("Generar QR")));
        QVERIFY(ui->waitForName(QStringLiteral("QR generado")));
        QVERIFY(form->hasQr());
        QVERIFY(ui->findByName(QStringLiteral("Código QR")));
        QVERIFY(!ui->findByName(QStringLiteral("Compártelo con tu visitante o muéstralo en recepción")));
        showBothThemes(*ui, QStringLiteral("CreateVisitScreen-qr"));
        // The spy is made before the tap, so exactly one finished signal must come from "Listo".
        QSignalSpy ended(form, &ScreenBase::finished);
        QVERIFY(ui->tapName(QStringLiteral("Listo")));
        QCOMPARE(ended.count(), 1);
    }

    void residentVehicles()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentVehiculosScreenView")));
        auto *screen = logicOf<ResidentVehiculosScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("ABC-123")));
        QVERIFY(ui->findByName(QStringLiteral("Moto · Honda · CB190R · Rojo")));
        showBothThemes(*ui, QStringLiteral("ResidentVehiculosScreen"));

        // Both the QR button and "Registrar vehículo" open sheets through the navigator, so the
        // count goes from one to two.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Ver QR de ABC-123")));
        QCOMPARE(sheets.count(), 1);
        QVERIFY(ui->tapName(QStringLiteral("Registrar vehículo")));
        QCOMPARE(sheets.count(), 2);
        // The bin deletes at once.
        QVERIFY(ui->tapName(QStringLiteral("Eliminar M1-234")));
        // Of the two vehicles listed, one remains after the delete; loading must also have ended,
        // so the reload is not still pending.
        QTRY_VERIFY(screen->vehicles().size() == 1 && !screen->loading());
        QVERIFY(!ui->findByName(QStringLiteral("M1-234")));
    }

    void createVehicle()
    {
        auto ui = resident();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateVehicleSheetView")));
        auto *sheet = logicOf<CreateVehicleSheet>(*ui);
        QVERIFY(sheet);
        // With the plate still empty, this first tap must raise PlateRequired.
        QVERIFY(tapButton(*ui, QStringLiteral("Registrar vehículo")));
        QVERIFY(ui->waitForName(CreateVehicleSheet::PlateRequired));
        QVERIFY(ui->tapName(QStringLiteral("Bicicleta")));
        // The "Bicicleta" choice sets the class's type property to the value BICYCLE.
        QCOMPARE(sheet->property("type").toString(), QStringLiteral("BICYCLE"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Placa"), QStringLiteral("bici-1")));
        QVERIFY(tapButton(*ui, QStringLiteral("Registrar vehículo")));
        QVERIFY(ui->waitForName(QStringLiteral("Este QR identifica tu vehículo en el ingreso")));
        // The plate was typed as "bici-1" and is shown upper-cased.
        QVERIFY(ui->findByName(QStringLiteral("BICI-1")));
        QVERIFY(ui->findByName(QStringLiteral("Código QR")));
        showBothThemes(*ui, QStringLiteral("CreateVehicleSheet-registered"));
        QSignalSpy ended(sheet, &ScreenBase::finished);
        QVERIFY(ui->tapName(QStringLiteral("Listo")));
        QCOMPARE(ended.count(), 1);
    }

    void vehicleQrSheet()
    {
        auto ui = admin();
        QVERIFY(ui);
        // The QR path and the plate are given as initial properties; the lowercase "bcd-456" is
        // shown as "BCD-456".
        QVERIFY(ui->loadView(QStringLiteral("VehicleQrSheetView"),
                             {{"qrPath", "/buildings/bld-tds-1/vehicles/veh-tds-3/qr"}, {"plate", "bcd-456"}}));
        QVERIFY(ui->waitForName(QStringLiteral("BCD-456")));
        QVERIFY(ui->findByName(QStringLiteral("Kia · Picanto")));
        QVERIFY(ui->findByName(QStringLiteral("Compartir")));
        QVERIFY(ui->findByName(QStringLiteral("Imprimir")));
        showBothThemes(*ui, QStringLiteral("VehicleQrSheet"));
    }

    void adminVehicles()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminVehiculosScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminVehiculosScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("CDE-789")));
        QVERIFY(ui->findByName(QStringLiteral("Auto: 2")));
        QVERIFY(ui->findByName(QStringLiteral("Carlos Ramírez Vega · Unidad B-201")));
        showBothThemes(*ui, QStringLiteral("AdminVehiculosScreen"));
        // Typing "kia" must narrow shownVehicles to one entry; QTRY because the filter may apply
        // after the keystrokes.
        QVERIFY(ui->typeIntoName(QStringLiteral("Buscar"), QStringLiteral("kia")));
        QTRY_COMPARE(screen->shownVehicles().size(), 1);
        QVERIFY(!ui->findByName(QStringLiteral("CDE-789")));
    }

    void deskValidatesATypedCode()
    {
        // Harness signed in with the reception account.
        auto ui = signedInHarness(m_server->baseUrl(), QStringLiteral("recepcion@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ReceptionHomeScreenView")));
        auto *desk = logicOf<ReceptionHomeScreen>(*ui);
        QVERIFY(desk);
        QVERIFY(ui->waitForName(QStringLiteral("Hola, Rosa")));
        // That account has a single building, so no building choice is shown.
        QVERIFY(!ui->findByName(QStringLiteral("Edificio"))); // one building
        QTRY_VERIFY(desk->hasStats());
        // The expected label is built from the class's own count, so it follows whatever the
        // server returns.
        QVERIFY(ui->findByName(QStringLiteral("Visitas hoy: %1").arg(desk->visitsToday())));
        showBothThemes(*ui, QStringLiteral("ReceptionHomeScreen"));

        // A code the server does not know must end in ValidateError.
        QVERIFY(ui->typeIntoName(QStringLiteral("Pega o escribe el código"), QStringLiteral("no-existe")));
        QVERIFY(ui->tapName(QStringLiteral("Validar")));
        QVERIFY(ui->waitForName(ReceptionHomeScreen::ValidateError));
        showBothThemes(*ui, QStringLiteral("ReceptionHomeScreen-error"));

        QVERIFY(ui->tapName(QStringLiteral("Vehículos")));
        // Switching to Vehicles clears the error, and the field is checked below as well.
        QCOMPARE(desk->mode(), int(ReceptionHomeScreen::Vehicles));
        QVERIFY(ui->waitForName(QStringLiteral("Validar QR de vehículo")));
        QVERIFY(!ui->findByName(ReceptionHomeScreen::ValidateError));
        // The typed code is gone from the field too.
        QQuickItem *field = ui->findField(QStringLiteral("Pega o escribe el código"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QString());

        QSignalSpy pages(&ui->app().context->navigator(), &Navigator::pageRequested);
        // The camera button asks the navigator for one page.
        QVERIFY(ui->tapName(QStringLiteral("Escanear con la cámara")));
        QCOMPARE(pages.count(), 1);
    }

    // The reception account's home is the desk; its sign-out acts at once.
    void receptionHomeIsTheDesk()
    {
        auto ui = signedInHarness(m_server->baseUrl(), QStringLiteral("recepcion@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Hola, Rosa"), 10000));
        QVERIFY(ui->findByName(QStringLiteral("Validar QR de visitante")));
        // Tapping "Cerrar sesión" must bring up the sign-in screen without any confirmation step
        // in between.
        QVERIFY(ui->tapName(QStringLiteral("Cerrar sesión")));
        QVERIFY(ui->waitForName(QStringLiteral("Ingresar"), 10000));
    }

    void scannerWithoutCamera()
    {
        auto ui = signedInHarness(m_server->baseUrl(), QStringLiteral("recepcion@torres-del-sol.pe"));
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("QrScannerScreenView"), {{"title", "Escanear QR de visita"}}));
        QVERIFY(ui->findByName(QStringLiteral("Escanear QR de visita")));
        // Left with its default settings, the scanner reports no camera, so NoCamera is shown and
        // Hint is not.
        QVERIFY(ui->findByName(QrScannerScreen::NoCamera));
        QVERIFY(!ui->findByName(QrScannerScreen::Hint));
        showBothThemes(*ui, QStringLiteral("QrScannerScreen-no-camera"));
    }

    void scannerWithCamera()
    {
        auto ui = signedInHarness(m_server->baseUrl(), QStringLiteral("recepcion@torres-del-sol.pe"));
        QVERIFY(ui);
        // The cast relies on the harness's scanner being a MemoryBarcodeScanner; camera is set
        // before the view loads so the view finds one.
        auto &camera = static_cast<MemoryBarcodeScanner &>(*ui->app().context->platform().barcodeScanner);
        camera.camera = true;
        QVERIFY(ui->loadView(QStringLiteral("QrScannerScreenView"), {{"title", "Escanear QR de vehículo"}}));
        auto *scanner = logicOf<QrScannerScreen>(*ui);
        QVERIFY(scanner);
        // QTRY because the scanner may become active only after the view has loaded.
        QTRY_VERIFY(camera.active);
        QVERIFY(ui->findByName(QrScannerScreen::Hint));
        QVERIFY(ui->tapName(QStringLiteral("Encender linterna")));
        QVERIFY(camera.torch);
        QVERIFY(ui->waitForName(QStringLiteral("Apagar linterna")));
        showBothThemes(*ui, QStringLiteral("QrScannerScreen"));
        QSignalSpy ended(scanner, &ScreenBase::finished);
        // A simulated read must finish the screen exactly once and leave the camera inactive.
        camera.detect({QStringLiteral("abc")});
        QCOMPARE(ended.count(), 1);
        QVERIFY(!camera.active);
    }
};

KAVELO_TEST_MAIN(TestAccessViews)
#include "tst_access_views.moc"
