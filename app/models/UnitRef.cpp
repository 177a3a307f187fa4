/*
 * Decodes unit references and fetches the units of one building in a single request. No further
 * pages are requested, so the choice offered is whatever the backend returns for limit 200.
 */
#include "models/UnitRef.h"

#include "core/Json.h"
#include "session/ApiClient.h"

#include <QUrlQuery>

UnitRef UnitRef::fromJson(const QJsonObject &o)
{
    json::Scope scope("UnitRef");
    UnitRef u;
    // Both id and number are required; a unit that lacks either fails the whole decode.
    u.id = json::req<QString>(o, QStringLiteral("id"));
    u.number = json::req<QString>(o, QStringLiteral("number"));
    return u;
}

QCoro::Task<QList<UnitRef>> UnitRef::fetch(ApiClient &api, QString buildingId, QObject *context)
{
    const QString path = QStringLiteral("/buildings/%1/units").arg(buildingId);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("200"));
    const QJsonValue json = co_await api.get(path, query, context);
    QList<UnitRef> units = json::decodeList<UnitRef>(json);
    co_return units;
}
