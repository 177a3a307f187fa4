#pragma once
#include "models/help/AppUpdateInfo.h"

#include <QCoroTask>
#include <QString>
#include <optional>

class ApiClient;
class UrlOpener;

// Offers a newer App build: compares the App's own build number with the
// one the backend publishes, and sends the user to the store page.
class UpdateService
{
public:
    // localBuild: the App's build number as the package states it.
    UpdateService(ApiClient &api, UrlOpener &opener, QString localBuild);

    // The published build when it is newer than this one; none otherwise,
    // and on any failure.
    QCoro::Task<std::optional<AppUpdateInfo>> checkForUpdate();
    // Opens the store page ("iosUrl") when the system can open it. Throws
    // when the system refuses it.
    void installUpdate(const AppUpdateInfo &info);

    // A build number as an integer; 0 when it is not a number.
    static int parseBuild(const QString &text);
    // This App's build number (the project version's fourth number).
    static QString ownBuild();

private:
    ApiClient &m_api;
    UrlOpener &m_opener;
    QString m_localBuild;
};
