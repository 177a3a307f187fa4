// kavelo-gallery --out DIR [--only NAME] [--list]
//
// Renders every scene (tools/gallery/scenes/) to DIR/<role or public>/
// <Name>[-<state>]-<light|dark>.png, at phone size (the "tablet-" and
// "desktop-" states at 820×1180 and 1280×800), against a kavelo-server
// with demo data that it starts from its own folder, and the widget cards to
// DIR/widget/. --only renders the scenes of one name ("KitSample",
// "LoginScreen"), one scene ("LoginScreen-blocked-MAINTENANCE"), or only the
// widget cards ("widget").
#include "GalleryRunner.h"
#include "Scene.h"
#include "WidgetCards.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

using namespace kavelo::gallery;

namespace {

bool selected(const Scene &scene, const QString &only)
{
    return only.isEmpty() || scene.name == only || scene.fileStem() == only;
}

// Headless by default; a private runtime folder keeps Qt from warning.
void prepareEnvironment(QTemporaryDir &runtime)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir runtime;
    prepareEnvironment(runtime);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kavelo-gallery"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders every screen, sheet and widget card of Kavelo to PNG."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("DIR"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Only the scenes of this name or this one scene; \"widget\" for the widget cards."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("List the scenes and exit."));
    parser.addOptions({outOption, onlyOption, listOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QList<Scene> scenes = allScenes();
    if (parser.isSet(listOption)) {
        for (const Scene &scene : scenes)
            out << scene.folder << '/' << scene.fileStem() << Qt::endl;
        return 0;
    }
    if (!parser.isSet(outOption)) {
        err << "kavelo-gallery: --out DIR is required" << Qt::endl;
        return 2;
    }
    const QString outDir = QDir(parser.value(outOption)).absolutePath();
    const QString only = parser.value(onlyOption);
    const QString binDir = QCoreApplication::applicationDirPath();

    QList<Scene> chosen;
    for (const Scene &scene : scenes) {
        if (selected(scene, only))
            chosen.append(scene);
    }
    const bool widgets = only.isEmpty() || only == QStringLiteral("widget");
    if (chosen.isEmpty() && !widgets) {
        err << "kavelo-gallery: no scene named " << only << Qt::endl;
        return 2;
    }

    int failures = 0;
    if (!chosen.isEmpty()) {
        GalleryRunner runner(QDir(binDir).filePath(QStringLiteral("kavelo-server")), outDir);
        if (!runner.start())
            return 1;
        for (const Scene &scene : chosen) {
            if (!runner.render(scene))
                ++failures;
        }
    }
    if (widgets && !renderWidgetCards(binDir, outDir))
        ++failures;
    if (failures > 0)
        err << "kavelo-gallery: " << failures << " picture(s) failed" << Qt::endl;
    return failures == 0 ? 0 : 1;
}
