#pragma once
#include "models/people/AppUserRow.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The company's staff accounts: one card per user with its role and state,
// switched on or off at once, and the creation sheet.
class AdminUsuariosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    // AppUserRow values, in the order received.
    Q_PROPERTY(QVariantList users READ users NOTIFY usersChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY usersChanged)
    // The user whose switch is being sent, "" when none.
    Q_PROPERTY(QString togglingId READ togglingId NOTIFY togglingChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los usuarios");
    static inline const QString ToggleError = QStringLiteral("No se pudo actualizar el usuario");

    explicit AdminUsuariosScreen(QObject *parent = nullptr);

    QVariantList users() const;
    const QList<AppUserRow> &userList() const { return m_users; }
    bool showEmpty() const { return !loading() && !hasError() && m_users.isEmpty(); }
    QString togglingId() const { return m_togglingId; }

    // At open, on pull to refresh and on the error's retry.
    Q_INVOKABLE void load();
    // "Desactivar" / "Activar": sent at once, then the list reloads.
    Q_INVOKABLE void toggle(const QString &userId);
    // The floating button: a successful creation reloads the list.
    Q_INVOKABLE void openCreateUser();

Q_SIGNALS:
    void usersChanged();
    void togglingChanged();

private:
    QCoro::Task<> loadTask();
    QCoro::Task<> toggleTask(QString userId);

    QList<AppUserRow> m_users;
    QString m_togglingId;
};
