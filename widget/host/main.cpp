// kavelo-widget: the desktop host of the home-screen widget.
//   kavelo-widget [--store FILE] [--now ISO-8601] [--render OUT.png] [--preview] [--scale N]
// Without --render it shows the card in a window and redraws it when the App
// asks for a reload; with --render it draws one card to a PNG and exits.
#include "AppGroupStore.h"
#include "WidgetHost.h"
#include "WidgetHostWindow.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// Scans the raw arguments before QGuiApplication exists, because the platform plugin is picked
// when the application is constructed; both "--render FILE" and "--render=FILE" count.
bool wantsRender(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--render" || arg.startsWith("--render="))
            return true;
    }
    return false;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "kavelo-widget: %s\n", qPrintable(message));
    // Exit code 2 marks bad usage; a PNG that cannot be written returns 1 instead.
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Rendering to a file needs no display.
    if (wantsRender(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavelo-widget"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Desktop host of the Kavelo home-screen widget."));
    parser.addHelpOption();
    const QCommandLineOption storeOption(
        QStringLiteral("store"), QStringLiteral("Group store to read (default: the App's store)."),
        QStringLiteral("file"));
    const QCommandLineOption nowOption(
        QStringLiteral("now"), QStringLiteral("Fixed time of the entry, ISO 8601 (default: now)."),
        QStringLiteral("time"));
    const QCommandLineOption renderOption(
        QStringLiteral("render"), QStringLiteral("Draw one card to this PNG file and exit."), QStringLiteral("png"));
    const QCommandLineOption previewOption(
        QStringLiteral("preview"), QStringLiteral("Show the widget gallery's preview (the sample entry)."));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"), QStringLiteral("Pixels per point of the rendered card (default 3)."),
        QStringLiteral("n"), QStringLiteral("3"));
    parser.addOptions({storeOption, nowOption, renderOption, previewOption, scaleOption});
    // process() answers --help itself and ends the program on unknown options.
    parser.process(app);

    // No positional arguments are taken, so a leftover word is rejected rather than ignored.
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    WidgetHost::Options options;
    // Without --store the host reads the shared group's store in the default data folder, the same
    // file the App writes.
    options.storeFile = parser.isSet(storeOption) ? parser.value(storeOption)
                                                  : AppGroupStore::storePath(QString::fromUtf16(AppGroupStore::groupId));
    options.preview = parser.isSet(previewOption);
    if (parser.isSet(nowOption)) {
        // A string the parser rejects gives an invalid QDateTime, which ends the program with exit
        // code 2.
        const QDateTime now = QDateTime::fromString(parser.value(nowOption), Qt::ISODateWithMs);
        if (!now.isValid())
            return fail(QStringLiteral("--now wants an ISO 8601 time such as 2026-03-01T18:59:00"));
        options.now = now;
    }
    bool scaleOk = false;
    // The default is "3". "abc" fails the conversion, and "0.5" or "10" fall outside 1 to 8; all
    // of them are rejected. Only --render uses this scale, because the window renders at the
    // screen's device pixel ratio.
    const double scale = parser.value(scaleOption).toDouble(&scaleOk);
    if (!scaleOk || scale < 1 || scale > 8)
        return fail(QStringLiteral("--scale wants a number from 1 to 8"));

    // The constructor reads the store and loads the timeline, so an entry is ready before
    // rendering or showing the window.
    WidgetHost host(options);

    if (parser.isSet(renderOption)) {
        const QString out = parser.value(renderOption);
        // One render at the chosen scale; no event loop runs, so the watcher never triggers a
        // reload in this mode.
        if (!host.render(scale).save(out, "PNG")) {
            std::fprintf(stderr, "kavelo-widget: cannot write %s\n", qPrintable(out));
            return 1;
        }
        return 0;
    }

    // In window mode the event loop lets the host's watcher and settle timer reload the entry and
    // repaint the window until it is closed.
    WidgetHostWindow window(host);
    window.show();
    return app.exec();
}
