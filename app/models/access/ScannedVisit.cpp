/*
 * Decodes the visit returned for a scanned code. It reads the id, visitor name and status through
 * json::req and the destination unit through json::maybe, and it builds the unit caption shown on
 * the result.
 */
#include "models/access/ScannedVisit.h"

#include "core/Json.h"

ScannedVisit ScannedVisit::fromJson(const QJsonObject &o)
{
    json::Scope scope("ScannedVisit");
    ScannedVisit v;
    v.id = json::req<QString>(o, QStringLiteral("id"));
    v.visitorName = json::req<QString>(o, QStringLiteral("visitorName"));
    v.destinationUnit = json::maybe<QString>(o, QStringLiteral("destinationUnit"));
    v.status = json::req<QString>(o, QStringLiteral("status"));
    return v;
}

QString ScannedVisit::unitLine() const
{
    // A visit with no destination unit gives an empty QString rather than a bare "Unidad destino:
    // " prefix.
    return destinationUnit ? QStringLiteral("Unidad destino: ") + *destinationUnit : QString();
}
