/*
 * Both calls render the PDF with minutespdf::build at the given time and pass it to the platform,
 * either as a file for the share sheet or to the print dialog.
 */
#include "services/MinutesShare.h"

#include "platform/Printer.h"
#include "platform/ShareSheet.h"
#include "services/MinutesPdf.h"

QString minutesTitle(const AssemblyMinutes &minutes)
{
    return QStringLiteral("Acta de votación — ") + minutes.assembly.title;
}

QCoro::Task<> shareMinutes(ShareSheet &sheet, AssemblyMinutes minutes, QDateTime now)
{
    const SharedFile file{minutespdf::build(minutes, now), QStringLiteral("application/pdf"),
                          QStringLiteral("acta-votacion.pdf")};
    co_await sheet.shareFile(file, minutesTitle(minutes), QStringLiteral("Acta de votación — Kavelo"));
}

QCoro::Task<> printMinutes(Printer &printer, AssemblyMinutes minutes, QDateTime now)
{
    const QByteArray pdf = minutespdf::build(minutes, now);
    // The lambda keeps its own copy of the bytes, built once, and ignores the layout it is asked
    // for.
    const Printer::Layout sameDocument = [pdf](const QPageLayout &) { return pdf; };
    co_await printer.layoutPdf(minutesTitle(minutes), sameDocument);
}
