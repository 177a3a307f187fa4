// The residents, users and bulk-import views load offscreen for the company
// administrator, in light and dark, without a QML warning; a tap reaches the
// class. KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "platform/MemoryFilePicker.h"
#include "screens/Navigator.h"
#include "screens/people/AdminResidentesScreen.h"
#include "screens/people/AdminUsuariosScreen.h"
#include "screens/people/BulkImportSheet.h"
#include "screens/people/CreateResidentSheet.h"
#include "screens/people/CreateUserSheet.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace kavelo::test;

// Every test signs in as the company administrator through admin(), loads one view by name with
// its initial properties, and checks both what is on screen (found by accessible name) and the
// state of the view's C++ logic object obtained with logicOf. One server process serves all tests
// of the class.
class TestPeopleViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // A harness signed in as the company administrator.
    std::unique_ptr<UiHarness> admin()
    {
        // Each test calls this and checks the returned harness with QVERIFY before using it.
        return signedInHarness(m_server->baseUrl(), QStringLiteral("empresa@torres-del-sol.pe"));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // If the server did not start, the whole class stops here with the server's error string
        // as the failure message.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // The pattern matches any text, so any warning printed during a test, QML ones included,
        // fails it; init runs before every test function, so this holds for all of them.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Every test starts from the light theme, whatever theme the previous test left behind.
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void residents()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminResidentesScreenView"), {{"buildingId", "bld-tds-1"}}));
        auto *screen = logicOf<AdminResidentesScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Luis García Torres")));
        QVERIFY(ui->findByName(QStringLiteral("Residentes")));
        showBothThemes(*ui, QStringLiteral("AdminResidentesScreen"));

        QVERIFY(ui->tapName(QStringLiteral("Inquilino")));
        // "Inquilino" is the third filter, so its index is 2.
        QCOMPARE(screen->filterIndex(), 2);
        // QTRY retries until the list has been filtered: Luis leaves the list and Pedro stays.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Luis García Torres")));
        QVERIFY(ui->findByName(QStringLiteral("Pedro Salas Núñez")));

        // The spy exists before the taps, so it counts both requests; two requests show that each
        // button reaches the navigator.
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Carga masiva")));
        QVERIFY(ui->tapName(QStringLiteral("Agregar residente")));
        QCOMPARE(sheets.count(), 2);
    }

    void residentsEmpty()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminResidentesScreenView"), {{"buildingId", "bld-tds-3"}}));
        // Building bld-tds-3 has no residents, so the empty-state text is shown.
        QVERIFY(ui->waitForName(QStringLiteral("Sin residentes. Todavía no hay residentes con este filtro.")));
        showBothThemes(*ui, QStringLiteral("AdminResidentesScreen-empty"));
    }

    void users()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("AdminUsuariosScreenView")));
        auto *screen = logicOf<AdminUsuariosScreen>(*ui);
        QVERIFY(screen);
        // The screenshots wait until loading has ended and at least one user is listed.
        QTRY_VERIFY(!screen->loading() && !screen->userList().isEmpty());
        QVERIFY(ui->waitForName(QStringLiteral("Usuarios")));
        showBothThemes(*ui, QStringLiteral("AdminUsuariosScreen"));

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Nuevo usuario")));
        QCOMPARE(sheets.count(), 1);
        QVERIFY(ui->tapName(QStringLiteral("Activar"))); // the one switched-off account
        // The first wait sees the toggle begin, either by its id or by a reload; without it the
        // next wait could pass before the toggle had started.
        QTRY_VERIFY(!screen->togglingId().isEmpty() || screen->loading());
        QTRY_VERIFY(!screen->loading() && screen->togglingId().isEmpty());
    }

    void createResident()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateResidentSheetView"), {{"buildingId", "bld-tds-2"}}));
        auto *sheet = logicOf<CreateResidentSheet>(*ui);
        QVERIFY(sheet);
        QTRY_VERIFY(!sheet->unitsLoading());
        // Once the units have loaded, the first unit is selected.
        QCOMPARE(sheet->unitIndex(), 0);
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre"), QStringLiteral("Ana")));
        QCOMPARE(sheet->name(), QStringLiteral("Ana"));
        QVERIFY(ui->tapName(QStringLiteral("Familiar")));
        QCOMPARE(sheet->typeIndex(), 2);
        QVERIFY(ui->tapName(QStringLiteral("Crear residente")));
        // Only the name and the type are filled in, so creating shows the missing-fields error
        // instead of sending.
        QVERIFY(ui->waitForName(CreateResidentSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("CreateResidentSheet-invalid"));
    }

    void credentialsDialog()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("ResidentCredentialsDialog"),
                             {{"email", "rosa@correo.pe"}, {"password", "Xy7-temporal"}}));
        QVERIFY(ui->findByName(QStringLiteral("Email: rosa@correo.pe")));
        QVERIFY(ui->findByName(QStringLiteral("Contraseña: Xy7-temporal")));
        showBothThemes(*ui, QStringLiteral("ResidentCredentialsDialog"));
        // closeRequested is declared on the QML root item, not on a C++ class, so the spy needs
        // the string form of SIGNAL.
        QSignalSpy closed(ui->rootItem(), SIGNAL(closeRequested()));
        QVERIFY(ui->tapName(QStringLiteral("Cerrar")));
        QCOMPARE(closed.count(), 1);
    }

    void createUser()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateUserSheetView")));
        auto *sheet = logicOf<CreateUserSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->tapName(QStringLiteral("Proveedor externo")));
        QCOMPARE(sheet->roleIndex(), 3);
        // Password fields are found by object name: they hide their label.
        QVERIFY(ui->typeInto(ui->findByObjectName(QStringLiteral("passwordField")), QStringLiteral("1234567")));
        QCOMPARE(sheet->password(), QStringLiteral("1234567"));
        QVERIFY(ui->tapName(QStringLiteral("Crear usuario")));
        QVERIFY(ui->waitForName(CreateUserSheet::MissingFieldsError));
        showBothThemes(*ui, QStringLiteral("CreateUserSheet-invalid"));
    }

    void bulkImport()
    {
        auto ui = admin();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("BulkImportSheetView"), {{"buildingId", "bld-tds-2"}}));
        auto *sheet = logicOf<BulkImportSheet>(*ui);
        QVERIFY(sheet);
        showBothThemes(*ui, QStringLiteral("BulkImportSheet"));

        // The harness platform is taken to hold a MemoryFilePicker; the file set in next is what
        // the following pick returns.
        auto &picker = static_cast<MemoryFilePicker &>(*ui->app().context->platform().filePicker);
        picker.next = PickedFile{QStringLiteral("edificio.xlsx"), QByteArrayLiteral("PK")};
        QVERIFY(ui->tapName(BulkImportSheet::FileHint));
        QTRY_VERIFY(sheet->hasFile());
        // One tap gives exactly one pick request.
        QCOMPARE(picker.requests.size(), 1);
        QVERIFY(ui->waitForName(QStringLiteral("edificio.xlsx")));

        QSignalSpy finished(sheet, &ScreenBase::finished);
        QVERIFY(ui->tapName(QStringLiteral("Cerrar")));
        QCOMPARE(finished.count(), 1);
        // Closing without importing reports finished with false.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }
};

KAVELO_TEST_MAIN(TestPeopleViews)
#include "tst_people_views.moc"
