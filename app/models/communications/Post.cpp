/*
 * Decodes a news post for the administrator's list and derives its status label and the publish
 * switch's label and icon from isPublished. When "isPublished" is missing, the fallback is true,
 * so the post reads as published.
 */
#include "models/communications/Post.h"

#include "core/Json.h"

Post Post::fromJson(const QJsonObject &o)
{
    json::Scope scope("Post");
    Post p;
    p.id = json::req<QString>(o, QStringLiteral("id"));
    p.title = json::opt<QString>(o, QStringLiteral("title"));
    p.content = json::opt<QString>(o, QStringLiteral("content"));
    p.imageUrl = json::maybe<QString>(o, QStringLiteral("imageUrl"));
    p.isPublished = json::opt<bool>(o, QStringLiteral("isPublished"), true);
    return p;
}

QString Post::statusLabel() const
{
    return isPublished ? QStringLiteral("Publicada") : QStringLiteral("Borrador");
}

QString Post::publishActionLabel() const
{
    // The action names the opposite state: a published post offers "Despublicar" and a draft
    // offers "Publicar".
    return isPublished ? QStringLiteral("Despublicar") : QStringLiteral("Publicar");
}

QString Post::publishActionIcon() const
{
    return isPublished ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
}
