/*
 * Collects a news post's fields for a building and posts them. `submit` checks the fields, and
 * `body` shapes the JSON.
 */
#include "screens/communications/CreatePostSheet.h"

CreatePostSheet::CreatePostSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QJsonObject CreatePostSheet::body(const QString &title, const QString &content, const QString &imageUrl)
{
    QJsonObject body;
    body.insert(QStringLiteral("title"), title.trimmed());
    body.insert(QStringLiteral("content"), content.trimmed());
    // A blank or spaces-only address leaves the "imageUrl" key out entirely.
    if (const QString url = imageUrl.trimmed(); !url.isEmpty())
        body.insert(QStringLiteral("imageUrl"), url);
    return body;
}

void CreatePostSheet::submit()
{
    // A second tap while a post is in flight is ignored, so one tap creates one post.
    if (loading())
        return;
    // Checked after trimming, so a title of "   " counts as missing.
    if (m_title.trimmed().isEmpty() || m_content.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/posts").arg(m_buildingId), body(m_title, m_content, m_imageUrl),
                  CreateError);
}
