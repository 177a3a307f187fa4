#include "UiHarness.h"

#include "KavTheme.h"
#include "fonts.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KaveloPlugin)
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

namespace kavelo::test {

namespace {

void prepareProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    mobileui::registerFonts();
    QAccessible::setActive(true);
}

bool shown(QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0;
}

template<typename Match>
QQuickItem *findItem(QQuickItem *root, const Match &match)
{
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

UiHarness::UiHarness(const QString &apiBaseUrl)
{
    prepareProcess();
    m_app = std::make_unique<AppFixture>(apiBaseUrl);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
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
    m_window = qobject_cast<QQuickWindow *>(roots.constLast());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

QQuickWindow *UiHarness::loadView(const QString &viewName, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Kavelo/%1.qml").arg(viewName)));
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
        delete object;
        return nullptr;
    }
    item->setParent(m_ownWindow.get());
    item->setParentItem(m_ownWindow->contentItem());
    item->setSize(QSizeF(390, 844));
    m_view = item;
    m_window = m_ownWindow.get();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

QQuickItem *UiHarness::rootItem() const
{
    if (m_view)
        return m_view;
    return m_window ? m_window->contentItem() : nullptr;
}

QString UiHarness::accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QQuickItem *UiHarness::findByName(const QString &name) const
{
    if (!m_window)
        return nullptr;
    return findItem(m_window->contentItem(), [&name](QQuickItem *item) { return accessibleName(item) == name; });
}

QQuickItem *UiHarness::findByObjectName(const QString &objectName) const
{
    if (!m_window)
        return nullptr;
    return findItem(m_window->contentItem(),
                    [&objectName](QQuickItem *item) { return item->objectName() == objectName; });
}

QQuickItem *UiHarness::waitForName(const QString &name, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (QQuickItem *item = findByName(name))
            return item;
        if (timer.elapsed() > timeoutMs)
            return nullptr;
        QTest::qWait(20);
    }
}

bool UiHarness::tap(QQuickItem *item)
{
    if (!item || !m_window || item->window() != m_window)
        return false;
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (!QRect(QPoint(0, 0), m_window->size()).contains(centre))
        return false;
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

bool UiHarness::tapName(const QString &name)
{
    return tap(findByName(name));
}

bool UiHarness::typeInto(QQuickItem *field, const QString &text)
{
    if (!tap(field))
        return false;
    if (!field->hasActiveFocus())
        return false;
    QTest::keyClicks(m_window, text);
    return true;
}

bool UiHarness::typeIntoName(const QString &name, const QString &text)
{
    return typeInto(findByName(name), text);
}

void UiHarness::renderIfAsked(const QString &name)
{
    const QString dir = qEnvironmentVariable("KAVELO_RENDER_DIR");
    if (dir.isEmpty() || !m_window)
        return;
    QDir().mkpath(dir);
    QTest::qWait(300); // let transitions end
    const bool dark = KavTheme::instance() && KavTheme::instance()->dark();
    m_window->grabWindow().save(QStringLiteral("%1/%2-%3.png").arg(dir, name, dark ? QStringLiteral("dark")
                                                                                   : QStringLiteral("light")));
}

} // namespace kavelo::test
