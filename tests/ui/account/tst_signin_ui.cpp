// The App's window and the sign-in views, offscreen, against kavelo-server.
// Any QML warning fails a test.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "providers/ThemeNotifier.h"
#include "screens/account/ForgotPasswordScreen.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using namespace kavelo::test;

// Same layout as the account views: one shared server, a harness per test. Here the theme is reset
// in cleanup rather than in init.
class SignInUiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> harness()
    {
        // Each call gives a new, already started app aimed at the shared server.
        auto ui = std::make_unique<UiHarness>(m_server->baseUrl());
        ui->app().start();
        return ui;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Any message logged during a test fails it, QML or otherwise.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // KavTheme is a process-wide instance, and viewsLoad and appLoads switch it to dark. Resetting
    // it after every test keeps the next one in light.
    void cleanup() { KavTheme::instance()->setDark(false); }

    void cleanupTestCase() { m_server.reset(); }

    // Every view of the sign-in group loads, in light and dark. With
    // KAVELO_RENDER_DIR set, each is written there as a PNG.
    void viewsLoad_data()
    {
        QTest::addColumn<QString>("view");
        // Left empty for most rows; only the extra LoginScreenView row links torres-del-sol.
        QTest::addColumn<QString>("tenant"); // linked first when not empty
        QTest::addColumn<bool>("dark");
        const QStringList views{QStringLiteral("ServerConfigScreenView"), QStringLiteral("TenantConfigScreenView"),
                                QStringLiteral("LoginScreenView"),        QStringLiteral("ForgotPasswordScreenView"),
                                QStringLiteral("LoadingPageView"),        QStringLiteral("SessionGateView"),
                                QStringLiteral("RoleHomeView"),           QStringLiteral("RolePlaceholderView"),
                                QStringLiteral("UnsupportedRoleView")};
        // Nine views in each theme plus one tenant-linked LoginScreenView per theme makes twenty
        // rows, named like "LoginScreenView dark".
        for (const bool dark : {false, true}) {
            for (const QString &view : views)
                QTest::addRow("%s %s", qPrintable(view), dark ? "dark" : "light") << view << QString() << dark;
            QTest::addRow("LoginScreenView with tenant %s", dark ? "dark" : "light")
                << QStringLiteral("LoginScreenView") << QStringLiteral("torres-del-sol") << dark;
        }
    }
    void viewsLoad()
    {
        QFETCH(QString, view);
        QFETCH(QString, tenant);
        QFETCH(bool, dark);
        auto ui = harness();
        // The tenant is linked before the view loads, so the view is built for it.
        if (!tenant.isEmpty())
            QVERIFY(ui->app().linkTenant(tenant));
        // The theme is set before loading, so the view is built in that theme, not switched
        // afterwards.
        KavTheme::instance()->setDark(dark);
        QVERIFY(ui->loadView(view));
        QVERIFY(ui->rootItem()->isVisible());
        // The "-tenant" suffix keeps the tenant row's image apart from the plain LoginScreenView
        // one.
        ui->renderIfAsked(tenant.isEmpty() ? view : view + QStringLiteral("-tenant"));
    }

    // The App's window shows the gate's page, and follows the theme switch.
    void appLoads()
    {
        auto ui = harness();
        QVERIFY(ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Bienvenido a Kavelo")));
        QVERIFY(ui->findByName(QStringLiteral("Ingresar")));
        ui->renderIfAsked(QStringLiteral("KaveloApp"));
        // Switching through the app context's theme must reach the KavTheme instance the QML uses.
        ui->app().context->theme().setDark(true);
        QVERIFY(KavTheme::instance()->dark());
        ui->renderIfAsked(QStringLiteral("KaveloApp"));
        ui->app().context->theme().setDark(false);
    }

    // The form's scroll bar comes once the column overflows the page: a tall
    // page has none, a short one gets one that follows the scrolling.
    void scrollBarOnceTheFormOverflows()
    {
        auto ui = harness();
        QVERIFY(ui->loadView(QStringLiteral("LoginScreenView")));
        // The scroll bar item only exists once it is needed, so every check searches the tree
        // again instead of keeping a pointer.
        const auto scrollBar = [&ui]() -> QQuickItem * {
            const auto items = ui->rootItem()->findChildren<QQuickItem *>();
            for (QQuickItem *item : items) {
                if (item->inherits("QQuickScrollBar"))
                    return item;
            }
            return nullptr;
        };
        QQuickItem *flick = nullptr;
        // If there is more than one Flickable, the last one found in the tree is used.
        for (QQuickItem *item : ui->rootItem()->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickFlickable"))
                flick = item;
        }
        QVERIFY(flick);
        QVERIFY(!scrollBar());

        // At 300 pixels high the form's column no longer fits. QTRY waits for the layout to catch
        // up and the scroll bar to appear.
        ui->rootItem()->setHeight(300);
        QTRY_VERIFY(scrollBar());
        QQuickItem *bar = scrollBar();
        // A size below 1.0 means only part of the content is visible.
        QVERIFY(bar->property("size").toReal() < 1.0);
        QCOMPARE(bar->property("position").toReal(), 0.0);
        // Scrolling 100 pixels moves the bar, and this is checked without waiting, so the bar
        // follows contentY at once.
        flick->setProperty("contentY", 100);
        QVERIFY(bar->property("position").toReal() > 0.0);
    }

    // The demo resident signs in by typing and tapping, and lands on the
    // resident's home.
    void signInByTypingReachesTheHome()
    {
        auto ui = harness();
        // With torres-del-sol linked, the welcome title carries that company's name.
        QVERIFY(ui->app().linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Bienvenido Torres del Sol")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Correo electrónico"), QStringLiteral("residente@torres-del-sol.pe")));
        // The password field is announced by its label, as a password edit.
        QAccessibleInterface *password = ui->findAccessible(QAccessible::EditableText, QStringLiteral("Contraseña"));
        QVERIFY(password);
        QVERIFY(password->state().passwordEdit);
        QVERIFY(ui->typeInto(ui->findField(QStringLiteral("Contraseña")), QStringLiteral("kavelo-demo")));
        QVERIFY(ui->tapName(QStringLiteral("Ingresar")));
        // The tab bar's "Más" entry shows the resident's home has replaced the form.
        QVERIFY(ui->waitForName(QStringLiteral("Más"))); // the resident's tab bar
        QCOMPARE(ui->app().state().status, SessionStatus::Authenticated);
        QVERIFY(!ui->findByName(QStringLiteral("Ingresar")));
        ui->renderIfAsked(QStringLiteral("RoleHome-resident"));
    }

    // A wrong password keeps the form and shows the message in it; the
    // block panel of a company in maintenance replaces the form.
    void signInFailuresShowOnThePage()
    {
        auto ui = harness();
        // The company is in maintenance, but a wrong password still gets the ordinary credentials
        // message first.
        QVERIFY(ui->app().linkTenant(QStringLiteral("en-mantenimiento")));
        QVERIFY(ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("Correo electrónico")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Correo electrónico"), QStringLiteral("admin@en-mantenimiento.pe")));
        QQuickItem *password = ui->findField(QStringLiteral("Contraseña"));
        QVERIFY(ui->typeInto(password, QStringLiteral("otra")));
        QVERIFY(ui->tapName(QStringLiteral("Ingresar")));
        QVERIFY(ui->waitForName(QStringLiteral("Credenciales incorrectas o sin acceso a este edificio.")));
        ui->renderIfAsked(QStringLiteral("LoginScreen-error"));

        // Four backspaces erase "otra", then the right password is typed into the same field,
        // which is still there because the form stayed.
        QVERIFY(ui->typeInto(password, QStringLiteral("\b\b\b\bkavelo-demo")));
        QVERIFY(ui->tapName(QStringLiteral("Ingresar")));
        QVERIFY(ui->waitForName(QStringLiteral("En mantenimiento")));
        QVERIFY(ui->findByName(QStringLiteral("Estamos actualizando la plataforma. Volvemos a las 18:00.")));
        // With the right password the maintenance panel, title and note, replaces the form, so
        // Ingresar is gone.
        QVERIFY(!ui->findByName(QStringLiteral("Ingresar")));
        ui->renderIfAsked(QStringLiteral("LoginScreen-maintenance"));
        QVERIFY(ui->tapName(QStringLiteral("Intentar de nuevo")));
        // "Intentar de nuevo" brings the form back.
        QVERIFY(ui->waitForName(QStringLiteral("Ingresar")));
    }

    // "¿Olvidaste tu contraseña?" pushes its page; the back arrow closes it.
    void forgottenPasswordIsPushedAndClosed()
    {
        auto ui = harness();
        QVERIFY(ui->loadApp());
        QVERIFY(ui->waitForName(QStringLiteral("¿Olvidaste tu contraseña?")));
        // The recovery page is pushed over the sign-in page, and "Volver a iniciar sesión" closes
        // it again.
        QVERIFY(ui->tapName(QStringLiteral("¿Olvidaste tu contraseña?")));
        QVERIFY(ui->waitForName(QStringLiteral("Recuperar contraseña")));
        QVERIFY(ui->typeIntoName(QStringLiteral("Email"), QStringLiteral("residente@torres-del-sol.pe")));
        QVERIFY(ui->tapName(QStringLiteral("Enviar enlace")));
        QVERIFY(ui->waitForName(QStringLiteral("Revisa tu correo")));
        ui->renderIfAsked(QStringLiteral("ForgotPasswordScreen-sent"));
        QVERIFY(ui->tapName(QStringLiteral("Volver a iniciar sesión")));
        // QTRY waits until the pushed page has been removed before checking that the sign-in
        // button is back.
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Recuperar contraseña")));
        QVERIFY(ui->waitForName(QStringLiteral("Ingresar")));
    }

    // A screen's message reaches the window's message bar.
    void screenMessagesReachTheMessageBar()
    {
        auto ui = harness();
        QVERIFY(ui->loadApp());
        // A standalone screen that no view loaded still reaches the window's bar. The text and the
        // shown state are checked right after the emit, without waiting.
        ForgotPasswordScreen screen;
        Q_EMIT screen.message(QStringLiteral("Enlace enviado"));
        QQuickItem *bar = ui->findByObjectName(QStringLiteral("messageBar"));
        QVERIFY(bar);
        QCOMPARE(bar->property("text").toString(), QStringLiteral("Enlace enviado"));
        QVERIFY(bar->property("shown").toBool());
    }

    // The sheet host hands the opener the sheet's result: the frame's close
    // button cancels, Navigator.closeSheet(true) succeeds.
    void sheetsReportTheirResult()
    {
        // The temporary directory and its sheet file are removed when the function returns.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TestSheet.qml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The sheet declares a note property, so the property passed to openSheet below exists on
        // it.
        file.write("import QtQuick\nimport MobileUi\n"
                   "KavSheetFrame { title: \"Hoja de prueba\"\n"
                   "  property string note\n"
                   "  KavBodyText { text: \"Contenido\" } }\n");
        // The file is closed before the sheet is opened, so its contents are written out first.
        file.close();

        auto ui = harness();
        QVERIFY(ui->loadApp());
        Navigator &navigator = ui->app().context->navigator();

        SheetRequest *first = navigator.openSheet(QUrl::fromLocalFile(path), {{"note", "x"}});
        // Each request gets its own spy straight away, before anything can finish it.
        QSignalSpy firstDone(first, &SheetRequest::finished);
        QVERIFY(ui->waitForName(QStringLiteral("Hoja de prueba")));
        QCOMPARE(navigator.openSheets(), 1);
        QVERIFY(ui->tapName(QStringLiteral("Cerrar")));
        // The close button's result arrives after the tap, so it is awaited; a cancel reports
        // false.
        QTRY_COMPARE(firstDone.size(), 1);
        QCOMPARE(firstDone.at(0).at(0).toBool(), false);
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Hoja de prueba")));

        SheetRequest *second = navigator.openSheet(QUrl::fromLocalFile(path));
        QSignalSpy secondDone(second, &SheetRequest::finished);
        QVERIFY(ui->waitForName(QStringLiteral("Hoja de prueba")));
        // closeSheet(true) finishes the request synchronously. The count drops to zero at once,
        // while removing the item from the window is still awaited.
        navigator.closeSheet(true);
        QCOMPARE(secondDone.size(), 1);
        QCOMPARE(secondDone.at(0).at(0).toBool(), true);
        QCOMPARE(navigator.openSheets(), 0);
        QTRY_VERIFY(!ui->findByName(QStringLiteral("Hoja de prueba")));
    }
};

KAVELO_TEST_MAIN(SignInUiTest)
#include "tst_signin_ui.moc"
