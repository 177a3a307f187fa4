#pragma once
#include "screens/shell/DrawerRow.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppContext;

// The platform administrator's home: a top bar titled with the current
// item, the current item's screen as body, and a side drawer with the
// console's items, the theme switch, the company switch (several companies
// only) and sign-out. Only the current item is remembered; its screen loads
// afresh each time it becomes current.
class SuperAdminHomeShell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList drawerRows READ drawerRowList NOTIFY changed)
    Q_PROPERTY(QString currentKey READ currentKey NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QUrl bodyUrl READ bodyUrl NOTIFY changed)
    Q_PROPERTY(QVariantMap bodyProperties READ bodyProperties NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY sessionChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY sessionChanged)
    Q_PROPERTY(bool canSwitchCompany READ canSwitchCompany NOTIFY sessionChanged)
    Q_PROPERTY(QString themeLabel READ themeLabel NOTIFY themeChanged)
    Q_PROPERTY(QString themeIcon READ themeIcon NOTIFY themeChanged)

public:
    struct Item
    {
        QString key;
        QString label;
        QString icon;
        QString view;
        QVariantMap properties;
    };

    explicit SuperAdminHomeShell(QObject *parent = nullptr);

    // The drawer's items, in order.
    static const QList<Item> &items();

    QList<DrawerRow> drawerRows() const;
    QVariantList drawerRowList() const;
    QString currentKey() const { return m_current; }
    QString title() const;
    QUrl bodyUrl() const;
    QVariantMap bodyProperties() const;
    QString userName() const;
    QString userEmail() const;
    bool canSwitchCompany() const;
    // "Modo claro" while the dark theme is on, "Modo oscuro" otherwise.
    QString themeLabel() const;
    QString themeIcon() const;

    // A drawer item becomes current and the drawer closes.
    Q_INVOKABLE void activate(const QString &key);
    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void switchCompany();
    Q_INVOKABLE void logout();

Q_SIGNALS:
    void changed();
    void sessionChanged();
    void themeChanged();
    void closeDrawerRequested();

private:
    const Item &current() const;

    AppContext &m_context;
    QString m_current = QStringLiteral("dashboard");
};
