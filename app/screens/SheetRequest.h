#pragma once
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One sheet opened through Navigator::openSheet, or one page pushed through
// Navigator::pushForResult: what to show and, once it has closed, its result. The opener connects to finished(success), which
// comes once. The sheet host releases the object after the sheet has gone.
//
// The sheet host attaches the loaded view: the view's `logic` (a screen
// class) ends the sheet with its finished(success) signal, a kit sheet frame
// with closeRequested() (a cancel), and a tap outside or Escape cancels too
// unless the sheet is not dismissible. The frame's submitRequested() (Enter
// in the form) calls the class's submit(), where it has one.
//
// A sheet that closes with a value (a count, a created id) declares a
// `result` property on its screen class; the request copies it when the
// class finishes with success, and the opener reads result() in its
// finished handler.
class SheetRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through Navigator.openSheet")
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QVariantMap properties READ properties CONSTANT)
    Q_PROPERTY(bool dismissible READ dismissible CONSTANT)
    Q_PROPERTY(Shape shape READ shape CONSTANT)
    Q_PROPERTY(bool done READ done NOTIFY finished)

public:
    // How the sheet host presents it.
    enum Shape {
        // A bottom sheet with square corners, as high as its content.
        Sheet,
        // The same with its top corners rounded by 20.
        RoundedSheet,
        // A bottom sheet as high as the window.
        FullHeightSheet,
        // A bottom sheet opening at 70 % of the window's height that its
        // top edge drags between 25 % and 90 %.
        DraggableSheet,
        // A dialog in the middle of the window.
        Dialog,
    };
    Q_ENUM(Shape)

    SheetRequest(QUrl url, QVariantMap properties, bool dismissible, QObject *parent = nullptr, Shape shape = Sheet);

    QUrl url() const { return m_url; }
    QVariantMap properties() const { return m_properties; }
    bool dismissible() const { return m_dismissible; }
    Shape shape() const { return m_shape; }
    bool done() const { return m_done; }
    // The sheet class's `result` at a successful end; invalid otherwise.
    QVariant result() const { return m_result; }

    // Connects the loaded view's end signals to finish().
    Q_INVOKABLE void attach(QObject *view);
    // attach() for a pushed page: the page going away (popped, or dropped
    // with the stack) ends the request without a result and frees it.
    Q_INVOKABLE void attachPage(QObject *page);
    // Ends the sheet once; later calls are ignored.
    Q_INVOKABLE void finish(bool success);
    // finish(false): closed without a result.
    Q_INVOKABLE void cancel() { finish(false); }
    // Frees the request (the host, once the sheet has closed).
    Q_INVOKABLE void release() { deleteLater(); }

Q_SIGNALS:
    void finished(bool success);

private:
    QUrl m_url;
    QVariantMap m_properties;
    bool m_dismissible = true;
    Shape m_shape = Sheet;
    bool m_done = false;
    QVariant m_result;
};
