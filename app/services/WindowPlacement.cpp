/*
 * Restores the window's stored geometry when this object is built, fitted to the current screens,
 * and writes it back to the preferences through a half-second single-shot timer that every move or
 * resize restarts. The destructor flushes a save that is still pending. fit is static and takes
 * the screens as plain rectangles, so it works without any real window.
 */
#include "services/WindowPlacement.h"

#include "session/AppPrefs.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// The part of a window's title bar that must stay on a screen to drag it back.
constexpr int GripHeight = 48;

} // namespace

WindowPlacement::WindowPlacement(QWindow *window, AppPrefs &prefs, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_prefs(prefs)
{
    if (!window)
        return;
    // Without stored geometry, the window keeps its own geometry. The available area of each
    // screen leaves out space the system reserves, such as panels.
    if (const auto stored = prefs.getWindowGeometry()) {
        QList<QRect> screens;
        const QList<QScreen *> all = QGuiApplication::screens();
        for (const QScreen *screen : all)
            screens.append(screen->availableGeometry());
        window->setGeometry(fit(*stored, screens, window->minimumSize()));
    }
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(500);
    connect(&m_saveTimer, &QTimer::timeout, this, &WindowPlacement::save);
    // Each change restarts the timer, so a drag that fires many signals leads to one save 500 ms
    // after the last one.
    const auto later = [this] { m_saveTimer.start(); };
    connect(window, &QWindow::xChanged, this, later);
    connect(window, &QWindow::yChanged, this, later);
    connect(window, &QWindow::widthChanged, this, later);
    connect(window, &QWindow::heightChanged, this, later);
}

WindowPlacement::~WindowPlacement()
{
    // Without this, a change made less than 500 ms before destruction would never be stored.
    if (m_saveTimer.isActive())
        save();
}

void WindowPlacement::save()
{
    m_saveTimer.stop();
    // m_window is a QPointer, which is null once the window is destroyed; a zero-size geometry is
    // never stored.
    if (m_window && m_window->width() > 0 && m_window->height() > 0)
        m_prefs.setWindowGeometry(m_window->geometry());
}

QRect WindowPlacement::fit(const QRect &stored, const QList<QRect> &screens, const QSize &minimum)
{
    // For example, a stored 200x100 with minimum 400x300 becomes 400x300 at the same top-left.
    QRect placed(stored.topLeft(), stored.size().expandedTo(minimum));
    if (screens.isEmpty())
        return placed;
    // The screen showing the window's top edge, where it is dragged by.
    const QRect grip(placed.x(), placed.y(), placed.width(), GripHeight);
    // The first screen in list order that touches the grip wins.
    const QRect *home = nullptr;
    for (const QRect &screen : screens) {
        if (screen.intersects(grip)) {
            home = &screen;
            break;
        }
    }
    if (!home) {
        const QRect &first = screens.constFirst();
        placed.setSize(placed.size().boundedTo(first.size()).expandedTo(minimum));
        placed.moveCenter(first.center());
        return placed;
    }
    // Right and bottom are corrected before left and top, so a window that is still larger than
    // its screen because of the minimum ends aligned to the top-left. For example, on a 1920x1080
    // screen at 0,0, a 400x300 window at x 1800 has right 2199, past 1919, and moves to x 1520.
    placed.setSize(placed.size().boundedTo(home->size()).expandedTo(minimum));
    // Slides it back inside the screen where it sticks out.
    if (placed.right() > home->right())
        placed.moveRight(home->right());
    if (placed.bottom() > home->bottom())
        placed.moveBottom(home->bottom());
    if (placed.left() < home->left())
        placed.moveLeft(home->left());
    if (placed.top() < home->top())
        placed.moveTop(home->top());
    return placed;
}
