#pragma once
#include "models/ChipOption.h"

#include <QList>
#include <QPair>
#include <QString>

// The words of claims: statuses (two label sets: the administrator's and
// resident's, and the provider's), priorities and the resident's types.
namespace claimwords {

// "OPEN" → "Abierto", "IN_PROGRESS" → "En progreso", "RESOLVED" → "Resuelto",
// "CLOSED" → "Cerrado"; null ("all") and any other value → "Todos".
QString adminStatusLabel(const QString &status);
// The same for the resident: other values are shown raw.
QString residentStatusLabel(const QString &status);
// The provider's words: "IN_PROGRESS" → "En proceso"; other values raw.
QString providerStatusLabel(const QString &status);
// warning, info, success, success; neutral otherwise.
int statusVariant(const QString &status);

// "LOW" → "Baja", "MEDIUM" → "Media", "HIGH" → "Alta", "URGENT" → "Urgente";
// null and any other value → "Todas".
QString priorityLabel(const QString &priority);
// neutral, warning, danger, danger; neutral otherwise.
int priorityVariant(const QString &priority);

// The resident's types in the order the creation sheet shows them.
const QList<QPair<QString, QString>> &types();
// The label of a type; a type not in the list is shown raw.
QString typeLabel(const QString &type);

// The four statuses the administrator can set, in order.
const QStringList &statuses();
// The priorities in the order of the filter chips.
const QStringList &priorities();

// A row of chips over `values` with the first chip for null ("all") when
// `allChip` is set; `selected` ("" for null) is the chosen one.
QList<ChipOption> chips(const QStringList &values, const QString &selected, bool allChip,
                        QString (*label)(const QString &));

bool isDone(const QString &status); // "RESOLVED" or "CLOSED": the provider can no longer edit

} // namespace claimwords
