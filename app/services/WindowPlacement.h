#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

class AppPrefs;
class QWindow;

// The App window's size and place between runs: put back where it was when
// it is created, and stored in the preferences a moment after it last moved
// or changed size (and when this goes).
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    WindowPlacement(QWindow *window, AppPrefs &prefs, QObject *parent = nullptr);
    ~WindowPlacement() override;

    // Where a window stored at `stored` goes on screens whose free areas are
    // `screens`: at least `minimum` large and no larger than its screen; a
    // window that no screen shows any more is centred on the first screen.
    static QRect fit(const QRect &stored, const QList<QRect> &screens, const QSize &minimum);

    // Stores the window's geometry now.
    void save();

private:
    QPointer<QWindow> m_window;
    AppPrefs &m_prefs;
    QTimer m_saveTimer;
};
