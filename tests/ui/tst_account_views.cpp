// The account views (password change, company choice, biometric lock and
// setup, blocked company) load offscreen in light and dark without a QML
// warning, in the states their classes reach against kavelo-server, and a
// tap reaches the class. KAVELO_RENDER_DIR=<folder> also writes each frame
// as a PNG.
#include "LiveSessionFixture.h"
#include "OffscreenRenderer.h"
#include "testmain.h"

#include "providers/LocaleNotifier.h"
#include "screens/BiometricLockScreen.h"
#include "screens/BiometricSetupSheet.h"
#include "screens/BlockedScreen.h"
#include "screens/ChangePasswordScreen.h"
#include "screens/CompanySelectionScreen.h"
#include "platform/MemoryPreferences.h"
#include "session/AppPrefs.h"

#include <QAccessible>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Static QML plugins have to be imported explicitly so that the engine can find the Kavelo and
// MobileUi modules.
Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

using namespace kavelo::test;
using kavelo::OffscreenRenderer;

namespace {

// A depth-first search that returns the first visible item whose text property equals text. Hidden
// subtrees are skipped, so a hidden button never matches.
QQuickItem *findText(QQuickItem *root, const QString &text)
{
    if (root->isVisible() && root->property("text").toString() == text)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = child->isVisible() ? findText(child, text) : nullptr)
            return found;
    }
    return nullptr;
}

// Gives the item's centre in integer scene coordinates for QTest::mouseClick. An item at scene
// (100, 40) sized 200×48 gives (200, 64).
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// viewUrl("BlockedScreenView") gives qrc:/Kavelo/BlockedScreenView.qml.
QUrl viewUrl(const char *name)
{
    return QUrl(QStringLiteral("qrc:/Kavelo/%1.qml").arg(QLatin1String(name)));
}

} // namespace

class TestAccountViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Recreated in init for every test, so each test starts from a fresh session against the
    // shared server.
    std::unique_ptr<LiveSessionFixture> m_fx;
    // The label table's holder, for the whole run (QML keeps the singleton).
    MemoryPreferences m_localeStore;
    // Created only when no LocaleNotifier exists yet. It reads and writes m_localeStore, so it is
    // reset after m_locale and before the store goes away.
    std::unique_ptr<AppPrefs> m_localePrefs;
    std::unique_ptr<LocaleNotifier> m_locale;
    std::unique_ptr<QQmlEngine> m_engine;
    // Holds m_engine by reference, so it must be reset before the engine.
    std::unique_ptr<OffscreenRenderer> m_renderer;

    // Owns the screen class of the current test, one at a time.
    std::unique_ptr<QObject> m_logic;

    LiveSessionFixture &fx() { return *m_fx; }

    // The class under a view outlives the view: it is dropped in cleanup(),
    // after the view.
    template<typename T>
    T &make()
    {
        // Replacing m_logic deletes the previous class. The returned reference stays valid until
        // the next make or cleanup.
        auto *logic = new T;
        m_logic.reset(logic);
        return *logic;
    }

    // Loads the view with its class in light and dark; the window stays
    // shown (in dark) for the test to act on.
    QQuickWindow *show(const char *view, const QString &state, QObject *logic)
    {
        QQuickWindow *window = nullptr;
        // Two passes, light then dark. Each load replaces the previous view, so the window that is
        // returned is the dark one.
        for (const bool dark : {false, true}) {
            // The static theme flag is set before load, so the view is built in that theme.
            OffscreenRenderer::setDark(dark);
            QVariantMap properties;
            // The view receives its class through a property named logic.
            properties.insert(QStringLiteral("logic"), QVariant::fromValue(logic));
            window = m_renderer->load(viewUrl(view), properties);
            if (!window) {
                qWarning().noquote() << m_renderer->errorString();
                return nullptr;
            }
            const QString dir = qEnvironmentVariable("KAVELO_RENDER_DIR");
            if (!dir.isEmpty()) {
                QDir().mkpath(dir);
                // With KAVELO_RENDER_DIR=out, view BlockedScreenView and state maintenance, the
                // dark pass writes out/BlockedScreenView-maintenance-dark.png.
                const QString file = QStringLiteral("%1/%2-%3-%4.png")
                                         .arg(dir, QLatin1String(view), state,
                                              dark ? QStringLiteral("dark") : QStringLiteral("light"));
                m_renderer->grab().save(file);
            }
        }
        return window;
    }

    QQuickItem *root() const { return qobject_cast<QQuickItem *>(m_renderer->rootObject()); }

private slots:
    void initTestCase()
    {
        // Fixes the Basic style so the views render the same whatever style the platform would
        // otherwise pick.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        QAccessible::setActive(true);
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // A non-null instance means a notifier already exists. Otherwise this test creates one and
        // owns it, together with its preferences.
        if (!LocaleNotifier::instance()) {
            m_localePrefs = std::make_unique<AppPrefs>(m_localeStore);
            m_locale = std::make_unique<LocaleNotifier>(*m_localePrefs);
        }
        m_engine = std::make_unique<QQmlEngine>();
        m_renderer = std::make_unique<OffscreenRenderer>(*m_engine);
    }

    void init()
    {
        // Each test gets a new session fixture, and the warning rule is armed again per test.
        m_fx = std::make_unique<LiveSessionFixture>(*m_server);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    }

    void cleanup()
    {
        QVERIFY(m_renderer->loadQml("import QtQuick\nItem {}")); // drops the view first
        m_logic.reset();
        m_fx.reset();
        // Clears queued faults and sets both companies back to ACTIVE, so status changes made by
        // one test cannot leak into the next.
        QVERIFY(m_server->clearFaults());
        for (const char *subdomain : {"torres-del-sol", "mirador"})
            QVERIFY(m_server->setCompanyStatus(QString::fromLatin1(subdomain), QStringLiteral("ACTIVE")));
    }

    // Tears down in reverse order of dependency: the renderer before the engine it uses, and the
    // locale before its preferences.
    void cleanupTestCase()
    {
        m_renderer.reset();
        m_engine.reset();
        m_locale.reset();
        m_localePrefs.reset();
        m_server.reset();
    }

    void changePassword()
    {
        QVERIFY(fx().login(QStringLiteral("nuevo@torres-del-sol.pe")));
        auto &screen = make<ChangePasswordScreen>();
        QVERIFY(show("ChangePasswordScreenView", QStringLiteral("empty"), &screen));

        // The button reaches the class: an empty new password is refused.
        QQuickItem *button = findText(root(), QStringLiteral("Guardar y continuar"));
        QVERIFY(button);
        // Clicks the button's centre in the view's window. The error is checked right after,
        // without QTRY, so the class answers synchronously.
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(screen.error(), ChangePasswordScreen::TooShortError);
        // Shown again so that the error state gets rendered.
        QVERIFY(show("ChangePasswordScreenView", QStringLiteral("error"), &screen));
    }

    void companySelection()
    {
        QVERIFY(fx().login(QStringLiteral("multi@kavelo.pe")));
        auto &screen = make<CompanySelectionScreen>();
        QVERIFY(show("CompanySelectionScreenView", QStringLiteral("tiles"), &screen));
        QVERIFY(findText(root(), QStringLiteral("Selecciona una empresa")));
        QVERIFY(findText(root(), QStringLiteral("Cuenta inactiva")));

        // Mirador goes into MAINTENANCE before cmp-mir is selected, so that selection fails. The
        // error arrives asynchronously.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("MAINTENANCE")));
        screen.select(QStringLiteral("cmp-mir"));
        QTRY_VERIFY(screen.hasError());
        QVERIFY(show("CompanySelectionScreenView", QStringLiteral("error"), &screen));

        // Queues a fault on the tenant selection request, keeping the screen mid-selection for the
        // render. The request still ends authenticated, awaited for up to 8000 ms.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/auth/select-tenant"), 0, {}, 3000));
        QQuickItem *tile = findText(root(), QStringLiteral("Torres del Sol"));
        QVERIFY(tile);
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(tile));
        // selectingId is set synchronously by the tap, before any answer arrives.
        QCOMPARE(screen.selectingId(), QStringLiteral("cmp-tds"));
        QVERIFY(show("CompanySelectionScreenView", QStringLiteral("selecting"), &screen));
        QTRY_COMPARE_WITH_TIMEOUT(fx().state().status, SessionStatus::Authenticated, 8000);
    }

    void companySelection_allInactiveBack()
    {
        // Both companies are suspended before sign-in, so every tile is inactive and only Volver
        // remains to act on.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("SUSPENDED")));
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("SUSPENDED")));
        QVERIFY(fx().login(QStringLiteral("multi@kavelo.pe")));
        auto &screen = make<CompanySelectionScreen>();
        QVERIFY(show("CompanySelectionScreenView", QStringLiteral("inactive"), &screen));
        QQuickItem *back = findText(root(), QStringLiteral("Volver"));
        QVERIFY(back);
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(back));
        QTRY_COMPARE(fx().state().status, SessionStatus::NeedsLogin);
    }

    void biometricLock()
    {
        QVERIFY(fx().login(QStringLiteral("residente@torres-del-sol.pe")));
        // The fake reports biometrics as available but declines the confirmation, so the unlock
        // attempt fails.
        fx().localAuth->biometrics = true;
        fx().localAuth->confirm = false;
        fx().session().enableBiometric();
        // Enabling biometrics and then bootstrapping makes the session start locked behind the
        // biometric screen.
        await(fx().session().bootstrap());
        auto &screen = make<BiometricLockScreen>();
        QVERIFY(show("BiometricLockScreenView", QStringLiteral("failed"), &screen));
        // Showing the view already started the attempt.
        QVERIFY(screen.started());
        QTRY_COMPARE(screen.error(), BiometricLockScreen::FailedError);
        QCOMPARE(fx().localAuth->reasons.size(), 1); // once, not per showing
        QVERIFY(show("BiometricLockScreenView", QStringLiteral("failed"), &screen));

        QQuickItem *usePassword = findText(root(), QStringLiteral("Usar contraseña"));
        QVERIFY(usePassword);
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(usePassword));
        QTRY_COMPARE(fx().state().status, SessionStatus::NeedsLogin);
    }

    void biometricSetupSheet()
    {
        auto &sheet = make<BiometricSetupSheet>();
        // The spy is created before any tap, so a synchronous emission is caught.
        QSignalSpy finished(&sheet, &BiometricSetupSheet::finished);
        QVERIFY(show("BiometricSetupSheetView", QStringLiteral("open"), &sheet));
        QQuickItem *notNow = findText(root(), QStringLiteral("Ahora no"));
        QVERIFY(notNow);
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(notNow));
        QCOMPARE(finished.size(), 1);
        // A single emission whose argument is false: declining with Ahora no.
        QCOMPARE(finished.first().first().toBool(), false);
    }

    void blocked_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("retry");
        // Only maintenance carries a note and expects Reintentar; the other two statuses show no
        // button.
        QTest::newRow("payment") << "BLOCKED_PAYMENT" << QString() << false;
        QTest::newRow("maintenance") << "MAINTENANCE" << "Estamos actualizando la plataforma. Volvemos a las 18:00."
                                     << true;
        QTest::newRow("suspended") << "SUSPENDED" << QString() << false;
    }

    void blocked()
    {
        QFETCH(QString, status);
        QFETCH(QString, note);
        QFETCH(bool, retry);
        QVERIFY(fx().signInTo(QStringLiteral("torres-del-sol"), QStringLiteral("empresa@torres-del-sol.pe")));
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), status, note));
        // Refreshing the tenant info picks up the company's new status and moves the session to
        // Blocked.
        await(fx().session().refreshTenantInfo());
        QCOMPARE(fx().state().status, SessionStatus::Blocked);
        auto &screen = make<BlockedScreen>();
        // The state tag is the lower-cased status, for example blocked_payment.
        QVERIFY(show("BlockedScreenView", status.toLower(), &screen));
        QQuickItem *button = findText(root(), QStringLiteral("Reintentar"));
        QCOMPARE(button != nullptr, retry);
        if (!button)
            return;
        // The company is set back to ACTIVE before Reintentar is tapped, so the retry ends
        // Authenticated.
        QVERIFY(m_server->setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("ACTIVE")));
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(button));
        QTRY_COMPARE(fx().state().status, SessionStatus::Authenticated);
    }
};

KAVELO_TEST_MAIN(TestAccountViews)
#include "tst_account_views.moc"
