/*
 * Holds the resident's notification list and turns each action into one backend change followed by
 * a full reload. load fetches the list into m_items and emits notificationsChanged. open and
 * markAllRead send a PATCH, while remove drops the card locally first and then sends a DELETE.
 * Every change runs through changeTask, which logs a failure and reloads in either outcome, so
 * m_items ends up matching the backend.
 */
#include "screens/communications/ResidentNotificacionesScreen.h"

#include "core/VariantList.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentNotificacionesScreen::ResidentNotificacionesScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentNotificacionesScreen::notificationsVariant() const
{
    return toVariantList(m_items);
}

bool ResidentNotificacionesScreen::hasUnread() const
{
    // An empty list gives false, since any_of finds no element.
    return std::any_of(m_items.begin(), m_items.end(), [](const Notification &n) { return !n.isRead; });
}

void ResidentNotificacionesScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentNotificacionesScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/notifications"), {},
        [this](QJsonValue json) {
            m_items = json::decodeList<Notification>(json);
            Q_EMIT notificationsChanged();
        },
        LoadError);
}

void ResidentNotificacionesScreen::open(const QString &id)
{
    const auto it = std::find_if(m_items.cbegin(), m_items.cend(), [&](const Notification &n) { return n.id == id; });
    // An unknown id, or one already read, sends nothing, so repeated taps on a read card make no
    // requests.
    if (it == m_items.cend() || it->isRead)
        return;
    changeTask("PATCH", QStringLiteral("/notifications/%1/read").arg(id));
}

void ResidentNotificacionesScreen::markAllRead()
{
    changeTask("PATCH", QStringLiteral("/notifications/read-all"));
}

void ResidentNotificacionesScreen::remove(const QString &id)
{
    // Removing before the request makes the card vanish at once. removeIf returns how many
    // matched, so 0 means the id is not held and no DELETE is sent.
    const qsizetype removed = m_items.removeIf([&](const Notification &n) { return n.id == id; });
    if (removed == 0)
        return;
    Q_EMIT notificationsChanged();
    changeTask("DELETE", QStringLiteral("/notifications/%1").arg(id));
}

QCoro::Task<> ResidentNotificacionesScreen::changeTask(QByteArray method, QString path)
{
    auto alive = guard();
    try {
        if (method == "DELETE")
            co_await api().del(path, this);
        else
            co_await api().patch(path, {}, this);
        // The guard is false once the screen is gone, and then neither the reload nor the log may
        // touch it.
        if (!alive)
            co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ResidentNotificacionesScreen: ") + QString::fromLatin1(method)
                                  + QLatin1Char(' ') + path + QStringLiteral(" failed: ") + errorText(e);
    }
    // Reached after success and after a logged failure alike, so a failed DELETE brings the card
    // back with the reload.
    load();
}
