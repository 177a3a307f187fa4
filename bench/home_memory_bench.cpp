// kavelo-home-memory-bench [--runs N]
//
// Resident set of the resident's home (the App's real window, signed in as a
// resident of the demo company on a local kavelo-server, home data loaded)
// against an empty Qt Quick window on the same platform plugin. Each sample
// is a new process started from this program (--child empty|resident URL);
// it settles, then prints its VmRSS in kB. Prints the median of each and
// their ratio (goal: at most 1.3).
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <optional>

using namespace kavelo::test;

namespace {

// Reads this process's resident set in kB from the Linux status file, or 0 when the file cannot be
// opened or has no VmRSS line. For example, "VmRSS:   123456 kB" loses its 6-character label, is
// trimmed, and its first token gives 123456.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Lets caches, timers and deferred deletes run, then reports.
int report()
{
    QTest::qWait(1500);
    QTextStream(stdout) << "rss " << residentKb() << Qt::endl;
    return 0;
}

// Baseline child: a bare 390×844 window on the Basic style. It exits 1 when the window is never
// exposed or no frame is swapped within 5 s.
int emptyChild()
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true }\n");
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 1;
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    // Asks for a frame explicitly, because the spy only starts counting after exposure and an
    // earlier frame would be missed.
    window->update();
    // A frame the spy recorded before wait began also counts, hence the isEmpty check alongside
    // wait's result.
    if (!frames.wait(5000) && frames.isEmpty())
        return 1;
    return report();
}

int residentChild(const QString &baseUrl)
{
    // Measured child: each step must succeed in order (start, link the demo company, sign in as a
    // resident, load the window, find "Más" within 15 s). Otherwise it exits 1, which sample
    // reports as no value.
    UiHarness ui(baseUrl);
    ui.app().start();
    if (!ui.app().linkTenant(QStringLiteral("torres-del-sol"))
        || !ui.app().signIn(QStringLiteral("residente@torres-del-sol.pe")) || !ui.loadApp()
        || !ui.waitForName(QStringLiteral("Más"), 15000))
        return 1;
    return report();
}

// Restarts this executable with --child and the given arguments, discarding its stderr. It returns
// nothing when the child runs past 60 s, exits non-zero or prints no "rss " line; otherwise it
// returns the number after that prefix.
std::optional<long> sample(const QStringList &childArgs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + childArgs);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return std::nullopt;
    const QByteArray out = child.readAllStandardOutput();
    const qsizetype at = out.indexOf("rss ");
    if (at < 0)
        return std::nullopt;
    return out.mid(at + 4).trimmed().toLong();
}

// Returns the upper median for an even count: {3, 5, 7, 9} gives index 2, i.e. 7. The list must be
// non-empty.
long median(QList<long> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    prepareSandbox();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList args = app.arguments();
    // "--child" followed by "empty" runs the baseline. Any other word needs the server URL after
    // it, or the child exits 1.
    const qsizetype child = args.indexOf(QStringLiteral("--child"));
    if (child >= 0 && child + 1 < args.size()) {
        if (args.at(child + 1) == QLatin1String("empty"))
            return emptyChild();
        return child + 2 < args.size() ? residentChild(args.at(child + 2)) : 1;
    }

    QTextStream out(stdout);
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    // Defaults to 3 runs. A value of 0 or a non-number (toInt gives 0) is raised to 1, which also
    // keeps median's lists non-empty.
    const int runs = at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : 3;
    if (qEnvironmentVariableIsEmpty("KAVELO_SERVER_BIN"))
        qputenv("KAVELO_SERVER_BIN", (app.applicationDirPath() + QStringLiteral("/kavelo-server")).toUtf8());
    KaveloServerProcess server;
    if (!server.isRunning()) {
        out << "kavelo-home-memory-bench: " << server.errorString() << Qt::endl;
        return 1;
    }
    QList<long> empty;
    QList<long> resident;
    // Each run takes one baseline and one resident sample; a single failed child aborts the whole
    // benchmark.
    for (int i = 0; i < runs; ++i) {
        const std::optional<long> e = sample({QStringLiteral("empty")});
        const std::optional<long> r = sample({QStringLiteral("resident"), server.baseUrl()});
        if (!e || !r) {
            out << "kavelo-home-memory-bench: a child did not finish" << Qt::endl;
            return 1;
        }
        empty.append(*e);
        resident.append(*r);
    }
    const long e = median(empty);
    const long r = median(resident);
    // Medians are in kB, so dividing by 1024 prints MB. The ratio is the resident median over the
    // empty one.
    out << QStringLiteral("resident home %1 MB, empty Qt Quick window %2 MB, ratio %3 (goal <= 1.3; %4 plugin, %5 scene graph)")
               .arg(r / 1024.0, 0, 'f', 1)
               .arg(e / 1024.0, 0, 'f', 1)
               .arg(double(r) / e, 0, 'f', 2)
               .arg(QGuiApplication::platformName(), qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("default")))
        << Qt::endl;
    return 0;
}
