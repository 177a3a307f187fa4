/*
 * Maps booking status codes to Spanish labels and badge variants by plain comparison. Unknown
 * codes stay visible: the label returns the raw code and the variant is Neutral.
 */
#include "models/community/BookingStatus.h"

#include "variants.h"

namespace bookingstatus {

QString label(const QString &status)
{
    if (status == u"PENDING")
        return QStringLiteral("Pendiente");
    if (status == u"APPROVED")
        return QStringLiteral("Aprobada");
    if (status == u"REJECTED")
        return QStringLiteral("Rechazada");
    if (status == u"CANCELLED")
        return QStringLiteral("Cancelada");
    if (status == u"COMPLETED")
        return QStringLiteral("Completada");
    return status;
}

int variant(const QString &status)
{
    if (status == u"PENDING")
        return StatusVariant::Warning;
    // Finished bookings share Success and refused ones share Danger, so two labels map to each of
    // these colours.
    if (status == u"APPROVED" || status == u"COMPLETED")
        return StatusVariant::Success;
    if (status == u"REJECTED" || status == u"CANCELLED")
        return StatusVariant::Danger;
    return StatusVariant::Neutral;
}

} // namespace bookingstatus
