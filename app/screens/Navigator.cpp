/*
 * Turns navigation calls from QML and C++ into signals that the App window carries out; Navigator
 * holds no page stack itself. Sheets are the stateful part: openSheet creates a SheetRequest and
 * tracks it in m_sheets and m_openSheets until its finished signal, and closeSheet finishes the
 * newest one. A registered detail pane can take over openSheet for its listed view names. In that
 * case the request goes to the pane and is neither tracked nor counted.
 */
#include "screens/Navigator.h"

#include "screens/FeatureModules.h"

#include <QFile>
#include <QJSEngine>

Navigator::Navigator(QObject *parent)
    : QObject(parent)
{
    registerInstance(this);
}

void Navigator::push(const QUrl &url, const QVariantMap &properties)
{
    Q_EMIT pushRequested(url, properties);
}

void Navigator::pushView(const QString &viewName, const QVariantMap &properties)
{
    push(viewUrl(viewName), properties);
}

void Navigator::pop()
{
    Q_EMIT popRequested();
}

SheetRequest *Navigator::openSheet(const QUrl &url, const QVariantMap &properties, bool dismissible,
                                   SheetRequest::Shape shape)
{
    auto *request = new SheetRequest(url, properties, dismissible, this, shape);
    // C++ ownership keeps the QML engine from collecting the request once JavaScript drops it;
    // Navigator, its parent, deletes it.
    QJSEngine::setObjectOwnership(request, QJSEngine::CppOwnership);
    // The view name is the file name up to its first dot, so a URL ending in
    // CreateFeeSheetView.qml gives CreateFeeSheetView.
    const QString viewName = url.fileName().section(QLatin1Char('.'), 0, 0);
    if (m_pane && m_paneViews.contains(viewName)) {
        Q_EMIT paneRequested(m_pane, request);
        return request;
    }
    m_sheets.append(request);
    ++m_openSheets;
    Q_EMIT openSheetsChanged();
    connect(request, &SheetRequest::finished, this, [this, request] {
        m_sheets.removeAll(request);
        --m_openSheets;
        Q_EMIT openSheetsChanged();
    });
    Q_EMIT sheetRequested(request);
    return request;
}

SheetRequest *Navigator::pushForResult(const QUrl &url, const QVariantMap &properties)
{
    auto *request = new SheetRequest(url, properties, true, this);
    QJSEngine::setObjectOwnership(request, QJSEngine::CppOwnership);
    Q_EMIT pageRequested(request);
    return request;
}

void Navigator::closeSheet(bool success)
{
    // A QPointer entry becomes null if its request was deleted; then nothing is finished.
    if (!m_sheets.isEmpty() && m_sheets.constLast())
        m_sheets.constLast()->finish(success);
}

void Navigator::setDetailPane(QObject *pane, const QStringList &views)
{
    m_pane = pane;
    m_paneViews = views;
}

void Navigator::clearDetailPane(QObject *pane)
{
    if (m_pane != pane)
        return;
    m_pane.clear();
    m_paneViews.clear();
}

void Navigator::showMessage(const QString &text)
{
    Q_EMIT messageRequested(text);
}

QUrl Navigator::viewUrl(const QString &name)
{
    const QString folder = FeatureModules::folderOf(name);
    if (folder.isEmpty())
        return QUrl(QStringLiteral("qrc:/Kavelo/%1.qml").arg(name));
    return QUrl(QStringLiteral("qrc") + folder + name + QStringLiteral(".qml"));
}

bool Navigator::hasView(const QString &name)
{
    return !FeatureModules::folderOf(name).isEmpty();
}
