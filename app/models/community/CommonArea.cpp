/*
 * Decodes a common area and builds its badges and info line. Capacity and cost stay empty when
 * absent, and approval defaults to required. Both texts format the cost through decimalText and
 * check hasCost before reading bookingCost.
 */
#include "models/community/CommonArea.h"

#include "core/Json.h"
#include "core/VariantList.h"
#include "variants.h"

CommonArea CommonArea::fromJson(const QJsonObject &o)
{
    json::Scope scope("CommonArea");
    CommonArea a;
    a.id = json::req<QString>(o, QStringLiteral("id"));
    a.name = json::req<QString>(o, QStringLiteral("name"));
    a.description = json::maybe<QString>(o, QStringLiteral("description"));
    a.capacity = json::maybe<int>(o, QStringLiteral("capacity"));
    a.bookingCost = json::maybe<double>(o, QStringLiteral("bookingCost"));
    // An absent flag reads as requiring approval.
    a.requiresApproval = json::opt<bool>(o, QStringLiteral("requiresApproval"), true);
    return a;
}

QString CommonArea::decimalText(double value)
{
    // The number is written with up to 15 significant digits and no trailing zeros, then a whole
    // number gains ".0": 50 becomes "50.0", 12.5 stays "12.5", and an exponent form such as
    // "1e+20" is left as it is.
    QString text = QString::number(value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QList<BadgeText> CommonArea::badges() const
{
    QList<BadgeText> out;
    if (capacity)
        out.append({QStringLiteral("%1 personas").arg(*capacity), StatusVariant::Info});
    if (hasCost())
        out.append({QStringLiteral("S/ ") + decimalText(*bookingCost), StatusVariant::Neutral});
    // Exactly one approval badge always comes last, so the list holds one to three badges.
    if (requiresApproval)
        out.append({QStringLiteral("Requiere aprobación"), StatusVariant::Warning});
    else
        out.append({QStringLiteral("Automática"), StatusVariant::Success});
    return out;
}

QVariantList CommonArea::badgesVariant() const
{
    return toVariantList(badges());
}

QString CommonArea::infoLine() const
{
    QStringList parts;
    // Unlike badges, automatic approval adds nothing here, so an area with no approval and no cost
    // gives an empty line.
    if (requiresApproval)
        parts << QStringLiteral("Requiere aprobación del admin");
    if (hasCost())
        parts << QStringLiteral("Costo: S/ ") + decimalText(*bookingCost);
    return parts.join(QStringLiteral(" · "));
}
