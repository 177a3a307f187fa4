// The role homes' first pages — the administrator dashboard and the
// resident home — load offscreen for their role in light and dark without a
// QML warning, in their content, empty and error states; the retry tap
// reaches the class. KAVELO_RENDER_DIR=<folder> also writes each state.
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include "KavTheme.h"
#include "screens/home/AdminDashboardScreen.h"
#include "screens/home/ResidentHomeScreen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QQuickWindow>

using namespace kavelo::test;

// One server per class. Each slot signs in with the account it needs, and can queue faults on the
// server before loading a view.
class TestDashboardViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

    std::unique_ptr<UiHarness> signedIn(const QString &email)
    {
        return signedInHarness(m_server->baseUrl(), email);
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

    // Clears any fault a slot queued but did not consume, so it cannot affect the next slot's
    // requests.
    void cleanup() { QVERIFY(m_server->clearFaults()); }

    void cleanupTestCase() { m_server.reset(); }

    void adminDashboard()
    {
        auto ui = signedIn(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // The dashboard's buildings request gets a 500. The test then expects the retry to reach
        // the seeded data.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/buildings"), 500));
        QVERIFY(ui->loadView(QStringLiteral("AdminDashboardScreenView")));
        auto *screen = logicOf<AdminDashboardScreen>(*ui);
        QVERIFY(screen);
        // Waits up to 8000 ms for the error state, longer than for plain content.
        QVERIFY(ui->waitForName(AdminDashboardScreen::LoadError, 8000));
        showBothThemes(*ui, QStringLiteral("AdminDashboardScreen-error"));

        // The retry reaches the class, and the buildings come.
        QVERIFY(ui->tapName(QStringLiteral("REINTENTAR")));
        // After the retry, the buildings load and the error flag clears. The greeting, the
        // building count and the resident count render from the seeded data.
        QVERIFY(ui->waitForName(QStringLiteral("Torres del Sol - Surco"), 8000));
        QVERIFY(!screen->hasError());
        QVERIFY(ui->findByName(QStringLiteral("Hola, Carmen")));
        QVERIFY(ui->findByName(QStringLiteral("3 EDIFICIOS EN TU EMPRESA")));
        QVERIFY(ui->findByName(QStringLiteral("6 residentes")));
        showBothThemes(*ui, QStringLiteral("AdminDashboardScreen"));
    }

    void adminDashboardEmpty()
    {
        auto ui = signedIn(QStringLiteral("empresa@torres-del-sol.pe"));
        QVERIFY(ui);
        // A 200 with an empty data array produces the empty state.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/buildings"), 200, R"({"data":[]})"));
        QVERIFY(ui->loadView(QStringLiteral("AdminDashboardScreenView")));
        QVERIFY(ui->waitForName(QStringLiteral("Sin edificios. Aún no tienes edificios registrados"), 8000));
        showBothThemes(*ui, QStringLiteral("AdminDashboardScreen-empty"));

        // The empty page pulls to refresh like the list; the buildings come.
        QVERIFY(ui->pullDown(ui->findByObjectName(QStringLiteral("scaffoldStateList"))));
        QVERIFY(ui->waitForName(QStringLiteral("Torres del Sol - Surco"), 8000));
    }

    // The error page pulls to refresh too.
    void residentHomeErrorPulls()
    {
        auto ui = signedIn(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        // A 500 on the profile request produces the resident home's error state.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/me/profile"), 500));
        QVERIFY(ui->loadView(QStringLiteral("ResidentHomeScreenView")));
        QVERIFY(ui->waitForName(ResidentHomeScreen::LoadError, 8000));
        // A pull on the error page also refreshes, and the unit loads.
        QVERIFY(ui->pullDown(ui->findByObjectName(QStringLiteral("scaffoldStateList"))));
        QVERIFY(ui->waitForName(QStringLiteral("Unidad A-301"), 8000));
    }

    void residentHome()
    {
        auto ui = signedIn(QStringLiteral("residente@torres-del-sol.pe"));
        QVERIFY(ui);
        // The same fault as above, this time recovered through the retry button.
        QVERIFY(m_server->queueFault("GET", QStringLiteral("/me/profile"), 500));
        QVERIFY(ui->loadView(QStringLiteral("ResidentHomeScreenView")));
        auto *screen = logicOf<ResidentHomeScreen>(*ui);
        QVERIFY(screen);
        QVERIFY(ui->waitForName(ResidentHomeScreen::LoadError, 8000));
        showBothThemes(*ui, QStringLiteral("ResidentHomeScreen-error"));

        QVERIFY(ui->tapName(QStringLiteral("REINTENTAR")));
        // After the retry, the resident's name, unit and debt render, and the error flag is clear.
        QVERIFY(ui->waitForName(QStringLiteral("Luis"), 8000));
        QVERIFY(!screen->hasError());
        QVERIFY(ui->findByName(QStringLiteral("Unidad A-301")));
        QVERIFY(ui->findByName(QStringLiteral("DEUDA: S/ 717.50")));
        showBothThemes(*ui, QStringLiteral("ResidentHomeScreen"));
    }
};

// The generated .moc must be included, because the Q_OBJECT class lives in this .cpp file.
KAVELO_TEST_MAIN(TestDashboardViews)
#include "tst_home_views.moc"
