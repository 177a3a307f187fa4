// kavelo-startup-bench [--runs N]
//
// Cold start to the first rendered frame: the App's sign-in page (its real
// QML root, session at needsLogin) against an empty Qt Quick window. Each
// sample is a new process started from this program (--child empty|signin),
// timed from the start of the process to the line it prints when the frame
// has been swapped. Every sign-in sample gets fresh XDG folders whose
// preferences already hold the backend address and a linked company. Prints
// the median of each and their ratio (goal: at most 1.3).
#include "StartupChild.h"

#include "platform/SettingsPreferences.h"
#include "session/AppPrefs.h"
#include "session/TenantInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

using startupbench::Subject;

// Fresh XDG folders for one child; with `linked`, preferences as a user who
// configured the server and linked a company leaves them.
QProcessEnvironment childEnvironment(const QTemporaryDir &home, bool linked)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = home.path();
    const QString runtime = root + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    if (linked) {
        // The App's preferences file (organisation and application "Kavelo").
        SettingsPreferences file(root + QStringLiteral("/config/Kavelo/Kavelo/preferences.ini"));
        AppPrefs prefs(file);
        prefs.setApiBaseUrl(QStringLiteral("http://127.0.0.1:8080/api/v1"));
        TenantInfo tenant;
        tenant.id = QStringLiteral("cmp-tds");
        tenant.name = QStringLiteral("Torres del Sol");
        tenant.subdomain = QStringLiteral("torres-del-sol");
        tenant.plan = QStringLiteral("PRO");
        tenant.type = QStringLiteral("COMPANY");
        prefs.setTenant(tenant.subdomain, QString::fromUtf8(QJsonDocument(tenant.toJson()).toJson(QJsonDocument::Compact)));
    }
    return env;
}

// One child process; milliseconds to its first frame, or nothing on failure.
std::optional<double> sample(Subject subject)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home, subject == Subject::SignIn));
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    const QStringList args{QStringLiteral("--child"),
                           subject == Subject::SignIn ? QStringLiteral("signin") : QStringLiteral("empty")};
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    QByteArray output;
    while (!output.contains("frame\n") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    if (!output.contains("frame\n"))
        return std::nullopt;
    return ms;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int runParent(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 7;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size())
        runs = std::max(1, args[at + 1].toInt());

    QTextStream out(stdout);
    // One unmeasured start of each first, so both find the libraries in the page cache.
    if (!sample(Subject::EmptyWindow) || !sample(Subject::SignIn)) {
        out << "kavelo-startup-bench: a child did not reach its first frame" << Qt::endl;
        return 1;
    }
    QList<double> empty;
    QList<double> signIn;
    for (int i = 0; i < runs; ++i) {
        // Alternate, so a change in machine load hits both alike.
        const std::optional<double> e = sample(Subject::EmptyWindow);
        const std::optional<double> s = sample(Subject::SignIn);
        if (!e || !s) {
            out << "kavelo-startup-bench: a child did not reach its first frame" << Qt::endl;
            return 1;
        }
        empty.append(*e);
        signIn.append(*s);
    }
    const double emptyMs = median(empty);
    const double signInMs = median(signIn);
    const double ratio = signInMs / emptyMs;
    out << QStringLiteral("runs: %1 (median)").arg(runs) << Qt::endl;
    out << QStringLiteral("empty Qt Quick window, first frame: %1 ms").arg(emptyMs, 0, 'f', 1) << Qt::endl;
    out << QStringLiteral("sign-in page, first frame:         %1 ms").arg(signInMs, 0, 'f', 1) << Qt::endl;
    out << QStringLiteral("ratio: %1 (goal <= 1.3) %2").arg(ratio, 0, 'f', 2).arg(ratio <= 1.3 ? "ok" : "OVER")
        << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0) {
            const bool signIn = std::strcmp(argv[i + 1], "signin") == 0;
            return startupbench::runChild(argc, argv, signIn ? Subject::SignIn : Subject::EmptyWindow);
        }
    }
    return runParent(argc, argv);
}
