/*
 * Shows the platform's release notes: load() starts a GET of /changelog through loadGet, whose
 * callback decodes the answer into ChangelogRelease values and replaces the whole list; LoadError
 * is the message loadGet is given for a failed request.
 */
#include "screens/help/ChangelogScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ApiClient.h"

#include <QDebug>

ChangelogScreen::ChangelogScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ChangelogScreen::releaseList() const
{
    return toVariantList(m_releases);
}

void ChangelogScreen::load()
{
    loadTask();
}

QCoro::Task<> ChangelogScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/changelog"), {},
        [this](QJsonValue json) {
            m_releases = json::decodeList<ChangelogRelease>(json);
            Q_EMIT releasesChanged();
        },
        LoadError);
}
