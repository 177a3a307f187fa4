#pragma once
#include "core/QmlSingleton.h"
#include "screens/SheetRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The App window's services for views and screen classes, owned by
// AppContext and reached in QML as the singleton `Navigator`:
//
//   Navigator.push("qrc:/Kavelo/ForgotPasswordScreenView.qml", {})  // a page on the stack
//   Navigator.pushView("ForgotPasswordScreenView")                   // the same, by view name
//   Navigator.pop()                                                 // back
//   const sheet = Navigator.openSheet("qrc:/Kavelo/CreateFeeSheetView.qml", {buildingId: id})
//   sheet.finished.connect(ok => { if (ok) page.logic.load() })     // the sheet's result
//   const page = Navigator.pushForResult(url, {})                    // a page that ends with a result
//   Navigator.showMessage("Cuota creada")                            // the 4-second message bar
//
// KaveloApp carries the requests out: one StackView, one sheet host (a
// bottom popup, square corners) per open sheet, one message bar. Every
// screen class's message(text) reaches the message bar by itself
// (ScreenBase connects it here). From C++: AppContext::navigator().
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    KAVELO_QML_SINGLETON(Navigator)
    Q_PROPERTY(int openSheets READ openSheets NOTIFY openSheetsChanged)

public:
    // Not default-constructible, so QML takes this instance (no second one).
    explicit Navigator(QObject *parent);

    Q_INVOKABLE void push(const QUrl &url, const QVariantMap &properties = {});
    // push() of one of the App's views by name: pushView("ForgotPasswordScreenView").
    Q_INVOKABLE void pushView(const QString &viewName, const QVariantMap &properties = {});
    Q_INVOKABLE void pop();
    // Opens a bottom sheet (or a dialog: `shape`); the returned request
    // emits finished(success) when it closes. A sheet that is not
    // dismissible closes only through its own actions.
    Q_INVOKABLE SheetRequest *openSheet(const QUrl &url, const QVariantMap &properties = {}, bool dismissible = true,
                                        SheetRequest::Shape shape = SheetRequest::Sheet);
    // Pushes a page that ends with a result (a form closed with "Listo", a
    // scanner that read a code): the request finishes with the page's
    // finished(success) and its `result`, and the page is popped; leaving the
    // page any other way finishes it with false.
    Q_INVOKABLE SheetRequest *pushForResult(const QUrl &url, const QVariantMap &properties = {});
    // Closes the top sheet with a result.
    Q_INVOKABLE void closeSheet(bool success);
    Q_INVOKABLE void showMessage(const QString &text);
    // A pane beside a list on a wide window (DetailPane.qml): while one is
    // set, openSheet() of one of `views` (view names) hands the request to
    // the pane (paneRequested) instead of a bottom sheet. The last pane set
    // wins; clearDetailPane() forgets it when it is still that one.
    Q_INVOKABLE void setDetailPane(QObject *pane, const QStringList &views);
    Q_INVOKABLE void clearDetailPane(QObject *pane);
    QObject *detailPane() const { return m_pane; }

    int openSheets() const { return m_openSheets; }
    // The URL of one of the App's views by name: qrc:/Kavelo/<name>.qml, or
    // qrc:/Kavelo/<Feature>/<name>.qml for a view of a feature module
    // (FeatureModules.h). An unknown name answers the first form.
    static QUrl viewUrl(const QString &name);
    static bool hasView(const QString &name);

Q_SIGNALS:
    void pushRequested(const QUrl &url, const QVariantMap &properties);
    void popRequested();
    void sheetRequested(SheetRequest *request);
    void pageRequested(SheetRequest *request);
    void messageRequested(const QString &text);
    void paneRequested(QObject *pane, SheetRequest *request);
    void openSheetsChanged();

private:
    int m_openSheets = 0;
    QList<QPointer<SheetRequest>> m_sheets; // open ones, oldest first
    QPointer<QObject> m_pane;
    QStringList m_paneViews;
};
