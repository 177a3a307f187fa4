/*
 * Entry point that sets the application identity, picks the Basic Qt Quick style and hands
 * start-up to AppLauncher with the desktop platform services and the build-time API base URL. A
 * launch failure is logged and ends the event loop with exit code 1.
 */
#include "buildconfig.h"
#include "AppLauncher.h"

#include <QApplication>
#include <QDebug>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

// Statically linked QML modules must be imported explicitly so that their types are registered.
Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavelo"));
    QApplication::setApplicationName(QStringLiteral("Kavelo"));
    QApplication::setApplicationVersion(QStringLiteral(KAVELO_VERSION));
    // Ties the window to the installed desktop entry (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("pe.kavelo.Kavelo"));
    // The style has to be set before any QML is loaded, because it cannot change afterwards.
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    AppLauncher launcher(PlatformServices::desktop(), QStringLiteral(KAVELO_API_BASE_URL));
    QObject::connect(&launcher, &AppLauncher::failed, &app, [](const QString &error) {
        qWarning().noquote() << error;
        // exit(1) makes app.exec() return 1, and main returns that value.
        QCoreApplication::exit(1);
    });
    launcher.start();
    return app.exec();
}
