#pragma once
// A session wired to in-memory platform facilities and the real
// kavelo-server (one server per test binary, a fresh context per test).
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "core/AppContext.h"
#include "platform/MemoryLocalAuth.h"
#include "platform/MemoryPreferences.h"
#include "platform/MemorySecureStore.h"
#include "session/SessionController.h"

#include <QTest>
#include <memory>

namespace kavelo::test {

struct LiveSessionFixture
{
    MemoryLocalAuth *localAuth = nullptr;
    std::unique_ptr<AppContext> context;

    explicit LiveSessionFixture(const KaveloServerProcess &server)
    {
        PlatformServices platform = PlatformServices::inMemory();
        localAuth = static_cast<MemoryLocalAuth *>(platform.localAuth.get());
        context = std::make_unique<AppContext>(std::move(platform), server.baseUrl());
        await(session().bootstrap());
    }

    SessionController &session() { return context->session(); }
    const SessionState &state() { return session().state(); }

    // Signs in with the demo password; false when the server refused.
    bool login(const QString &email, const QString &password = KaveloServerProcess::demoPassword())
    {
        return await(session().login(email, password)).ok();
    }

    // Links the company, signs in and waits for the access keys, so that the
    // session is settled when the test starts.
    bool signInTo(const QString &subdomain, const QString &email)
    {
        if (!await(session().linkTenant(subdomain)).ok() || !login(email))
            return false;
        return QTest::qWaitFor([&] { return state().accessKeys.has_value(); }, 5000);
    }
};

} // namespace kavelo::test
