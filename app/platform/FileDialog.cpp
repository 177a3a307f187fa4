/*
 * Shows an application-modal open dialog and waits for its finished signal without blocking. It
 * returns the first selected path, or nullopt when the dialog is cancelled or nothing was chosen.
 */
#include "platform/FileDialog.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>

QCoro::Task<std::optional<QString>> chooseExistingFile(QString title, QString startDir, QString nameFilter)
{
    // Held through QPointer because the dialog may be deleted while the coroutine waits; the
    // checks below then give an empty list and skip deleteLater.
    QPointer<QFileDialog> dialog = new QFileDialog(nullptr, title, startDir);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!nameFilter.isEmpty())
        dialog->setNameFilter(nameFilter);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    const QStringList files = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;
    std::optional<QString> chosen = files.constFirst();
    co_return chosen;
}
