/*
 * Decodes the newest build's answer. It checks that buildNumber is a whole number before reading
 * it as an int.
 */
#include "models/help/AppUpdateInfo.h"

#include "core/Json.h"

#include <cmath>

AppUpdateInfo AppUpdateInfo::fromJson(const QJsonObject &o)
{
    json::Scope scope("AppUpdateInfo");
    AppUpdateInfo info;
    info.version = json::req<QString>(o, QStringLiteral("version"));
    // buildNumber is read first as a double, so a fractional value such as 12.5 fails with its own
    // "not an integer" error before the int read.
    const double build = json::req<double>(o, QStringLiteral("buildNumber"));
    if (build != std::floor(build))
        throw DecodeError(QStringLiteral("AppUpdateInfo"), QStringLiteral("buildNumber"), QStringLiteral("not an integer"));
    // A whole number no int can hold is refused like a mistyped key.
    info.buildNumber = json::req<int>(o, QStringLiteral("buildNumber"));
    info.androidUrl = json::req<QString>(o, QStringLiteral("androidUrl"));
    info.iosUrl = json::req<QString>(o, QStringLiteral("iosUrl"));
    info.releaseNotes = json::opt<QString>(o, QStringLiteral("releaseNotes"));
    info.forceUpdate = json::opt<bool>(o, QStringLiteral("forceUpdate"));
    return info;
}
