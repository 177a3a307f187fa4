// The platform console's views load offscreen for the super-administrator,
// in light and dark, without a QML warning; taps reach their classes.
// KAVELO_RENDER_DIR=<folder> also writes each view as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "models/console/AuditLog.h"
#include "models/console/Company.h"
#include "models/console/FeedbackItem.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/console/CompanyDetailSheet.h"
#include "screens/console/CompanyEditSheet.h"
#include "screens/console/CompanyFeaturesSheet.h"
#include "screens/console/CompanyStatusSheet.h"
#include "screens/console/CreateCompanyScreen.h"
#include "screens/console/FeedbackDetailSheet.h"
#include "screens/console/SuperAdminBroadcastScreen.h"
#include "screens/console/SuperAdminEmpresasScreen.h"
#include "screens/console/SuperAdminFeedbackScreen.h"
#include "screens/console/SuperAdminTrazasScreen.h"

#include <QQuickItem>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// A company in MAINTENANCE with a block note and only agenda switched off. Its subdomain is
// expected to show as en-mantenimiento.kavelo.pe, and its INTERMEDIATE plan means choosing
// Completo later counts as a plan change.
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

// Every slot signs in as the super-administrator, loads either the whole app or one console view,
// and checks names on screen together with the state of the view's class. The server process is
// shared across slots, started in initTestCase and dropped in cleanupTestCase.
class TestConsoleViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Signs in against the shared server as the super-administrator; callers QVERIFY the result.
    std::unique_ptr<UiHarness> console()
    {
        return signedInHarness(m_server->baseUrl(), QStringLiteral("superadmin@kavelo.pe"));
    }

private slots:
    void initTestCase()
    {
        // If the server is not running, the errorString is reported and QtTest runs none of the
        // test functions.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Any warning fails the test; QtTest clears the pattern after each test function, so it is
        // set again before every one.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Each test starts in the light theme, whatever the previous test left.
        KavTheme::instance()->setDark(false);
    }

    void cleanupTestCase() { m_server.reset(); }

    void shellRoutesTheSuperAdmin()
    {
        auto ui = console();
        QVERIFY(ui);
        // Loads the whole app shell instead of one view, so the routing after sign-in is what gets
        // tested.
        QVERIFY(ui->loadApp());
        // The role home is the console with its dashboard.
        QVERIFY(ui->waitForName(QStringLiteral("Hola, Ricardo")));
        // The seed data is expected to hold two active companies.
        QVERIFY(ui->waitForName(QStringLiteral("Empresas activas: 2")));
        QVERIFY(ui->tapName(QStringLiteral("Menú")));
        QVERIFY(ui->waitForName(QStringLiteral("SUPER ADMIN")));
        QVERIFY(ui->findByName(QStringLiteral("superadmin@kavelo.pe")));
        // The super-administrator's drawer has no company switcher.
        QVERIFY(!ui->findByName(QStringLiteral("Cambiar empresa")));
        ui->renderIfAsked(QStringLiteral("SuperAdminHomeShell-drawer"));
        QTest::qWait(400); // the drawer slides in
        // On failure, the message lists every visible name joined by '|', showing what was on
        // screen instead.
        QVERIFY2(ui->tapName(QStringLiteral("Empresas")), qPrintable(ui->visibleNames().join('|')));
        QVERIFY(ui->waitForName(QStringLiteral("Torres del Sol")));
        QVERIFY(ui->waitForName(QStringLiteral("Buscar por nombre o subdominio...")));
    }

    void dashboard()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminDashboardScreenView")));
        // The dashboard counts four companies in all, two of them with issues.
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

        // An upper-case query; exactly one of the four companies is expected to stay in
        // filtered().
        QVERIFY(ui->typeIntoName(QStringLiteral("Buscar por nombre o subdominio..."), QStringLiteral("MIRA")));
        QCOMPARE(screen->filtered().size(), 1);

        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        QVERIFY(ui->tapName(QStringLiteral("Residencial Mirador")));
        QCOMPARE(sheets.count(), 1);

        // No company matches, so the search empty state shows.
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
        // The tapped action is stored as choice: Funcionalidades gives "features".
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
        // canConfirm starts false for the company as loaded.
        QVERIFY(!sheet->canConfirm());
        showBothThemes(*ui, QStringLiteral("CompanyStatusSheet"));
        QVERIFY(ui->tapName(QStringLiteral("Activo")));
        QCOMPARE(sheet->chosen(), QStringLiteral("ACTIVE"));
        // QTRY because the note field leaves only after the status change is processed; once
        // ACTIVE is chosen, confirming is allowed.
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
        // working() holds the edited feature map; the tap on Visitas leaves visitas false.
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
        // Completo maps to FULL; since that differs from INTERMEDIATE, the warning that features
        // reset to the new plan's defaults appears.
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
        // Each typed field writes straight to the matching property of the class.
        QCOMPARE(form->property("name").toString(), QStringLiteral("Las Torres"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Subdominio"), QStringLiteral("las-torres")));
        QCOMPARE(form->property("subdomain").toString(), QStringLiteral("las-torres"));
        // "Crear empresa" sits below the fold.
        form->submit();
        // Name and subdomain alone are not enough: submitting still reports RequiredError.
        QVERIFY(ui->waitForName(CreateCompanyScreen::RequiredError));
        showBothThemes(*ui, QStringLiteral("CreateCompanyScreen-invalid"));
    }

    void createdDialog()
    {
        auto ui = console();
        QVERIFY(ui);
        // The password passed in is expected to appear verbatim in the dialog.
        QVERIFY(ui->loadView(QStringLiteral("CompanyCreatedDialog"), {{"password", "aB3dE5gH7jK9"}}));
        QVERIFY(ui->waitForName(QStringLiteral("aB3dE5gH7jK9")));
        showBothThemes(*ui, QStringLiteral("CompanyCreatedDialog"));
    }

    void billing()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminFinanzasScreenView")));
        // Four subscriptions, one of them overdue and one on the FULL plan.
        QVERIFY(ui->waitForName(QStringLiteral("Suscripciones (4)")));
        QVERIFY(ui->findByName(QStringLiteral("Vencidas: 1")));
        QVERIFY(ui->findByName(QStringLiteral("Full: 1")));
        showBothThemes(*ui, QStringLiteral("SuperAdminFinanzasScreen"));
    }

    void feedback()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminFeedbackScreenView")));
        auto *screen = logicOf<SuperAdminFeedbackScreen>(*ui);
        QVERIFY(screen);
        // "Cargar más" is expected after the first page, meaning more items can be loaded.
        QVERIFY(ui->waitForName(QStringLiteral("Cargar más")));
        showBothThemes(*ui, QStringLiteral("SuperAdminFeedbackScreen"));
        QVERIFY(ui->tapName(QStringLiteral("Abierto")));
        // Abierto sets the status filter to OPEN; loading is awaited so the list has been reloaded
        // before it is read.
        QCOMPARE(screen->statusFilter(), QStringLiteral("OPEN"));
        QTRY_VERIFY(!screen->loading());
        QSignalSpy sheets(&ui->app().context->navigator(), &Navigator::sheetRequested);
        // The title of the first item after the reload is tapped to open its detail sheet.
        const QString title = screen->list().items().first().title;
        QVERIFY(ui->tapName(title));
        QCOMPARE(sheets.count(), 1);
    }

    void feedbackDetail()
    {
        auto ui = console();
        QVERIFY(ui);
        FeedbackItem item;
        item.id = QStringLiteral("fbk-03");
        item.title = QStringLiteral("Notificación duplicada de alertas");
        item.description = QStringLiteral("Los residentes reciben dos veces la misma alerta.");
        item.reporterName = QStringLiteral("Carmen Rojas");
        // The item sets no date, so the expected reporter line ends right after the separator.
        QVERIFY(ui->loadView(QStringLiteral("FeedbackDetailSheetView"), {{"item", QVariant::fromValue(item)}}));
        auto *sheet = logicOf<FeedbackDetailSheet>(*ui);
        QVERIFY(sheet);
        QVERIFY(ui->waitForName(QStringLiteral("Reportado por Carmen Rojas · ")));
        showBothThemes(*ui, QStringLiteral("FeedbackDetailSheet"));
        // Tapping Resuelto is expected to finish the sheet once; QTRY because finished comes only
        // after the change is processed.
        QSignalSpy finished(sheet, &ScreenBase::finished);
        QVERIFY(ui->tapName(QStringLiteral("Resuelto")));
        QTRY_COMPARE(finished.count(), 1);
    }

    void traces()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminTrazasScreenView")));
        auto *screen = logicOf<SuperAdminTrazasScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(QStringLiteral("Inicio de sesión")));
        showBothThemes(*ui, QStringLiteral("SuperAdminTrazasScreen"));
        QVERIFY(ui->tapName(QStringLiteral("POST")));
        // The POST chip sets methodFilter to the same text.
        QCOMPARE(screen->methodFilter(), QStringLiteral("POST"));
        // No trace belongs to a company with this id, so searching shows the empty state.
        QVERIFY(ui->typeIntoName(QStringLiteral("ID empresa"), QStringLiteral("cmp-nadie")));
        QVERIFY(ui->tapName(QStringLiteral("Buscar")));
        QVERIFY(ui->waitForName(QStringLiteral("Sin registros. No hay trazas con estos filtros.")));
    }

    void traceDetail()
    {
        auto ui = console();
        QVERIFY(ui);
        // The trace has no user field, and the view is expected to show "Usuario: anon".
        AuditLog trace = AuditLog::fromJson(QJsonObject{{"id", "t1"}, {"method", "PATCH"}, {"path", "/users/me"},
                                                        {"statusCode", 200}, {"duration", 12}});
        // requestBody is set after parsing; the view shows it under the request payload heading.
        trace.requestBody = QJsonObject{{"currentPassword", "secreto"}, {"name", "Ana"}};
        QVERIFY(ui->loadView(QStringLiteral("TraceDetailSheetView"), {{"trace", QVariant::fromValue(trace)}}));
        QVERIFY(ui->waitForName(QStringLiteral("Payload (solicitud)")));
        QVERIFY(ui->findByName(QStringLiteral("Usuario: anon")));
        showBothThemes(*ui, QStringLiteral("TraceDetailSheet"));
    }

    void changelog()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminChangelogScreenView")));
        // The changelog is expected to list v1.0.0 with an entry of the Corrección kind.
        QVERIFY(ui->waitForName(QStringLiteral("v1.0.0")));
        QVERIFY(ui->findByName(QStringLiteral("Corrección")));
        showBothThemes(*ui, QStringLiteral("SuperAdminChangelogScreen"));
    }

    void broadcast()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminBroadcastScreenView")));
        auto *screen = logicOf<SuperAdminBroadcastScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->typeIntoName(QStringLiteral("Título"), QStringLiteral("Aviso")));
        // findField reads back what the field itself shows, not the class's copy.
        QCOMPARE(ui->findField(QStringLiteral("Título"))->property("text").toString(), QStringLiteral("Aviso"));
        QVERIFY(ui->typeIntoName(QStringLiteral("Mensaje"), QStringLiteral("Hoy a las 23:00")));
        QVERIFY(ui->tapName(QStringLiteral("Enviar a todos los dispositivos")));
        // The first tap only asks for confirmation; QTRY waits until confirming turns true.
        QTRY_VERIFY(screen->confirming());
        QVERIFY(ui->waitForName(QStringLiteral("¿Enviar a todos los dispositivos?")));
        showBothThemes(*ui, QStringLiteral("SuperAdminBroadcastScreen-confirm"));
        QVERIFY(ui->tapName(QStringLiteral("Enviar")));
        // Sending completes later; the result starts with "Enviado a " and is also shown on
        // screen.
        QTRY_VERIFY(screen->result().startsWith(QStringLiteral("Enviado a ")));
        QVERIFY(ui->waitForName(screen->result()));
        // The class clears its title once the broadcast is sent.
        QCOMPARE(screen->title(), QString());
        // The fields on screen are emptied too.
        QQuickItem *title = ui->findField(QStringLiteral("Título"));
        QVERIFY(title);
        QTRY_COMPARE(title->property("text").toString(), QString());
    }

    void configuration()
    {
        auto ui = console();
        QVERIFY(ui);
        QVERIFY(ui->loadView(QStringLiteral("SuperAdminConfiguracionScreenView")));
        // Platform version and service status are both awaited, so the screen is expected to fill
        // them in after loading.
        QVERIFY(ui->waitForName(QStringLiteral("Versión de plataforma: Kavelo v1.0.0")));
        QVERIFY(ui->waitForName(QStringLiteral("Todos los servicios operando con normalidad")));
        QVERIFY(ui->findByName(QStringLiteral("Plan Completo")));
        showBothThemes(*ui, QStringLiteral("SuperAdminConfiguracionScreen"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end.
KAVELO_TEST_MAIN(TestConsoleViews)
#include "tst_console_views.moc"
