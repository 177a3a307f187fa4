#include "models/finance/Service.h"

#include "core/Json.h"

Service Service::fromJson(const QJsonObject &o)
{
    json::Scope scope("Service");
    Service s;
    s.id = json::req<QString>(o, QStringLiteral("id"));
    s.name = json::req<QString>(o, QStringLiteral("name"));
    s.distributionMethod = json::req<QString>(o, QStringLiteral("distributionMethod"));
    s.participantScope = json::opt<QString>(o, QStringLiteral("participantScope"), QStringLiteral("ALL"));
    s.isActive = json::opt<bool>(o, QStringLiteral("isActive"), true);
    s.participantCount = int(json::opt<QJsonArray>(o, QStringLiteral("participants")).size());
    if (const auto count = json::maybe<QJsonObject>(o, QStringLiteral("_count")))
        s.feeCount = json::opt<int>(*count, QStringLiteral("fees"), 0);
    return s;
}
