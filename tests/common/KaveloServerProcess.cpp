/*
 * Runs the server binary as a child process for tests. start() launches it with a demo database in
 * a temporary folder on port 0 and reads the chosen port from its first stdout line. Any failure
 * is stored in m_error instead of thrown. The test-control helpers then send blocking JSON
 * requests to its /__test endpoints and turn the HTTP status into a bool. Destruction stops the
 * process, asking it politely first.
 */
#include "KaveloServerProcess.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <sys/resource.h>

namespace kavelo::test {

// Without the variable no process starts: m_port stays 0, so isRunning() is false and
// errorString() says why.
KaveloServerProcess::KaveloServerProcess(const QStringList &extraArgs)
{
    const QString program = qEnvironmentVariable("KAVELO_SERVER_BIN");
    if (program.isEmpty()) {
        m_error = QStringLiteral("KAVELO_SERVER_BIN is not set");
        return;
    }
    start(program, extraArgs);
}

KaveloServerProcess::KaveloServerProcess(const QString &program, const QStringList &extraArgs)
{
    start(program, extraArgs);
}

KaveloServerProcess::KaveloServerProcess(const QStringList &extraArgs, quint64 addressSpaceBytes)
{
    const QString program = qEnvironmentVariable("KAVELO_SERVER_BIN");
    if (program.isEmpty()) {
        m_error = QStringLiteral("KAVELO_SERVER_BIN is not set");
        return;
    }
    start(program, extraArgs, addressSpaceBytes);
}

void KaveloServerProcess::start(const QString &program, const QStringList &extraArgs, quint64 addressSpaceBytes)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot create a temporary folder");
        return;
    }
    // Port 0 lets the server pick a free port and report it on stdout; the database path sits in
    // this instance's own temporary folder.
    QStringList args = {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), databasePath(),
                        QStringLiteral("--reset"), QStringLiteral("--seed"), QStringLiteral("demo"),
                        QStringLiteral("--test-controls")};
    args += extraArgs;
    // stderr is forwarded to the test's own stderr, so only stdout has to be read here.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer maps terabytes of shadow memory at start, which no
    // address-space cap leaves room for; the server's own byte caps are
    // still what refuses a bomb.
    addressSpaceBytes = 0;
#endif
    // A zero limit means no cap; the modifier runs in the child before exec, so only the server is
    // limited, and a failing setrlimit is ignored.
    if (addressSpaceBytes > 0) {
        m_process.setChildProcessModifier([addressSpaceBytes] {
            const rlimit limit{rlim_t(addressSpaceBytes), rlim_t(addressSpaceBytes)};
            ::setrlimit(RLIMIT_AS, &limit);
        });
    }
    m_process.start(program, args);
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return;
    }
    // The first line of stdout is the port.
    QByteArray output;
    // One deadline covers all reads, so a server that prints its port in pieces still gets 20 s in
    // total, not 20 s per piece.
    const QDeadlineTimer deadline(20000);
    while (!output.contains('\n') && !deadline.hasExpired()) {
        // waitForReadyRead returns false on timeout or when the process ends, which leaves the
        // loop with whatever arrived.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        output += m_process.readAllStandardOutput();
    }
    bool ok = false;
    // Example: output "41233\n..." gives port 41233. With no newline, indexOf returns -1 and
    // left(-1) keeps the whole output.
    const int port = output.left(output.indexOf('\n')).trimmed().toInt(&ok);
    if (!ok || port <= 0) {
        m_error = QStringLiteral("kavelo-server did not report its port (output: %1)")
                      .arg(QString::fromUtf8(output));
        // A server that failed to report its port is killed, so it does not outlive the object
        // with m_port still 0.
        m_process.kill();
        m_process.waitForFinished(3000);
        return;
    }
    m_port = port;
    // Later output is not needed; drop it so the pipe never fills.
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { m_process.readAllStandardOutput(); });
}

KaveloServerProcess::~KaveloServerProcess()
{
    // The process never started or has already ended, so there is nothing to stop.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // SIGTERM first so the server can shut down on its own, and SIGKILL only if it is still alive
    // after 5 s.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void KaveloServerProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(3000);
}

bool KaveloServerProcess::isRunning() const
{
    // port > 0 shows that startup succeeded, and Running shows that the process has not since
    // exited or been killed.
    return m_port > 0 && m_process.state() == QProcess::Running;
}

QString KaveloServerProcess::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(m_port);
}

QString KaveloServerProcess::databasePath() const
{
    return m_dir.filePath(QStringLiteral("kavelo-server.db"));
}

int KaveloServerProcess::testControl(const QByteArray &verb, const QString &path, const QJsonObject &body,
                                     QByteArray *reply) const
{
    // A local manager and event loop make the call blocking, but other events of this thread are
    // still processed while it waits.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(baseUrl() + QStringLiteral("/__test") + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(15000);
    // POST and PATCH always carry a body, and an empty object becomes "{}"; other verbs send one
    // only when it is non-empty.
    const QByteArray payload = body.isEmpty() && verb != "POST" && verb != "PATCH"
                                   ? QByteArray()
                                   : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply *r = manager.sendCustomRequest(request, verb, payload);
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // A request that got no HTTP answer has no status attribute, so toInt yields 0.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply)
        *reply = r->readAll();
    r->deleteLater();
    return status;
}

bool KaveloServerProcess::queueFault(const QString &method, const QString &pathPattern, int status,
                                     const QByteArray &body, int delayMs, bool drop, int times)
{
    // An empty method becomes "*", which matches any verb.
    QJsonObject fault{{QStringLiteral("method"), method.isEmpty() ? QStringLiteral("*") : method},
                      {QStringLiteral("path"), pathPattern},
                      {QStringLiteral("status"), status},
                      {QStringLiteral("delayMs"), delayMs},
                      {QStringLiteral("drop"), drop},
                      {QStringLiteral("times"), times}};
    // The default body is a null QByteArray and is left out, so the server uses its own message;
    // an empty but non-null body is sent as "".
    if (!body.isNull())
        fault.insert(QStringLiteral("body"), QString::fromUtf8(body));
    // Only 201 counts as queued; any other status, including 0, gives false.
    return testControl("POST", QStringLiteral("/faults"), fault) == 201;
}

bool KaveloServerProcess::clearFaults()
{
    return testControl("DELETE", QStringLiteral("/faults")) == 200;
}

bool KaveloServerProcess::setCompanyStatus(const QString &subdomain, const QString &status, const QString &blockNote)
{
    // A null note is sent as JSON null, while an empty non-null note is sent as an empty string.
    const QJsonObject body{{QStringLiteral("status"), status},
                           {QStringLiteral("blockNote"), blockNote.isNull() ? QJsonValue() : QJsonValue(blockNote)}};
    return testControl("PATCH", QStringLiteral("/companies/") + subdomain, body) == 200;
}

bool KaveloServerProcess::setCompanyFeatures(const QString &subdomain, const QJsonObject &features)
{
    return testControl("PATCH", QStringLiteral("/companies/") + subdomain,
                       QJsonObject{{QStringLiteral("features"), features}})
        == 200;
}

bool KaveloServerProcess::expireAccessTokens()
{
    return testControl("POST", QStringLiteral("/expire-access-tokens"), QJsonObject{}) == 200;
}

} // namespace kavelo::test
