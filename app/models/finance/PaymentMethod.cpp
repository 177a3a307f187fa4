/*
 * Decodes a building's payment method and builds the texts for its row and its on/off toggle. The
 * type's label comes from `paymentcodes::methodTypeLabel`.
 */
#include "models/finance/PaymentMethod.h"

#include "core/Json.h"
#include "models/finance/PaymentCodes.h"

PaymentMethod PaymentMethod::fromJson(const QJsonObject &o)
{
    json::Scope scope("PaymentMethod");
    PaymentMethod m;
    // The id is optional, so a method object without one still decodes.
    m.id = json::maybe<QString>(o, QStringLiteral("id"));
    // A missing type reads as OTHER ("Otro"), and a missing active flag as true.
    m.type = json::opt<QString>(o, QStringLiteral("type"), QStringLiteral("OTHER"));
    m.name = json::opt<QString>(o, QStringLiteral("name"));
    m.accountInfo = json::maybe<QString>(o, QStringLiteral("accountInfo"));
    m.imageUrl = json::opt<QString>(o, QStringLiteral("imageUrl"));
    m.isActive = json::opt<bool>(o, QStringLiteral("isActive"), true);
    return m;
}

QString PaymentMethod::typeLabel() const
{
    return paymentcodes::methodTypeLabel(type);
}

QString PaymentMethod::detailLine() const
{
    // Account info is appended only when present and non-empty; otherwise the line is the type
    // label alone.
    if (accountInfo && !accountInfo->isEmpty())
        return typeLabel() + QStringLiteral(" · ") + *accountInfo;
    return typeLabel();
}

QString PaymentMethod::toggleLabel() const
{
    // The toggle offers the opposite of the current state: an active method shows "Desactivar"
    // with the `visibility_off` icon, and an inactive one shows "Activar" with `visibility`.
    return isActive ? QStringLiteral("Desactivar") : QStringLiteral("Activar");
}

QString PaymentMethod::toggleIcon() const
{
    return isActive ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
}
