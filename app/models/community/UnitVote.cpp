/*
 * Decodes the unit's vote. unitNumber and optionId are required, castBy may be absent, and mine
 * defaults to false.
 */
#include "models/community/UnitVote.h"

#include "core/Json.h"

UnitVote UnitVote::fromJson(const QJsonObject &o)
{
    json::Scope scope("UnitVote");
    UnitVote v;
    v.unitNumber = json::req<QString>(o, QStringLiteral("unitNumber"));
    v.optionId = json::req<QString>(o, QStringLiteral("optionId"));
    v.castBy = json::opt<QString>(o, QStringLiteral("castBy"));
    v.mine = json::opt<bool>(o, QStringLiteral("mine"), false);
    return v;
}
