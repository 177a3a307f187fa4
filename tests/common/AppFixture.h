#pragma once
// The App's context over in-memory platform facilities, talking to a real
// backend (usually a KaveloServerProcess). One per test function: it owns
// the session, the notifiers and the Navigator that screens and views use.
#include "CoroTest.h"
#include "AppContext.h"
#include "platform/MemoryLocalAuth.h"
#include "platform/MemoryPreferences.h"
#include "platform/MemorySecureStore.h"
#include "session/SessionController.h"

#include <QTest>
#include <memory>

namespace kavelo::test {

struct AppFixture
{
    MemorySecureStore *secure = nullptr;
    MemoryPreferences *prefs = nullptr;
    MemoryLocalAuth *localAuth = nullptr;
    std::unique_ptr<AppContext> context;

    explicit AppFixture(const QString &apiBaseUrl)
        : AppFixture(apiBaseUrl, PlatformServices::inMemory())
    {
    }

    // Over given facilities: in-memory ones, some of them replaced by the
    // desktop ones (whose pointers here are then null).
    AppFixture(const QString &apiBaseUrl, PlatformServices platform)
    {
        secure = dynamic_cast<MemorySecureStore *>(platform.secureStore.get());
        prefs = dynamic_cast<MemoryPreferences *>(platform.preferences.get());
        localAuth = dynamic_cast<MemoryLocalAuth *>(platform.localAuth.get());
        context = std::make_unique<AppContext>(std::move(platform), apiBaseUrl);
    }

    SessionController &session() { return context->session(); }
    const SessionState &state() { return session().state(); }

    // Restores the (empty) session: state needsLogin without a tenant.
    void start() { QVERIFY(await(session().bootstrap()).ok()); }

    // Links a company by its subdomain (state needsLogin with that tenant).
    bool linkTenant(const QString &subdomain)
    {
        const auto outcome = await(session().linkTenant(subdomain));
        if (!outcome.ok())
            qWarning().noquote() << "linkTenant failed:" << outcome.errorText;
        return outcome.ok();
    }

    // Signs in through the session (the demo password by default).
    bool signIn(const QString &email, const QString &password = QStringLiteral("kavelo-demo"))
    {
        const auto outcome = await(session().login(email, password));
        if (!outcome.ok())
            qWarning().noquote() << "login failed:" << outcome.errorText;
        return outcome.ok();
    }
};

} // namespace kavelo::test
