#pragma once
#include "screens/shell/ShellNavigation.h"
#include "screens/shell/ShellTab.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppContext;

// The residents' home: a top bar titled with the selected tab, the tab's
// page, and the bottom bar with the main tabs the tenant's modules and the
// user's access keys allow, followed by "Más", which opens the sheet with
// the other pages.
class ResidentHomeShell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // ShellTab gadgets: the visible main tabs, then "Más".
    Q_PROPERTY(QVariantList tabs READ tabList NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QUrl bodyUrl READ bodyUrl NOTIFY bodyChanged)
    Q_PROPERTY(QVariantMap bodyProperties READ bodyProperties NOTIFY bodyChanged)

public:
    static inline const QString MoreLabel = QStringLiteral("Más");

    explicit ResidentHomeShell(QObject *parent = nullptr);

    QList<ShellTab> tabs() const;
    QVariantList tabList() const;
    // The labels of the visible main tabs.
    QStringList visibleLabels() const;
    int selectedIndex() const;
    QString title() const;
    QUrl bodyUrl() const { return m_body.url; }
    QVariantMap bodyProperties() const { return m_body.properties; }

    // After the shell's first frame: the tenant refresh.
    Q_INVOKABLE void start();
    // A tap on the bottom bar: a main tab is selected; "Más" (the position
    // after the last main tab) opens the sheet and keeps the selection.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void changed();
    void bodyChanged();

private:
    void rebuild();

    AppContext &m_context;
    int m_selected = 0;
    QList<NavEntry> m_visible;
    QString m_bodyLabel;
    PageSpec m_body;
};
