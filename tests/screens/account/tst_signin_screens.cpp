// The sign-in pages' classes and the session gate against kavelo-server.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "providers/LocaleNotifier.h"
#include "screens/account/ForgotPasswordScreen.h"
#include "screens/account/LoginScreen.h"
#include "screens/account/RoleHome.h"
#include "screens/account/ServerConfigScreen.h"
#include "screens/account/SessionGate.h"
#include "screens/account/TenantConfigScreen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <memory>

using namespace kavelo::test;

namespace {
// The standing note of the company that is always in maintenance; cleanup restores it because one
// test clears it.
const QString Maintenance = QStringLiteral("Estamos actualizando la plataforma. Volvemos a las 18:00.");
}

// One server for all tests; each test starts its own app through startApp, which the test owns and
// destroys when it returns.
class SignInScreensTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Faults still waiting in the server's queue: a request that was never
    // sent leaves its fault there.
    int queuedFaults() const
    {
        // Stays empty if the control call gives no reply.
        QByteArray reply;
        // Asks the server's control endpoint which injected faults are still queued.
        m_server->testControl("GET", QStringLiteral("/faults"), {}, &reply);
        // A reply that is not JSON parses to an empty object and counts as zero faults.
        return QJsonDocument::fromJson(reply).object().value(QStringLiteral("faults")).toArray().size();
    }

    // Returns a started app fixture; the caller owns it.
    std::unique_ptr<AppFixture> startApp()
    {
        // Always against the shared test server.
        auto app = std::make_unique<AppFixture>(m_server->baseUrl());
        app->start();
        return app;
    }

private slots:
    // Aborts the whole test case with the process's error text when the server did not start.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Runs after every test function: drops unused faults and puts back the company statuses tests
    // change.
    void cleanup()
    {
        m_server->clearFaults();
        // Puts back the maintenance note one test removes.
        m_server->setCompanyStatus(QStringLiteral("en-mantenimiento"), QStringLiteral("MAINTENANCE"), Maintenance);
        // Set back to active after tests that suspend it.
        m_server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("ACTIVE"));
        m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("ACTIVE"));
    }

    // Stops the server after the last test.
    void cleanupTestCase() { m_server.reset(); }

    // ---- server page

    void serverPageChecksTheScheme_data()
    {
        // What is typed on the server page.
        QTest::addColumn<QString>("typed");
        // The base URL the session must end up with; the cleaning happens before it is stored.
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("http") << "http://192.168.1.20:8080/api/v1" << "http://192.168.1.20:8080/api/v1";
        // Surrounding blanks and every trailing slash are removed before storing.
        QTest::newRow("https, blanks and slashes") << "  https://api.kavelo.pe/api/v1/// " << "https://api.kavelo.pe/api/v1";
        QTest::newRow("other scheme") << "ftp://api.kavelo.pe/api/v1" << "";
        QTest::newRow("plain host") << "api.kavelo.pe/api/v1" << "";
        // The scheme check is case-sensitive: an upper-case scheme is refused.
        QTest::newRow("scheme in upper case") << "HTTPS://api.kavelo.pe" << "";
        QTest::newRow("empty") << "" << "";
    }
    // Each row either refuses the URL on the page or moves the session on with the cleaned URL.
    void serverPageChecksTheScheme()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto app = startApp();
        // Changing the server puts the session on the server page.
        QVERIFY(await(app->session().changeServer()).ok());
        ServerConfigScreen screen;
        // The field starts filled with the endpoint in use.
        QCOMPARE(screen.url(), m_server->baseUrl()); // prefilled with the default endpoint
        screen.setUrl(typed);
        screen.submit();
        // Refused: the message is there at once, nothing is saved and the status does not move.
        if (stored.isEmpty()) {
            QCOMPARE(screen.error(), QStringLiteral("La URL debe empezar con http:// o https://"));
            QVERIFY(!screen.saving());
            QCOMPARE(app->state().status, SessionStatus::NeedsServer);
        } else {
            // Accepted: the session moves on to linking a company with the cleaned URL.
            QTRY_COMPARE(app->state().status, SessionStatus::NeedsTenant);
            QCOMPARE(app->state().apiBaseUrl, stored);
            QVERIFY(screen.error().isEmpty());
        }
    }

    // ---- tenant page

    void emptyIdentifierSendsNothing()
    {
        // Session on the company page before the screen is built.
        auto app = startApp();
        QVERIFY(await(app->session().changeTenant()).ok());
        // A trip-wire: any request for a company would consume this fault.
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/tenant/*"), 500));
        TenantConfigScreen screen;
        // Blanks only count as empty.
        screen.setIdentifier(QStringLiteral("   "));
        screen.link();
        // Refused locally and synchronously.
        QCOMPARE(screen.error(), QStringLiteral("Identificador del edificio"));
        QVERIFY(!screen.linking());
        // Leaves time for a request that should not exist to reach the server before counting.
        QTest::qWait(100);
        // The fault is still queued, so no company request was sent.
        QCOMPARE(queuedFaults(), 1);
        QCOMPARE(app->state().status, SessionStatus::NeedsTenant);
    }

    // Identifier typed, injected fault status, whether the connection is dropped, and the message
    // the page must show.
    void tenantFailuresAreWorded_data()
    {
        QTest::addColumn<QString>("identifier");
        // Status 0 injects no failure.
        QTest::addColumn<int>("faultStatus"); // 0: none
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown building (404)")
            << "no-existe" << 0 << false << "No encontramos un edificio con ese identificador.";
        // Dropping the connection stands for a network failure.
        QTest::newRow("connection lost")
            << "torres-del-sol" << 0 << true << "No se pudo conectar al servidor.";
        // A 500 gets its own worded message.
        QTest::newRow("server failure")
            << "torres-del-sol" << 500 << false
            << "No se pudo validar el edificio. Verifica el identificador e intenta de nuevo.";
    }
    // Each failure keeps the page and the typed identifier and shows its wording.
    void tenantFailuresAreWorded()
    {
        QFETCH(QString, identifier);
        QFETCH(int, faultStatus);
        QFETCH(bool, drop);
        QFETCH(QString, message);
        auto app = startApp();
        QVERIFY(await(app->session().changeTenant()).ok());
        // Faults are queued only for the rows that need one.
        if (faultStatus || drop)
            QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/tenant/*"), faultStatus, {}, 0, drop, 2));
        TenantConfigScreen screen;
        screen.setIdentifier(identifier);
        screen.link();
        // Busy is set synchronously when link is called.
        QVERIFY(screen.linking());
        QTRY_VERIFY(!screen.linking());
        QCOMPARE(screen.error(), message);
        // The field keeps what was typed, for the next attempt.
        QCOMPARE(screen.identifier(), identifier);
        // A failed link never leaves the company page.
        QCOMPARE(app->state().status, SessionStatus::NeedsTenant);
    }

    // A successful link moves the session on to the sign-in page.
    void tenantLinkLeadsToSignIn()
    {
        auto app = startApp();
        QVERIFY(await(app->session().changeTenant()).ok());
        TenantConfigScreen screen;
        // The page shows the server in use, with an offer to change it.
        QCOMPARE(screen.serverText(), QStringLiteral("Servidor: %1 · Cambiar").arg(m_server->baseUrl()));
        // Padded and mixed-case, yet the link still succeeds.
        screen.setIdentifier(QStringLiteral("  Torres-Del-Sol "));
        screen.link();
        QTRY_COMPARE(app->state().status, SessionStatus::NeedsLogin);
        // The company's display name comes from the server.
        QCOMPARE(app->state().tenant->name, QStringLiteral("Torres del Sol"));
        QVERIFY(screen.error().isEmpty());
    }

    // ---- sign-in page

    void signInHeaderFollowsTheTenant()
    {
        // A new installation has no linked company.
        auto app = startApp();
        LoginScreen screen;
        // With no company, the header is generic.
        QCOMPARE(screen.title(), QStringLiteral("Bienvenido a Kavelo"));
        QCOMPARE(screen.subtitle(), QStringLiteral("Ingresa con tu cuenta"));
        QCOMPARE(screen.footerText(), QStringLiteral("Vincular a un edificio específico"));
        QCOMPARE(screen.buttonText(), QStringLiteral("Ingresar"));

        // Counts header changes caused by linking below.
        QSignalSpy header(&screen, &LoginScreen::headerChanged);
        QVERIFY(app->linkTenant(QStringLiteral("torres-del-sol")));
        // Linking emits the header signal, so a bound view updates without being rebuilt.
        QVERIFY(!header.isEmpty());
        // With a company, the header shows its name and web address.
        QCOMPARE(screen.title(), QStringLiteral("Bienvenido Torres del Sol"));
        QCOMPARE(screen.subtitle(), QStringLiteral("torres-del-sol.kavelo.pe"));
        QCOMPARE(screen.footerText(), QStringLiteral("No es tu edificio · Cambiar"));

        // Switching the locale changes the texts; only the change is checked, not the English
        // wording.
        app->context->locale().setLocale(QStringLiteral("en"));
        QVERIFY(screen.title() != QStringLiteral("Bienvenido Torres del Sol"));
        QVERIFY(screen.buttonText() != QStringLiteral("Ingresar"));

        // The footer link leaves for the company page.
        screen.changeTenant();
        QTRY_COMPARE(app->state().status, SessionStatus::NeedsTenant);
    }

    // Password typed, injected fault status, dropped connection, and the message shown.
    void signInFailuresAreWorded_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("message");
        // A wrong password is refused by the server itself with 401; no fault is injected.
        QTest::newRow("wrong password (401)")
            << "otra-clave" << 0 << false << "Credenciales incorrectas o sin acceso a este edificio.";
        QTest::newRow("connection lost") << "kavelo-demo" << 0 << true << "No se pudo conectar al servidor.";
        // A 500 shows the request's own text as it comes.
        QTest::newRow("server failure shown as it is")
            << "kavelo-demo" << 500 << false << "Request failed with status code 500";
        // A 429 has its own wording.
        QTest::newRow("sign-ins held back (429)")
            << "kavelo-demo" << 429 << false << "Demasiados intentos fallidos. Espera unos minutos e intenta de nuevo.";
    }
    // Each failure keeps the typed password, shows no block panel and stays on the sign-in page.
    void signInFailuresAreWorded()
    {
        QFETCH(QString, password);
        QFETCH(int, faultStatus);
        QFETCH(bool, drop);
        QFETCH(QString, message);
        auto app = startApp();
        QVERIFY(app->linkTenant(QStringLiteral("torres-del-sol")));
        // Only rows with a status or a drop queue a fault.
        if (faultStatus || drop)
            QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/login"), faultStatus, {}, 0, drop, 2));
        LoginScreen screen;
        // The address is padded with blanks.
        screen.setEmail(QStringLiteral(" residente@torres-del-sol.pe "));
        screen.setPassword(password);
        screen.submit();
        // Busy state and its button label are set synchronously on submit.
        QVERIFY(screen.loading());
        QCOMPARE(screen.buttonText(), QStringLiteral("Ingresando..."));
        QTRY_VERIFY(!screen.loading());
        QCOMPARE(screen.error(), message);
        // A plain failure is an error message, not a block panel.
        QVERIFY(!screen.blocked());
        // The password is kept after a failure.
        QCOMPARE(screen.password(), password);
        QCOMPARE(app->state().status, SessionStatus::NeedsLogin);
    }

    // Company, account, block code, and the title, text and colour of the panel the sign-in page
    // shows.
    void blockedCompanyShowsItsPanel_data()
    {
        QTest::addColumn<QString>("subdomain");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // The note replaces the standard maintenance text.
        QTest::newRow("maintenance with the company's note")
            << "en-mantenimiento" << "admin@en-mantenimiento.pe" << "MAINTENANCE" << "En mantenimiento" << Maintenance
            << "#f57c00";
        // This company is already blocked for payment on the test server.
        QTest::newRow("pending payment")
            << "pagos-pendientes" << "admin@pagos-pendientes.pe" << "BLOCKED_PAYMENT" << "Acceso bloqueado por pago"
            << "Esta empresa tiene pagos pendientes. Contacta al administrador para regularizar el acceso." << "#d32f2f";
        // This company is suspended by the test itself; cleanup sets it back to active.
        QTest::newRow("suspended")
            << "mirador" << "residente@mirador.pe" << "SUSPENDED" << "Acceso suspendido"
            << "Esta empresa ha sido suspendida. Contacta a soporte para más información." << "#757575";
    }
    // A blocked company is refused at sign-in with a panel instead of an error line.
    void blockedCompanyShowsItsPanel()
    {
        QFETCH(QString, subdomain);
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        // Only the suspended row needs a status change; the other two companies already are in
        // their state.
        if (code == QLatin1String("SUSPENDED"))
            QVERIFY(m_server->setCompanyStatus(subdomain, code));
        auto app = startApp();
        QVERIFY(app->linkTenant(subdomain));
        LoginScreen screen;
        screen.setEmail(email);
        screen.setPassword(KaveloServerProcess::demoPassword());
        screen.submit();
        QTRY_VERIFY(!screen.loading());
        // The code comes from the server's refusal.
        QCOMPARE(screen.blockCode(), code);
        QVERIFY(screen.blocked());
        QCOMPARE(screen.blockTitle(), title);
        QCOMPARE(screen.blockText(), text);
        // QColor::name gives lower-case #rrggbb, matching the rows.
        QCOMPARE(screen.blockColor().name(), colour);
        // The panel replaces the error line.
        QVERIFY(screen.error().isEmpty());
        // A blocked sign-in creates no session.
        QCOMPARE(app->state().status, SessionStatus::NeedsLogin);

        // "Intentar de nuevo": the form again, with what was typed.
        screen.tryAgain();
        // tryAgain only hides the panel; the fields keep what was typed.
        QVERIFY(!screen.blocked());
        QCOMPARE(screen.email(), email);
        QCOMPARE(screen.password(), KaveloServerProcess::demoPassword());
    }

    void maintenanceWithoutNoteUsesTheStandardText()
    {
        // Clears the company's note; cleanup puts it back.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("en-mantenimiento"), QStringLiteral("MAINTENANCE")));
        auto app = startApp();
        QVERIFY(app->linkTenant(QStringLiteral("en-mantenimiento")));
        LoginScreen screen;
        screen.setEmail(QStringLiteral("admin@en-mantenimiento.pe"));
        screen.setPassword(KaveloServerProcess::demoPassword());
        screen.submit();
        // Waits until the refusal carries the maintenance code.
        QTRY_COMPARE(screen.blockCode(), QStringLiteral("MAINTENANCE"));
        // Without a note the panel uses the standard maintenance text.
        QCOMPARE(screen.blockText(),
                 QStringLiteral("El sistema está en mantenimiento. Intenta nuevamente en unos minutos."));
    }

    // A successful submit on the page reaches the signed-in session.
    void signInReachesTheSession()
    {
        auto app = startApp();
        QVERIFY(app->linkTenant(QStringLiteral("torres-del-sol")));
        LoginScreen screen;
        screen.setEmail(QStringLiteral("residente@torres-del-sol.pe"));
        screen.setPassword(KaveloServerProcess::demoPassword());
        screen.submit();
        QTRY_COMPARE(app->state().status, SessionStatus::Authenticated);
        // The user's role comes from the server's answer.
        QCOMPARE(app->state().user->role, QStringLiteral("RESIDENT"));
        QVERIFY(screen.error().isEmpty());
    }

    // ---- forgotten password

    void forgottenPasswordChecksTheAddress_data()
    {
        // Addresses that must be refused before sending.
        QTest::addColumn<QString>("email");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        // An address without an at sign is refused.
        QTest::newRow("no at sign") << "residente.torres-del-sol.pe";
    }
    // Each bad address is refused on the page, and nothing is sent.
    void forgottenPasswordChecksTheAddress()
    {
        QFETCH(QString, email);
        auto app = startApp();
        // A trip-wire: a sent request would consume this fault.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/forgot-password"), 500));
        ForgotPasswordScreen screen;
        screen.setEmail(email);
        screen.send();
        // Refused synchronously, without starting a request.
        QCOMPARE(screen.error(), QStringLiteral("Ingresa un correo válido"));
        QVERIFY(!screen.sending());
        // Leaves time for a request that should not exist to reach the server before counting.
        QTest::qWait(100);
        // The fault is still queued, so nothing was sent.
        QCOMPARE(queuedFaults(), 1);
        // A refused address never marks the request as sent.
        QVERIFY(!screen.sent());
    }

    // A padded valid address is accepted and sent.
    void forgottenPasswordSends()
    {
        auto app = startApp();
        ForgotPasswordScreen screen;
        screen.setEmail(QStringLiteral(" residente@torres-del-sol.pe "));
        // Label before sending.
        QCOMPARE(screen.buttonText(), QStringLiteral("Enviar enlace"));
        screen.send();
        // Busy state and its label are set synchronously on send.
        QVERIFY(screen.sending());
        QCOMPARE(screen.buttonText(), QStringLiteral("Enviando..."));
        // Sent once the server has answered.
        QTRY_VERIFY(screen.sent());
        QVERIFY(!screen.sending());
        QVERIFY(screen.error().isEmpty());
    }

    // A failed request keeps the form open with the address as it was typed.
    void forgottenPasswordFailureKeepsTheForm()
    {
        auto app = startApp();
        // Only the next request fails.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/forgot-password"), 500));
        ForgotPasswordScreen screen;
        screen.setEmail(QStringLiteral("residente@torres-del-sol.pe"));
        screen.send();
        // Waits for the failure to end the busy state.
        QTRY_VERIFY(!screen.sending());
        QCOMPARE(screen.error(), QStringLiteral("No se pudo enviar la solicitud. Intenta de nuevo."));
        QVERIFY(!screen.sent());
        QCOMPARE(screen.email(), QStringLiteral("residente@torres-del-sol.pe"));
    }

    // A page closed while its request runs ignores the answer.
    void answerAfterThePageHasGoneIsIgnored()
    {
        // The request is held back 300 ms without failing, so the page is gone before the answer
        // comes.
        auto app = startApp();
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/forgot-password"), 0, {}, 300));
        // Heap-allocated so it can be deleted while its request runs.
        auto *screen = new ForgotPasswordScreen;
        screen->setEmail(QStringLiteral("residente@torres-del-sol.pe"));
        screen->send();
        // Deleted mid-request; the later answer must not reach it.
        delete screen;
        // The 500 ms wait outlasts the 300 ms delay, so the answer arrives during it.
        QTest::qWait(500); // a touched dead screen would crash here
    }

    // ---- the gate

    void gatePicksOnePagePerStatus()
    {
        // The gate follows the session status and shows one page per status. signedIn fires once
        // per entry into a signed-in status.
        auto app = startApp();
        SessionGate gate;
        QSignalSpy signedIn(&gate, &SessionGate::signedIn);
        // A new installation starts on the sign-in page.
        QCOMPARE(gate.pageName(), QStringLiteral("LoginScreen"));
        // The page URL follows the page name: qrc:/Kavelo/ plus the name and "View.qml".
        QCOMPARE(gate.pageUrl(), QUrl(QStringLiteral("qrc:/Kavelo/LoginScreenView.qml")));

        // Each session call below changes the status and the gate's page at once, with no waiting.
        QVERIFY(await(app->session().changeTenant()).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("TenantConfigScreen"));
        QVERIFY(await(app->session().changeServer()).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("ServerConfigScreen"));
        // Goes back to the test server before linking.
        QVERIFY(await(app->session().configureServer(m_server->baseUrl())).ok());
        QVERIFY(app->linkTenant(QStringLiteral("torres-del-sol")));

        // A user who must change the password gets that page, not the home.
        QVERIFY(app->signIn(QStringLiteral("nuevo@torres-del-sol.pe")));
        // The user counts as signed in, so signedIn fires even though the page is the password
        // change.
        QCOMPARE(gate.pageName(), QStringLiteral("ChangePasswordScreen"));
        QCOMPARE(signedIn.size(), 1);
        // Clearing the mark changes the page only.
        QVERIFY(await(app->session().markPasswordChanged()).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("RoleHome"));
        QTRY_VERIFY(app->state().accessKeys.has_value());
        // Neither the page change nor the keys arriving fire signedIn again.
        QCOMPARE(signedIn.size(), 1); // staying signed in runs nothing again

        // Several companies: the choice first.
        QVERIFY(await(app->session().logout()).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("LoginScreen"));
        QVERIFY(app->signIn(QStringLiteral("multi@kavelo.pe")));
        // The company choice is not a signed-in state, so signedIn does not fire yet.
        QCOMPARE(gate.pageName(), QStringLiteral("CompanySelectionScreen"));
        QCOMPARE(signedIn.size(), 1);
        QVERIFY(await(app->session().selectTenant(QStringLiteral("cmp-tds"))).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("RoleHome"));
        // Choosing the company fires signedIn.
        QCOMPARE(signedIn.size(), 2);

        // The company gets blocked, then comes back.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("SUSPENDED")));
        // The refresh blocks the session.
        QVERIFY(await(app->session().refreshTenantInfo()).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("BlockedScreen"));
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("ACTIVE")));
        QVERIFY(await(app->session().refreshTenantInfo()).ok());
        QCOMPARE(gate.pageName(), QStringLiteral("RoleHome"));
        // Coming back from the block counts as a new entry into the signed-in state.
        QCOMPARE(signedIn.size(), 3);
    }

    // The same stored session, restored with the biometric lock off and on.
    void storedSessionRunsTheFollowUpsOnce_data()
    {
        QTest::addColumn<bool>("biometrics");
        QTest::newRow("biometrics off") << false;
        QTest::newRow("biometrics on") << true;
    }
    // A second start that reads the stores of the first must fire signedIn exactly once, and only
    // after the lock is passed.
    void storedSessionRunsTheFollowUpsOnce()
    {
        QFETCH(bool, biometrics);
        {
            // The first app signs in and fills its stores.
            auto first = startApp();
            QVERIFY(first->linkTenant(QStringLiteral("torres-del-sol")));
            QVERIFY(first->signIn(QStringLiteral("residente@torres-del-sol.pe")));
            // The next start reads the same stores.
            AppFixture next(m_server->baseUrl());
            // The stored access keys and the stored user are copied from one secure store to the
            // other.
            for (const QString key : {QStringLiteral("access_token"), QStringLiteral("refresh_token"),
                                      QStringLiteral("user_json")}) {
                const auto read = await(first->secure->read(key));
                // Both checks must pass: the read gave a result, and that result holds a value.
                QVERIFY(read.value && *read.value);
                QVERIFY(await(next.secure->write(key, **read.value)).ok());
            }
            // The linked company lives in the prefs, not in the secure store.
            next.prefs->setValue(QStringLiteral("tenant_json"), first->prefs->value(QStringLiteral("tenant_json")));
            // The lock is on or off as the row says.
            next.prefs->setValue(QStringLiteral("biometric_enabled"), biometrics);
            next.localAuth->biometrics = biometrics;
            // The first app is gone before the second one starts.
            first.reset();
            next.start();

            // Declared after next, so it is destroyed first when the block ends.
            SessionGate gate;
            QSignalSpy signedIn(&gate, &SessionGate::signedIn);
            if (biometrics) {
                // The lock page comes first.
                QCOMPARE(gate.pageName(), QStringLiteral("BiometricLockScreen"));
                QTest::qWait(50);
                // signedIn does not fire while the session is locked.
                QCOMPARE(signedIn.size(), 0);
                // Passing the lock is what leads to the home page.
                QVERIFY(*await(next.session().authenticateWithBiometric()).value);
            }
            // Home page either way.
            QCOMPARE(gate.pageName(), QStringLiteral("RoleHome"));
            QTRY_COMPARE(signedIn.size(), 1);
            // The access keys arrive after the page is shown.
            QTRY_VERIFY(next.state().accessKeys.has_value());
            QTest::qWait(50);
            // The keys arriving do not fire signedIn again.
            QCOMPARE(signedIn.size(), 1);
        }
    }

    // The role home follows the user's role and nothing else.
    void roleHomeFollowsOnlyTheRole()
    {
        auto app = startApp();
        // Built before any sign-in, with no user yet.
        RoleHome home;
        QVERIFY(!home.supported());
        // With no role the page is the unsupported-role view.
        QCOMPARE(home.pageUrl(), QUrl(QStringLiteral("qrc:/Kavelo/UnsupportedRoleView.qml")));
        // Counts role changes from the sign-in below.
        QSignalSpy roleChanged(&home, &RoleHome::roleChanged);
        QVERIFY(app->linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(app->signIn(QStringLiteral("recepcion@torres-del-sol.pe")));
        QCOMPARE(home.role(), QStringLiteral("RECEPTION"));
        // The reception role maps to its home screen.
        QCOMPARE(home.homeName(), QStringLiteral("ReceptionHomeScreen"));
        QTRY_VERIFY(app->state().accessKeys.has_value());
        // Exactly one change: the sign-in.
        QCOMPARE(roleChanged.size(), 1); // access keys arriving leave the home alone
    }

    // A stored session whose role the app does not know.
    void unknownRoleIsNotSupported()
    {
        auto app = startApp();
        // A stored user with a role no home screen handles.
        const QJsonObject user{{"id", "u9"}, {"email", "x@torres-del-sol.pe"}, {"name", "Equis"},
                               {"lastName", "Ye"}, {"role", "JANITOR"}};
        // The stored session is written straight into the secure store.
        QVERIFY(await(app->secure->write(QStringLiteral("access_token"), QStringLiteral("t"))).ok());
        QVERIFY(await(app->secure->write(QStringLiteral("user_json"),
                                         QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact))))
                    .ok());
        // Starting again reads the session just written.
        app->start();
        // The stored token and user are enough to be signed in.
        QCOMPARE(app->state().status, SessionStatus::Authenticated);
        RoleHome home;
        QVERIFY(!home.supported());
        // An unknown role gets the unsupported title.
        QCOMPARE(home.roleTitle(), QStringLiteral("Rol no soportado"));
        // The same fallback view as having no role.
        QCOMPARE(home.pageUrl(), QUrl(QStringLiteral("qrc:/Kavelo/UnsupportedRoleView.qml")));
    }
};

// Entry point that runs this test class.
KAVELO_TEST_MAIN(SignInScreensTest)
#include "tst_signin_screens.moc"
