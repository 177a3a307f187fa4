/*
 * Maps a fee status to its Spanish label and its `StatusVariant` colour. Both functions compare
 * against the same constants.
 */
#include "models/finance/FeeStatus.h"

#include "variants.h"

namespace feestatus {

QString label(const QString &status)
{
    if (status == Paid)
        return QStringLiteral("Pagado");
    if (status == Overdue)
        return QStringLiteral("Vencido");
    if (status == Partial)
        return QStringLiteral("Parcial");
    return QStringLiteral("Pendiente");
}

// Tests the same three statuses in the same order as `label`. A new status must be added to both,
// or its label and colour fall back separately.
int variant(const QString &status)
{
    if (status == Paid)
        return StatusVariant::Success;
    if (status == Overdue)
        return StatusVariant::Danger;
    if (status == Partial)
        return StatusVariant::Warning;
    return StatusVariant::Neutral;
}

} // namespace feestatus
