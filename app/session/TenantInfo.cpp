/*
 * Converts a tenant between its JSON form and TenantInfo and answers its feature switches.
 * fromJson requires id, name, subdomain, plan and type, while logoUrl and blockNote stay unset
 * when absent; toJson writes the same keys back, with null for unset optionals.
 */
#include "session/TenantInfo.h"

#include "core/Json.h"

TenantInfo TenantInfo::fromJson(const QJsonObject &o)
{
    json::Scope scope("TenantInfo");
    TenantInfo t;
    t.id = json::req<QString>(o, QStringLiteral("id"));
    t.name = json::req<QString>(o, QStringLiteral("name"));
    t.logoUrl = json::maybe<QString>(o, QStringLiteral("logoUrl"));
    t.subdomain = json::req<QString>(o, QStringLiteral("subdomain"));
    t.plan = json::req<QString>(o, QStringLiteral("plan"));
    t.type = json::req<QString>(o, QStringLiteral("type"));
    // A missing status takes "ACTIVE", the same as the member's default, so both paths agree.
    t.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("ACTIVE"));
    t.features = featuresFromJson(o.value(QStringLiteral("features")));
    t.blockNote = json::maybe<QString>(o, QStringLiteral("blockNote"));
    return t;
}

QMap<QString, bool> TenantInfo::featuresFromJson(const QJsonValue &v)
{
    QMap<QString, bool> out;
    // A missing or null "features" gives an empty map, which hasFeature treats as every module on.
    if (v.isUndefined() || v.isNull())
        return out;
    const QJsonObject o = json::object(v, "features");
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), it.value().isBool() && it.value().toBool());
    return out;
}

QJsonObject TenantInfo::toJson() const
{
    QJsonObject f;
    for (auto it = features.begin(); it != features.end(); ++it)
        f.insert(it.key(), it.value());
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("logoUrl"), json::orNull(logoUrl)},
        {QStringLiteral("subdomain"), subdomain},
        {QStringLiteral("plan"), plan},
        {QStringLiteral("type"), type},
        {QStringLiteral("status"), status},
        {QStringLiteral("features"), f},
        {QStringLiteral("blockNote"), json::orNull(blockNote)},
    };
}

bool TenantInfo::hasFeature(const QString &key) const
{
    if (features.isEmpty())
        return true;
    // A key absent from a non-empty map falls back to true.
    return features.value(key, true);
}
