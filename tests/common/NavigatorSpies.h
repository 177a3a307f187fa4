#pragma once
// What screen tests use in place of the App's window: the sheets and pages
// a screen asked the Navigator for, and a stand-in for their loaded view.
#include "screens/Navigator.h"
#include "screens/ScreenBase.h"
#include "screens/SheetRequest.h"

#include <QList>
#include <QObject>
#include <QVariant>

namespace kavelo::test {

// The sheet requests the Navigator received, newest last.
struct SheetSpy
{
    QList<SheetRequest *> requests;
    explicit SheetSpy(Navigator &navigator)
    {
        QObject::connect(&navigator, &Navigator::sheetRequested, &navigator,
                         [this](SheetRequest *r) { requests.append(r); });
    }
};

// The pages pushed for a result (Navigator::pushForResult), newest last.
struct PageSpy
{
    QList<SheetRequest *> requests;
    explicit PageSpy(Navigator &navigator)
    {
        QObject::connect(&navigator, &Navigator::pageRequested, &navigator,
                         [this](SheetRequest *r) { requests.append(r); });
    }
};

// A stand-in for a loaded sheet or page view: what SheetRequest::attach reads.
struct SheetView : QObject
{
    explicit SheetView(ScreenBase *logic) { setProperty("logic", QVariant::fromValue<QObject *>(logic)); }
};

} // namespace kavelo::test
