#pragma once
#include <QJsonObject>
#include <QString>

// The newest published build (GET /app/version).
struct AppUpdateInfo
{
    QString version;
    int buildNumber = 0;
    QString androidUrl;
    QString iosUrl;
    QString releaseNotes; // "" when null or absent
    bool forceUpdate = false;

    static AppUpdateInfo fromJson(const QJsonObject &o);

    bool operator==(const AppUpdateInfo &) const = default;
};
