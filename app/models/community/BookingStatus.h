#pragma once
#include <QString>

// The words of a booking's status: "PENDING" → "Pendiente" (warning), ...;
// any other value is shown raw on a neutral badge.
namespace bookingstatus {
QString label(const QString &status);
int variant(const QString &status);
} // namespace bookingstatus
