// The platform console's shell, dashboard and companies, driven through
// their screen classes against kavelo-server with the demo data: a company
// made through the form, its administrator signing in, suspended, and its
// modules switched off under him.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/console/Company.h"
#include "platform/MemoryWidgetBridge.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/console/CompanyDetailSheet.h"
#include "screens/console/CompanyEditSheet.h"
#include "screens/console/CompanyFeaturesSheet.h"
#include "screens/console/CompanyStatusSheet.h"
#include "screens/console/CreateCompanyScreen.h"
#include "screens/console/SuperAdminDashboardScreen.h"
#include "screens/console/SuperAdminEmpresasScreen.h"
#include "screens/console/SuperAdminHomeShell.h"
#include "screens/shell/AdminHomeShell.h"
#include "session/ApiClient.h"

#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// The demo super admin; init() and the console contexts made inside tests sign in with it.
const QString SuperAdmin = QStringLiteral("superadmin@kavelo.pe");

// The sheet requests the Navigator received, newest last.
struct SheetSpy
{
    QList<SheetRequest *> requests;
    // Records every sheet the Navigator is asked to open while the spy lives, in the order they
    // were requested.
    explicit SheetSpy(Navigator &navigator)
    {
        QObject::connect(&navigator, &Navigator::sheetRequested, &navigator,
                         [this](SheetRequest *r) { requests.append(r); });
    }
};

// Waits up to 10 seconds for the screen's loading flag to drop; false on timeout, and true at once
// if nothing was started.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Searches every loaded company, not the filtered view, and returns the first with this subdomain.
// The optional lets tests assert presence with QVERIFY.
std::optional<Company> companyOf(const SuperAdminEmpresasScreen &screen, const QString &subdomain)
{
    for (const Company &c : screen.all())
        if (c.subdomain == subdomain)
            return c;
    return std::nullopt;
}

// Fills the creation form with a valid company.
void fillForm(CreateCompanyScreen &form, const QString &subdomain)
{
    // Every field a create needs is filled, so a test can blank one property to reach its message.
    // The nine-digit phones are sent with a +51 prefix, as create_body shows.
    form.setProperty("name", QStringLiteral("Residencial %1").arg(subdomain));
    form.setProperty("subdomain", subdomain);
    form.setProperty("email", QStringLiteral("contacto@%1.pe").arg(subdomain));
    form.setProperty("adminEmail", QStringLiteral("admin@%1.pe").arg(subdomain));
    form.setProperty("adminPhone", QStringLiteral("911222333"));
    form.setProperty("phone", QStringLiteral("944555666"));
}

} // namespace

class TestConsoleScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }
    // The cast holds only while the fixture installs a MemoryWidgetBridge; the dashboard tests
    // read its store and its reload list.
    MemoryWidgetBridge &widget() { return static_cast<MemoryWidgetBridge &>(*fx().context->platform().widgetBridge); }

    // A new App context signed in as someone (screens use the newest one).
    static std::unique_ptr<AppFixture> signedIn(const QString &baseUrl, const QString &tenant, const QString &email,
                                                const QString &password = QStringLiteral("kavelo-demo"))
    {
        // Returns nullptr if linking the tenant or signing in fails, so each caller must check the
        // pointer. Demo accounts use the default password; a new company's administrator passes
        // its temporary one.
        auto fx = std::make_unique<AppFixture>(baseUrl);
        fx->start();
        if (!fx->linkTenant(tenant) || !fx->signIn(email, password))
            return nullptr;
        return fx;
    }

    // Makes a company through the form; returns its temporary password.
    QString createCompany(const QString &subdomain)
    {
        // Returns an empty string on a timeout, a form error or no dialog, so callers check
        // isEmpty(). The list is set as the form's opener so that closing the password dialog
        // reloads it.
        SheetSpy sheets(navigator());
        SuperAdminEmpresasScreen list;
        CreateCompanyScreen form;
        form.setOpener(&list);
        fillForm(form, subdomain);
        form.submit();
        if (!loaded(form) || form.hasError() || sheets.requests.isEmpty())
            return {};
        // The temporary password is read from the properties of the last sheet requested, the
        // created-company dialog.
        const QString password = sheets.requests.last()->properties().value("password").toString();
        // "Entendido" closes the form and reloads the list.
        sheets.requests.last()->cancel();
        return password;
    }

    // Builds a fresh list each time, so the company reflects the server now. Returns a default
    // Company on timeout or when the subdomain is absent.
    Company loadCompany(const QString &subdomain)
    {
        SuperAdminEmpresasScreen list;
        list.load();
        if (!loaded(list))
            return {};
        return companyOf(list, subdomain).value_or(Company());
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Each test starts with a super-admin context on the "torres-del-sol" tenant.
        m_fx = signedIn(m_server->baseUrl(), QStringLiteral("torres-del-sol"), SuperAdmin);
        QVERIFY(m_fx);
    }

    void cleanup()
    {
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- shell ----

    void shell_itemsAndBody()
    {
        // The drawer shows nine rows in this order and opens on the Dashboard body. The user's
        // name and email come from the signed-in super admin, who cannot switch company.
        SuperAdminHomeShell shell;
        QStringList labels;
        for (const DrawerRow &row : shell.drawerRows())
            labels << row.label;
        QCOMPARE(labels, (QStringList{"Dashboard", "Finanzas", "Empresas", "Feedback", "Trazas", "Novedades",
                                      "Notificaciones", "FAQ", "Configuración"}));
        QCOMPARE(shell.title(), QStringLiteral("Dashboard"));
        QVERIFY(shell.bodyUrl().toString().endsWith("SuperAdminDashboardScreenView.qml"));
        QCOMPARE(shell.userName(), QStringLiteral("Ricardo Salazar Quispe"));
        QCOMPARE(shell.userEmail(), SuperAdmin);
        QVERIFY(!shell.canSwitchCompany());

        QSignalSpy closed(&shell, &SuperAdminHomeShell::closeDrawerRequested);
        QSignalSpy changed(&shell, &SuperAdminHomeShell::changed);
        // Rows are activated by key, not label. One activation closes the drawer once, emits
        // changed once and marks only the third row, "Empresas", as active.
        shell.activate("companies");
        QCOMPARE(shell.title(), QStringLiteral("Empresas"));
        QVERIFY(shell.bodyUrl().toString().endsWith("SuperAdminEmpresasScreenView.qml"));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QVERIFY(shell.drawerRows().at(2).active);
        QVERIFY(!shell.drawerRows().at(0).active);

        // Whichever theme it starts in, a toggle swaps the label, and one of the two labels is
        // "Modo claro".
        const QString before = shell.themeLabel();
        shell.toggleTheme();
        QVERIFY(shell.themeLabel() != before);
        QCOMPARE(QStringList({before, shell.themeLabel()}).contains("Modo claro"), true);
    }

    void shell_signsOut()
    {
        SuperAdminHomeShell shell;
        // Logging out is asynchronous, so the test waits for the session to reach NeedsLogin.
        shell.logout();
        QTRY_COMPARE(fx().state().status, SessionStatus::NeedsLogin);
    }

    // ---- dashboard ----

    void dashboard_figuresAndWidget()
    {
        SuperAdminDashboardScreen screen;
        // The greeting uses the user's first name and is ready before load().
        QCOMPARE(screen.title(), QStringLiteral("Hola, Ricardo"));
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        // The screen's counts must match a direct GET of the same stats.
        const QJsonObject stats = await(fx().context->session().apiClient().get("/superadmin/stats")).value->toObject();
        QCOMPARE(screen.stats().companies, stats.value("companies").toInt());
        QCOMPARE(screen.stats().users, stats.value("users").toInt());
        // The blocked and the maintenance companies of the demo.
        QVERIFY(screen.stats().companiesWithIncidents >= 2);
        const QList<ConsoleFigure> figures = screen.figures();
        // Six figures: the first has the accent fill, and the fifth, incidents, has the danger
        // fill.
        QCOMPARE(figures.size(), 6);
        QCOMPARE(figures.at(4).label, QStringLiteral("Con incidencias"));
        QCOMPARE(figures.at(4).fill, ConsoleFigure::dangerFill());
        QCOMPARE(figures.at(0).fill, ConsoleFigure::accentFill());

        // A successful load pushes the figures to the home widget once. The super admin's counts
        // fill the shared keys: kavelo_visits carries the companies count and kavelo_claims the
        // unreviewed feedback.
        QTRY_COMPARE(widget().reloads().size(), 1);
        const auto &store = widget().store();
        QCOMPARE(store.value("kavelo_role"), QStringLiteral("SUPER_ADMIN"));
        QCOMPARE(store.value("kavelo_name"), QStringLiteral("Ricardo"));
        QCOMPARE(store.value("kavelo_visits"), QString::number(screen.stats().companies));
        QCOMPARE(store.value("kavelo_claims"), QString::number(screen.stats().unreviewedFeedback));
    }

    // A failed companies list or a non-numeric feedback total does not fail the screen. The counts
    // built from those answers fall to 0, and the sixth figure falls back to the neutral fill,
    // while the stats answer still fills the companies count.
    void dashboard_countsFallBackToZero()
    {
        QVERIFY(server().queueFault("GET", "/superadmin/companies", 500));
        QVERIFY(server().queueFault("GET", "/superadmin/feedback", 200, R"({"total": "muchos"})"));
        SuperAdminDashboardScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QVERIFY(screen.stats().companies > 0);
        QCOMPARE(screen.stats().companiesWithIncidents, 0);
        QCOMPARE(screen.stats().unreviewedFeedback, 0);
        QCOMPARE(screen.figures().at(5).fill, ConsoleFigure::neutralFill());
    }

    // A failed or malformed stats answer is a load error: a companies count sent as the string "4"
    // fails just like a 500.
    void dashboard_statsFailure_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray();
        QTest::newRow("figure as text") << 200 << QByteArray(R"({"companies": "4"})");
    }

    void dashboard_statsFailure()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QVERIFY(server().queueFault("GET", "/superadmin/stats", status, body));
        SuperAdminDashboardScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminDashboardScreen::LoadError);
        // A failed load never refreshes the widget.
        QCOMPARE(widget().reloads().size(), 0);
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
    }

    // ---- companies ----

    void companies_searchByNameOrSubdomain_data()
    {
        // Searches are trimmed and case-insensitive and match the name or the subdomain.
        // "mantenimiento" can only match the subdomain, since that company is named "Edificio Los
        // Olivos".
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("subdomains");
        QTest::newRow("empty") << "" << QStringList{"torres-del-sol", "mirador", "pagos-pendientes", "en-mantenimiento"};
        QTest::newRow("name, upper case, spaces") << "  TORRES DEL " << QStringList{"torres-del-sol"};
        QTest::newRow("subdomain") << "mantenimiento" << QStringList{"en-mantenimiento"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void companies_searchByNameOrSubdomain()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, subdomains);
        SuperAdminEmpresasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const int all = int(screen.all().size());
        screen.setSearch(search);
        QStringList shown;
        for (const Company &c : screen.filtered())
            shown << c.subdomain;
        for (const QString &sub : subdomains)
            QVERIFY2(shown.contains(sub), qPrintable(sub));
        // The empty search may also show companies created by earlier tests on the same server, so
        // an exact size is checked only for narrower searches.
        if (subdomains.size() < 4)
            QCOMPARE(shown.size(), subdomains.size());
        // empty() follows the filtered view, while the subtitle counts all companies.
        QCOMPARE(screen.empty(), subdomains.isEmpty());
        // The count is of every company, not the filtered ones.
        QCOMPARE(screen.subtitle(), QStringLiteral("%1 empresas registradas").arg(all));
    }

    // A failed reload keeps the companies already held and shows LoadError over them.
    void companies_failureKeepsTheList()
    {
        SuperAdminEmpresasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        const qsizetype before = screen.all().size();
        QVERIFY(server().queueFault("GET", "/superadmin/companies", 500));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), SuperAdminEmpresasScreen::LoadError);
        QCOMPARE(screen.all().size(), before);
        QVERIFY(!screen.empty());
    }

    // field names the property to override; an empty field changes nothing. Blank fields and bad
    // phones are refused before any request. The 500 row and the taken "mirador" subdomain both
    // reach the server and give CreateError.
    void create_formMessages_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank name") << "name" << "  " << 0 << CreateCompanyScreen::RequiredError;
        QTest::newRow("blank subdomain") << "subdomain" << "" << 0 << CreateCompanyScreen::RequiredError;
        QTest::newRow("blank e-mail") << "email" << " " << 0 << CreateCompanyScreen::RequiredError;
        QTest::newRow("short admin phone") << "adminPhone" << "91122" << 0 << CreateCompanyScreen::PhoneError;
        QTest::newRow("no contact phone") << "phone" << "" << 0 << CreateCompanyScreen::PhoneError;
        QTest::newRow("server refuses") << "" << "" << 500 << CreateCompanyScreen::CreateError;
        QTest::newRow("taken subdomain") << "subdomain" << "mirador" << 0 << CreateCompanyScreen::CreateError;
    }

    void create_formMessages()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, faultStatus);
        QFETCH(QString, message);
        // Only the row with a nonzero status queues a fault for the create request.
        if (faultStatus)
            QVERIFY(server().queueFault("POST", "/superadmin/companies", faultStatus));
        SheetSpy sheets(navigator());
        CreateCompanyScreen form;
        QSignalSpy finished(&form, &ScreenBase::finished);
        fillForm(form, QStringLiteral("rechazo"));
        // The property name is passed as bytes because setProperty takes a char pointer.
        if (!field.isEmpty())
            form.setProperty(field.toUtf8(), value);
        form.submit();
        QVERIFY(loaded(form));
        // A refused form never finishes and opens no dialog, and the user's input stays in place.
        QCOMPARE(form.error(), message);
        QCOMPARE(finished.count(), 0);
        QVERIFY(sheets.requests.isEmpty());
        // The input stays.
        QCOMPARE(form.property("email").toString(), field == "email" ? value : QStringLiteral("contacto@rechazo.pe"));
        QCOMPARE(form.property("adminPhone").toString(), field == "adminPhone" ? value : QStringLiteral("911222333"));
    }

    // body() is built without a request. Text is trimmed, the subdomain is lowercased, a
    // non-numeric building count becomes 1 and an empty floor count becomes 10. Phones gain +51,
    // type index 1 and plan index 2 map to CONDO and FULL, and blank optional fields are left out.
    void create_body()
    {
        CreateCompanyScreen form;
        fillForm(form, QStringLiteral("  Las-Torres "));
        form.setProperty("buildingCount", "x");
        form.setProperty("floorsPerBuilding", " 12 ");
        form.setProperty("taxId", "   ");
        form.setProperty("adminPassword", "  ");
        form.setTypeIndex(1);
        form.setPlanIndex(2);
        const QJsonObject body = form.body();
        QCOMPARE(body.value("subdomain").toString(), QStringLiteral("las-torres"));
        QCOMPARE(body.value("buildingCount").toInt(), 1);
        QCOMPARE(body.value("floorsPerBuilding").toInt(), 12);
        QCOMPARE(body.value("adminPhone").toString(), QStringLiteral("+51911222333"));
        QCOMPARE(body.value("phone").toString(), QStringLiteral("+51944555666"));
        QCOMPARE(body.value("type").toString(), QStringLiteral("CONDO"));
        QCOMPARE(body.value("plan").toString(), QStringLiteral("FULL"));
        QVERIFY(!body.contains("taxId"));
        QVERIFY(!body.contains("adminPassword"));
        form.setProperty("floorsPerBuilding", "");
        QCOMPARE(form.body().value("floorsPerBuilding").toInt(), 10);
    }

    void create_thenItsAdminSignsIn()
    {
        SheetSpy sheets(navigator());
        SuperAdminEmpresasScreen list;
        list.load();
        QVERIFY(loaded(list));
        const qsizetype before = list.all().size();

        CreateCompanyScreen form;
        form.setOpener(&list);
        QSignalSpy finished(&form, &ScreenBase::finished);
        fillForm(form, QStringLiteral("alto-prado"));
        form.submit();
        QVERIFY(loaded(form));
        QVERIFY(!form.hasError());
        // The password dialog, which only its button closes.
        QCOMPARE(sheets.requests.size(), 1);
        SheetRequest *dialog = sheets.requests.first();
        QVERIFY(dialog->url().toString().endsWith("CompanyCreatedDialog.qml"));
        QVERIFY(!dialog->dismissible());
        QCOMPARE(dialog->shape(), SheetRequest::Dialog);
        const QString password = dialog->properties().value("password").toString();
        // The temporary password has 12 characters.
        QCOMPARE(password.size(), 12);
        // The form finishes, with true, only when the dialog's button closes it; the list then
        // reloads with one company more.
        QCOMPARE(finished.count(), 0);
        dialog->cancel();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(loaded(list));
        QCOMPARE(list.all().size(), before + 1);
        QVERIFY(companyOf(list, "alto-prado"));

        // The new administrator can sign in at once with the temporary password, as COMPANY_ADMIN,
        // and must change it.
        auto admin = signedIn(server().baseUrl(), "alto-prado", "admin@alto-prado.pe", password);
        QVERIFY(admin);
        QCOMPARE(admin->state().user->role, QStringLiteral("COMPANY_ADMIN"));
        QVERIFY(admin->state().user->mustChangePassword);
    }

    void status_suspendMovesTheSignedInAdminToBlocked()
    {
        const QString password = createCompany("san-borja");
        QVERIFY(!password.isEmpty());
        // The administrator chooses his own password and works.
        auto admin = signedIn(server().baseUrl(), "san-borja", "admin@san-borja.pe", password);
        QVERIFY(admin);
        // The password is changed on the server first; only then does markPasswordChanged move the
        // session to Authenticated.
        QVERIFY(await(admin->session().apiClient().post("/users/me/change-password",
                                                         QJsonObject{{"currentPassword", password},
                                                                     {"newPassword", "clave-propia-1"}}))
                    .ok());
        QVERIFY(await(admin->session().markPasswordChanged()).ok());
        QCOMPARE(admin->state().status, SessionStatus::Authenticated);
        QVERIFY(!admin->state().user->mustChangePassword);

        // Screens use the newest context: the console's sheet runs in a
        // fresh super-admin one.
        Company company;
        {
            // The block ends this console context before the administrator's next request below.
            auto console = signedIn(server().baseUrl(), "torres-del-sol", SuperAdmin);
            QVERIFY(console);
            CompanyStatusSheet sheet;
            sheet.setCompany(loadCompany("san-borja"));
            // The sheet starts on the company's current status, which cannot be confirmed as a
            // change; the note shows only once a non-active status is chosen.
            QCOMPARE(sheet.chosen(), QStringLiteral("ACTIVE"));
            QVERIFY(!sheet.canConfirm());
            QVERIFY(!sheet.showNote());
            sheet.choose("SUSPENDED");
            QVERIFY(sheet.showNote());
            QVERIFY(sheet.canConfirm());
            sheet.setNote("  Deuda pendiente  ");
            QSignalSpy finished(&sheet, &ScreenBase::finished);
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(finished.count(), 1);
            // updated() holds the company from the server's answer; the note comes back trimmed.
            company = sheet.updated().value_or(Company());
        }
        QCOMPARE(company.status, QStringLiteral("SUSPENDED"));
        QCOMPARE(company.blockNoteText(), QStringLiteral("Deuda pendiente"));

        // The administrator's next request.
        const auto outcome = await(admin->session().apiClient().get("/buildings"));
        QVERIFY(!outcome.ok());
        QCOMPARE(admin->state().status, SessionStatus::Blocked);
        QCOMPARE(admin->state().messageText(), QStringLiteral("SUSPENDED"));
    }

    void status_bodyAndFailure()
    {
        // The note is prefilled from the company's block note, and the caption is the name and the
        // subdomain under kavelo.pe.
        Company c = loadCompany("en-mantenimiento");
        CompanyStatusSheet sheet;
        sheet.setCompany(c);
        QCOMPARE(sheet.note(), c.blockNoteText());
        QCOMPARE(sheet.caption(), QStringLiteral("Edificio Los Olivos — en-mantenimiento.kavelo.pe"));
        // "ACTIVE" hides the note and sends none.
        sheet.choose("ACTIVE");
        QVERIFY(!sheet.showNote());
        QCOMPARE(sheet.body(), (QJsonObject{{"status", "ACTIVE"}}));
        // MAINTENANCE is this company's current status, so it cannot be confirmed.
        sheet.choose("MAINTENANCE");
        QVERIFY(!sheet.canConfirm());
        sheet.choose("BLOCKED_PAYMENT");
        // A note of only spaces is left out of the body.
        sheet.setNote("   ");
        QCOMPARE(sheet.body(), (QJsonObject{{"status", "BLOCKED_PAYMENT"}}));

        // cmp-man is the id of "en-mantenimiento". A failed save keeps the sheet open with the
        // choice made, and the server status stays MAINTENANCE.
        QVERIFY(server().queueFault("PATCH", "/superadmin/companies/cmp-man/status", 500));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), CompanyStatusSheet::SaveError);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.chosen(), QStringLiteral("BLOCKED_PAYMENT"));
        QCOMPARE(loadCompany("en-mantenimiento").status, QStringLiteral("MAINTENANCE"));
    }

    // applyAnswer starts from the company. With an empty answer, the chosen status is applied and
    // the old note is kept. An answer with a status and a null blockNote wins: ACTIVE is applied
    // and the note is cleared to nullopt.
    void status_answerRules()
    {
        Company c;
        c.status = "ACTIVE";
        c.blockNote = QStringLiteral("antes");
        const Company none = CompanyStatusSheet::applyAnswer(c, "SUSPENDED", QJsonObject{});
        QCOMPARE(none.status, QStringLiteral("SUSPENDED"));
        QCOMPARE(none.blockNoteText(), QStringLiteral("antes"));
        const Company cleared = CompanyStatusSheet::applyAnswer(c, "SUSPENDED",
                                                               QJsonObject{{"status", "ACTIVE"}, {"blockNote", QJsonValue()}});
        QCOMPARE(cleared.status, QStringLiteral("ACTIVE"));
        QCOMPARE(cleared.blockNote, std::nullopt);
    }

    void features_switchOffFollowsTenantAndDrawer()
    {
        const QString password = createCompany("surquillo");
        QVERIFY(!password.isEmpty());
        Company c = loadCompany("surquillo");
        // The company's modules lack a key: it shows on and is sent on.
        c.features.remove("agenda");
        // An unknown module such as "beta" is carried into the body unchanged.
        c.features.insert("beta", true);
        CompanyFeaturesSheet sheet;
        sheet.setCompany(c);
        QVariantMap agenda;
        for (const QVariant &row : sheet.rows())
            if (row.toMap().value("key") == "agenda")
                agenda = row.toMap();
        QCOMPARE(agenda.value("on").toBool(), true);
        QCOMPARE(agenda.value("label").toString(), QStringLiteral("Agenda del Edificio"));
        QCOMPARE(sheet.body().value("agenda"), QJsonValue(true));
        QCOMPARE(sheet.body().value("beta"), QJsonValue(true));

        sheet.setFeature("reclamos", false);
        sheet.setFeature("noticias", true);
        // Before the PATCH, the server's stored modules are set to only "beta". The updated
        // company then reports both the switch that was sent and "beta".
        QVERIFY(server().setCompanyFeatures("surquillo", {{"beta", true}}));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(sheet.updated()->features.value("reclamos").toBool(), false);
        QCOMPARE(sheet.updated()->features.value("beta").toBool(), true);

        // The tenant answer and the administrator's drawer follow.
        auto admin = signedIn(server().baseUrl(), "surquillo", "admin@surquillo.pe", password);
        QVERIFY(admin);
        QVERIFY(await(admin->session().refreshTenantInfo()).ok());
        QVERIFY(!admin->state().hasFeature("reclamos"));
        QVERIFY(admin->state().hasFeature("noticias"));
        QVERIFY(await(admin->session().apiClient().post("/users/me/change-password",
                                                         QJsonObject{{"currentPassword", password},
                                                                     {"newPassword", "clave-propia-1"}}))
                    .ok());
        QVERIFY(await(admin->session().markPasswordChanged()).ok());
        AdminHomeShell drawer;
        // The drawer's "claims" and "news" rows follow the reclamos and noticias modules.
        QVERIFY(!drawer.visibleKeys().contains("claims"));
        QVERIFY(drawer.visibleKeys().contains("news"));
    }

    // disableAll and enableAll set every known module and drop unknown ones such as "beta", so the
    // body has exactly the fourteen keys. QJsonObject keys come back sorted, hence the sorted list
    // to compare.
    void features_allOffSendsTheFourteenKeys()
    {
        Company c = loadCompany("mirador");
        c.features.insert("beta", true);
        CompanyFeaturesSheet sheet;
        sheet.setCompany(c);
        sheet.disableAll();
        const QJsonObject body = sheet.body();
        QCOMPARE(body.keys(), [] { QStringList k = Company::featureKeys(); k.sort(); return k; }());
        for (const QJsonValue &v : body)
            QCOMPARE(v, QJsonValue(false));
        sheet.enableAll();
        for (const QJsonValue &v : sheet.body())
            QCOMPARE(v, QJsonValue(true));

        // cmp-mir is the id of "mirador". A failed save keeps all fourteen switches in the sheet.
        QVERIFY(server().queueFault("PATCH", "/superadmin/companies/cmp-mir/features", 500));
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), CompanyFeaturesSheet::SaveError);
        QCOMPARE(sheet.body().size(), 14);
    }

    // A blank name is refused before any request; a 500 on the PUT gives SaveError.
    void edit_messagesAndListCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank name") << "   " << 0 << CompanyEditSheet::NameError;
        QTest::newRow("server refuses") << "Otro nombre" << 500 << CompanyEditSheet::SaveError;
    }

    void edit_messagesAndListCopy()
    {
        QFETCH(QString, name);
        QFETCH(int, faultStatus);
        QFETCH(QString, message);
        if (faultStatus)
            QVERIFY(server().queueFault("PUT", "/superadmin/companies/cmp-pag", faultStatus));
        CompanyEditSheet sheet;
        sheet.setCompany(loadCompany("pagos-pendientes"));
        sheet.setName(name);
        sheet.setPhone("01 2345678");
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        // Either way the sheet stays open and keeps the name and phone as they were typed.
        QCOMPARE(sheet.error(), message);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.name(), name);
        QCOMPARE(sheet.phone(), QStringLiteral("01 2345678"));
    }

    void edit_updatesTheListWithoutReload()
    {
        SheetSpy sheets(navigator());
        SuperAdminEmpresasScreen list;
        list.load();
        QVERIFY(loaded(list));
        const Company before = *companyOf(list, "pagos-pendientes");

        // The detail sheet hands its choice to the list, which opens the edit sheet.
        list.openDetail(before.id);
        QCOMPARE(sheets.requests.size(), 1);
        CompanyDetailSheet detail;
        detail.setProperty("company", QVariant::fromValue(before));
        QSignalSpy chosen(&detail, &ScreenBase::finished);
        detail.choose("edit");
        QCOMPARE(chosen.count(), 1);
        list.openAction(before.id, detail.choice());
        QCOMPARE(sheets.requests.size(), 2);
        QVERIFY(sheets.requests.last()->url().toString().endsWith("CompanyEditSheetView.qml"));

        CompanyEditSheet sheet;
        sheet.setCompany(before);
        // The plan index starts from the company's plan; the hint shows only after the plan
        // changes.
        QCOMPARE(sheet.planIndex(), 0);
        QVERIFY(!sheet.showPlanHint());
        sheet.setPlanIndex(2);
        QVERIFY(sheet.showPlanHint());
        sheet.setName("  Palmeras del Sur ");
        // Only changed fields are sent, the name trimmed; the phone, left as it was, is not
        // included.
        QCOMPARE(sheet.body(), (QJsonObject{{"name", "Palmeras del Sur"}, {"plan", "FULL"}}));
        sheet.submit();
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasError());
        // replaceCompany swaps the saved company into the list without a reload; fields the edit
        // did not touch keep their values.
        list.replaceCompany(*sheet.updated());
        const Company after = *companyOf(list, "pagos-pendientes");
        QCOMPARE(after.name, QStringLiteral("Palmeras del Sur"));
        QCOMPARE(after.plan, QStringLiteral("FULL"));
        QCOMPARE(after.planLabel(), QStringLiteral("Completo"));
        QCOMPARE(after.buildingCount, before.buildingCount);
        QCOMPARE(after.status, before.status);
    }
};

KAVELO_TEST_MAIN(TestConsoleScreens)
#include "tst_console_screens.moc"
