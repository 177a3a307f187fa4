#pragma once
// The window widths the layouts change at, and the measures of the wide
// layouts. Below `tabletWidth` a window is a phone and every page keeps its
// phone layout; from `tabletWidth` a tablet, from `desktopWidth` a desktop.
#include <QObject>
#include <QtQml/qqmlregistration.h>

class KavLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tabletWidth READ tabletWidth CONSTANT)
    Q_PROPERTY(int desktopWidth READ desktopWidth CONSTANT)
    Q_PROPERTY(int readableWidth READ readableWidth CONSTANT)
    Q_PROPERTY(int twoPaneWidth READ twoPaneWidth CONSTANT)
    Q_PROPERTY(int listPaneWidth READ listPaneWidth CONSTANT)
    Q_PROPERTY(int sideNavigationWidth READ sideNavigationWidth CONSTANT)
    Q_PROPERTY(int railWidth READ railWidth CONSTANT)
    Q_PROPERTY(int dialogWidth READ dialogWidth CONSTANT)
    Q_PROPERTY(int minimumWindowWidth READ minimumWindowWidth CONSTANT)
    Q_PROPERTY(int minimumWindowHeight READ minimumWindowHeight CONSTANT)

public:
    enum SizeClass { Phone, Tablet, Desktop };
    Q_ENUM(SizeClass)

    using QObject::QObject;

    static constexpr int TabletWidth = 600;
    static constexpr int DesktopWidth = 1024;

    static int tabletWidth() { return TabletWidth; }
    static int desktopWidth() { return DesktopWidth; }
    // The widest a card, a form or a column of text is drawn.
    static int readableWidth() { return 720; }
    // The narrowest area that shows a list and its detail side by side.
    static int twoPaneWidth() { return 760; }
    // The list's share of a two-pane area.
    static int listPaneWidth() { return 400; }
    // The administrator's permanent navigation, and the resident's rail.
    static int sideNavigationWidth() { return 280; }
    static int railWidth() { return 96; }
    // A form that is a bottom sheet on a phone, centred on a wide window.
    static int dialogWidth() { return 560; }
    static int minimumWindowWidth() { return 360; }
    static int minimumWindowHeight() { return 600; }

    static SizeClass classify(double width);
    Q_INVOKABLE int sizeClass(double width) const { return classify(width); }
    // Tablet or desktop.
    Q_INVOKABLE bool isWide(double width) const { return classify(width) != Phone; }
    Q_INVOKABLE bool isDesktop(double width) const { return classify(width) == Desktop; }
};
