// The platform console's views load offscreen for the super-administrator,
// in light and dark, without a QML warning; taps reach their classes.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "models/console/Company.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/console/CompanyDetailSheet.h"
#include "screens/console/CompanyEditSheet.h"
#include "screens/console/CompanyFeaturesSheet.h"
#include "screens/console/CompanyStatusSheet.h"
#include "screens/console/CreateCompanyScreen.h"
#include "screens/console/SuperAdminEmpresasScreen.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

Company demoCompany()
{
    Company c;
    c.id = QStringLiteral("cmp-man");
    c.name = QStringLiteral("Edificio Los Olivos");
    c.subdomain = QStringLiteral("en-mantenimiento");
    c.plan = QStringLiteral("INTERMEDIATE");
    c.status = QStringLiteral("MAINTENANCE");
    c.blockNote = QStringLiteral("Volvemos a las 18:00.");
    c.features = {{"agenda", false}};
    return c;
}

} // namespace

class TestConsoleViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> console()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("superadmin@kavelo.pe"));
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

    void cleanupTestCase() { m_server.reset(); }

    void shellRoutesTheSuperAdmin()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadApp());
        // The role home is the console with its dashboard.
        QVERIFY(ui->waitForName(QStringLiteral("Hola, Ricardo")));
        QVERIFY(ui->waitForName(QStringLiteral("Empresas activas: 2")));
        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        QVERIFY(ui->waitForName(QStringLiteral("SUPER ADMIN")));
        QVERIFY(ui->findByName(QStringLiteral("superadmin@kavelo.pe")));
        QVERIFY(!ui->findByName(QStringLiteral("Cambiar empresa")));
        ui->renderIfAsked(QStringLiteral("SuperAdminHomeShell-drawer"));
        QTest::qWait(400); // the drawer slides in
        QVERIFY2(ui->tapName(QStringLiteral("Empresas")), qPrintable(ui->visibleNames().join('|')));
        QVERIFY(ui->waitForName(QStringLiteral("Torres del Sol")));
        QVERIFY(ui->waitForName(QStringLiteral("Buscar por nombre o subdominio...")));
    }

    void dashboard()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminDashboardScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Empresas: 4")));
        QVERIFY(ui->findByName(QStringLiteral("Con incidencias: 2")));
        showBothThemes(*ui, QStringLiteral("SuperAdminDashboardScreen"));
    }

    void companies()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminEmpresasScreenView")));
        auto *screen = logicOf<SuperAdminEmpresasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Residencial Mirador")));
        QVERIFY(ui->findByName(QStringLiteral("4 empresas registradas")));
        QVERIFY(ui->findByName(QStringLiteral("en-mantenimiento.kavelo.pe")));
        showBothThemes(*ui, QStringLiteral("SuperAdminEmpresasScreen"));

        QVERIFY(ui->typeIntoName(QStringLiteral("Buscar por nombre o subdominio..."), QStringLiteral("MIRA")));
        QCOMPARE(screen->filtered().size(), 1);

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Residencial Mirador")));
        QCOMPARE(sheets.count(), 1);

        QVERIFY(ui->typeIntoName(QStringLiteral("Buscar por nombre o subdominio..."), QStringLiteral("zzz")));
        QVERIFY(ui->waitForName(QStringLiteral("Sin empresas. No hay empresas que coincidan con la búsqueda.")));
        showBothThemes(*ui, QStringLiteral("SuperAdminEmpresasScreen-empty"));
    }

    void detailSheet()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CompanyDetailSheetView"), {{"company", QVariant::fromValue(demoCompany())}}));
        auto *sheet = logicOf<CompanyDetailSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("en-mantenimiento.kavelo.pe")));
        showBothThemes(*ui, QStringLiteral("CompanyDetailSheet"));
        QVERIFY(ui->tapName(QStringLiteral("Funcionalidades")));
        QCOMPARE(sheet->choice(), QStringLiteral("features"));
    }

    void statusSheet()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CompanyStatusSheetView"), {{"company", QVariant::fromValue(demoCompany())}}));
        auto *sheet = logicOf<CompanyStatusSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Nota interna (opcional)")));
        QVERIFY(!sheet->canConfirm());
        showBothThemes(*ui, QStringLiteral("CompanyStatusSheet"));
        QVERIFY(ui->tapName(QStringLiteral("Activo")));
        QCOMPARE(sheet->chosen(), QStringLiteral("ACTIVE"));
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Nota interna (opcional)")));
        QVERIFY(sheet->canConfirm());
    }

    void featuresSheet()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CompanyFeaturesSheetView"), {{"company", QVariant::fromValue(demoCompany())}}));
        auto *sheet = logicOf<CompanyFeaturesSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Visitas y Control de Acceso")));
        showBothThemes(*ui, QStringLiteral("CompanyFeaturesSheet"));
        QVERIFY(ui->tapName(QStringLiteral("Visitas y Control de Acceso")));
        QCOMPARE(sheet->working().value("visitas").toBool(), false);
        QVERIFY(ui->tapName(QStringLiteral("Activar todo")));
        QCOMPARE(sheet->working().value("agenda").toBool(), true);
    }

    void editSheet()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CompanyEditSheetView"), {{"company", QVariant::fromValue(demoCompany())}}));
        auto *sheet = logicOf<CompanyEditSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Nombre")));
        QVERIFY(ui->tapName(QStringLiteral("Completo")));
        QCOMPARE(sheet->plan(), QStringLiteral("FULL"));
        QVERIFY(ui->waitForName(
            QStringLiteral("Cambiar de plan reinicia las funcionalidades a las del nuevo plan por defecto.")));
        showBothThemes(*ui, QStringLiteral("CompanyEditSheet-plan"));
    }

    void createCompany()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CreateCompanyScreenView")));
        auto *form = logicOf<CreateCompanyScreen>(*ui);
        QVERIFY(form);
        QVERIFY(ui->typeIntoName(QStringLiteral("Nombre"), QStringLiteral("Las Torres")));
        QCOMPARE(form->property("name").toString(), QStringLiteral("Las Torres"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Subdominio"), QStringLiteral("las-torres")));
        QCOMPARE(form->property("subdomain").toString(), QStringLiteral("las-torres"));
        // "Crear empresa" sits below the fold.
        form->submit();
        QVERIFY(ui->waitForName(CreateCompanyScreen::RequiredError));
        showBothThemes(*ui, QStringLiteral("CreateCompanyScreen-invalid"));
    }

    void createdDialog()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("CompanyCreatedDialog"), {{"password", "aB3dE5gH7jK9"}}));
        QVERIFY(ui->waitForName(QStringLiteral("aB3dE5gH7jK9")));
        showBothThemes(*ui, QStringLiteral("CompanyCreatedDialog"));
    }
};

KAVELO_TEST_MAIN(TestConsoleViews)
#include "tst_console_views.moc"
