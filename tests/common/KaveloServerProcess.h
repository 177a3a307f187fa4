#pragma once
// Starts kavelo-server on a free port with a fresh demo database and test
// controls, and stops it when destroyed. Clients talk to it over real HTTP at
// baseUrl(). Tests and the gallery share it; it has no Qt Test dependency.
#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kavelo::test {

class KaveloServerProcess
{
public:
    // Password of every demo account (the server's default).
    static QString demoPassword() { return QStringLiteral("kavelo-demo"); }

    // Starts $KAVELO_SERVER_BIN and waits for its port (up to 20 s). extraArgs
    // are appended to the command line.
    explicit KaveloServerProcess(const QStringList &extraArgs = {});
    // The same with an explicit server program.
    KaveloServerProcess(const QString &program, const QStringList &extraArgs);
    // $KAVELO_SERVER_BIN under an address-space limit (as `prlimit --as`):
    // allocations beyond it fail inside the server.
    KaveloServerProcess(const QStringList &extraArgs, quint64 addressSpaceBytes);
    ~KaveloServerProcess();
    KaveloServerProcess(const KaveloServerProcess &) = delete;
    KaveloServerProcess &operator=(const KaveloServerProcess &) = delete;

    bool isRunning() const;
    // Kills the server at once (SIGKILL), as a crash or a pulled plug would:
    // requests in flight lose their connection.
    void kill();
    // Why the server is not running (empty when it is).
    QString errorString() const { return m_error; }
    int port() const { return m_port; }
    // The server's process id (0 when it is not running), e.g. to read its
    // memory figures from /proc.
    qint64 processId() const { return m_process.processId(); }
    // "http://127.0.0.1:PORT/api/v1"
    QString baseUrl() const;
    QString databasePath() const;

    // Queues a fault for the next `times` requests whose method (or "*") and
    // path (relative to /api/v1, '*' as wildcard) match. status 0 answers
    // normally after the delay; a null body gives {"message": "Fallo simulado"}.
    // Note: QNetworkAccessManager silently sends a request again once when the
    // connection closes before any answer, so a dropped connection reaches a
    // Qt client as an error only with times >= 2.
    bool queueFault(const QString &method, const QString &pathPattern, int status, const QByteArray &body = {},
                    int delayMs = 0, bool drop = false, int times = 1);
    bool clearFaults();
    // Sets a company's status ("ACTIVE", "MAINTENANCE", ...) and block note
    // (a null note clears it).
    bool setCompanyStatus(const QString &subdomain, const QString &status, const QString &blockNote = {});
    // Sets some of a company's module switches, e.g. {"reclamos": false}.
    bool setCompanyFeatures(const QString &subdomain, const QJsonObject &features);
    // Every access token issued so far stops working (refresh tokens stay).
    bool expireAccessTokens();

    // One blocking request to a /__test endpoint; returns the HTTP status
    // (0 on a network failure) and stores the body in *reply when given.
    int testControl(const QByteArray &verb, const QString &path, const QJsonObject &body = {},
                    QByteArray *reply = nullptr) const;

private:
    void start(const QString &program, const QStringList &extraArgs, quint64 addressSpaceBytes = 0);

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    QString m_error;
};

} // namespace kavelo::test
