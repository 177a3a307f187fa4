#include "buildconfig.h"
#include "AppContext.h"
#include "fonts.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kavelo"));
    QApplication::setApplicationName(QStringLiteral("Kavelo"));
    QApplication::setApplicationVersion(QStringLiteral(KAVELO_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    mobileui::registerFonts();

    AppContext context(PlatformServices::desktop(), QStringLiteral(KAVELO_API_BASE_URL));
    context.start();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Kavelo/KaveloApp.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
