/*
 * Runs a cpp-httplib server on a loopback port in its own thread, with one handler for every path
 * under GET, POST, PUT, PATCH and DELETE. The handler strips the /api/v1 prefix and records the
 * request under the mutex. It then takes its answer from next(), which uses the route's queue
 * first, then its default, else a 404. The mutex guards the queues, the defaults and the recorded
 * list, because the handler runs on server threads while tests enqueue and read from theirs. The
 * constructor returns only once the server is running.
 */
#include "ScriptedServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <httplib.h>

QByteArray RecordedRequest::jsonValue(const char *key) const
{
    const QJsonValue v = QJsonDocument::fromJson(body).object().value(QLatin1String(key));
    if (v.isUndefined())
        return "<absent>";
    if (v.isNull())
        return "null";
    if (v.isString())
        return v.toString().toUtf8();
    // QJsonDocument cannot hold a bare scalar, so any other value is wrapped in a one-element
    // array before serialising: 3 gives "[3]", true gives "[true]".
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
}

ScriptedServer::ScriptedServer()
    : m_server(std::make_unique<httplib::Server>())
{
    const auto handler = [this](const httplib::Request &req, httplib::Response &res) {
        const std::string prefix = "/api/v1";
        // rfind(prefix, 0) is a starts-with test, so "/api/v1/buildings" becomes "/buildings" and
        // a path without the prefix is kept whole.
        const std::string path = req.path.rfind(prefix, 0) == 0 ? req.path.substr(prefix.size()) : req.path;
        RecordedRequest recorded;
        recorded.method = QString::fromStdString(req.method);
        recorded.path = QString::fromStdString(path);
        recorded.target = QString::fromStdString(req.target);
        for (const auto &[name, value] : req.headers)
            recorded.headers.insert(QString::fromStdString(name).toLower(), QString::fromStdString(value));
        recorded.body = QByteArray::fromStdString(req.body);
        {
            std::lock_guard lock(m_mutex);
            // The request is recorded before its answer is chosen and before any delay, so a test
            // sees it even while the answer is still held back.
            m_requests.append(recorded);
        }
        // next() takes the lock itself, so it must run after the scoped lock above has been
        // released, because std::mutex is not recursive.
        const ScriptedResponse answer = next({req.method, path});
        if (answer.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        res.status = answer.status;
        res.set_content(answer.body.toStdString(), "application/json");
    };
    const std::string any = ".*";
    m_server->Get(any, handler);
    m_server->Post(any, handler);
    m_server->Put(any, handler);
    m_server->Patch(any, handler);
    m_server->Delete(any, handler);
    // The OS picks the port; binding before the thread starts lets baseUrl() report the port
    // straight away.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Polls in 1 ms steps until the listener thread is accepting, so a request sent right after
    // construction is not refused.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ScriptedServer::~ScriptedServer()
{
    // stop() makes listen_after_bind() return, and only then can the thread be joined without
    // blocking.
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
}

QString ScriptedServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1/api/v1").arg(m_port);
}

void ScriptedServer::enqueue(const QString &method, const QString &path, ScriptedResponse response)
{
    std::lock_guard lock(m_mutex);
    m_queues[{method.toStdString(), path.toStdString()}].push_back(std::move(response));
}

void ScriptedServer::setDefault(const QString &method, const QString &path, ScriptedResponse response)
{
    std::lock_guard lock(m_mutex);
    m_defaults[{method.toStdString(), path.toStdString()}] = std::move(response);
}

ScriptedResponse ScriptedServer::next(const Key &key)
{
    std::lock_guard lock(m_mutex);
    auto queue = m_queues.find(key);
    if (queue != m_queues.end() && !queue->second.empty()) {
        ScriptedResponse r = queue->second.front();
        queue->second.pop_front();
        return r;
    }
    auto fallback = m_defaults.find(key);
    if (fallback != m_defaults.end())
        return fallback->second;
    // An unscripted route answers 404 with a JSON message and no delay.
    return {404, R"({"message":"not scripted"})", 0};
}

QList<RecordedRequest> ScriptedServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QList<RecordedRequest> ScriptedServer::requestsTo(const QString &method, const QString &path) const
{
    QList<RecordedRequest> out;
    // Filters a copy taken under the lock, so matching runs without holding the mutex; the path
    // compares against the prefix-stripped form.
    for (const RecordedRequest &r : requests()) {
        if (r.method == method && r.path == path)
            out.append(r);
    }
    return out;
}

void ScriptedServer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}
