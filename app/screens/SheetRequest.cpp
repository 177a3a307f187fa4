/*
 * Wires a loaded sheet or page to its request. attach joins the view's logic, close and submit
 * signals to the request, and attachPage also ties the request's life to the page. finish lets at
 * most one finished signal through.
 */
#include "screens/SheetRequest.h"

#include "screens/ScreenBase.h"

#include <QMetaMethod>

SheetRequest::SheetRequest(QUrl url, QVariantMap properties, bool dismissible, QObject *parent, Shape shape)
    : QObject(parent)
    , m_url(std::move(url))
    , m_properties(std::move(properties))
    , m_dismissible(dismissible)
    , m_shape(shape)
{
}

void SheetRequest::attach(QObject *view)
{
    if (!view)
        return;
    // Only a ScreenBase logic can end the sheet, and its result property is copied only on the
    // first successful end.
    if (auto *logic = qobject_cast<ScreenBase *>(view->property("logic").value<QObject *>()))
        connect(logic, &ScreenBase::finished, this, [this, logic](bool success) {
            if (success && !m_done)
                m_result = logic->property("result");
            finish(success);
        });
    const QMetaObject *meta = view->metaObject();
    // Found by signature through the meta-object because the view's type is known only at run
    // time; a view without this signal gets no cancel path.
    const int index = meta->indexOfSignal("closeRequested()");
    if (index >= 0)
        connect(view, meta->method(index), this, metaObject()->method(metaObject()->indexOfMethod("cancel()")));
    // Enter in the sheet's form submits it.
    QObject *logic = view->property("logic").value<QObject *>();
    const int submitted = meta->indexOfSignal("submitRequested()");
    // Any logic object with a submit() method qualifies here, not only a ScreenBase.
    const int submit = logic ? logic->metaObject()->indexOfMethod("submit()") : -1;
    if (submitted >= 0 && submit >= 0)
        connect(view, meta->method(submitted), logic, logic->metaObject()->method(submit));
}

void SheetRequest::attachPage(QObject *page)
{
    attach(page);
    // A page that failed to load ends the request at once and frees it.
    if (!page) {
        cancel();
        release();
        return;
    }
    // cancel() after a successful finish is ignored, so the opener still gets a single finished.
    connect(page, &QObject::destroyed, this, [this] {
        cancel();
        release();
    });
}

void SheetRequest::finish(bool success)
{
    // Stops a second end, e.g. the logic finishing and then the frame's close arriving.
    if (m_done)
        return;
    m_done = true;
    Q_EMIT finished(success);
}
