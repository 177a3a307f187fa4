/*
 * Renders the widget cards by running a bash script beside the gallery's binary. The script's path
 * and the widget host's path both come from `binDir`, and the host is handed over in
 * `KAVELO_WIDGET_BIN`. The call blocks until the script ends.
 */
#include "WidgetCards.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace kavelo::gallery {

bool renderWidgetCards(const QString &binDir, const QString &outDir)
{
    QTextStream err(stderr);
    const QDir bin(binDir);
    const QString script = bin.filePath(QStringLiteral("render-widgets.sh"));
    const QString host = bin.filePath(QStringLiteral("kavelo-widget"));
    // Both files are checked before anything starts, and the first missing one is reported.
    for (const QString &needed : {script, host}) {
        if (!QFileInfo(needed).exists()) {
            err << "kavelo-gallery: " << needed << " not found" << Qt::endl;
            return false;
        }
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KAVELO_WIDGET_BIN"), host);
    process.setProcessEnvironment(environment);
    // The script's output goes straight to the gallery's own stdout and stderr.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("bash"), {script, outDir});
    // A start failure, no finish within 120 s, a crash and a nonzero exit code all count as
    // failure.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        err << "kavelo-gallery: the widget cards failed (" << process.errorString() << ", exit code "
            << process.exitCode() << ")" << Qt::endl;
        return false;
    }
    return true;
}

} // namespace kavelo::gallery
