/*
 * Decodes a provider choice and tests a user's role. The name joins name and lastName with a space
 * and is then trimmed, so a lone "Ana" gives "Ana" with no stray space.
 */
#include "models/community/ProviderOption.h"

#include "core/Json.h"

ProviderOption ProviderOption::fromJson(const QJsonObject &o)
{
    json::Scope scope("ProviderOption");
    ProviderOption p;
    p.id = json::req<QString>(o, QStringLiteral("id"));
    p.name = (json::opt<QString>(o, QStringLiteral("name")) + QLatin1Char(' ')
              + json::opt<QString>(o, QStringLiteral("lastName")))
                 .trimmed();
    return p;
}

bool ProviderOption::isProvider(const QJsonObject &user)
{
    return user.value(QStringLiteral("role")).toString() == u"PROVIDER";
}
