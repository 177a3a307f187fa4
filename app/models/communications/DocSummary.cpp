/*
 * Decodes one document summary and throws DecodeError when "updatedAt" does not parse as a date.
 * It maps type codes to an emoji and a Spanish label through one constexpr table, which find
 * searches in order. Both lookups fall back when a code is not in the table: the icon to the
 * generic page, the label to the raw code.
 */
#include "models/communications/DocSummary.h"

#include "core/Json.h"
#include "core/LimaTime.h"

#include <array>

namespace {

// Each row pairs a type code with its emoji and label. All three point to static UTF-16 literals,
// so the rows own nothing.
struct DocType {
    const char16_t *type;
    const char16_t *icon;
    const char16_t *label;
};

// find compares exact codes, so row order does not affect lookups. A new type needs one row here
// and the array size raised to match.
constexpr std::array<DocType, 7> kTypes{{
    {u"REGULATION", u"📋", u"Reglamento"},
    {u"WELCOME", u"👋", u"Bienvenida"},
    {u"CERTIFICATE", u"🏆", u"Certificado"},
    {u"NOTICE", u"📢", u"Comunicado"},
    {u"PROCEDURE", u"🔧", u"Procedimiento"},
    {u"CONTRACT", u"📝", u"Contrato"},
    {u"OTHER", u"📄", u"Documento"},
}};

const DocType *find(const QString &type)
{
    for (const DocType &t : kTypes) {
        // The comparison is case-sensitive, so "regulation" finds no row.
        if (type == QStringView(t.type))
            return &t;
    }
    return nullptr;
}

} // namespace

DocSummary DocSummary::fromJson(const QJsonObject &o)
{
    json::Scope scope("DocSummary");
    DocSummary d;
    d.id = json::req<QString>(o, QStringLiteral("id"));
    d.title = json::req<QString>(o, QStringLiteral("title"));
    d.type = json::req<QString>(o, QStringLiteral("type"));
    // json::req deals with a missing key. The check below catches text that is present but gives
    // an invalid QDateTime.
    const QString updated = json::req<QString>(o, QStringLiteral("updatedAt"));
    d.updatedAt = parseIsoDateTime(updated);
    if (!d.updatedAt.isValid())
        throw DecodeError(QStringLiteral("DocSummary"), QStringLiteral("updatedAt"), QStringLiteral("not a date"));
    return d;
}

QString DocSummary::updatedText() const
{
    return QStringLiteral("Actualizado: ") + formatLimaDate(updatedAt);
}

QString DocSummary::iconOf(const QString &type)
{
    const DocType *t = find(type);
    // An unknown code gets the same page emoji as the "OTHER" row.
    return t ? QString::fromUtf16(t->icon) : QStringLiteral("📄");
}

QString DocSummary::labelOf(const QString &type)
{
    const DocType *t = find(type);
    // An unknown code shows its raw value, while "OTHER" shows "Documento".
    return t ? QString::fromUtf16(t->label) : type;
}
