// kavelo-server over real HTTP: sign-in and tokens, tenant and role checks,
// profile and password, uploads, test controls and transport rules.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QSet>
#include <QTest>

#include <sqlite3.h>

#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

// A single shared password signs in every seeded account. tokensAreStoredOnlyAsHashes also checks
// that this password does not appear in the database file.
const QString kPassword = KaveloServerProcess::demoPassword();

// Collects the "key" of each entry in the reply's "items" array. A set makes the checks ignore
// order and duplicates, and a reply without items gives an empty set.
QSet<QString> accessKeys(const Reply &reply)
{
    QSet<QString> keys;
    for (const QJsonValue &item : reply.json().value(QStringLiteral("items")).toArray())
        keys.insert(item.toObject().value(QStringLiteral("key")).toString());
    return keys;
}

// Sorted so that list checks ignore the server's order. buildingListShapeAndPaging checks the
// order separately.
QStringList buildingIds(const Reply &reply)
{
    QStringList ids;
    for (const QJsonValue &item : reply.json().value(QStringLiteral("data")).toArray())
        ids << item.toObject().value(QStringLiteral("id")).toString();
    ids.sort();
    return ids;
}

// The eight-byte PNG signature followed by padding bytes of 'B', for a total of 8 + padding bytes.
// The server judges type by content, as the upload tests show, so the signature alone makes this
// pass as PNG.
std::string pngBytes(std::size_t padding = 64)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + std::string(padding, '\x42');
}

// A count from the server's database file, read beside the running server.
qint64 countRows(const QString &dbPath, const char *sql)
{
    // Returns -1 when the file cannot be opened, the statement cannot be prepared or no row comes
    // back. The file is opened read-only so the running server's writes are not disturbed.
    // sqlite3_finalize and sqlite3_close are called on every path because SQLite may hand out a
    // handle even when opening fails, and both accept null.
    sqlite3 *db = nullptr;
    qint64 count = -1;
    if (sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            count = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return count;
}

// A form with a "folder" field and a "file" part. The file name and content type in the form are
// only the client's claims.
httplib::MultipartFormDataItems imageForm(const std::string &bytes, const std::string &fileName = "photo.png",
                                          const std::string &folder = "claim-evidence")
{
    return {{"folder", folder, "", ""}, {"file", bytes, fileName, "image/png"}};
}

} // namespace

class TestServer : public QObject
{
    Q_OBJECT

private:
    // One server process serves every test in this class, so state left by one test (accounts,
    // sessions, uploads, quotas) is seen by later ones.
    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<ServerClient> m_http;

    ServerClient &http() { return *m_http; }

    // Moves the server's clock; the returned guard puts it back.
    std::shared_ptr<void> shiftClock(qint64 seconds)
    {
        // A failed control only warns. The test's own status checks then fail and give the
        // context.
        if (m_server->testControl("POST", "/clock", {{"shiftSeconds", seconds}}) != 200)
            qWarning() << "the clock control failed";
        // A shared_ptr to null with a custom deleter: the deleter still runs when the last copy
        // goes, which sets the shift back to 0. So the clock is restored even when a QCOMPARE
        // returns early.
        return std::shared_ptr<void>(nullptr, [this](void *) { m_server->testControl("POST", "/clock", {{"shiftSeconds", 0}}); });
    }

    // A new desk account of Torres del Sol, made by its administrator: it must
    // change its password before anything else.
    bool createAccount(const QString &email, const QString &password)
    {
        // The post returns 201 only when the account was created.
        const SignIn admin = signIn("empresa@torres-del-sol.pe");
        return http().post("/users",
                           {{"name", "Prueba"}, {"lastName", "Sesiones"}, {"email", email}, {"phone", "+51911122233"},
                            {"role", "RECEPTION"}, {"password", password}},
                           {admin.accessToken})
                   .status
            == 201;
    }

    // Signs in and checks that it worked.
    SignIn signIn(const QString &email, const QString &tenant = {})
    {
        // Every seeded account uses the shared password. The reply is returned even on failure, so
        // callers' own checks fail with this warning beside them.
        SignIn s = http().login(email, kPassword, tenant);
        if (s.reply.status != 200)
            qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
        return s;
    }

private slots:
    void initTestCase()
    {
        // Started once for the whole class. When the process did not come up, its error text is
        // shown.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    // Clears any fault a test queued but did not use up, so it cannot hit the next test's request.
    void cleanup() { QVERIFY(m_server->clearFaults()); }

    // --- sign-in -----------------------------------------------------------

    void signInPerRole_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("role");
        // companyId is a QJsonValue so that the super admin's null companyId can be compared like
        // the others.
        QTest::addColumn<QJsonValue>("companyId");
        QTest::addColumn<bool>("mustChange");
        QTest::newRow("super admin") << "superadmin@kavelo.pe" << "SUPER_ADMIN" << QJsonValue() << false;
        QTest::newRow("company admin") << "empresa@torres-del-sol.pe" << "COMPANY_ADMIN" << QJsonValue("cmp-tds") << false;
        QTest::newRow("building admin") << "edificio@torres-del-sol.pe" << "BUILDING_ADMIN" << QJsonValue("cmp-tds") << false;
        QTest::newRow("reception") << "recepcion@torres-del-sol.pe" << "RECEPTION" << QJsonValue("cmp-tds") << false;
        QTest::newRow("resident") << "residente@torres-del-sol.pe" << "RESIDENT" << QJsonValue("cmp-tds") << false;
        QTest::newRow("provider") << "proveedor@torres-del-sol.pe" << "PROVIDER" << QJsonValue("cmp-tds") << false;
        QTest::newRow("other company") << "residente@mirador.pe" << "RESIDENT" << QJsonValue("cmp-mir") << false;
        // The server trims and lowercases the e-mail, and the check at 452 applies the same steps
        // to the expected value.
        QTest::newRow("e-mail case and blanks") << "  Residente@Torres-del-Sol.pe " << "RESIDENT" << QJsonValue("cmp-tds") << false;
    }

    void signInPerRole()
    {
        QFETCH(QString, email);
        QFETCH(QString, role);
        QFETCH(QJsonValue, companyId);
        QFETCH(bool, mustChange);
        const SignIn s = signIn(email);
        QCOMPARE(s.reply.status, 200);
        QCOMPARE(s.user.value("role").toString(), role);
        QCOMPARE(s.user.value("email").toString(), email.trimmed().toLower());
        QCOMPARE(s.user.value("companyId"), companyId);
        QCOMPARE(s.user.value("mustChangePassword").toBool(), mustChange);
        for (const char *key : {"id", "name", "lastName"})
            QVERIFY2(!s.user.value(key).toString().isEmpty(), key);
        // Only an account linked to several companies gets a "companies" list (see
        // multiCompanySignIn).
        QVERIFY(!s.reply.json().contains("companies"));
        // 32 random bytes in base64url, and the two tokens differ.
        QCOMPARE(s.accessToken.size(), 43);
        QCOMPARE(s.refreshToken.size(), 43);
        QVERIFY(s.accessToken != s.refreshToken);
        // A token from sign-in is usable at once.
        QCOMPARE(http().get("/me/access", {s.accessToken}).status, 200);
    }

    void signInRefused_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A wrong password and an unknown e-mail give the same status and text, so the reply does
        // not tell which one failed.
        QTest::newRow("wrong password") << "residente@torres-del-sol.pe" << "kavelo-dem0" << "" << 401 << "Credenciales incorrectas";
        QTest::newRow("unknown e-mail") << "nadie@torres-del-sol.pe" << kPassword << "" << 401 << "Credenciales incorrectas";
        QTest::newRow("empty fields") << "" << "" << "" << 401 << "Credenciales incorrectas";
        // Right credentials sent with another company's tenant header get 403 rather than 401.
        QTest::newRow("linked to another company") << "residente@mirador.pe" << kPassword << "torres-del-sol" << 403
                                                   << "No tienes acceso a esta empresa";
        // A blocked company is refused with its status as the message, with or without its own
        // tenant header.
        QTest::newRow("payment block") << "admin@pagos-pendientes.pe" << kPassword << "" << 403 << "BLOCKED_PAYMENT";
        QTest::newRow("maintenance") << "admin@en-mantenimiento.pe" << kPassword << "" << 403 << "MAINTENANCE";
        QTest::newRow("blocked, with its tenant header") << "admin@en-mantenimiento.pe" << kPassword
                                                         << "en-mantenimiento" << 403 << "MAINTENANCE";
    }

    void signInRefused()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, tenant);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Calls login directly, not signIn, so expected refusals print no warning.
        const SignIn s = http().login(email, password, tenant);
        QCOMPARE(s.reply.status, status);
        QCOMPARE(s.reply.message(), message);
        QVERIFY(s.accessToken.isEmpty());
    }

    void signInOfSuspendedCompany()
    {
        // The status is set back before any QCOMPARE, because a failing check returns at once and
        // would leave the company suspended for later tests.
        QVERIFY(m_server->setCompanyStatus("mirador", "SUSPENDED"));
        const SignIn s = http().login("residente@mirador.pe", kPassword);
        QVERIFY(m_server->setCompanyStatus("mirador", "ACTIVE"));
        QCOMPARE(s.reply.status, 403);
        QCOMPARE(s.reply.message(), QStringLiteral("SUSPENDED"));
        QCOMPARE(http().login("residente@mirador.pe", kPassword).reply.status, 200);
    }

    void multiCompanySignIn()
    {
        // This account is linked to several companies. Its session has a null companyId and lists
        // every company with its status, blocked ones included.
        const SignIn s = signIn("multi@kavelo.pe", "torres-del-sol");
        QCOMPARE(s.reply.status, 200);
        QVERIFY(s.user.value("companyId").isNull());
        QMap<QString, QString> statuses;
        for (const QJsonValue &v : s.reply.json().value("companies").toArray()) {
            const QJsonObject c = v.toObject();
            QVERIFY(!c.value("id").toString().isEmpty());
            QVERIFY(!c.value("name").toString().isEmpty());
            QVERIFY(c.contains("logoUrl"));
            statuses.insert(c.value("subdomain").toString(), c.value("status").toString());
        }
        const QMap<QString, QString> expected{
            {"torres-del-sol", "ACTIVE"}, {"mirador", "ACTIVE"}, {"pagos-pendientes", "BLOCKED_PAYMENT"}};
        QCOMPARE(statuses, expected);

        // Before choosing, the session has no company.
        QCOMPARE(http().get("/buildings", {s.accessToken}).status, 403);

        // A blocked choice is refused with its code and leaves the session usable.
        const Reply blocked = http().post("/auth/select-tenant", {{"companyId", "cmp-pag"}}, {s.accessToken});
        QCOMPARE(blocked.status, 403);
        QCOMPARE(blocked.message(), QStringLiteral("BLOCKED_PAYMENT"));
        // A company he does not belong to.
        QCOMPARE(http().post("/auth/select-tenant", {{"companyId", "cmp-man"}}, {s.accessToken}).status, 403);

        // The header names a different company from the one chosen, and the body's companyId
        // decides.
        const Reply chosen = http().post("/auth/select-tenant", {{"companyId", "cmp-mir"}}, {s.accessToken, "torres-del-sol"});
        QCOMPARE(chosen.status, 200);
        const QJsonObject json = chosen.json();
        QCOMPARE(json.value("user").toObject().value("companyId").toString(), QStringLiteral("cmp-mir"));
        const QJsonObject company = json.value("company").toObject();
        QCOMPARE(company.value("id").toString(), QStringLiteral("cmp-mir"));
        QCOMPARE(company.value("subdomain").toString(), QStringLiteral("mirador"));
        QCOMPARE(company.value("status").toString(), QStringLiteral("ACTIVE"));
        const QJsonObject features = company.value("features").toObject();
        // Every company reports 14 feature flags. For this company three are off and "reclamos" is
        // on, as seeded.
        QCOMPARE(features.size(), 14);
        for (const char *off : {"finanzas", "cobranza", "asambleas"})
            QCOMPARE(features.value(off), QJsonValue(false));
        QCOMPARE(features.value("reclamos"), QJsonValue(true));

        // The new tokens work in the chosen company only; the ones used to
        // choose are gone.
        const QString access = json.value("accessToken").toString();
        QCOMPARE(buildingIds(http().get("/buildings", {access, "mirador"})), QStringList{"bld-mir-1"});
        QCOMPARE(http().get("/buildings", {access, "torres-del-sol"}).status, 403);
        // Choosing a company ends the session that made the choice: both its access and its
        // refresh token now get 401.
        QCOMPARE(http().get("/me/access", {s.accessToken}).status, 401);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", s.refreshToken}}).status, 401);
    }

    // --- tokens --------------------------------------------------------------

    void refreshRotates()
    {
        const SignIn s = signIn("residente@torres-del-sol.pe");
        // Each refresh returns a new pair of tokens, and the refresh token used is spent.
        const Reply first = http().post("/auth/refresh", {{"refreshToken", s.refreshToken}});
        QCOMPARE(first.status, 200);
        const QString access = first.json().value("accessToken").toString();
        const QString refresh = first.json().value("refreshToken").toString();
        QCOMPARE(refresh.size(), 43);
        QVERIFY(refresh != s.refreshToken);
        QCOMPARE(http().get("/me/access", {access}).status, 200);

        // The used refresh token is refused; the new one keeps working.
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", s.refreshToken}}).status, 401);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", refresh}}).status, 200);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", "not-a-token"}}).status, 401);
        // A missing field answers 400, while an unknown or spent token answers 401.
        QCOMPARE(http().post("/auth/refresh", QJsonObject{}).status, 400);
    }

    void expiredAccessTokenIsRenewedByRefresh()
    {
        const SignIn s = signIn("empresa@torres-del-sol.pe");
        // The control ages access tokens only. The refresh token from the same sign-in still
        // renews the session.
        QVERIFY(m_server->expireAccessTokens());
        const Reply expired = http().get("/me/access", {s.accessToken});
        QCOMPARE(expired.status, 401);
        QVERIFY(!expired.message().isEmpty());
        const Reply renewed = http().post("/auth/refresh", {{"refreshToken", s.refreshToken}});
        QCOMPARE(renewed.status, 200);
        QCOMPARE(http().get("/me/access", {renewed.json().value("accessToken").toString()}).status, 200);
    }

    void logoutRevokes()
    {
        const SignIn s = signIn("recepcion@torres-del-sol.pe");
        // Logging out with the refresh token also ends the access token of the same session.
        QCOMPARE(http().post("/auth/logout", {{"refreshToken", s.refreshToken}}).status, 200);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", s.refreshToken}}).status, 401);
        QCOMPARE(http().get("/me/access", {s.accessToken}).status, 401);
        // Logging out without a token (or twice) still answers 2xx.
        QCOMPARE(http().post("/auth/logout", {{"refreshToken", QJsonValue()}}).status, 200);
        QCOMPARE(http().post("/auth/logout", {{"refreshToken", s.refreshToken}}).status, 200);
    }

    void logoutEndsTheSessionOfItsTokens_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("bearer");
        QTest::addColumn<bool>("refreshToken");
        const QString desk = QStringLiteral("recepcion@torres-del-sol.pe");
        // The rows vary how the session is named: by bearer only, by refresh token only, or by
        // both. The last row shows that an account with a pending password change may still log
        // out.
        QTest::newRow("bearer, refresh token null") << desk << true << false;
        QTest::newRow("refresh token only") << desk << false << true;
        QTest::newRow("both") << desk << true << true;
        QTest::newRow("password change pending") << QStringLiteral("nuevo@torres-del-sol.pe") << true << false;
    }

    void logoutEndsTheSessionOfItsTokens()
    {
        QFETCH(QString, email);
        QFETCH(bool, bearer);
        QFETCH(bool, refreshToken);
        const SignIn s = signIn(email);
        // A second sign-in of the same account opens an independent session that must survive the
        // logout.
        const SignIn other = signIn(email);
        const QJsonObject body{{"refreshToken", refreshToken ? QJsonValue(s.refreshToken) : QJsonValue()}};
        const Reply out = http().post("/auth/logout", body, {bearer ? s.accessToken : QString()});
        QCOMPARE(out.status, 200);
        QCOMPARE(http().post("/auth/logout", body).status, 200);   // twice is fine
        // Both tokens of that session stop; another session of the user goes on.
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", s.refreshToken}}).status, 401);
        // (a live token would reach the change route and get 400 for the empty body)
        QCOMPARE(http().post("/users/me/change-password", {}, {s.accessToken}).status, 401);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", other.refreshToken}}).status, 200);
    }

    // Sessions slide with each refresh, but none lives past 90 days.
    void sessionHasAnAbsoluteLifetime()
    {
        const SignIn s = signIn("residente@torres-del-sol.pe");
        QString refresh = s.refreshToken;
        const qint64 day = 24 * 3600;
        // Each shift is measured from the real clock, not added to the last one, and the guard
        // resets it at the end of each pass. Refreshes come 29 days apart, and the last one at day
        // 87 is still under 90.
        for (const qint64 days : {29, 58, 87}) {
            const auto back = shiftClock(days * day);
            const Reply r = http().post("/auth/refresh", {{"refreshToken", refresh}});
            QCOMPARE(r.status, 200);
            refresh = r.json().value("refreshToken").toString();
            QCOMPARE(http().get("/me/access", {r.json().value("accessToken").toString()}).status, 200);
        }
        // Only 4 days after the last refresh, but 91 days after sign-in, so only the absolute
        // limit refuses it.
        const auto back = shiftClock(91 * day);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", refresh}}).status, 401);
    }

    void tokensAreStoredOnlyAsHashes()
    {
        const SignIn s = signIn("proveedor@torres-del-sol.pe");
        QByteArray stored;
        // Recent writes may still sit in SQLite's -wal file, so both files are searched.
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            QFile file(m_server->databasePath() + suffix);
            if (file.open(QIODevice::ReadOnly))
                stored += file.readAll();
        }
        QVERIFY(stored.contains("proveedor@torres-del-sol.pe"));   // the file was really read
        QVERIFY(!stored.contains(s.accessToken.toLatin1()));
        QVERIFY(!stored.contains(s.refreshToken.toLatin1()));
        QVERIFY(!stored.contains(kPassword.toLatin1()));
    }

    void bearerRequired_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("token");
        QTest::newRow("no token") << "/me/access" << "";
        // 43 characters, the length of a real token, so it fails only at lookup.
        QTest::newRow("unknown token") << "/me/access" << "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
        QTest::newRow("profile") << "/users/me" << "";
        QTest::newRow("buildings") << "/buildings" << "";
    }

    void bearerRequired()
    {
        QFETCH(QString, path);
        QFETCH(QString, token);
        const Reply r = http().get(path, {token});
        QCOMPARE(r.status, 401);
        QVERIFY(!r.message().isEmpty());
    }

    // --- tenant lookup and blocked companies ---------------------------------

    void tenantLookup()
    {
        // Tenant lookup needs no token. The seeded company in maintenance carries a note that
        // mentions a time.
        const Reply r = http().get("/tenant/en-mantenimiento");
        QCOMPARE(r.status, 200);
        const QJsonObject t = r.json();
        for (const char *key : {"id", "name", "subdomain", "plan", "type", "status"})
            QVERIFY2(!t.value(key).toString().isEmpty(), key);
        QVERIFY(t.contains("logoUrl"));
        QCOMPARE(t.value("status").toString(), QStringLiteral("MAINTENANCE"));
        QVERIFY(t.value("blockNote").toString().contains("18:00"));
        QCOMPARE(t.value("features").toObject().size(), 14);

        // The subdomain is matched without regard to case.
        QCOMPARE(http().get("/tenant/Torres-Del-Sol").json().value("id").toString(), QStringLiteral("cmp-tds"));
        const Reply unknown = http().get("/tenant/no-existe");
        QCOMPARE(unknown.status, 404);
        QVERIFY(!unknown.message().isEmpty());
    }

    void companyBlockedAfterSignIn()
    {
        // The company is blocked after sign-in. All replies are collected before it is set back to
        // ACTIVE, so a failing check cannot leave it blocked.
        const SignIn s = signIn("residente@torres-del-sol.pe", "torres-del-sol");
        const QString note = QStringLiteral("Volvemos en una hora.");
        QVERIFY(m_server->setCompanyStatus("torres-del-sol", "MAINTENANCE", note));
        const Reply blocked = http().get("/me/access", {s.accessToken, "torres-del-sol"});
        const Reply tenant = http().get("/tenant/torres-del-sol");
        const Reply global = http().get("/buildings", {signIn("superadmin@kavelo.pe").accessToken, "torres-del-sol"});
        QVERIFY(m_server->setCompanyStatus("torres-del-sol", "ACTIVE"));

        QCOMPARE(blocked.status, 403);
        QCOMPARE(blocked.message(), QStringLiteral("MAINTENANCE"));
        QCOMPARE(tenant.json().value("status").toString(), QStringLiteral("MAINTENANCE"));
        QCOMPARE(tenant.json().value("blockNote").toString(), note);
        // The platform administrator still reaches the company.
        QCOMPARE(global.status, 200);
        // Unblocked: the same token works again.
        QCOMPARE(http().get("/me/access", {s.accessToken, "torres-del-sol"}).status, 200);
        // Setting the status back without a note clears blockNote to null.
        QVERIFY(http().get("/tenant/torres-del-sol").json().value("blockNote").isNull());
    }

    // --- roles and companies -------------------------------------------------

    void accessKeysPerRole_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Admin roles get 17 keys, including all of these.
        const QStringList adminOnly{"audit", "users", "residents", "receivables", "services", "buildings", "alerts"};
        QTest::newRow("company admin") << "empresa@torres-del-sol.pe" << 17 << adminOnly << QStringList{};
        QTest::newRow("building admin") << "edificio@torres-del-sol.pe" << 17 << adminOnly << QStringList{};
        QTest::newRow("super admin") << "superadmin@kavelo.pe" << 17 << adminOnly << QStringList{};
        QTest::newRow("resident") << "residente@torres-del-sol.pe" << 10
                                  << QStringList{"visits", "vehicles", "bookings", "claims", "news", "fees",
                                                 "assemblies", "faq", "agenda", "documents"}
                                  << adminOnly;
        // A count of -1 skips the size check, and only the present and absent keys are tested.
        QTest::newRow("reception") << "recepcion@torres-del-sol.pe" << -1 << QStringList{"visits", "vehicles"}
                                   << (adminOnly + QStringList{"fees", "claims"});
        QTest::newRow("provider") << "proveedor@torres-del-sol.pe" << -1 << QStringList{"claims"}
                                  << (adminOnly + QStringList{"fees", "visits"});
    }

    void accessKeysPerRole()
    {
        QFETCH(QString, email);
        QFETCH(int, count);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const Reply r = http().get("/me/access", {signIn(email).accessToken});
        QCOMPARE(r.status, 200);
        const QSet<QString> keys = accessKeys(r);
        if (count >= 0)
            QCOMPARE(keys.size(), count);
        for (const QString &k : present)
            QVERIFY2(keys.contains(k), qPrintable(k));
        for (const QString &k : absent)
            QVERIFY2(!keys.contains(k), qPrintable(k));
    }

    void administratorRoute_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("tenant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("ids");
        // Without a header the token's own company is used. The super admin without a header sees
        // every company's buildings. A header for another company or an unknown one is refused
        // with 403.
        QTest::newRow("company admin") << "empresa@torres-del-sol.pe" << "torres-del-sol" << 200
                                       << QStringList{"bld-tds-1", "bld-tds-2", "bld-tds-3"};
        QTest::newRow("company admin, no header") << "empresa@torres-del-sol.pe" << "" << 200
                                                  << QStringList{"bld-tds-1", "bld-tds-2", "bld-tds-3"};
        QTest::newRow("building admin sees his building") << "edificio@torres-del-sol.pe" << "torres-del-sol" << 200
                                                          << QStringList{"bld-tds-1"};
        QTest::newRow("super admin, one company") << "superadmin@kavelo.pe" << "mirador" << 200
                                                  << QStringList{"bld-mir-1"};
        QTest::newRow("super admin, global") << "superadmin@kavelo.pe" << "" << 200
                                             << QStringList{"bld-man-1", "bld-mir-1", "bld-pag-1", "bld-tds-1",
                                                            "bld-tds-2", "bld-tds-3"};
        QTest::newRow("resident refused") << "residente@torres-del-sol.pe" << "torres-del-sol" << 403 << QStringList{};
        QTest::newRow("desk sees its building") << "recepcion@torres-del-sol.pe" << "torres-del-sol" << 200
                                                << QStringList{"bld-tds-1"};
        QTest::newRow("provider refused") << "proveedor@torres-del-sol.pe" << "" << 403 << QStringList{};
        QTest::newRow("other company's header") << "empresa@torres-del-sol.pe" << "mirador" << 403 << QStringList{};
        QTest::newRow("unknown company header") << "empresa@torres-del-sol.pe" << "no-existe" << 403 << QStringList{};
    }

    void administratorRoute()
    {
        QFETCH(QString, email);
        QFETCH(QString, tenant);
        QFETCH(int, status);
        QFETCH(QStringList, ids);
        const Reply r = http().get("/buildings", {signIn(email).accessToken, tenant});
        QCOMPARE(r.status, status);
        // A refusal carries a message and no "data" list.
        if (status != 200) {
            QVERIFY(!r.message().isEmpty());
            QVERIFY(!r.json().contains("data"));
            return;
        }
        QCOMPARE(buildingIds(r), ids);
        // At the default page size every list here fits one page, even the six buildings of the
        // global view.
        QCOMPARE(r.json().value("totalPages").toInt(), 1);
    }

    void buildingListShapeAndPaging()
    {
        const QString token = signIn("empresa@torres-del-sol.pe").accessToken;
        const QJsonObject first = http().get("/buildings", {token}).json().value("data").toArray().first().toObject();
        QCOMPARE(first.value("id").toString(), QStringLiteral("bld-tds-2"));   // sorted by name: Miraflores
        QCOMPARE(first.value("district").toString(), QStringLiteral("Miraflores"));
        QVERIFY(!first.value("address").toString().isEmpty());
        const QJsonObject counts = first.value("_count").toObject();
        QCOMPARE(counts.value("units").toInt(), 13);
        QCOMPARE(counts.value("floors").toInt(), 4);
        QCOMPARE(counts.value("towers").toInt(), 0);
        // With limit=1 the company's three buildings make three pages, and page 2 is the second
        // building by name.
        const QJsonObject second = http().get("/buildings?limit=1&page=2", {token}).json();
        QCOMPARE(second.value("totalPages").toInt(), 3);
        QCOMPARE(second.value("data").toArray().size(), 1);
        const QJsonObject withTowers = second.value("data").toArray().first().toObject();
        QCOMPARE(withTowers.value("_count").toObject().value("towers").toInt(), 2);
        QCOMPARE(withTowers.value("_count").toObject().value("units").toInt(), 18);
        // Page 0 and a limit that is not a number both answer 400.
        QCOMPARE(http().get("/buildings?page=0", {token}).status, 400);
        QCOMPARE(http().get("/buildings?limit=abc", {token}).status, 400);
    }

    void administratorOnlyBuildingRoute_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("building");
        QTest::addColumn<int>("status");
        QTest::newRow("company admin") << "empresa@torres-del-sol.pe" << "bld-tds-1" << 200;
        QTest::newRow("assigned building admin") << "edificio@torres-del-sol.pe" << "bld-tds-1" << 200;
        QTest::newRow("super admin") << "superadmin@kavelo.pe" << "bld-tds-1" << 200;
        // A building outside the admin's scope answers 404, like an unknown id, while roles
        // without admin rights get 403 for any building.
        QTest::newRow("building admin, other building") << "edificio@torres-del-sol.pe" << "bld-tds-2" << 404;
        QTest::newRow("other company's building") << "empresa@torres-del-sol.pe" << "bld-mir-1" << 404;
        QTest::newRow("unknown building") << "empresa@torres-del-sol.pe" << "bld-nope" << 404;
        QTest::newRow("resident") << "residente@torres-del-sol.pe" << "bld-tds-1" << 403;
        QTest::newRow("front desk") << "recepcion@torres-del-sol.pe" << "bld-tds-1" << 403;
    }

    void administratorOnlyBuildingRoute()
    {
        QFETCH(QString, email);
        QFETCH(QString, building);
        QFETCH(int, status);
        const Reply r = http().get("/buildings/" + building + "/towers", {signIn(email).accessToken});
        QCOMPARE(r.status, status);
        if (status != 200) {
            QVERIFY(!r.message().isEmpty());
            return;
        }
        // This route answers with a bare JSON array rather than the paged object, so the body is
        // parsed directly.
        const QJsonArray towers = QJsonDocument::fromJson(r.body).array();
        QCOMPARE(towers.size(), 2);
        QCOMPARE(towers[0].toObject().value("name").toString(), QStringLiteral("Torre A"));
        QCOMPARE(towers[0].toObject().value("_count").toObject().value("units").toInt(), 10);
        QCOMPARE(towers[1].toObject().value("_count").toObject().value("units").toInt(), 8);
    }

    // --- profile and password ----------------------------------------------

    void profileReadAndUpdate()
    {
        const QString token = signIn("proveedor@torres-del-sol.pe").accessToken;
        const QJsonObject before = http().get("/users/me", {token}).json();
        QCOMPARE(before.value("email").toString(), QStringLiteral("proveedor@torres-del-sol.pe"));
        QCOMPARE(before.value("role").toString(), QStringLiteral("PROVIDER"));
        QVERIFY(before.contains("phone"));

        // The server trims the ends of name, last name and phone and keeps inner spaces. The reply
        // to the update equals what a later read returns.
        const Reply saved = http().put("/users/me", {{"name", "  Miguel Ángel "}, {"lastName", "Chávez"},
                                                     {"phone", " +51 999 888 777 "}},
                                       {token});
        QCOMPARE(saved.status, 200);
        const QJsonObject after = http().get("/users/me", {token}).json();
        QCOMPARE(after.value("name").toString(), QStringLiteral("Miguel Ángel"));
        QCOMPARE(after.value("lastName").toString(), QStringLiteral("Chávez"));
        QCOMPARE(after.value("phone").toString(), QStringLiteral("+51 999 888 777"));
        QCOMPARE(saved.json(), after);

        // Saving without a phone (the app leaves an emptied field out) clears it.
        QCOMPARE(http().put("/users/me", {{"name", "Miguel"}, {"lastName", "Chávez"}}, {token}).status, 200);
        QVERIFY(http().get("/users/me", {token}).json().value("phone").isNull());

        // A name of spaces only is empty once trimmed, and a missing name is refused the same way.
        QCOMPARE(http().put("/users/me", {{"name", "   "}, {"lastName", "X"}}, {token}).status, 400);
        QCOMPARE(http().put("/users/me", {{"lastName", "X"}}, {token}).status, 400);
    }

    void changePassword()
    {
        // This seeded account is flagged to change its password.
        const QString email = QStringLiteral("nuevo@torres-del-sol.pe");
        const SignIn s = signIn(email);
        QCOMPARE(s.user.value("mustChangePassword").toBool(), true);
        const Auth auth{s.accessToken};

        const Reply wrong = http().post("/users/me/change-password",
                                        {{"currentPassword", "otra-clave"}, {"newPassword", "nueva-clave-1"}}, auth);
        // A wrong current password gives 400, not 401, because the token itself is valid.
        QCOMPARE(wrong.status, 400);
        QVERIFY(!wrong.message().isEmpty());
        // A 5-character new password is refused, while the 6-character one below is accepted.
        QCOMPARE(http().post("/users/me/change-password", {{"currentPassword", kPassword}, {"newPassword", "12345"}}, auth)
                     .status,
                 400);
        // The refused attempts left the old password in place.
        QCOMPARE(http().login(email, kPassword).reply.status, 200);   // nothing changed yet

        QCOMPARE(http().post("/users/me/change-password",
                             {{"currentPassword", kPassword}, {"newPassword", "123456"}}, auth)
                     .status,
                 200);
        QCOMPARE(http().login(email, kPassword).reply.status, 401);
        const SignIn again = http().login(email, "123456");
        QCOMPARE(again.reply.status, 200);
        // A successful change clears the pending flag.
        QCOMPARE(again.user.value("mustChangePassword").toBool(), false);
    }

    // A password change ends every other session of the account; the one
    // that changed it goes on.
    void passwordChangeEndsOtherSessions()
    {
        const QString email = QStringLiteral("sesiones@torres-del-sol.pe");
        // The e-mail is fixed, so this test can pass only once per server process.
        QVERIFY(createAccount(email, QStringLiteral("temporal-1")));
        // Both sign-ins open sessions of the same new account. Only the one whose token makes the
        // change keeps working.
        const SignIn changing = http().login(email, QStringLiteral("temporal-1"));
        const SignIn other = http().login(email, QStringLiteral("temporal-1"));
        QCOMPARE(other.reply.status, 200);
        QCOMPARE(http().post("/users/me/change-password",
                             {{"currentPassword", "temporal-1"}, {"newPassword", "propia-clave-1"}}, {changing.accessToken})
                     .status,
                 200);
        QCOMPARE(http().get("/users/me", {other.accessToken}).status, 401);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", other.refreshToken}}).status, 401);
        QCOMPARE(http().get("/users/me", {changing.accessToken}).status, 200);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", changing.refreshToken}}).status, 200);
    }

    // Until the password is changed, only the change and signing out serve
    // the account.
    void pendingPasswordChangeLimitsRoutes_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::newRow("profile") << QByteArray("GET") << "/users/me";
        QTest::newRow("profile update") << QByteArray("PUT") << "/users/me";
        QTest::newRow("device token") << QByteArray("POST") << "/me/device-token";
        QTest::newRow("buildings") << QByteArray("GET") << "/buildings";
        QTest::newRow("upload") << QByteArray("POST") << "/uploads/image";
    }

    void pendingPasswordChangeLimitsRoutes()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        const QString email = QStringLiteral("pendiente@torres-del-sol.pe");
        // Each data row runs on the same server. The account is created on the first row only, and
        // no row changes its password, so later rows still sign in with the temporary one.
        if (http().login(email, QStringLiteral("temporal-2")).reply.status != 200)
            QVERIFY(createAccount(email, QStringLiteral("temporal-2")));
        const SignIn s = http().login(email, QStringLiteral("temporal-2"));
        QCOMPARE(s.user.value("mustChangePassword").toBool(), true);
        const Auth auth{s.accessToken};
        // The body holds the fields of both the profile update and the device token, so a 400 for
        // missing fields cannot take the place of the expected 403.
        const QJsonObject body{{"name", "Otro"}, {"lastName", "Nombre"}, {"token", "t"}, {"platform", "IOS"}};
        // GET sends no body, PUT goes to the profile update, and every other verb is posted.
        const Reply r = verb == "GET" ? http().get(path, auth) : verb == "PUT" ? http().put(path, body, auth)
                                                                               : http().post(path, body, auth);
        QCOMPARE(r.status, 403);
        QCOMPARE(r.message(), QStringLiteral("Debes cambiar tu contraseña antes de continuar"));
    }

    void forgotPassword()
    {
        // Surrounding spaces in the e-mail are accepted, like at sign-in.
        const Reply known = http().post("/auth/forgot-password", {{"email", " residente@torres-del-sol.pe "}});
        const Reply unknown = http().post("/auth/forgot-password", {{"email", "nadie@ejemplo.pe"}});
        QCOMPARE(known.status, 200);
        QCOMPARE(unknown.status, 200);
        QCOMPARE(known.body, unknown.body);   // no hint whether the address exists
        // A text without '@' is refused as malformed before any lookup.
        QCOMPARE(http().post("/auth/forgot-password", {{"email", "sin-arroba"}}).status, 400);
    }

    // One live reset link per account; expired ones are purged.
    void forgotPasswordRowsDoNotPileUp()
    {
        const QString db = m_server->databasePath();
        // Four requests for one account leave a single row.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(http().post("/auth/forgot-password", {{"email", "maria.quispe@correo.pe"}}).status, 200);
        QCOMPARE(countRows(db, "SELECT count(*) FROM password_resets WHERE user_id = 'usr-tds-maria'"), 1);

        // Sixteen minutes later another request finds the old link expired.
        const auto back = shiftClock(16 * 60);
        // Expired rows are purged on a later request, here one for another account. The first
        // account's row is gone, and the new account has its own row.
        QCOMPARE(http().post("/auth/forgot-password", {{"email", "carlos.ramirez@correo.pe"}}).status, 200);
        QCOMPARE(countRows(db, "SELECT count(*) FROM password_resets WHERE user_id = 'usr-tds-maria'"), 0);
        QCOMPARE(countRows(db, "SELECT count(*) FROM password_resets WHERE user_id = 'usr-tds-carlos'"), 1);
    }

    // --- device token and uploads -------------------------------------------

    void deviceTokenIsStored()
    {
        const SignIn s = signIn("residente@torres-del-sol.pe");
        const Auth auth{s.accessToken};
        QCOMPARE(http().post("/me/device-token", {{"token", "fcm-device-123"}, {"platform", "IOS"}}, auth).status, 200);
        // Registering the same device again does not duplicate it.
        QCOMPARE(http().post("/me/device-token", {{"token", "fcm-device-123"}, {"platform", "IOS"}}, auth).status, 200);
        // An empty token or an unknown platform answers 400, and a request without a bearer
        // answers 401.
        QCOMPARE(http().post("/me/device-token", {{"token", ""}, {"platform", "IOS"}}, auth).status, 400);
        QCOMPARE(http().post("/me/device-token", {{"token", "x"}, {"platform", "NOKIA"}}, auth).status, 400);
        QCOMPARE(http().post("/me/device-token", {{"token", "x"}, {"platform", "IOS"}}).status, 401);

        QByteArray body;
        // The control returns the stored documents of a collection under "data", each with
        // ownerId, companyId and the posted fields, and writes the body into the last argument.
        QCOMPARE(m_server->testControl("GET", "/documents/device-tokens", {}, &body), 200);
        // The demo data holds devices of other accounts too.
        QJsonArray docs;
        // Only this user's records are kept. Two posts of the same token leave exactly one.
        for (const QJsonValue &d : QJsonDocument::fromJson(body).object().value("data").toArray())
            if (d["ownerId"].toString() == s.user.value("id").toString())
                docs.append(d);
        QCOMPARE(docs.size(), 1);
        const QJsonObject doc = docs.first().toObject();
        QCOMPARE(doc.value("ownerId").toString(), s.user.value("id").toString());
        QCOMPARE(doc.value("data").toObject().value("token").toString(), QStringLiteral("fcm-device-123"));
        QCOMPARE(doc.value("data").toObject().value("platform").toString(), QStringLiteral("IOS"));
    }

    // A user of another company sending the same token gets his own record;
    // the first user's record stays his, in his company.
    void deviceTokenRecordBelongsToOneUser()
    {
        // The two accounts belong to different companies and post the same device token.
        const SignIn first = signIn("maria.quispe@correo.pe");
        const SignIn other = signIn("residente@mirador.pe");
        const QJsonObject device{{"token", "fcm-shared-device"}, {"platform", "ANDROID"}};
        QCOMPARE(http().post("/me/device-token", device, {first.accessToken}).status, 200);
        QCOMPARE(http().post("/me/device-token", device, {other.accessToken}).status, 200);

        QByteArray body;
        QCOMPARE(m_server->testControl("GET", "/documents/device-tokens", {}, &body), 200);
        QMap<QString, QString> companyOfOwner;
        for (const QJsonValue &doc : QJsonDocument::fromJson(body).object().value("data").toArray()) {
            if (doc["data"]["token"].toString() == "fcm-shared-device")
                companyOfOwner.insert(doc["ownerId"].toString(), doc["companyId"].toString());
        }
        QCOMPARE(companyOfOwner.value("usr-tds-maria"), QStringLiteral("cmp-tds"));
        QCOMPARE(companyOfOwner.value("usr-mir-residente"), QStringLiteral("cmp-mir"));
        QCOMPARE(companyOfOwner.size(), 2);
    }

    // Each user may store 20 MB of images; past that, 413.
    void uploadQuotaPerUser()
    {
        // The quota is 20 MiB = 20,971,520 bytes. Each file is 5,242,880 - 1024 + 8 = 5,241,864
        // bytes, so four come to 20,967,456 and fit, and a fifth would pass the limit. This
        // account uploads nowhere else, so its quota starts empty.
        const QString token = signIn("servicios@torres-del-sol.pe").accessToken;
        const std::string nearlyFiveMb = pngBytes(5 * 1024 * 1024 - 1024);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(http().multipart("/uploads/image", imageForm(nearlyFiveMb), {token}).status, 201);
        const Reply full = http().multipart("/uploads/image", imageForm(nearlyFiveMb), {token});
        QCOMPARE(full.status, 413);
        QVERIFY(!full.message().isEmpty());
        // Others are not affected.
        QCOMPARE(http().multipart("/uploads/image", imageForm(pngBytes()), {signIn("proveedor@torres-del-sol.pe").accessToken})
                     .status,
                 201);
    }

    void uploadAccepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("contentType");
        QTest::newRow("png") << QByteArray::fromStdString(pngBytes()) << "image/png";
        // A JPEG start-of-image and JFIF marker, and a RIFF container tagged WEBP. Explicit sizes
        // keep the embedded zero bytes that a plain C string would stop at.
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00rest", 16) << "image/jpeg";
        QTest::newRow("webp") << QByteArray("RIFF\x24\x00\x00\x00WEBPVP8 data", 20) << "image/webp";
    }

    void uploadAccepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, contentType);
        const QString token = signIn("residente@torres-del-sol.pe").accessToken;
        // The claimed name and type are ignored; the name even tries to climb folders.
        const Reply r = http().multipart("/uploads/image", imageForm(bytes.toStdString(), "../../etc/passwd"), {token});
        QCOMPARE(r.status, 201);
        const QString url = r.json().value("url").toString();
        // The URL is the base, the chosen folder, and a single name segment that the server makes
        // itself.
        const QString prefix = m_server->baseUrl() + "/uploads/claim-evidence/";
        QVERIFY2(url.startsWith(prefix), qPrintable(url));
        QVERIFY(!url.contains("passwd"));
        QVERIFY(!url.mid(prefix.size()).contains('/'));

        // Served back publicly with the same bytes.
        const Reply served = http().get(url.mid(m_server->baseUrl().size()));
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body, bytes);
        // The content type served comes from the sniffed bytes, not from the type claimed in the
        // form.
        QCOMPARE(QString::fromStdString(served.contentType), contentType);
    }

    void uploadRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("status");
        const QByteArray png = QByteArray::fromStdString(pngBytes());
        // GIF is not an accepted type, and text is not an image: both answer 415. An empty file
        // answers 400. Just over 6 MiB answers 413, above the per-file limit. A folder with ".."
        // or '/' or none at all answers 400.
        QTest::newRow("not an image") << QByteArray("GIF89a........") << "receipts" << true << 415;
        QTest::newRow("text claiming png") << QByteArray("hello world, not a png") << "receipts" << true << 415;
        QTest::newRow("empty file") << QByteArray() << "receipts" << true << 400;
        QTest::newRow("too big") << QByteArray::fromStdString(pngBytes(6 * 1024 * 1024)) << "receipts" << true << 413;
        QTest::newRow("folder climbing") << png << "../secret" << true << 400;
        QTest::newRow("folder with slash") << png << "a/b" << true << 400;
        QTest::newRow("no folder") << png << "" << true << 400;
        QTest::newRow("signed out") << png << "receipts" << false << 401;
    }

    void uploadRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, folder);
        QFETCH(bool, withToken);
        QFETCH(int, status);
        const QString token = withToken ? signIn("residente@torres-del-sol.pe").accessToken : QString();
        // The folder field is added only when it is non-empty, so the "no folder" row sends no
        // such field at all.
        httplib::MultipartFormDataItems form{{"file", bytes.toStdString(), "x.png", "image/png"}};
        if (!folder.isEmpty())
            form.push_back({"folder", folder.toStdString(), "", ""});
        const Reply r = http().multipart("/uploads/image", form, {token});
        QCOMPARE(r.status, status);
        QVERIFY(!r.message().isEmpty());
    }

    void uploadedFileLookupIsSafe()
    {
        // A well-formed name that does not exist and an encoded climb out of the folder both
        // answer 404.
        QCOMPARE(http().get("/uploads/claim-evidence/00000000000000000000000000000000.png").status, 404);
        QCOMPARE(http().get("/uploads/claim-evidence/..%2F..%2Fkavelo-server.db").status, 404);
    }

    // --- test controls -------------------------------------------------------

    void faultStatusAndBody()
    {
        // The arguments are method, path pattern ('*' matches a segment), status and body. The
        // body is sent as given, even when it is not JSON.
        QVERIFY(m_server->queueFault("GET", "/tenant/*", 500, "{not json"));
        const Reply faulted = http().get("/tenant/mirador");
        QCOMPARE(faulted.status, 500);
        QCOMPARE(faulted.body, QByteArray("{not json"));
        // Used up by one request.
        QCOMPARE(http().get("/tenant/mirador").status, 200);

        // Default body, and the method must match.
        QVERIFY(m_server->queueFault("POST", "/auth/login", 403, QByteArray()));
        QCOMPARE(http().get("/tenant/mirador").status, 200);
        const Reply blocked = http().login("residente@torres-del-sol.pe", kPassword).reply;
        QCOMPARE(blocked.status, 403);
        QVERIFY(!blocked.message().isEmpty());

        // Cleared faults do not fire.
        QVERIFY(m_server->queueFault("*", "/tenant/mirador", 503));
        QVERIFY(m_server->clearFaults());
        QCOMPARE(http().get("/tenant/mirador").status, 200);
    }

    void faultDelay()
    {
        // Status 0 keeps the normal answer and only adds a 600 ms delay. The 550 ms lower bound
        // leaves room for timer granularity.
        QVERIFY(m_server->queueFault("GET", "/tenant/mirador", 0, {}, 600));
        QElapsedTimer timer;
        timer.start();
        const Reply r = http().get("/tenant/mirador");
        QVERIFY2(timer.elapsed() >= 550, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(r.status, 200);   // delayed, then answered normally
        QCOMPARE(r.json().value("subdomain").toString(), QStringLiteral("mirador"));
    }

    void faultDrop()
    {
        // The drop flag closes the connection without any reply, so the httplib client reports
        // status 0 and an error.
        QVERIFY(m_server->queueFault("GET", "/tenant/*", 0, {}, 0, true));
        const Reply r = http().get("/tenant/mirador");
        QCOMPARE(r.status, 0);
        QVERIFY(r.error != httplib::Error::Success);
        // The server keeps serving.
        QCOMPARE(http().get("/tenant/mirador").status, 200);
    }

    void qtClientSeesDroppedConnection_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::newRow("GET") << QByteArray("GET") << "/tenant/mirador";
        QTest::newRow("POST") << QByteArray("POST") << "/auth/forgot-password";
    }

    void qtClientSeesDroppedConnection()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        // The app's client must see a dropped connection as a network error
        // (Qt sends once more by itself after a connection closed unanswered).
        QVERIFY(m_server->queueFault(verb, path, 0, {}, 0, true, 2));
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(m_server->baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // The POST carries a well-formed body, so only the dropped connection can cause the error.
        QNetworkReply *reply = manager.sendCustomRequest(request, verb, verb == "POST" ? QByteArray(R"({"email":"a@b.pe"})") : QByteArray());
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(15000));
        QVERIFY(reply->error() != QNetworkReply::NoError);
        // No HTTP status arrived at all: the error comes from the connection, not from a reply.
        QVERIFY(!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid());
        reply->deleteLater();
    }

    void companyControl()
    {
        // Both flags are restored before any check, so a failing QCOMPARE cannot leave them
        // changed. "cobranza" is not named in the update and keeps its value.
        QVERIFY(m_server->setCompanyFeatures("mirador", {{"reclamos", false}, {"finanzas", true}}));
        const QJsonObject features = http().get("/tenant/mirador").json().value("features").toObject();
        QVERIFY(m_server->setCompanyFeatures("mirador", {{"reclamos", true}, {"finanzas", false}}));
        QCOMPARE(features.value("reclamos"), QJsonValue(false));
        QCOMPARE(features.value("finanzas"), QJsonValue(true));
        QCOMPARE(features.value("cobranza"), QJsonValue(false));   // untouched
        // The control reports false for a company that does not exist.
        QVERIFY(!m_server->setCompanyStatus("no-existe", "ACTIVE"));
    }

    // --- transport -------------------------------------------------------------

    void chunkedBodyRefused()
    {
        // A chunked body has no Content-Length, and the server answers 411 Length Required.
        const Reply r = http().postChunked("/auth/login", R"({"email":"a@b.pe","password":"x"})");
        QCOMPARE(r.status, 411);
        QVERIFY(!r.message().isEmpty());
    }

    void malformedBodies_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Each body fails at a different stage (syntax, top-level type, field type, text encoding,
        // empty), and each one must answer 400 with a message.
        QTest::newRow("broken json") << "/auth/login" << QByteArray(R"({"email": "a@b.pe",)");
        QTest::newRow("not an object") << "/auth/login" << QByteArray(R"(["a", "b"])");
        QTest::newRow("wrong type") << "/auth/login" << QByteArray(R"({"email": 5, "password": "x"})");
        QTest::newRow("invalid utf-8") << "/auth/forgot-password" << QByteArray("{\"email\": \"\xff\xfe\"}");
        QTest::newRow("empty") << "/auth/refresh" << QByteArray();
    }

    void malformedBodies()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // postRaw sends the bytes unchanged, with no JSON encoding by the client.
        const Reply r = http().postRaw(path, body.toStdString(), "application/json");
        QCOMPARE(r.status, 400);
        QVERIFY2(!r.message().isEmpty(), r.body.constData());
    }

    void unknownRouteAnswersJson()
    {
        const Reply r = http().get("/no/such/route");
        QCOMPARE(r.status, 404);
        QVERIFY(!r.message().isEmpty());
        // A known path with the wrong method is unknown too.
        QCOMPARE(http().get("/auth/login").status, 404);
    }

    void routesAreListed()
    {
        QProcess process;
        // The server binary named by the environment variable prints its routes one per line, with
        // the /api/v1 prefix and {placeholder} segments, and exits with code 0.
        process.start(qEnvironmentVariable("KAVELO_SERVER_BIN"), {"--routes"});
        QVERIFY(process.waitForFinished(15000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (const char *route : {"POST /api/v1/auth/login", "POST /api/v1/auth/select-tenant",
                                  "POST /api/v1/auth/refresh", "POST /api/v1/auth/logout",
                                  "POST /api/v1/auth/forgot-password", "GET /api/v1/tenant/{subdomain}",
                                  "GET /api/v1/me/access", "POST /api/v1/me/device-token", "GET /api/v1/users/me",
                                  "PUT /api/v1/users/me", "POST /api/v1/users/me/change-password",
                                  "POST /api/v1/uploads/image", "GET /api/v1/uploads/{folder}/{name}",
                                  "GET /api/v1/buildings", "GET /api/v1/buildings/{buildingId}/towers"})
            QVERIFY2(lines.contains(QString::fromLatin1(route)), route);
        // Test controls are listed only when enabled.
        QVERIFY(!lines.join('\n').contains("__test"));
        QProcess withControls;
        // With --test-controls the listing also holds the test control routes.
        withControls.start(qEnvironmentVariable("KAVELO_SERVER_BIN"), {"--routes", "--test-controls"});
        QVERIFY(withControls.waitForFinished(15000));
        QVERIFY(withControls.readAllStandardOutput().contains("POST /api/v1/__test/faults"));
    }
};

KAVELO_TEST_MAIN(TestServer)
#include "tst_server.moc"
