// The App's start-up (AppLauncher) over in-memory platform facilities: the
// window comes up on the gate's page, and what that page does not need
// (push messaging, the connectivity monitor) starts once it has been drawn.
// Any QML warning fails a test.
#include "testmain.h"

#include "AppContext.h"
#include "AppLauncher.h"
#include "platform/MemoryConnectivity.h"
#include "platform/MemoryPushMessaging.h"
#include "services/PushService.h"
#include "session/SessionController.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

class TestAppLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void firstPageThenServices()
    {
        PlatformServices platform = PlatformServices::inMemory();
        auto *messaging = static_cast<MemoryPushMessaging *>(platform.pushMessaging.get());
        auto *connectivity = static_cast<MemoryConnectivity *>(platform.connectivity.get());
        AppLauncher launcher(std::move(platform), QStringLiteral("http://127.0.0.1:9/api/v1"));

        // What had started when the window was built, and the frames drawn from then on.
        bool startedAtWindow = true;
        std::unique_ptr<QSignalSpy> frames;
        connect(&launcher, &AppLauncher::windowCreated, this, [&](QQuickWindow *window) {
            startedAtWindow = launcher.context().push().isInitialized() || connectivity->started;
            frames = std::make_unique<QSignalSpy>(window, &QQuickWindow::frameSwapped);
        });
        QSignalSpy failed(&launcher, &AppLauncher::failed);
        launcher.start();
        QTRY_VERIFY(launcher.window());
        QVERIFY(failed.isEmpty());
        QVERIFY(!startedAtWindow);

        // The signed-out session's page: the sign-in form.
        QCOMPARE(launcher.context().session().state().status, SessionStatus::NeedsLogin);
        QVERIFY(launcher.window()->findChild<QQuickItem *>(QStringLiteral("emailField")));

        QTRY_VERIFY(launcher.context().push().isInitialized());
        QVERIFY(connectivity->started);
        QVERIFY(!frames->isEmpty());
        QCOMPARE(messaging->initializeCalls, 1);
    }
};

KAVELO_TEST_MAIN(TestAppLauncher)
#include "tst_app_launcher.moc"
