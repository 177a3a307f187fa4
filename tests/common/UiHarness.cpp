/*
 * Builds a QML test harness around an AppFixture and a QQmlApplicationEngine. It loads either the
 * whole app window or a single view into a window of its own, and drives it with QTest mouse and
 * key events. Items are found by walking the item tree from the window's top item and matching
 * accessible names or object names, while findAccessible walks the accessibility tree instead.
 * Taps and drags first wait for the target to settle, then act on scene coordinates. The free
 * helpers at the end build a signed-in harness, render both themes and check a loading state.
 */
#include "UiHarness.h"

#include "session/AppPrefs.h"

#include "KavTheme.h"
#include "fonts.h"
#include "screens/Navigator.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML modules in, so the engine can import them without loading plugin
// files.
Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

namespace kavelo::test {

namespace {

void prepareProcess()
{
    // A process-wide guard, so the style, the fonts and accessibility are set up only once however
    // many harnesses a test creates.
    static bool done = false;
    if (done)
        return;
    done = true;
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    mobileui::registerFonts();
    QAccessible::setActive(true);
}

// The window's top item: above the content item of an ApplicationWindow
// sit its overlay (popups, sheets) and its header and footer.
QQuickItem *topItem(QQuickWindow *window)
{
    QQuickItem *item = window->contentItem();
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}

void collect(QQuickItem *root, QList<QQuickItem *> &out)
{
    // Walks in pre-order without a visibility check, so hidden items are collected too;
    // findByObjectName relies on this.
    out.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        collect(child, out);
}

bool activate(QQuickWindow *window)
{
    window->requestActivate();
    // Callers treat a window that does not become active as a failed load.
    return QTest::qWaitForWindowActive(window);
}

// The item's Accessible attached object (a child of the item), if any.
QObject *accessibleAttached(QQuickItem *item)
{
    const QObjectList children = item->children();
    for (QObject *child : children) {
        // Returns the first child of that class; an item without one gives nullptr.
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

// Accessible.ignored: the item is not in the accessibility tree (a caption
// whose field carries the name).
bool ignoredByAccessibility(QQuickItem *item)
{
    QObject *attached = accessibleAttached(item);
    return attached && attached->property("ignored").toBool();
}

// A StackView (or any container with `busy`) above the item that is still
// running a transition: it takes no input meanwhile.
bool insideBusyContainer(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // Any ancestor whose busy property is true counts; on an item without that property the
        // read gives an invalid variant, which is false.
        if (p->property("busy").toBool())
            return true;
    }
    return false;
}

// Waits (up to 2 s each) until no transition runs above the item and the
// item stops moving: a page still sliding in takes no taps.
void waitUntilSettled(QQuickItem *item)
{
    for (int i = 0; i < 40 && insideBusyContainer(item); ++i)
        QTest::qWait(50);
    QPointF last = item->mapToScene(QPointF(0, 0));
    for (int i = 0; i < 40; ++i) {
        QTest::qWait(50);
        const QPointF now = item->mapToScene(QPointF(0, 0));
        // Two readings 50 ms apart that agree mean the item has stopped; after 40 rounds the
        // caller goes ahead anyway.
        if (now == last)
            return;
        last = now;
    }
}

bool shown(QQuickItem *item)
{
    // An item with opacity 0 counts as hidden even when isVisible() is true.
    return item->isVisible() && item->opacity() > 0;
}

template<typename Match>
QQuickItem *findItem(QQuickItem *root, const Match &match)
{
    // A hidden item prunes its whole subtree; the search is depth-first pre-order and returns the
    // first match.
    if (!root || !shown(root))
        return nullptr;
    if (match(root))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, match))
            return found;
    }
    return nullptr;
}

} // namespace

UiHarness::UiHarness(const QString &apiBaseUrl, PlatformServices platform)
{
    // Runs before the engine is built, so the Basic style and the fonts apply to every component
    // it creates.
    prepareProcess();
    m_app = std::make_unique<AppFixture>(apiBaseUrl, std::move(platform));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
}

UiHarness::UiHarness(const QString &apiBaseUrl)
    : UiHarness(apiBaseUrl, PlatformServices::inMemory())
{
    // A returning installation on a device without biometrics: no sign-in
    // follow-up covers the window. Tests of the follow-ups undo this.
    m_app->localAuth->deviceSupported = false;
    m_app->prefs->setValue(AppPrefs::OnboardingShownKey, true);
}

UiHarness::~UiHarness()
{
    // Views and the engine go before the context they use.
    m_view.clear();
    m_ownWindow.reset();
    m_engine.reset();
    m_app.reset();
}

QQuickWindow *UiHarness::loadApp()
{
    m_engine->load(QUrl(QStringLiteral("qrc:/Kavelo/KaveloApp.qml")));
    const QList<QObject *> roots = m_engine->rootObjects();
    if (roots.isEmpty())
        return nullptr;
    // The last root object is taken as the window; a root that is not a window, or a window not
    // exposed and activated, gives nullptr.
    m_window = qobject_cast<QQuickWindow *>(roots.constLast());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window) || !activate(m_window))
        return nullptr;
    return m_window;
}

QQuickWindow *UiHarness::loadView(const QString &viewName, const QVariantMap &properties)
{
    // A component with errors is logged and gives nullptr before any window is made.
    QQmlComponent component(m_engine.get(), Navigator::viewUrl(viewName));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->resize(390, 844);
    QObject *object = component.createWithInitialProperties(properties);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qWarning().noquote() << component.errorString();
        // An object that is not an item is deleted here, because nothing else owns it.
        delete object;
        return nullptr;
    }
    // The QObject parent makes the window own and later delete the item; the parent item puts it
    // into the scene.
    item->setParent(m_ownWindow.get());
    item->setParentItem(m_ownWindow->contentItem());
    item->setSize(QSizeF(390, 844));
    m_view = item;
    m_window = m_ownWindow.get();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window) || !activate(m_window))
        return nullptr;
    return m_window;
}

void UiHarness::resize(QSize size)
{
    if (!m_window)
        return;
    m_window->resize(size);
    // A loaded view has a fixed size of its own, so it is resized along with the window.
    if (m_view)
        m_view->setSize(QSizeF(size));
    // Waits up to 2 s for the window to report the new size; a time-out is not reported.
    QTest::qWaitFor([&] { return m_window->size() == size; }, 2000);
    QTest::qWait(100); // layouts and loaders settle
}

QQuickItem *UiHarness::rootItem() const
{
    if (m_view)
        return m_view;
    return m_window ? m_window->contentItem() : nullptr;
}

QString UiHarness::accessibleName(QQuickItem *item)
{
    // An explicit Accessible.name wins; otherwise the name the accessible interface reports is
    // used, or an empty string when there is no interface.
    if (QObject *attached = accessibleAttached(item)) {
        const QString name = attached->property("name").toString();
        if (!name.isEmpty())
            return name;
    }
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

namespace {

QAccessibleInterface *findInTree(QAccessibleInterface *node, QAccessible::Role role, const QString &name, int depth)
{
    // The depth cap of 64 bounds the recursion.
    if (!node || depth > 64)
        return nullptr;
    // An invisible node is never a match, but its children are still searched.
    if (node->role() == role && node->text(QAccessible::Name) == name && !node->state().invisible)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findInTree(node->child(i), role, name, depth + 1))
            return found;
    }
    return nullptr;
}

} // namespace

QAccessibleInterface *UiHarness::findAccessible(QAccessible::Role role, const QString &name) const
{
    return m_window ? findInTree(QAccessible::queryAccessibleInterface(m_window.data()), role, name, 0) : nullptr;
}

QQuickItem *UiHarness::findField(const QString &name) const
{
    QAccessibleInterface *iface = findAccessible(QAccessible::EditableText, name);
    // The interface's object is cast to an item, so an object that is not an item gives nullptr.
    return iface ? qobject_cast<QQuickItem *>(iface->object()) : nullptr;
}

QQuickItem *UiHarness::findByName(const QString &name) const
{
    if (!m_window)
        return nullptr;
    return findItem(topItem(m_window), [&name](QQuickItem *item) {
        // Items with Accessible.ignored are skipped even when named, so the search lands on the
        // field that carries the name rather than on its caption.
        return accessibleName(item) == name && !ignoredByAccessibility(item);
    });
}

QStringList UiHarness::visibleNames() const
{
    QStringList names;
    if (!m_window)
        return names;
    // The matcher never returns true, so findItem visits every shown item and the lambda collects
    // names as it goes.
    findItem(topItem(m_window), [&names](QQuickItem *item) {
        const QString name = accessibleName(item);
        if (!name.isEmpty() && !ignoredByAccessibility(item))
            names.append(name);
        return false;
    });
    return names;
}

QQuickItem *UiHarness::findByObjectName(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    // Hidden items too (a message bar that is not showing).
    QList<QQuickItem *> items;
    collect(topItem(m_window), items);
    // When several items share the objectName, the first in pre-order wins.
    for (QQuickItem *item : std::as_const(items)) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

QQuickItem *UiHarness::waitForName(const QString &name, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (QQuickItem *item = findByName(name))
            return item;
        // The deadline is checked after a search, so a timeout of 0 still searches once.
        if (timer.elapsed() > timeoutMs)
            return nullptr;
        QTest::qWait(20);
    }
}

bool UiHarness::tap(QQuickItem *item)
{
    // A null item, or one in another window, is refused before any wait.
    if (!item || !m_window || item->window() != m_window)
        return false;
    waitUntilSettled(item);
    // The centre in scene coordinates, rounded to whole pixels: a 100×40 item at scene (10, 200)
    // is clicked at (60, 220).
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // A centre outside the window, such as an item scrolled off screen, returns false without a
    // click.
    if (!QRect(QPoint(0, 0), m_window->size()).contains(centre))
        return false;
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

bool UiHarness::tapName(const QString &name)
{
    return tap(findByName(name));
}

bool UiHarness::pullDown(QQuickItem *item, int distance)
{
    if (!item || !m_window || item->window() != m_window || !item->isVisible())
        return false;
    waitUntilSettled(item);
    // Presses 40 px below the item's top, or at mid-height for an item under 80 px tall; an item
    // 60 px tall is pressed at 30.
    QPoint at = item->mapToScene(QPointF(item->width() / 2, qMin(40.0, item->height() / 2))).toPoint();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, at);
    // Moves in 12 px steps, each after 16 ms, until the distance is covered. 240 gives 20 moves
    // ending 240 px lower, while 250 gives 21 moves ending 252 px lower.
    for (int moved = 0; moved < distance; moved += 12) {
        at.ry() += 12;
        QTest::mouseMove(m_window, at, 16);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, at, 16);
    return true;
}

bool UiHarness::typeInto(QQuickItem *field, const QString &text)
{
    if (!tap(field)) {
        qDebug() << "typeInto: cannot tap" << field << "; names shown:" << visibleNames();
        return false;
    }
    // The tap must have given the field active focus; otherwise the keys would go to another item.
    if (!field->hasActiveFocus()) {
        qDebug() << "typeInto: no focus after the tap" << field << m_window->activeFocusItem();
        return false;
    }
    typeKeys(text);
    return true;
}

void UiHarness::typeKeys(const QString &text)
{
    if (!m_window)
        return;
    for (const QChar ch : text) {
        // ASCII characters go through keyClick, which derives the key from the character. Other
        // characters are sent as Key_unknown press and release events that carry the character as
        // their text.
        if (ch.unicode() < 128) {
            QTest::keyClick(m_window.data(), ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, m_window.data(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, m_window.data(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

bool UiHarness::typeIntoName(const QString &name, const QString &text)
{
    return typeInto(findByName(name), text);
}

void UiHarness::renderIfAsked(const QString &name)
{
    const QString dir = qEnvironmentVariable("KAVELO_RENDER_DIR");
    // Without the variable, or without a window, nothing is written and there is no wait.
    if (dir.isEmpty() || !m_window)
        return;
    QDir().mkpath(dir);
    QTest::qWait(300); // let transitions end
    const bool dark = KavTheme::instance() && KavTheme::instance()->dark();
    // The file is <dir>/<name>-dark.png or <name>-light.png, chosen by the theme at the moment of
    // the grab.
    m_window->grabWindow().save(QStringLiteral("%1/%2-%3.png").arg(dir, name, dark ? QStringLiteral("dark")
                                                                                   : QStringLiteral("light")));
}

std::unique_ptr<UiHarness> signedInHarness(const QString &baseUrl, const QString &email, const QString &tenant)
{
    auto ui = std::make_unique<UiHarness>(baseUrl);
    // The session is started before linking the company and signing in; if either step fails the
    // result is nullptr and the harness is destroyed.
    ui->app().start();
    if (!ui->app().linkTenant(tenant) || !ui->app().signIn(email))
        return nullptr;
    return ui;
}

void showBothThemes(UiHarness &ui, const QString &name)
{
    KavTheme::instance()->setDark(false);
    ui.renderIfAsked(name);
    KavTheme::instance()->setDark(true);
    // A short wait lets the dark theme reach the items before the second grab.
    QTest::qWait(50);
    ui.renderIfAsked(name);
    // Always ends in light mode, so whatever runs next starts there.
    KavTheme::instance()->setDark(false);
}

bool showsLoadingAlone(UiHarness &ui, const QString &loadingText, const QString &header)
{
    if (!ui.waitForName(loadingText)) {
        qWarning().noquote() << "no loading state" << loadingText << "in" << ui.visibleNames();
        return false;
    }
    // Checked right after the loading text appears: the header must not be on screen at the same
    // time.
    if (ui.findByName(header)) {
        qWarning().noquote() << header << "shows while loading";
        return false;
    }
    if (!ui.waitForName(header, 10000)) {
        qWarning().noquote() << header << "never shows; on screen:" << ui.visibleNames();
        return false;
    }
    // Once the header shows, the loading text must already be gone.
    return ui.findByName(loadingText) == nullptr;
}

} // namespace kavelo::test
