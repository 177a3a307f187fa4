/*
 * Shows the print dialog for a named job and waits for it without blocking, then asks the caller's
 * layout callback for the PDF bytes only after the dialog is accepted. When the dialog chose PDF
 * output to a named file, the bytes are written through QSaveFile. Every other choice streams the
 * bytes to lp's standard input with the chosen printer, job title and copy count. Failures reach
 * the caller as std::runtime_error thrown from the coroutine.
 */
#include "devices/PrintDialog.h"

#include <QCoroProcess>
#include <QCoroSignal>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <memory>
#include <stdexcept>

QCoro::Task<> printWithDialog(QString jobName, Printer::Layout onLayout)
{
    // The printer is owned here and only borrowed by the dialog, and the coroutine frame keeps it
    // alive across both awaits.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(jobName);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // QPointer becomes null if the dialog is destroyed while awaited, which is why the deleteLater
    // below is guarded.
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get());
    dialog->setWindowTitle(jobName);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted)
        co_return;

    // The layout is read after acceptance because the dialog can change the page size and
    // orientation.
    const QByteArray pdf = onLayout(printer->pageLayout());
    // PDF output with an empty file name falls through to lp.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        QSaveFile out(printer->outputFileName());
        // QSaveFile replaces the target only on commit, so a failed or short write leaves any
        // existing file as it was.
        if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.commit())
            throw std::runtime_error("cannot write " + printer->outputFileName().toStdString());
        co_return;
    }

    // The document goes to the chosen CUPS queue as it is; arguments are
    // passed as a list, never through a shell.
    QProcess lp;
    QStringList arguments{QStringLiteral("-d"), printer->printerName(), QStringLiteral("-t"), jobName,
                          QStringLiteral("-n"), QString::number(qMax(1, printer->copyCount()))};
    lp.start(QStringLiteral("lp"), arguments);
    auto process = qCoro(lp);
    if (!co_await process.waitForStarted())
        throw std::runtime_error("cannot start lp");
    lp.write(pdf);
    // lp reads the document until end of input, so the write channel must be closed before waiting
    // for it to finish.
    lp.closeWriteChannel();
    co_await process.waitForFinished();
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw std::runtime_error("lp failed: " + lp.readAllStandardError().trimmed().toStdString());
}
