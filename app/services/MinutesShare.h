#pragma once
#include "models/community/AssemblyMinutes.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

class Printer;
class ShareSheet;

// Sharing and printing the minutes of a closed assembly ("Acta de
// votación", see MinutesPdf.h) through the system share sheet and print
// dialog, like the QR page.

// Shares "acta-votacion.pdf" with the text "Acta de votación — <title>"
// and the subject "Acta de votación — Kavelo".
QCoro::Task<> shareMinutes(ShareSheet &sheet, AssemblyMinutes minutes, QDateTime now);

// Opens the print dialog with the A4 minutes; the same document is handed
// over whatever page format the dialog asks for.
QCoro::Task<> printMinutes(Printer &printer, AssemblyMinutes minutes, QDateTime now);

// "Acta de votación — <title>".
QString minutesTitle(const AssemblyMinutes &minutes);
