/*
 * Lets the user pick an existing file through a dialog filtered on the given extensions, then
 * returns the file's name and its whole contents.
 */
#include "platform/DesktopFilePicker.h"

#include "platform/FileDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

QCoro::Task<std::optional<PickedFile>> DesktopFilePicker::pickFile(QStringList extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    // An empty extension list gives no filter, so every file is shown; ["pdf","csv"] gives
    // "Archivos (*.pdf *.csv)".
    const QString filter = patterns.isEmpty()
        ? QString()
        : QStringLiteral("Archivos (%1)").arg(patterns.join(QLatin1Char(' ')));
    const QString title = QStringLiteral("Elegir archivo");
    const QString startDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::optional<QString> path = co_await chooseExistingFile(title, startDir, filter);
    if (!path)
        co_return std::nullopt;

    QFile file(*path);
    // A cancelled dialog returns nullopt, but a chosen file that cannot be opened throws with the
    // path and the reason.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + file.fileName().toStdString() + ": " + file.errorString().toStdString());
    PickedFile picked{QFileInfo(file.fileName()).fileName(), file.readAll()};
    co_return picked;
}
