/*
 * Decodes release notes and derives the display texts of each change and release. All three labels
 * of a change use the same test: "feature", then "fix", and every other kind, including the
 * default "chore", falls to the improvement case. A release date is shown in long Spanish form
 * when it parses as an ISO-8601 date-time. Its changes reach QML as a variant list.
 */
#include "models/ChangelogRelease.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "core/VariantList.h"

ChangelogChange ChangelogChange::fromJson(const QJsonObject &o)
{
    json::Scope scope("ChangelogChange");
    ChangelogChange c;
    // The "chore" default matches the member initialiser, so a missing kind decodes the same as a
    // default-constructed change.
    c.kind = json::opt<QString>(o, QStringLiteral("kind"), QStringLiteral("chore"));
    c.title = json::opt<QString>(o, QStringLiteral("title"));
    c.detail = json::opt<QString>(o, QStringLiteral("detail"));
    return c;
}

QString ChangelogChange::badgeText() const
{
    if (isFeature())
        return QStringLiteral("✦ Nuevo");
    if (isFix())
        return QStringLiteral("⚑ Fix");
    return QStringLiteral("⚙ Mejora");
}

QString ChangelogChange::icon() const
{
    if (isFeature())
        return QStringLiteral("add");
    if (isFix())
        return QStringLiteral("bug_report");
    return QStringLiteral("build");
}

QString ChangelogChange::tag() const
{
    if (isFeature())
        return QStringLiteral("Nuevo");
    if (isFix())
        return QStringLiteral("Corrección");
    return QStringLiteral("Mejora");
}

ChangelogRelease ChangelogRelease::fromJson(const QJsonObject &o)
{
    json::Scope scope("ChangelogRelease");
    ChangelogRelease r;
    r.version = json::opt<QString>(o, QStringLiteral("version"));
    r.date = json::opt<QString>(o, QStringLiteral("date"));
    r.summary = json::opt<QString>(o, QStringLiteral("summary"));
    // A missing "changes" key gives an empty array, which decodes to no changes.
    r.changes = json::decodeList<ChangelogChange>(json::opt<QJsonArray>(o, QStringLiteral("changes")));
    return r;
}

QString ChangelogRelease::dateText() const
{
    const QDateTime parsed = parseIsoDateTime(date);
    // A date that does not parse, such as "pronto", is shown exactly as received.
    return parsed.isValid() ? formatLongSpanishDate(parsed) : date;
}

QVariantList ChangelogRelease::changeList() const
{
    return toVariantList(changes);
}
