/*
 * Decodes one inbox notification: "id" is read with json::req, isRead falls back to false, and
 * createdAt comes from createdAtOrNow. timeText then formats that instant in Lima time.
 */
#include "models/communications/Notification.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/CreatedAt.h"

Notification Notification::fromJson(const QJsonObject &o)
{
    json::Scope scope("Notification");
    Notification n;
    n.id = json::req<QString>(o, QStringLiteral("id"));
    n.title = json::opt<QString>(o, QStringLiteral("title"));
    n.message = json::opt<QString>(o, QStringLiteral("message"));
    n.isRead = json::opt<bool>(o, QStringLiteral("isRead"), false);
    n.createdAt = createdAtOrNow(o);
    return n;
}

QString Notification::timeText() const
{
    return formatLimaTime(createdAt);
}
