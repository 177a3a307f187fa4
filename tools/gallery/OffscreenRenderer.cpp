/*
 * Turns a QML view into an image: it loads a component, shows it in a window of the requested
 * size, waits until nothing is loading, and grabs the frame. A root that is a Window is used
 * directly. An Item root is placed in a window the renderer owns and painted on the theme
 * background. Each load first clears the previous root, so one renderer shows one scene at a time,
 * and errors are kept as text for the caller.
 */
#include "OffscreenRenderer.h"

#include "KavTheme.h"
#include "fonts.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImageWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace kavelo {

namespace {

// Runs a nested event loop for the given milliseconds, so timers, network replies and rendering
// make progress while the caller waits.
void pumpEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Image.Loading and Loader.Loading share the value 2.
constexpr int LoadingStatus = 2;

// Walks the visual tree depth-first and stops at the first image or loader still loading.
bool anyLoading(const QQuickItem *item)
{
    // Matching by class name covers every Image-like and Loader item without needing their types.
    for (const char *cls : {"QQuickImageBase", "QQuickLoader"}) {
        if (item->inherits(cls) && item->property("status").toInt() == LoadingStatus)
            return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    for (const QQuickItem *child : children) {
        if (anyLoading(child))
            return true;
    }
    return false;
}

} // namespace

OffscreenRenderer::OffscreenRenderer(QQmlEngine &engine, QSize size)
    : m_engine(engine)
    , m_size(size)
{
    mobileui::registerFonts();
    prepareEngine(engine);
}

OffscreenRenderer::~OffscreenRenderer()
{
    clear();
}

void OffscreenRenderer::setDark(bool dark)
{
    KavTheme::instance()->setDark(dark);
}

void OffscreenRenderer::prepareEngine(QQmlEngine &engine)
{
    // The import path is added only once, so calling this again for the same engine does not
    // duplicate it.
    const QString root = QStringLiteral("qrc:/");
    if (!engine.importPathList().contains(root))
        engine.addImportPath(root);
}

void OffscreenRenderer::clear()
{
    // Deletes whichever root was created, whether window or item, and then the owned window;
    // afterwards grab returns a null image until the next load.
    delete m_root.data();
    m_ownWindow.reset();
    m_root.clear();
    m_window.clear();
}

QQuickWindow *OffscreenRenderer::load(const QUrl &url, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine, url);
    return show(component, properties);
}

QQuickWindow *OffscreenRenderer::loadQml(const QByteArray &qml, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/inline.qml")));
    return show(component, properties);
}

QQuickWindow *OffscreenRenderer::show(QQmlComponent &component, const QVariantMap &properties)
{
    clear();
    m_error.clear();

    if (component.isError()) {
        m_error = component.errorString();
        return nullptr;
    }
    // The properties are applied during creation, before the root is shown.
    QObject *object = component.createWithInitialProperties(properties);
    if (!object) {
        m_error = component.errorString();
        return nullptr;
    }
    m_root = object;

    if (auto *window = qobject_cast<QQuickWindow *>(object)) {
        m_window = window;
    } else if (auto *item = qobject_cast<QQuickItem *>(object)) {
        m_ownWindow = std::make_unique<QQuickWindow>();
        // This colour shows through any transparent parts of the item.
        m_ownWindow->setColor(KavTheme::instance()->palette().background);
        item->setParentItem(m_ownWindow->contentItem());
        item->setSize(m_size);
        m_window = m_ownWindow.get();
    } else {
        // The created object is deleted by clear here, so nothing outlives the failed load.
        m_error = QStringLiteral("%1: the root is neither an Item nor a Window").arg(component.url().toString());
        clear();
        return nullptr;
    }
    m_window->resize(m_size);
    m_window->show();
    // Returns only after pending images and loaders have finished, or after the settle timeout.
    settle(m_window);
    return m_window;
}

QImage OffscreenRenderer::grab()
{
    if (!m_window)
        return {};
    // Settles again so changes since the load, such as a theme switch, are drawn before the grab.
    settle(m_window);
    return m_window->grabWindow();
}

QImage OffscreenRenderer::render(const QUrl &url, const QVariantMap &properties)
{
    if (!load(url, properties))
        return {};
    return grab();
}

bool OffscreenRenderer::renderToFile(const QUrl &url, const QString &pngPath, const QVariantMap &properties)
{
    const QImage image = render(url, properties);
    if (image.isNull())
        return false;
    QImageWriter writer(pngPath, "png");
    if (!writer.write(image)) {
        m_error = pngPath + QStringLiteral(": ") + writer.errorString();
        return false;
    }
    return true;
}

void OffscreenRenderer::settle(QQuickWindow *window, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    pumpEvents(10);
    // Polls every 20 ms; once the deadline passes, the frame is grabbed even if something is still
    // loading.
    while (anyLoading(window->contentItem()) && !deadline.hasExpired())
        pumpEvents(20);
    // Let polish, layouts and a couple of frames run.
    pumpEvents(50);
}

} // namespace kavelo
