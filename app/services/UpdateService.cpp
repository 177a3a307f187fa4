/*
 * Compares this build's number with the one GET /app/version reports, and offers the update only
 * when the server's number is strictly higher; installUpdate opens the store link.
 */
#include "services/UpdateService.h"

#include "buildconfig.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "platform/UrlOpener.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrl>

UpdateService::UpdateService(ApiClient &api, UrlOpener &opener, QString localBuild)
    : m_api(api)
    , m_opener(opener)
    , m_localBuild(std::move(localBuild))
{
}

// Surrounding spaces are ignored, and text that is not an integer gives 0. For example, " 42 "
// gives 42 and "4a" gives 0, so an unreadable local build counts as older than any positive server
// build.
int UpdateService::parseBuild(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString UpdateService::ownBuild()
{
    return QStringLiteral(KAVELO_BUILD_NUMBER);
}

QCoro::Task<std::optional<AppUpdateInfo>> UpdateService::checkForUpdate()
{
    const int local = parseBuild(m_localBuild);
    try {
        const QJsonValue answer = co_await m_api.get(QStringLiteral("/app/version"));
        const AppUpdateInfo info = AppUpdateInfo::fromJson(json::object(answer, "AppUpdateInfo"));
        if (local < info.buildNumber)
            co_return info;
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("UpdateService.checkForUpdate failed: ") + errorText(e);
    }
    co_return std::nullopt;
}

void UpdateService::installUpdate(const AppUpdateInfo &info)
{
    const QUrl store(info.iosUrl);
    // A link the opener cannot handle is skipped quietly; one it accepts but fails to open throws.
    if (!m_opener.canOpen(store))
        return;
    if (!m_opener.open(store))
        throw std::runtime_error("the store page did not open");
}
