#pragma once
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The home of the signed-in user's role. It follows only the role: other
// session changes (access keys, a tenant refresh) leave the page alone.
// A role's home view that the App does not have yet shows a page naming the
// role; an unknown role (or no user) shows "Rol no soportado".
class RoleHome : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString role READ role NOTIFY roleChanged)
    Q_PROPERTY(QString homeName READ homeName NOTIFY roleChanged)
    Q_PROPERTY(bool supported READ supported NOTIFY roleChanged)
    Q_PROPERTY(QString roleTitle READ roleTitle NOTIFY roleChanged)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY roleChanged)

public:
    static inline const QString UnsupportedText = QStringLiteral("Rol no soportado");

    explicit RoleHome(QObject *parent = nullptr);

    // "ResidentHomeShell" for "RESIDENT", ...; empty for an unknown role.
    static QString homeFor(const QString &role);
    // "Residente", "Administrador de empresa", ...; empty for an unknown role.
    static QString titleFor(const QString &role);

    QString role() const { return m_role; }
    QString homeName() const { return homeFor(m_role); }
    bool supported() const { return !homeName().isEmpty(); }
    QString roleTitle() const;
    QUrl pageUrl() const;

Q_SIGNALS:
    void roleChanged();

private:
    void updateRole();

    QString m_role;
};
