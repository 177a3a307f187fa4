/*
 * Sets up a session for tests: an AppContext built on in-memory platform services and pointed at a
 * ScriptedServer. It keeps typed pointers to the secure store, preferences and local auth so tests
 * can seed or inspect them. Default server answers cover the access-key request and logout, so
 * tests enqueue only the traffic they care about. The storage helpers seed what the session should
 * find, and are called before bootstrap. signIn combines them, bootstraps, waits for the access
 * keys and then clears the server's request log.
 */
#pragma once
// A session wired to in-memory platform facilities and a scripted server.
#include "CoroTest.h"
#include "ScriptedServer.h"
#include "AppContext.h"
#include "platform/MemoryLocalAuth.h"
#include "platform/MemoryPreferences.h"
#include "platform/MemorySecureStore.h"
#include "session/AppPrefs.h"
#include "session/SessionController.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <memory>

namespace kavelo::test {

// Builds a compact user record. The role is the only field a caller can change; it defaults to
// RESIDENT.
inline QByteArray userJson(const QString &role = QStringLiteral("RESIDENT"))
{
    return QJsonDocument(QJsonObject{{"id", "u1"}, {"email", "ana@torres-del-sol.pe"}, {"name", "Ana"},
                                     {"lastName", "Quispe"}, {"role", role}, {"companyId", "c1"},
                                     {"mustChangePassword", false}})
        .toJson(QJsonDocument::Compact);
}

// Builds a compact tenant record. Status and features can be overridden; the logo URL and block
// note are always JSON null.
inline QByteArray tenantJson(const QString &status = QStringLiteral("ACTIVE"), const QJsonObject &features = {})
{
    return QJsonDocument(QJsonObject{{"id", "c1"}, {"name", "Torres del Sol"}, {"logoUrl", QJsonValue::Null},
                                     {"subdomain", "torres-del-sol"}, {"plan", "PRO"}, {"type", "CONDOMINIO"},
                                     {"status", status}, {"features", features}, {"blockNote", QJsonValue::Null}})
        .toJson(QJsonDocument::Compact);
}

// Builds a body holding an access and refresh token pair, the shape the refresh answers in the
// tests use.
inline QByteArray tokensJson(const QString &access, const QString &refresh)
{
    return QJsonDocument(QJsonObject{{"accessToken", access}, {"refreshToken", refresh}}).toJson(QJsonDocument::Compact);
}

struct SessionFixture
{
    // Declared before context, so it exists when the constructor reads its base URL and is
    // destroyed only after the context.
    ScriptedServer server;
    // These three pointers do not own anything. They point into services owned by context, and
    // stay valid while the fixture lives.
    MemorySecureStore *secure = nullptr;
    MemoryPreferences *prefs = nullptr;
    MemoryLocalAuth *localAuth = nullptr;
    std::unique_ptr<AppContext> context;

    SessionFixture()
    {
        PlatformServices platform = PlatformServices::inMemory();
        // The casts rely on inMemory() creating these concrete types. The pointers are taken
        // before platform is moved; only the owning handles move, not the objects themselves.
        secure = static_cast<MemorySecureStore *>(platform.secureStore.get());
        prefs = static_cast<MemoryPreferences *>(platform.preferences.get());
        localAuth = static_cast<MemoryLocalAuth *>(platform.localAuth.get());
        context = std::make_unique<AppContext>(std::move(platform), server.baseUrl());
        // These defaults answer the access-key request and logout in every test without each one
        // enqueuing them.
        server.setDefault("GET", "/me/access", {200, R"({"items":[{"key":"fees"}]})"});
        server.setDefault("POST", "/auth/logout", {200, "{}"});
    }

    SessionController &session() { return context->session(); }
    ApiClient &api() { return session().apiClient(); }
    const SessionState &state() { return session().state(); }

    void storeSession(const QString &access = "access-1", const QString &refresh = "refresh-1")
    {
        // Each write is awaited, so all three values are stored before bootstrap runs.
        await(secure->write("access_token", access));
        await(secure->write("refresh_token", refresh));
        await(secure->write("user_json", QString::fromUtf8(userJson())));
    }

    void linkStoredTenant(const QByteArray &json = tenantJson())
    {
        prefs->setValue("tenant_subdomain", "torres-del-sol");
        prefs->setValue("tenant_json", QString::fromUtf8(json));
    }

    // Restores a signed-in session (tenant linked, tokens stored) and waits
    // for the access keys, so later requests are the test's own.
    void signIn()
    {
        linkStoredTenant();
        storeSession();
        await(session().bootstrap());
        // QTRY_VERIFY keeps running the event loop and retries until the access keys arrive after
        // bootstrap, or it times out.
        QTRY_VERIFY(state().accessKeys.has_value());
        // After this, the request log holds only the test's own requests.
        server.clearRequests();
    }
};

} // namespace kavelo::test
