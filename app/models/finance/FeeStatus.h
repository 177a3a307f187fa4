#pragma once
#include <QString>

// The fee statuses as the backend sends them, and how every fee list shows
// them. Any value but the four known ones reads as "PENDING".
namespace feestatus {

inline const QString Pending = QStringLiteral("PENDING");
inline const QString Partial = QStringLiteral("PARTIAL");
inline const QString Paid = QStringLiteral("PAID");
inline const QString Overdue = QStringLiteral("OVERDUE");

// "Pagado", "Vencido", "Parcial", otherwise "Pendiente".
QString label(const QString &status);
// StatusVariant: Success, Danger, Warning, otherwise Neutral.
int variant(const QString &status);

} // namespace feestatus
