#pragma once
#include "models/communications/Notification.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The signed-in user's notification inbox (the resident tab
// "Notificaciones"): read and unread, marking one or all as read, and
// deleting by swiping. Failures of those actions are silent; the reload
// after each shows the backend's state.
class ResidentNotificacionesScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList notifications READ notificationsVariant NOTIFY notificationsChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY notificationsChanged)
    // "Marcar todo leído" shows only while a held notification is unread.
    Q_PROPERTY(bool hasUnread READ hasUnread NOTIFY notificationsChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las notificaciones");

    explicit ResidentNotificacionesScreen(QObject *parent = nullptr);

    const QList<Notification> &notifications() const { return m_items; }
    QVariantList notificationsVariant() const;
    bool empty() const { return m_items.isEmpty(); }
    bool hasUnread() const;

    // At open, on pull-to-refresh, on retry and after each change.
    Q_INVOKABLE void load();
    // A tapped card: an unread one is marked read, then the list reloads; a
    // read one does nothing.
    Q_INVOKABLE void open(const QString &id);
    // "Marcar todo leído", then a reload.
    Q_INVOKABLE void markAllRead();
    // A swiped card: gone from the list at once, then DELETE and a reload.
    Q_INVOKABLE void remove(const QString &id);

Q_SIGNALS:
    void notificationsChanged();

private:
    QCoro::Task<> loadTask();
    // Sends one change, ignores its failure, and reloads.
    QCoro::Task<> changeTask(QByteArray method, QString path);

    QList<Notification> m_items;
};
