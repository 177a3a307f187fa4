/*
 * Decodes a bulk import's answer and renders its summary and its per-row error lines. Counts and
 * row numbers are kept as doubles and printed through asReceived. Each number therefore appears as
 * the backend sent it, without a forced decimal part.
 */
#include "models/people/ImportResult.h"

#include "core/Json.h"

namespace {

// Numbers as the backend sent them: 12 shows "12", 2.5 shows "2.5".
QString asReceived(double value)
{
    // Format 'g' with 15 significant digits drops trailing zeros, so 12.0 prints "12". Very large
    // values can switch to exponent form.
    return QString::number(value, 'g', 15);
}

} // namespace

ImportResult ImportResult::fromJson(const QJsonObject &o)
{
    json::Scope scope("ImportResult");
    ImportResult r;
    r.success = json::req<bool>(o, QStringLiteral("success"));
    // Missing counts default to 0, so summary then reads "0 unidad(es)".
    r.unitsCreated = json::opt<double>(o, QStringLiteral("unitsCreated"), 0);
    r.residentsCreated = json::opt<double>(o, QStringLiteral("residentsCreated"), 0);
    r.totalRows = json::opt<double>(o, QStringLiteral("totalRows"), 0);
    const QJsonArray errors = json::opt<QJsonArray>(o, QStringLiteral("errors"));
    // An absent errors list leaves errors empty. Each element present must be an object with a row
    // and a message, or the whole answer fails to decode.
    for (const QJsonValue &entry : errors) {
        const QJsonObject e = json::object(entry, "errors element");
        r.errors.append({json::req<double>(e, QStringLiteral("row")), json::req<QString>(e, QStringLiteral("message"))});
    }
    return r;
}

QStringList ImportResult::errorLines() const
{
    QStringList lines;
    lines.reserve(errors.size());
    for (const RowError &e : errors)
        lines << QStringLiteral("Fila ") + asReceived(e.row) + QStringLiteral(": ") + e.message;
    return lines;
}

QString ImportResult::summary() const
{
    // Reads only the three counts; neither success nor errors affects this line.
    return QStringLiteral("¡Listo! ") + asReceived(unitsCreated) + QStringLiteral(" unidad(es) y ")
        + asReceived(residentsCreated) + QStringLiteral(" residente(s) creados de ") + asReceived(totalRows)
        + QStringLiteral(" fila(s).");
}
