#pragma once
// Renders QML views to images without a display: loads a view (an Item or a
// Window), shows it in a phone-sized window, waits until its images and
// loaders have settled and grabs the frame. Run under QT_QPA_PLATFORM=offscreen.
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QObject;
class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace kavelo {

class OffscreenRenderer
{
public:
    static constexpr QSize PhoneSize{390, 844};

    // Registers the kit's fonts and makes the engine find the kit's module.
    explicit OffscreenRenderer(QQmlEngine &engine, QSize size = PhoneSize);
    ~OffscreenRenderer();

    // Light or dark for every view of the process (the kit's KavTheme).
    static void setDark(bool dark);
    // Adds the resource root to the engine's import paths, where the
    // project's QML modules live.
    static void prepareEngine(QQmlEngine &engine);

    // Loads, shows and settles the view; it stays shown until the next load
    // or the renderer's end. nullptr on failure (see errorString()).
    QQuickWindow *load(const QUrl &url, const QVariantMap &properties = {});
    // The same for QML source text (a small wrapper such as
    // "import MobileUi\nBrutalButton { text: \"Ok\" }").
    QQuickWindow *loadQml(const QByteArray &qml, const QVariantMap &properties = {});
    QObject *rootObject() const { return m_root; }
    QQuickWindow *window() const { return m_window; }

    // The current frame of the loaded view (after waiting for it to settle).
    QImage grab();
    // load() + grab(); a null image on failure.
    QImage render(const QUrl &url, const QVariantMap &properties = {});
    bool renderToFile(const QUrl &url, const QString &pngPath, const QVariantMap &properties = {});

    QString errorString() const { return m_error; }

    // Waits (up to timeoutMs) until no Image or Loader in the window is still
    // loading, then lets a few frames pass.
    static void settle(QQuickWindow *window, int timeoutMs = 5000);

private:
    void clear();
    QQuickWindow *show(QQmlComponent &component, const QVariantMap &properties);

    QQmlEngine &m_engine;
    QSize m_size;
    QPointer<QObject> m_root;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QString m_error;
};

} // namespace kavelo
