#include "StartupChild.h"

#include "buildconfig.h"
#include "AppContext.h"
#include "AppLauncher.h"
#include "session/SessionController.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

namespace startupbench {

namespace {

QQuickWindow *rootWindow(QQmlApplicationEngine &engine)
{
    const QList<QObject *> roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

// Prints "frame" and quits at the first swapped frame for which `ready` holds.
template<typename Ready>
void reportFirstFrame(QQuickWindow *window, Ready ready)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [ready] {
        if (!ready())
            return;
        QTextStream(stdout) << "frame" << Qt::endl;
        QCoreApplication::exit(0);
    }, Qt::DirectConnection);
}

int emptyWindow(QApplication &app)
{
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true }\n");
    QQuickWindow *window = rootWindow(engine);
    if (!window)
        return 1;
    reportFirstFrame(window, [] { return true; });
    return app.exec();
}

// The App's start-up as main does it (the same launcher, QML root and
// desktop platform facilities); the only addition is the frame probe.
int signIn(QApplication &app)
{
    AppLauncher launcher(PlatformServices::desktop(), QStringLiteral(KAVELO_API_BASE_URL));
    // The gate shows the sign-in page once the restored session says needsLogin;
    // frames before that show the start-up spinner.
    SessionController *session = &launcher.context().session();
    QObject::connect(&launcher, &AppLauncher::windowCreated, &app, [session](QQuickWindow *window) {
        reportFirstFrame(window, [session] { return session->state().status == SessionStatus::NeedsLogin; });
    });
    QObject::connect(&launcher, &AppLauncher::failed, &app, [] { QCoreApplication::exit(1); });
    launcher.start();
    return app.exec();
}

} // namespace

int runChild(int argc, char *argv[], Subject subject)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavelo"));
    QApplication::setApplicationName(QStringLiteral("Kavelo"));
    QApplication::setApplicationVersion(QStringLiteral(KAVELO_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    return subject == Subject::EmptyWindow ? emptyWindow(app) : signIn(app);
}

} // namespace startupbench
