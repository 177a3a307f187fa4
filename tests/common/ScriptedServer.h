#pragma once
// A scripted HTTP server on a loopback socket, for client tests. It records
// every request (method, path, headers, body) and answers from per-route
// queues; a route with an empty queue answers its default, or 404.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib { class Server; }

struct RecordedRequest
{
    QString method;
    QString path;   // decoded, without the /api/v1 prefix
    QString target; // as sent on the request line, still percent-encoded
    QMap<QString, QString> headers;  // names in lower case
    QByteArray body;

    bool hasHeader(const QString &name) const { return headers.contains(name.toLower()); }
    QString header(const QString &name) const { return headers.value(name.toLower()); }
    QByteArray jsonValue(const char *key) const;  // body's top-level key, re-serialised
};

struct ScriptedResponse
{
    int status = 200;
    QByteArray body = "{}";
    int delayMs = 0;
};

class ScriptedServer
{
public:
    ScriptedServer();
    ~ScriptedServer();

    // "http://127.0.0.1:PORT/api/v1"
    QString baseUrl() const;

    // Queue the next answer for METHOD + path under /api/v1 (e.g. "GET", "/buildings").
    void enqueue(const QString &method, const QString &path, ScriptedResponse response);
    // Answer for every request of that route once its queue is empty.
    void setDefault(const QString &method, const QString &path, ScriptedResponse response);

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requestsTo(const QString &method, const QString &path) const;
    void clearRequests();

private:
    using Key = std::pair<std::string, std::string>;
    ScriptedResponse next(const Key &key);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<Key, std::deque<ScriptedResponse>> m_queues;
    std::map<Key, ScriptedResponse> m_defaults;
    QList<RecordedRequest> m_requests;
};
