/*
 * Shares a file on the desktop by letting the user save it through a modal save dialog. The dialog
 * opens in the documents folder with the file's name proposed. A known MIME type with a suffix
 * sets the default suffix and the name filter, and the message text is ignored. Cancelling returns
 * quietly, while a failed write throws.
 */
#include "platform/DesktopShareSheet.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

QCoro::Task<> DesktopShareSheet::shareFile(SharedFile file, QString text, QString subject)
{
    // A save dialog has no place for the message text; the subject titles it.
    Q_UNUSED(text);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QPointer<QFileDialog> dialog = new QFileDialog(nullptr, subject, QDir(folder).filePath(file.fileName));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QMimeType type = QMimeDatabase().mimeTypeForName(file.mimeType);
    if (type.isValid() && !type.preferredSuffix().isEmpty()) {
        dialog->setDefaultSuffix(type.preferredSuffix());
        dialog->setNameFilter(type.filterString());
    }
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    // The selection is read before deletion is scheduled; a dialog that is already gone counts as
    // no selection.
    const QStringList files = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return;

    QSaveFile out(files.constFirst());
    // A short write also counts as a failure, and the file is committed only after all of the data
    // is written.
    if (!out.open(QIODevice::WriteOnly) || out.write(file.data) != file.data.size() || !out.commit())
        throw std::runtime_error("cannot write " + files.constFirst().toStdString());
}
