// The App's start-up (AppLauncher) over in-memory platform facilities: the
// window comes up on the gate's page, and what that page does not need
// (push messaging, the connectivity monitor, the other font weights) starts
// once it has been drawn; the camera, barcode and print libraries never
// load for it. Any QML warning fails a test.
#include "testmain.h"

#include "AppContext.h"
#include "AppLauncher.h"
#include "platform/MemoryConnectivity.h"
#include "platform/MemoryPushMessaging.h"
#include "services/PushService.h"
#include "session/SessionController.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

namespace {

// The weight the kit's font files give to a text asking for `weight`: DM
// Sans has 400 to 900, Space Grotesk 400 to 700, Material Icons 400.
int availableWeight(const QString &family, int weight)
{
    if (family == QLatin1String("Space Grotesk"))
        return qMin(weight, 700);
    if (family == QLatin1String("Material Icons"))
        return 400;
    return weight;
}

// The texts under `root` that are shown and whose font is not drawn in the
// weight it asks for (family, asked and drawn weight, text).
QStringList wrongWeights(QQuickItem *root)
{
    QStringList out;
    const QList<QQuickItem *> items = root->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        const QVariant font = item->property("font");
        if (!item->isVisible() || !font.isValid() || item->property("text").toString().isEmpty())
            continue;
        const QFont f = font.value<QFont>();
        const QFontInfo info(f);
        if (info.family() != f.family() || info.weight() != availableWeight(f.family(), f.weight()))
            out << QStringLiteral("%1 %2 drawn %3 %4: %5")
                       .arg(f.family())
                       .arg(f.weight())
                       .arg(info.family())
                       .arg(info.weight())
                       .arg(item->property("text").toString());
    }
    return out;
}

// The weights the font database has of a family, lowest first.
QList<int> weightsOf(const QString &family)
{
    QList<int> out;
    for (const QString &style : QFontDatabase::styles(family))
        out << QFontDatabase::weight(family, style);
    std::sort(out.begin(), out.end());
    return out;
}

// The libraries mapped into this process whose file name contains one of `names`.
QStringList mappedLibraries(const QStringList &names)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList out;
    const QString text = QString::fromLatin1(maps.readAll());
    for (const QString &name : names) {
        if (text.contains(name))
            out << name;
    }
    return out;
}

} // namespace

class TestAppLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // Runs first: fonts, once added, stay for the whole process.
    void firstPageHasItsFontWeights()
    {
        AppLauncher launcher(PlatformServices::inMemory(), QStringLiteral("http://127.0.0.1:9/api/v1"));
        // At the first frame that shows the sign-in page.
        bool drawn = false;
        QStringList atWindow;
        QList<int> bodyAtWindow;
        QList<int> displayAtWindow;
        connect(&launcher, &AppLauncher::windowCreated, this, [&](QQuickWindow *window) {
            connect(window, &QQuickWindow::frameSwapped, window, [&, window] {
                if (drawn || !window->findChild<QQuickItem *>(QStringLiteral("emailField")))
                    return;
                drawn = true;
                atWindow = wrongWeights(window->contentItem());
                bodyAtWindow = weightsOf(QStringLiteral("DM Sans"));
                displayAtWindow = weightsOf(QStringLiteral("Space Grotesk"));
            }, Qt::DirectConnection);
        });
        launcher.start();
        QTRY_VERIFY(drawn);
        // Every text of the sign-in page in its own weight, from the start,
        // with only the weights the sign-in pages draw.
        QVERIFY2(atWindow.isEmpty(), qPrintable(atWindow.join(u'\n')));
        QCOMPARE(bodyAtWindow, (QList<int>{400, 500, 600, 700}));
        QCOMPARE(displayAtWindow, QList<int>{700});
        // The other weights follow the first frame.
        QTRY_COMPARE(weightsOf(QStringLiteral("DM Sans")), (QList<int>{400, 500, 600, 700, 800, 900}));
        QTRY_COMPARE(weightsOf(QStringLiteral("Space Grotesk")), (QList<int>{400, 500, 600, 700}));
        QVERIFY2(wrongWeights(launcher.window()->contentItem()).isEmpty(),
                 qPrintable(wrongWeights(launcher.window()->contentItem()).join(u'\n')));
    }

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

        // The camera, barcode and print libraries are the devices plugin's.
        const QStringList heavy = mappedLibraries({QStringLiteral("libQt6Multimedia"), QStringLiteral("libZXing"),
                                                   QStringLiteral("libQt6PrintSupport"),
                                                   QStringLiteral("kavelo-devices")});
        QVERIFY2(heavy.isEmpty(), qPrintable(heavy.join(u',')));
    }
};

KAVELO_TEST_MAIN(TestAppLauncher)
#include "tst_app_launcher.moc"
