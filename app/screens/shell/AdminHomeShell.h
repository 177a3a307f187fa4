#pragma once
#include "screens/shell/DrawerRow.h"
#include "screens/shell/ShellNavigation.h"

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppContext;

// The administrators' home: a top bar titled with the active item, the
// active item's page as body, and the side drawer. The drawer's items follow
// the tenant's modules and the user's access keys on every change; the group
// of the active item is always open. The drawer's header names the company,
// the user and his role, and offers the building picker when the company
// has two or more buildings.
class AdminHomeShell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList drawerRows READ drawerRowList NOTIFY changed)
    Q_PROPERTY(QString activeKey READ activeKey NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QUrl bodyUrl READ bodyUrl NOTIFY bodyChanged)
    Q_PROPERTY(QVariantMap bodyProperties READ bodyProperties NOTIFY bodyChanged)
    Q_PROPERTY(QString tenantName READ tenantName NOTIFY changed)
    Q_PROPERTY(bool canSwitchCompany READ canSwitchCompany NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(bool showBuildingName READ showBuildingName NOTIFY changed)
    Q_PROPERTY(bool showBuildingChip READ showBuildingChip NOTIFY changed)
    Q_PROPERTY(QString buildingText READ buildingText NOTIFY changed)
    Q_PROPERTY(QString themeLabel READ themeLabel NOTIFY changed)
    Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY changed)
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY changed)
    Q_PROPERTY(QString logoutLabel READ logoutLabel NOTIFY changed)

public:
    explicit AdminHomeShell(QObject *parent = nullptr);

    QList<DrawerRow> drawerRows() const { return m_rows; }
    QVariantList drawerRowList() const;
    // The keys of the items the drawer offers, in their order.
    QStringList visibleKeys() const;
    QString activeKey() const { return m_active.key; }
    QString title() const { return labelFor(m_active.key); }
    QUrl bodyUrl() const { return m_body.url; }
    QVariantMap bodyProperties() const { return m_body.properties; }
    QString tenantName() const;
    bool canSwitchCompany() const;
    QString userName() const;
    QString roleLabel() const;
    bool showBuildingName() const;
    bool showBuildingChip() const;
    QString buildingText() const;
    QString themeLabel() const;
    QString themeIcon() const;
    QString languageLabel() const;
    QString logoutLabel() const;

    // After the shell's first frame: the tenant refresh and the building list.
    Q_INVOKABLE void start();
    // A tap on a drawer row: a group opens or closes, an item becomes active.
    Q_INVOKABLE void tapRow(const QString &key);
    // An item becomes active and the drawer closes.
    Q_INVOKABLE void activate(const QString &key);
    // A tap on a group tile.
    Q_INVOKABLE void toggleGroup(const QString &key);
    Q_INVOKABLE void switchCompany();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void cycleLanguage();
    Q_INVOKABLE void openBuildingPicker();

    // The label of an item or group key in the current language; an unknown
    // key is shown as itself.
    static QString labelFor(const QString &key);

Q_SIGNALS:
    void changed();
    // The active item changed: the body is replaced.
    void bodyChanged();
    // The drawer closes (after an item, the company switch, sign-out, the picker).
    void closeDrawerRequested();

private:
    void rebuild();

    AppContext &m_context;
    QString m_storedKey = QStringLiteral("dashboard");
    QHash<QString, bool> m_expanded;
    QList<NavEntry> m_visible;
    NavEntry m_active;
    PageSpec m_body;
    QList<DrawerRow> m_rows;
};
