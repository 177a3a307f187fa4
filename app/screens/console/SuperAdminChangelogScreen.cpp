/*
 * Loads the release list from GET /changelog through the base's loadGet. It stores the decoded
 * releases and marks them loaded, so empty() can tell "no releases" from "not fetched yet".
 */
#include "screens/console/SuperAdminChangelogScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

SuperAdminChangelogScreen::SuperAdminChangelogScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList SuperAdminChangelogScreen::releasesVariant() const
{
    return toVariantList(m_releases);
}

void SuperAdminChangelogScreen::load()
{
    if (loading())
        return;
    loadTask();
}

QCoro::Task<> SuperAdminChangelogScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/changelog"), {},
        [this](QJsonValue answer) {
            // Releases are decoded from the array under "changelog".
            m_releases = json::decodeList<ChangelogRelease>(json::array(answer, "changelog"));
            m_loaded = true;
            Q_EMIT releasesChanged();
        },
        LoadError);
}
