/*
 * Fetches one document's rendered body for `m_documentId` and exposes it as `content`.
 */
#include "screens/communications/DocumentDetailScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrl>

DocumentDetailScreen::DocumentDetailScreen(QObject *parent)
    : ScreenBase(parent)
{
}

void DocumentDetailScreen::load()
{
    loadTask();
}

QCoro::Task<> DocumentDetailScreen::loadTask()
{
    // Percent-encoding keeps the id one path segment: "a/b" becomes "a%2Fb".
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(m_documentId));
    return loadGet(
        QStringLiteral("/me/documents/%1/render").arg(id), {},
        [this](QJsonValue answer) {
            const QJsonObject o = json::object(answer, "DocRendered");
            json::Scope scope("DocRendered");
            // The id, title and type are read through `req` but not kept; only the content is
            // stored.
            for (const char *key : {"id", "title", "type"})
                json::req<QString>(o, QString::fromLatin1(key));
            m_content = json::req<QString>(o, QStringLiteral("content"));
            Q_EMIT contentChanged();
        },
        LoadError);
}
