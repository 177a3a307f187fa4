// The account views (password change, company choice, biometric lock and
// setup, blocked company) load offscreen in light and dark without a QML
// warning, each with the class it creates itself (as the gate loads it), in
// the states that class reaches against kavelo-server; a tap reaches the
// class. KAVELO_RENDER_DIR=<folder> also writes each state as PNGs.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/account/BiometricLockScreen.h"
#include "screens/account/BiometricSetupSheet.h"
#include "screens/account/BlockedScreen.h"
#include "tokens.h"
#include "variants.h"
#include "screens/account/ChangePasswordScreen.h"
#include "screens/account/CompanySelectionScreen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace kavelo::test;

// Tests share one kavelo-server process for the whole case, but each test builds its own
// UiHarness. cleanup() puts the server's faults and the two companies' statuses back, so a test
// that changes them does not affect the next one.
class TestAccountViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    // Builds a harness aimed at the shared server and starts its app before returning it. The
    // caller owns the harness, so it is destroyed when the test function returns.
    std::unique_ptr<UiHarness> harness()
    {
        auto ui = std::make_unique<UiHarness>(m_server->baseUrl());
        ui->app().start();
        return ui;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // If the server process did not come up, the whole case fails here with the server's own
        // error text.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // The pattern matches any message, so every warning logged during a test becomes a
        // failure, not only QML ones.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // Each test starts in the light theme, whatever theme the previous test left behind.
        KavTheme::instance()->setDark(false);
    }

    void cleanup()
    {
        // Runs after every test, failed ones included. Only torres-del-sol and mirador are reset
        // because they are the only companies whose status the tests change.
        QVERIFY(m_server->clearFaults());
        for (const char *subdomain : {"torres-del-sol", "mirador"})
            QVERIFY(m_server->setCompanyStatus(QString::fromLatin1(subdomain), QStringLiteral("ACTIVE")));
    }

    // Releases the server process object once every test has run.
    void cleanupTestCase() { m_server.reset(); }

    void changePassword()
    {
        auto ui = harness();
        // The screen's logic object is taken from the harness so its state can be read next to
        // what the page draws.
        QVERIFY(ui->app().signIn(QStringLiteral("nuevo@torres-del-sol.pe")));
        QVERIFY(ui->loadView(QStringLiteral("ChangePasswordScreenView")));
        auto *screen = logicOf<ChangePasswordScreen>(*ui);
        QVERIFY(screen);
        showBothThemes(*ui, QStringLiteral("ChangePasswordScreen-empty"));

        // Two password fields, told apart by their labels.
        for (const QString &label : {QStringLiteral("Contraseña actual"), QStringLiteral("Nueva contraseña")}) {
            QAccessibleInterface *field = ui->findAccessible(QAccessible::EditableText, label);
            QVERIFY2(field, qPrintable(label));
            // Both fields must be announced as password edits, not only labelled.
            QVERIFY(field->state().passwordEdit);
        }
        QVERIFY(ui->typeInto(ui->findField(QStringLiteral("Contraseña actual")), QStringLiteral("kavelo-demo")));
        QVERIFY(ui->typeInto(ui->findField(QStringLiteral("Nueva contraseña")), QStringLiteral("12345")));
        // Reading the typed text back from the logic object shows that the field is bound to it.
        QCOMPARE(screen->currentPassword(), QStringLiteral("kavelo-demo"));
        QVERIFY(ui->tapName(QStringLiteral("Guardar y continuar")));
        // The error is compared as soon as the tap returns, with no waiting: the five-character
        // "12345" is rejected by the time tapName comes back. The same constant must then appear
        // as text on the page.
        QCOMPARE(screen->error(), ChangePasswordScreen::TooShortError);
        QVERIFY(ui->waitForName(ChangePasswordScreen::TooShortError));
        showBothThemes(*ui, QStringLiteral("ChangePasswordScreen-error"));
    }

    void companySelection()
    {
        auto ui = harness();
        // This account is offered several companies, so the view shows a tile for each one.
        QVERIFY(ui->app().signIn(QStringLiteral("multi@kavelo.pe")));
        QVERIFY(ui->loadView(QStringLiteral("CompanySelectionScreenView")));
        auto *screen = logicOf<CompanySelectionScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->findByName(QStringLiteral("Selecciona una empresa")));
        showBothThemes(*ui, QStringLiteral("CompanySelectionScreen-tiles"));

        // An inactive tile does not react to a tap.
        QVERIFY(ui->tapName(QStringLiteral("Condominio Las Palmeras")));
        // The tap on the inactive tile starts no selection, so selecting() stays false.
        QVERIFY(!screen->selecting());

        // A company blocked since the list came: its message.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("MAINTENANCE")));
        QVERIFY(ui->tapName(QStringLiteral("Residencial Mirador")));
        QVERIFY(ui->waitForName(QStringLiteral("Acceso bloqueado: mantenimiento en curso. Intenta más tarde.")));
        showBothThemes(*ui, QStringLiteral("CompanySelectionScreen-blocked"));

        // The fault is queued on the select-tenant request so that selectingId and the selecting
        // state are checked and drawn after the tap. The 8000 ms wait below then gives the request
        // time to complete and the session time to reach Authenticated.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/select-tenant"), 0, {}, 2000));
        QVERIFY(ui->tapName(QStringLiteral("Torres del Sol")));
        QCOMPARE(screen->selectingId(), QStringLiteral("cmp-tds"));
        showBothThemes(*ui, QStringLiteral("CompanySelectionScreen-selecting"));
        QTRY_COMPARE_WITH_TIMEOUT(ui->app().state().status, SessionStatus::Authenticated, 8000);
    }

    void companySelection_allInactiveOnlyBack()
    {
        // Both companies are suspended before the harness exists, so the list the app receives has
        // no active tile, and Volver is the only way out.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("SUSPENDED")));
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("SUSPENDED")));
        auto ui = harness();
        QVERIFY(ui->app().signIn(QStringLiteral("multi@kavelo.pe")));
        QVERIFY(ui->loadView(QStringLiteral("CompanySelectionScreenView")));
        showBothThemes(*ui, QStringLiteral("CompanySelectionScreen-inactive"));
        QVERIFY(ui->tapName(QStringLiteral("Volver")));
        QTRY_COMPARE(ui->app().state().status, SessionStatus::NeedsLogin);
    }

    void biometricLock()
    {
        auto ui = harness();
        QVERIFY(ui->app().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        ui->app().localAuth->biometrics = true;
        ui->app().localAuth->confirm = false; // the person cancels the prompt
        // Biometrics are marked available and biometric unlock is enabled before bootstrap, so the
        // session comes up in NeedsBiometricAuth instead of Authenticated.
        ui->app().session().enableBiometric();
        QVERIFY(await(ui->app().session().bootstrap()).ok());
        QCOMPARE(ui->app().state().status, SessionStatus::NeedsBiometricAuth);

        QVERIFY(ui->loadView(QStringLiteral("BiometricLockScreenView")));
        // The view starts the prompt on its own when it loads. Because confirm is false, the
        // prompt is declined and FailedError is shown.
        QVERIFY(ui->waitForName(BiometricLockScreen::FailedError));
        QCOMPARE(ui->app().localAuth->reasons.size(), 1); // started by itself, once
        QVERIFY(ui->findByName(QStringLiteral("Acceder con biometría")));
        showBothThemes(*ui, QStringLiteral("BiometricLockScreen-failed"));

        QVERIFY(ui->tapName(QStringLiteral("Usar contraseña")));
        // Choosing the password path drops the session back to NeedsLogin.
        QTRY_COMPARE(ui->app().state().status, SessionStatus::NeedsLogin);
    }

    void biometricSetupSheet()
    {
        auto ui = harness();
        // No sign-in is needed here: the sheet loads by itself.
        QVERIFY(ui->loadView(QStringLiteral("BiometricSetupSheetView")));
        auto *sheet = logicOf<BiometricSetupSheet>(*ui);
        QVERIFY(sheet);
        // The spy is attached before the tap so the emission is not missed.
        QSignalSpy finished(sheet, &BiometricSetupSheet::finished);
        showBothThemes(*ui, QStringLiteral("BiometricSetupSheet"));
        QVERIFY(ui->tapName(QStringLiteral("Activar")));
        // finished is emitted once, already by the time the tap returns, and Activar passes true.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    void blocked_data()
    {
        // Each row gives a server status, an optional note that only the maintenance row sets, and
        // the title BlockedScreen must show for it.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("title");
        QTest::newRow("payment") << "BLOCKED_PAYMENT" << QString() << "Acceso bloqueado por pago";
        QTest::newRow("maintenance") << "MAINTENANCE" << "Estamos actualizando la plataforma. Volvemos a las 18:00."
                                     << "En mantenimiento";
        QTest::newRow("suspended") << "SUSPENDED" << QString() << "Acceso suspendido";
    }

    void blocked()
    {
        QFETCH(QString, status);
        QFETCH(QString, note);
        QFETCH(QString, title);
        auto ui = harness();
        QVERIFY(ui->app().linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(ui->app().signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        // Waits until the session holds access keys, so the sign-in has finished before the
        // company's status is changed.
        QTRY_VERIFY(ui->app().state().accessKeys.has_value());
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), status, note));
        // The new status reaches the app only through refreshTenantInfo, which moves the session
        // to Blocked.
        QVERIFY(await(ui->app().session().refreshTenantInfo()).ok());
        QCOMPARE(ui->app().state().status, SessionStatus::Blocked);

        QVERIFY(ui->loadView(QStringLiteral("BlockedScreenView")));
        QVERIFY(ui->findByName(title));
        // "Cerrar sesión" is red, label as well as border.
        QQuickItem *signOut = ui->findByName(QStringLiteral("Cerrar sesión"));
        QVERIFY(signOut);
        // Reads the button's resolved colors and compares both the label and the border against
        // the Error token.
        const auto colors = signOut->property("colors").value<KavButtonColors>();
        QCOMPARE(colors.text, QColor::fromRgba(kavtoken::Error));
        QCOMPARE(colors.border, QColor::fromRgba(kavtoken::Error));
        if (!note.isEmpty())
            QVERIFY(ui->findByName(note));
        // The file name uses the lowercased status, for example BlockedScreen-blocked_payment.
        showBothThemes(*ui, QStringLiteral("BlockedScreen-") + status.toLower());

        QQuickItem *retry = ui->findByName(QStringLiteral("Reintentar"));
        // Only the maintenance row has a retry button; the other two rows end at the return below.
        QCOMPARE(retry != nullptr, status == QLatin1String("MAINTENANCE"));
        if (!retry)
            return;
        // The company is reactivated before the tap, so the retry finds it ACTIVE and the session
        // becomes Authenticated.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("ACTIVE")));
        QVERIFY(ui->tap(retry));
        QTRY_COMPARE(ui->app().state().status, SessionStatus::Authenticated);
    }
};

KAVELO_TEST_MAIN(TestAccountViews)
#include "tst_account_views.moc"
