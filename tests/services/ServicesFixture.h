/*
 * Builds an AppContext on in-memory platform services aimed at a running test server's base URL,
 * with shortcuts to its session controller and API client. signIn runs bootstrap, tenant linking
 * and login in that order and stops at the first failed step. documents reads a collection back
 * through the server's test-control endpoint, so tests can check what the server stored.
 */
#pragma once
// An AppContext on in-memory facilities, talking to a real kavelo-server.
#include "CoroTest.h"
#include "DebugLog.h"
#include "KaveloServerProcess.h"
#include "AppContext.h"
#include "session/SessionController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QTest>
#include <memory>

namespace kavelo::test {

struct ServicesFixture
{
    // A reference, not owned: the server process must outlive the fixture.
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
        // An ok login reply is not enough; the session must also have reached Authenticated.
        return login.ok() && session().state().status == SessionStatus::Authenticated;
    }

    // The documents the server stores in a collection.
    QJsonArray documents(const QString &collection) const
    {
        QByteArray reply;
        // Any status other than 200 gives an empty array, as does a reply without a data array.
        if (server.testControl("GET", QStringLiteral("/documents/") + collection, {}, &reply) != 200)
            return {};
        return QJsonDocument::fromJson(reply).object().value(QStringLiteral("data")).toArray();
    }
};

} // namespace kavelo::test
