#pragma once
#include "platform/PlatformServices.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QString>
#include <memory>

class AppContext;
class QQmlApplicationEngine;
class QQmlComponent;
class QThread;
class WindowPlacement;

// The App's start-up, shared by main and the start-up benchmark.
//  1. start() sets three things going at once: the QML engine loads the
//     root's types on its loader thread (only the start module `Kavelo`; the
//     feature modules load when a view first imports them), a worker thread
//     adds the kit's fonts that the sign-in pages draw, and the GUI thread
//     starts the widget store and the session restore, then goes back to
//     the event loop, which carries the restore on.
//  2. Once the types and the fonts are ready, the root (KaveloApp.qml) is
//     created, the gate showing the page for the session status reached by
//     then (that page's types load while the window around it is built),
//     and windowCreated() is emitted. The window takes the size and place
//     it had when the App last ran.
//  3. Once the window has drawn a page other than the loading spinner, the
//     context starts what the first page does not need (push messaging, the
//     connectivity monitor), and the other font weights are added, one per
//     event-loop turn.
// A root that cannot be created emits failed(). The root and the engine are
// destroyed before the context.
class AppLauncher : public QObject
{
    Q_OBJECT
public:
    AppLauncher(PlatformServices platform, QString defaultApiBaseUrl, QObject *parent = nullptr);
    ~AppLauncher() override;

    void start();

    AppContext &context() { return *m_context; }
    // The App's window; null until windowCreated().
    QQuickWindow *window() const { return m_window; }

Q_SIGNALS:
    void windowCreated(QQuickWindow *window);
    void failed(const QString &error);

private:
    void createRoot();
    void onFrameSwapped();
    void addRemainingFonts();

    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<QQmlComponent> m_rootType; // loads the root's types ahead
    bool m_rootCreated = false;
    std::unique_ptr<QThread> m_fonts;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<WindowPlacement> m_placement;
};
