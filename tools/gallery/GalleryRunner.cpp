#include "GalleryRunner.h"

#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "OffscreenRenderer.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "platform/MemoryLocalAuth.h"
#include "session/AppPrefs.h"
#include "providers/ThemeNotifier.h"
#include "session/SessionController.h"

#include "KavTheme.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>

namespace kavelo::gallery {

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The screen's class inside the view: the object whose class is `className`,
// searched through object children and visual children.
QObject *findByClass(QObject *object, const QByteArray &className)
{
    if (!object)
        return nullptr;
    if (className == object->metaObject()->className())
        return object;
    const QObjectList children = object->children();
    for (QObject *child : children) {
        if (QObject *found = findByClass(child, className))
            return found;
    }
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const QList<QQuickItem *> items = item->childItems();
        for (QQuickItem *child : items) {
            if (QObject *found = findByClass(child, className))
                return found;
        }
    }
    return nullptr;
}

// The same, also looking at the objects the view holds in its own properties
// (`readonly property LoginScreen logic: LoginScreen {}`).
QObject *findScreen(QObject *view, const QByteArray &className)
{
    if (QObject *found = findByClass(view, className))
        return found;
    const QMetaObject *meta = view->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!(property.metaType().flags() & QMetaType::PointerToQObject))
            continue;
        QObject *value = property.read(view).value<QObject *>();
        if (value && className == value->metaObject()->className())
            return value;
    }
    return nullptr;
}

// Runs a step to its end; false (with the reason on stderr) when it threw.
bool runStep(SceneStep step, SceneEnv *env, const QString &what)
{
    if (!step)
        return true;
    const auto outcome = kavelo::test::await(step(env));
    if (!outcome.ok()) {
        err() << what << ": " << outcome.errorText << Qt::endl;
        return false;
    }
    return true;
}

// `ownWindow`: the renderer's own window, when the view is a plain Item
// sitting in it; its colour shows through transparent parts. A view that is
// a window (the App's root) colours itself.
void applyTheme(AppContext &context, QQuickWindow *ownWindow, bool dark)
{
    context.theme().setDark(dark);
    OffscreenRenderer::setDark(dark);
    if (ownWindow)
        ownWindow->setColor(KavTheme::instance()->palette().background);
}

} // namespace

GalleryRunner::GalleryRunner(QString serverProgram, QString outDir)
    : m_serverProgram(std::move(serverProgram))
    , m_outDir(std::move(outDir))
{
}

GalleryRunner::~GalleryRunner() = default;

bool GalleryRunner::start()
{
    m_server = std::make_unique<kavelo::test::KaveloServerProcess>(m_serverProgram, QStringList());
    if (!m_server->isRunning()) {
        err() << "kavelo-gallery: " << m_server->errorString() << Qt::endl;
        return false;
    }
    return true;
}

bool GalleryRunner::render(const Scene &scene)
{
    m_server->clearFaults();
    const bool ok = renderScene(scene);
    if (scene.cleanup) {
        SceneEnv env;
        env.server = m_server.get();
        runStep(scene.cleanup, &env, scene.fileStem() + QStringLiteral(" (cleanup)"));
    }
    m_server->clearFaults();
    return ok;
}

bool GalleryRunner::renderScene(const Scene &scene)
{
    const QString stem = scene.folder + QLatin1Char('/') + scene.fileStem();

    // A fresh context and engine per scene: no session, preference or QML
    // state leaks from one picture into the next.
    PlatformServices platform = PlatformServices::inMemory();
    // A returning installation on a device without biometrics: no sign-in
    // follow-up covers the screen. Scenes of the follow-ups undo this.
    static_cast<MemoryLocalAuth &>(*platform.localAuth).deviceSupported = false;
    platform.preferences->setValue(AppPrefs::OnboardingShownKey, true);
    AppContext context(std::move(platform), m_server->baseUrl());
    context.start();
    waitUntil([&] { return context.session().state().status != SessionStatus::Loading; }, 5000);
    applyTheme(context, nullptr, false);

    QQmlApplicationEngine engine;
    OffscreenRenderer renderer(engine, scene.size);

    SceneEnv env;
    env.server = m_server.get();
    env.context = &context;
    if (!runStep(scene.prepare, &env, stem + QStringLiteral(" (prepare)")))
        return false;
    if (scene.picture)
        return renderPicture(scene.picture, &env, stem);

    QQuickWindow *window = renderer.load(scene.view, scene.properties);
    if (!window) {
        err() << stem << ": " << renderer.errorString() << Qt::endl;
        return false;
    }
    env.window = window;
    env.view = renderer.rootObject();
    if (scene.className() != QStringLiteral("-")) {
        env.screen = findScreen(env.view, scene.className().toUtf8());
        if (!env.screen) {
            err() << stem << ": no " << scene.className() << " inside " << scene.view.toString() << Qt::endl;
            return false;
        }
    }
    if (!runStep(scene.drive, &env, stem + QStringLiteral(" (drive)")))
        return false;

    if (env.screen && scene.waitForLoaded) {
        const bool loaded = waitUntil([&] { return !env.screen || !env.screen->property("loading").toBool(); });
        if (!loaded) {
            err() << stem << ": still loading after 15 s" << Qt::endl;
            return false;
        }
    }

    QQuickWindow *ownWindow = env.view == window ? nullptr : window;
    bool ok = writeImage(renderer.grab(), stem + QStringLiteral("-light.png"));
    applyTheme(context, ownWindow, true);
    ok = writeImage(renderer.grab(), stem + QStringLiteral("-dark.png")) && ok;
    applyTheme(context, ownWindow, false);
    return ok;
}

bool GalleryRunner::renderPicture(PictureStep picture, SceneEnv *env, const QString &stem)
{
    const auto outcome = kavelo::test::await(picture(env));
    if (!outcome.ok() || !outcome.value) {
        err() << stem << ": " << outcome.errorText << Qt::endl;
        return false;
    }
    return writeImage(*outcome.value, stem + QStringLiteral(".png"));
}

bool GalleryRunner::writeImage(const QImage &image, const QString &path)
{
    if (image.isNull()) {
        err() << path << ": nothing was drawn" << Qt::endl;
        return false;
    }
    const QString file = QDir(m_outDir).filePath(path);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QImageWriter writer(file, "png");
    if (!writer.write(image)) {
        err() << file << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    QTextStream(stdout) << file << Qt::endl;
    return true;
}

} // namespace kavelo::gallery
