/*
 * Loads the resident's news from /me/news into `m_posts` and exposes it to QML, replacing the
 * whole list on each load.
 */
#include "screens/communications/ResidentNoticiasScreen.h"

#include "core/VariantList.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "session/ApiClient.h"

#include <QDebug>

ResidentNoticiasScreen::ResidentNoticiasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentNoticiasScreen::postsVariant() const
{
    return toVariantList(m_posts);
}

void ResidentNoticiasScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentNoticiasScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/news"), {},
        [this](QJsonValue json) {
            m_posts = json::decodeList<ResidentPost>(json);
            Q_EMIT postsChanged();
        },
        LoadError);
}
