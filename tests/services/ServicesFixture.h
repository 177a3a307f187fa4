#pragma once
// An AppContext on in-memory facilities, talking to a real kavelo-server.
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "AppContext.h"
#include "session/SessionController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QTest>
#include <memory>

namespace kavelo::test {

// Collects the App's debug-log lines while it lives.
class DebugLog
{
public:
    DebugLog()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&DebugLog::handle);
    }
    ~DebugLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }
    QStringList linesStartingWith(const QString &prefix) const
    {
        QStringList out;
        for (const QString &line : s_lines)
            if (line.startsWith(prefix))
                out.append(line);
        return out;
    }
    void clear() { s_lines.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtDebugMsg)
            s_lines.append(text);
        else
            fprintf(stderr, "%s\n", qPrintable(text));
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

struct ServicesFixture
{
    KaveloServerProcess &server;
    std::unique_ptr<AppContext> context;

    explicit ServicesFixture(KaveloServerProcess &running)
        : server(running)
        , context(std::make_unique<AppContext>(PlatformServices::inMemory(), running.baseUrl()))
    {
    }

    SessionController &session() { return context->session(); }
    ApiClient &api() { return session().apiClient(); }

    // Links the company and signs in with the demo password.
    bool signIn(const QString &email, const QString &subdomain = QStringLiteral("torres-del-sol"))
    {
        if (!await(session().bootstrap()).ok())
            return false;
        if (!await(session().linkTenant(subdomain)).ok())
            return false;
        const auto login = await(session().login(email, KaveloServerProcess::demoPassword()));
        if (!login.ok())
            qWarning() << "login failed:" << login.errorText;
        return login.ok() && session().state().status == SessionStatus::Authenticated;
    }

    // The documents the server stores in a collection.
    QJsonArray documents(const QString &collection) const
    {
        QByteArray reply;
        if (server.testControl("GET", QStringLiteral("/documents/") + collection, {}, &reply) != 200)
            return {};
        return QJsonDocument::fromJson(reply).object().value(QStringLiteral("data")).toArray();
    }
};

} // namespace kavelo::test
