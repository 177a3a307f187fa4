#pragma once
#include <QQuickItem>
// Drives the App's QML like a person: an AppFixture (in-memory platform, real
// backend), a QML engine with the App's modules, and helpers that find items
// by accessible name or objectName, tap them and type into them through
// QTest on the window. Runs offscreen (KAVELO_TEST_MAIN sets that up).
#include "AppFixture.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QVariantMap>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace kavelo::test {

class UiHarness
{
public:
    // Registers fonts and the Basic style once per process.
    explicit UiHarness(const QString &apiBaseUrl);
    // Over given platform facilities, as they are (no settings applied).
    UiHarness(const QString &apiBaseUrl, PlatformServices platform);
    ~UiHarness();
    UiHarness(const UiHarness &) = delete;
    UiHarness &operator=(const UiHarness &) = delete;

    AppFixture &app() { return *m_app; }
    QQmlApplicationEngine &engine() { return *m_engine; }

    // Loads the App's window (KaveloApp.qml) and waits until it is exposed.
    QQuickWindow *loadApp();
    // Loads one view of module Kavelo ("LoginScreenView") into a 390×844
    // window, with initial properties.
    QQuickWindow *loadView(const QString &viewName, const QVariantMap &properties = {});
    QQuickWindow *window() const { return m_window; }
    // Gives the window (and a loaded view) this size and lets the layouts
    // follow: a tablet's or a desktop's width instead of the phone's.
    void resize(QSize size);
    // The loaded view (loadView) or the window's content item (loadApp).
    QQuickItem *rootItem() const;

    // The first visible item whose accessible name is `name` (the kit sets it
    // on buttons, fields, texts), or nullptr.
    QQuickItem *findByName(const QString &name) const;
    // Every accessible name on screen, in tree order (to see what a test can reach).
    QStringList visibleNames() const;
    // Any item with that objectName, shown or not.
    QQuickItem *findByObjectName(const QString &objectName) const;
    // findByName, polling until it appears (nullptr after the time-out).
    QQuickItem *waitForName(const QString &name, int timeoutMs = 5000) const;

    // A mouse tap at the item's centre; false when it is not in the window.
    bool tap(QQuickItem *item);
    bool tapName(const QString &name);
    // Drags the item's top part down by `distance` like a finger and lets go
    // (pull to refresh); false when it is not in the window.
    bool pullDown(QQuickItem *item, int distance = 240);
    // Taps the field (which focuses it) and types the text key by key.
    bool typeInto(QQuickItem *field, const QString &text);
    bool typeIntoName(const QString &name, const QString &text);
    // Types the text key by key into whatever holds the keyboard, without a
    // tap (a keyboard, or a scanner that types like one).
    void typeKeys(const QString &text);

    static QString accessibleName(QQuickItem *item);

    // What a screen reader finds: the first element of the window's
    // accessibility tree with that role and name, or nullptr.
    QAccessibleInterface *findAccessible(QAccessible::Role role, const QString &name) const;
    // The text field a screen reader announces with that name, or nullptr.
    QQuickItem *findField(const QString &name) const;

    // Renders the window to `dir`/<name>-<light|dark>.png when the
    // KAVELO_RENDER_DIR environment variable names a folder; does nothing
    // otherwise.
    void renderIfAsked(const QString &name);

private:
    std::unique_ptr<AppFixture> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QPointer<QQuickItem> m_view;
};

// The screen class a loaded view holds as its `logic`.
template<typename T>
T *logicOf(UiHarness &ui)
{
    QQuickItem *root = ui.rootItem();
    return root ? qobject_cast<T *>(root->property("logic").template value<QObject *>()) : nullptr;
}

// A harness whose session is started and signed in as `email` (the demo
// password), after linking the company `tenant`; nullptr on failure.
std::unique_ptr<UiHarness> signedInHarness(const QString &baseUrl, const QString &email,
                                           const QString &tenant = QStringLiteral("torres-del-sol"));

// Shows the loaded view in light and in dark (and writes both frames when
// asked); the theme switch must not raise a warning either.
void showBothThemes(UiHarness &ui, const QString &name);

// For a view whose first load is held back (a delayed answer): the loading
// state `loadingText` shows alone, without the page's `header`, and once the
// load ends the header shows and the loading state has gone. Says why on
// failure.
bool showsLoadingAlone(UiHarness &ui, const QString &loadingText, const QString &header);

} // namespace kavelo::test
