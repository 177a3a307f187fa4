/*
 * Decodes a published news post for the resident's list without reading any id. createdAt comes
 * from createdAtOrNow and is shown as a Lima date by dateText.
 */
#include "models/communications/ResidentPost.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/CreatedAt.h"

ResidentPost ResidentPost::fromJson(const QJsonObject &o)
{
    json::Scope scope("ResidentPost");
    ResidentPost p;
    p.title = json::opt<QString>(o, QStringLiteral("title"));
    p.content = json::opt<QString>(o, QStringLiteral("content"));
    p.imageUrl = json::maybe<QString>(o, QStringLiteral("imageUrl"));
    p.createdAt = createdAtOrNow(o);
    return p;
}

QString ResidentPost::dateText() const
{
    return formatLimaDate(createdAt);
}
