#include "platform/DesktopFilePicker.h"

#include <QCoroSignal>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <stdexcept>

QCoro::Task<std::optional<PickedFile>> DesktopFilePicker::pickFile(QStringList extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    QPointer<QFileDialog> dialog = new QFileDialog(nullptr, QStringLiteral("Elegir archivo"),
                                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!patterns.isEmpty())
        dialog->setNameFilter(QStringLiteral("Archivos (%1)").arg(patterns.join(QLatin1Char(' '))));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    const QStringList files = dialog ? dialog->selectedFiles() : QStringList();
    if (dialog)
        dialog->deleteLater();
    if (result != QDialog::Accepted || files.isEmpty())
        co_return std::nullopt;

    QFile file(files.constFirst());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString() + ": " + file.errorString().toStdString());
    PickedFile picked{QFileInfo(file.fileName()).fileName(), file.readAll()};
    co_return picked;
}
