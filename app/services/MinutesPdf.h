#pragma once
#include "models/community/AssemblyMinutes.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

// "Acta de votación": the minutes of a closed assembly on A4 portrait pages
// (595.28 × 841.89 pt) with 2 cm margins, laid out like the QR page (one
// device unit = one point): the heading, the building, the title and the
// description, the voting window in Lima time, the voting form, the quorum,
// the participation and its verdict, a table of each option's result, and a
// table of the units that voted with their coefficient and the time of each
// vote. Rows that do not fit go on to a new page, whose first line repeats
// the heading of the table.
namespace minutespdf {

inline constexpr double marginPt = 56.69;

// The PDF document. `generatedAt` is written in the footer.
QByteArray build(const AssemblyMinutes &minutes, const QDateTime &generatedAt);

// The first page as the PDF draws it, on white, at `pixelsPerPoint`.
QImage firstPage(const AssemblyMinutes &minutes, const QDateTime &generatedAt, double pixelsPerPoint = 2);

// The lines of the summary under the title, in order ("Votación: del …",
// "Forma de votación: …", "Quórum mínimo: …", "Participación: …",
// "Resultado: …"), as they are printed.
QStringList summaryLines(const AssemblyMinutes &minutes);

} // namespace minutespdf
