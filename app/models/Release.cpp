/*
 * Decodes releases and their changes for the release notes, without the badge text or the date
 * formatting. The changes are decoded one by one in a loop. Each array element goes through
 * json::object under the label "change" before ReleaseChange::fromJson reads it.
 */
#include "models/Release.h"

#include "core/Json.h"
#include "core/VariantList.h"

ReleaseChange ReleaseChange::fromJson(const QJsonObject &o)
{
    json::Scope scope("ReleaseChange");
    ReleaseChange c;
    c.kind = json::opt<QString>(o, QStringLiteral("kind"), QStringLiteral("chore"));
    c.title = json::opt<QString>(o, QStringLiteral("title"));
    c.detail = json::opt<QString>(o, QStringLiteral("detail"));
    return c;
}

QString ReleaseChange::icon() const
{
    // Any kind other than "feature" or "fix", such as "chore" or "refactor", gives "build" here
    // and "Mejora" in tag().
    if (kind == QLatin1String("feature"))
        return QStringLiteral("add");
    if (kind == QLatin1String("fix"))
        return QStringLiteral("bug_report");
    return QStringLiteral("build");
}

QString ReleaseChange::tag() const
{
    if (kind == QLatin1String("feature"))
        return QStringLiteral("Nuevo");
    if (kind == QLatin1String("fix"))
        return QStringLiteral("Corrección");
    return QStringLiteral("Mejora");
}

Release Release::fromJson(const QJsonObject &o)
{
    json::Scope scope("Release");
    Release r;
    r.version = json::opt<QString>(o, QStringLiteral("version"));
    r.date = json::opt<QString>(o, QStringLiteral("date"));
    r.summary = json::opt<QString>(o, QStringLiteral("summary"));
    for (const QJsonValue &change : json::opt<QJsonArray>(o, QStringLiteral("changes")))
        r.changes.append(ReleaseChange::fromJson(json::object(change, "change")));
    return r;
}

QVariantList Release::changesVariant() const
{
    return toVariantList(changes);
}
