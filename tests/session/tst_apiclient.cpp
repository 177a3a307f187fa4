// ApiClient against a scripted loopback server: header rules, the token
// refresh, the blocked state, time-outs and the error text forms.
#include "SessionFixture.h"
#include "session/ApiError.h"
#include "testmain.h"

#include <QJsonArray>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

using namespace kavelo::test;

// Each test builds its own SessionFixture, so no queued answers, tokens or state carry over
// between tests.
class TestApiClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerRules()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("POST", "/auth/login", {401, R"({"message":"Credenciales incorrectas"})"});
        f.server.enqueue("GET", "/tenant/torres-del-sol", {200, tenantJson()});
        f.server.enqueue("GET", "/buildings", {200, R"({"data":[]})"});

        // Login must fail on the 401 without any token refresh, which the last check in this test
        // confirms.
        QVERIFY(!await(f.api().post("/auth/login", QJsonObject{{"email", "a@b.pe"}, {"password", "x"}})).ok());
        QVERIFY(await(f.api().get("/tenant/torres-del-sol")).ok());
        QVERIFY(await(f.api().get("/buildings")).ok());

        const QList<RecordedRequest> all = f.server.requests();
        QCOMPARE(all.size(), 3);
        // Auth path: tenant header, no bearer; and a 401 there triggers no refresh.
        QCOMPARE(all[0].header("X-Tenant"), QStringLiteral("torres-del-sol"));
        QVERIFY(!all[0].hasHeader("Authorization"));
        // Tenant lookup: never a bearer, even when signed in.
        QVERIFY(!all[1].hasHeader("Authorization"));
        // Everything else: both.
        QCOMPARE(all[2].header("X-Tenant"), QStringLiteral("torres-del-sol"));
        QCOMPARE(all[2].header("Authorization"), QStringLiteral("Bearer access-1"));
        QVERIFY(f.server.requestsTo("POST", "/auth/refresh").isEmpty());
    }

    // A POST, PUT or PATCH without a body goes out empty and without a JSON
    // content type; with one, as JSON.
    void bodiesOnlyWhenGiven_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("POST") << QByteArray("POST");
        QTest::newRow("PUT") << QByteArray("PUT");
        QTest::newRow("PATCH") << QByteArray("PATCH");
    }
    // The lambda sends the same body through post, put or patch according to the data row. A
    // default-constructed QJsonValue is null and stands for no body.
    void bodiesOnlyWhenGiven()
    {
        QFETCH(QByteArray, method);
        SessionFixture f;
        f.signIn();
        const QString path = QStringLiteral("/buildings/b1/fees/apply-surcharges");
        f.server.setDefault(QString::fromLatin1(method), path, {200, "{}"});
        const auto send = [&](QJsonValue body) {
            if (method == "POST")
                return await(f.api().post(path, body)).ok();
            if (method == "PUT")
                return await(f.api().put(path, body)).ok();
            return await(f.api().patch(path, body)).ok();
        };
        QVERIFY(send(QJsonValue()));
        QVERIFY(send(QJsonObject{{"active", false}}));
        const auto sent = f.server.requestsTo(QString::fromLatin1(method), path);
        QCOMPARE(sent.size(), 2);
        QVERIFY2(sent[0].body.isEmpty(), sent[0].body.constData());
        QVERIFY(!sent[0].header("Content-Type").contains("json"));
        // The object is sent as compact JSON, with no spaces.
        QCOMPARE(sent[1].body, QByteArray(R"({"active":false})"));
        QCOMPARE(sent[1].header("Content-Type"), QStringLiteral("application/json"));
    }

    // With tokens stored but no tenant linked, requests carry only the bearer header.
    void noTenantHeaderWithoutTenant()
    {
        SessionFixture f;
        f.storeSession();
        QVERIFY(await(f.session().bootstrap()).ok());
        f.server.enqueue("GET", "/superadmin/dashboard", {200, "{}"});
        QVERIFY(await(f.api().get("/superadmin/dashboard")).ok());
        const auto sent = f.server.requestsTo("GET", "/superadmin/dashboard");
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent[0].hasHeader("X-Tenant"));
        QCOMPARE(sent[0].header("Authorization"), QStringLiteral("Bearer access-1"));
    }

    // The sequence: the first GET gets 401, one refresh uses refresh-1, and the retried GET with
    // access-2 gets 200. The new tokens are persisted and the status stays Authenticated.
    void refreshOnceAndRepeat()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/buildings", {401, R"({"message":"expired"})"});
        f.server.enqueue("GET", "/buildings", {200, R"({"data":[{"id":"b2"}]})"});
        f.server.enqueue("POST", "/auth/refresh", {200, tokensJson("access-2", "refresh-2")});

        const auto result = await(f.api().get("/buildings"));
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QCOMPARE(result.value->toObject().value("data").toArray().first().toObject().value("id").toString(), "b2");

        const auto refreshes = f.server.requestsTo("POST", "/auth/refresh");
        QCOMPARE(refreshes.size(), 1);
        QCOMPARE(refreshes[0].jsonValue("refreshToken"), QByteArray("refresh-1"));
        // The refresh goes bare: no tenant header, no bearer.
        QVERIFY(!refreshes[0].hasHeader("X-Tenant"));
        QVERIFY(!refreshes[0].hasHeader("Authorization"));

        const auto sent = f.server.requestsTo("GET", "/buildings");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[1].header("Authorization"), QStringLiteral("Bearer access-2"));
        QCOMPARE(f.secure->values().value("access_token"), QStringLiteral("access-2"));
        QCOMPARE(f.secure->values().value("refresh_token"), QStringLiteral("refresh-2"));
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
    }

    // When the retry also gets 401, there is no second refresh. The caller sees the first answer's
    // message, after two GETs and one refresh.
    void secondUnauthorizedGivesFirstError()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/buildings", {401, R"({"message":"first"})"});
        f.server.enqueue("GET", "/buildings", {401, R"({"message":"second"})"});
        f.server.enqueue("POST", "/auth/refresh", {200, tokensJson("access-2", "refresh-2")});

        const auto result = await(f.api().get("/buildings"));
        const auto error = errorAs<ApiError>(result);
        QVERIFY(error);
        QCOMPARE(error->status(), 401);
        QCOMPARE(error->bodyMessage(), QStringLiteral("first"));
        QCOMPARE(f.server.requestsTo("POST", "/auth/refresh").size(), 1);
        QCOMPARE(f.server.requestsTo("GET", "/buildings").size(), 2);
    }

    void failedRefreshLogsOut_data()
    {
        QTest::addColumn<bool>("hasRefreshToken");
        QTest::addColumn<int>("refreshStatus");
        QTest::newRow("no stored refresh token") << false << 200;
        QTest::newRow("refresh refused") << true << 401;
        // A 200 answer whose body has no tokens counts as a failed refresh.
        QTest::newRow("refresh answer without tokens") << true << 200;
    }

    void failedRefreshLogsOut()
    {
        QFETCH(bool, hasRefreshToken);
        QFETCH(int, refreshStatus);
        SessionFixture f;
        f.signIn();
        // With no refresh token stored, the client logs out without sending a refresh request, as
        // the final count checks.
        if (!hasRefreshToken)
            QVERIFY(await(f.secure->remove("refresh_token")).ok());
        f.server.enqueue("GET", "/buildings", {401, "{}"});
        f.server.enqueue("POST", "/auth/refresh", {refreshStatus, "{}"});

        const auto error = errorAs<ApiError>(await(f.api().get("/buildings")));
        QVERIFY(error);
        QCOMPARE(error->status(), 401);
        // The failure signs the user out but keeps the tenant. The secure store is emptied and a
        // logout is posted once.
        QCOMPARE(f.state().status, SessionStatus::NeedsLogin);
        QCOMPARE(f.state().tenant->subdomain, QStringLiteral("torres-del-sol"));
        QVERIFY(f.secure->values().isEmpty());
        QCOMPARE(f.server.requestsTo("POST", "/auth/logout").size(), 1);
        QCOMPARE(f.server.requestsTo("POST", "/auth/refresh").size(), hasRefreshToken ? 1 : 0);
    }

    void concurrentUnauthorizedShareOneRefresh()
    {
        SessionFixture f;
        f.signIn();
        for (const char *path : {"/a", "/b", "/c"}) {
            f.server.enqueue("GET", path, {401, "{}"});
            f.server.enqueue("GET", path, {200, QByteArray(R"({"path":")") + path + "\"}"});
        }
        // A slow refresh, so every 401 arrives while it runs.
        f.server.enqueue("POST", "/auth/refresh", {200, tokensJson("access-2", "refresh-2"), 300});
        // Any second refresh would get 401 and sign the session out, so the passing checks below
        // show that only one refresh ran.
        f.server.setDefault("POST", "/auth/refresh", {401, "{}"});

        auto all = [](ApiClient &api) -> QCoro::Task<QStringList> {
            // All three requests are created before any is awaited, so their 401s can overlap.
            auto a = api.get("/a");
            auto b = api.get("/b");
            auto c = api.get("/c");
            QStringList out;
            out << (co_await std::move(a)).toObject().value("path").toString();
            out << (co_await std::move(b)).toObject().value("path").toString();
            out << (co_await std::move(c)).toObject().value("path").toString();
            co_return out;
        };
        const auto result = await(all(f.api()));
        QVERIFY2(result.ok(), qPrintable(result.errorText));
        QCOMPARE(*result.value, (QStringList{"/a", "/b", "/c"}));
        QCOMPARE(f.server.requestsTo("POST", "/auth/refresh").size(), 1);
        for (const char *path : {"/a", "/b", "/c"}) {
            const auto sent = f.server.requestsTo("GET", path);
            QCOMPARE(sent.size(), 2);
            QCOMPARE(sent[1].header("Authorization"), QStringLiteral("Bearer access-2"));
        }
        QCOMPARE(f.state().status, SessionStatus::Authenticated);
    }

    // A 403 sets Blocked only when signed in and the body is a JSON object whose message is one of
    // the three codes as a string.
    void blockCodes_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("blocks");
        QTest::newRow("maintenance while signed in") << true << QByteArray(R"({"message":"MAINTENANCE"})") << true;
        QTest::newRow("suspended while signed in") << true << QByteArray(R"({"message":"SUSPENDED"})") << true;
        QTest::newRow("blocked payment while signed in") << true << QByteArray(R"({"message":"BLOCKED_PAYMENT"})") << true;
        QTest::newRow("block code while signed out") << false << QByteArray(R"({"message":"MAINTENANCE"})") << false;
        QTest::newRow("other message") << true << QByteArray(R"({"message":"Forbidden"})") << false;
        QTest::newRow("message not a string") << true << QByteArray(R"({"message":1})") << false;
        QTest::newRow("list body") << true << QByteArray(R"(["MAINTENANCE"])") << false;
        QTest::newRow("text body") << true << QByteArray("MAINTENANCE") << false;
    }

    void blockCodes()
    {
        QFETCH(bool, signedIn);
        QFETCH(QByteArray, body);
        QFETCH(bool, blocks);
        SessionFixture f;
        if (signedIn) {
            f.signIn();
        } else {
            f.linkStoredTenant();
            QVERIFY(await(f.session().bootstrap()).ok());
        }
        const SessionState before = f.state();
        f.server.enqueue("GET", "/buildings", {403, body});

        const auto error = errorAs<ApiError>(await(f.api().get("/buildings")));
        QVERIFY(error);
        QCOMPARE(error->status(), 403);
        // Blocked keeps the user, tenant and access keys, and copies the code into the state's
        // message.
        if (blocks) {
            QCOMPARE(f.state().status, SessionStatus::Blocked);
            QCOMPARE(f.state().message, QJsonDocument::fromJson(body).object().value("message").toString());
            QCOMPARE(f.state().user, before.user);
            QCOMPARE(f.state().tenant, before.tenant);
            QCOMPARE(f.state().accessKeys, before.accessKeys);
        } else {
            QCOMPARE(f.state(), before);
        }
    }

    void timeoutReadsAsConnection()
    {
        SessionFixture f;
        f.signIn();
        // The default timeout is 15000 ms. Lowering it to 300 ms against a 1500 ms delayed answer
        // forces a timeout.
        QCOMPARE(f.api().timeoutMs(), 15000);
        f.api().setTimeoutMs(300);
        f.server.enqueue("GET", "/slow", {200, "{}", 1500});
        const auto error = errorAs<ApiError>(await(f.api().get("/slow")));
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Kind::Timeout);
        // A timeout reads like an unreachable server, with "Connection" in its text.
        QVERIFY(error->text().contains("Connection"));
    }

    // The status-0 row means no HTTP answer at all. Its text mentions Connection, while HTTP
    // failures name their status code.
    void errorTextForms_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("absent");
        QTest::newRow("unreachable") << 0 << "Connection" << "status code";
        QTest::newRow("404") << 404 << "status code 404" << "Connection";
        QTest::newRow("401") << 401 << "status code 401" << "Connection";
        QTest::newRow("500") << 500 << "status code 500" << "Connection";
    }

    void errorTextForms()
    {
        QFETCH(int, status);
        QFETCH(QString, expected);
        QFETCH(QString, absent);
        SessionFixture f;
        f.linkStoredTenant();
        QVERIFY(await(f.session().bootstrap()).ok());
        if (status == 0) {
            // A port that nobody listens on.
            QTcpServer probe;
            // Listening without a port lets the system choose a free one. Closing the probe
            // releases it before the client connects.
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            f.api().setBaseUrl(QStringLiteral("http://127.0.0.1:%1/api/v1").arg(port));
        } else {
            f.server.enqueue("POST", "/auth/login", {status, R"({"message":"x"})"});
        }
        const auto error = errorAs<ApiError>(await(f.api().post("/auth/login", QJsonObject{})));
        QVERIFY(error);
        QVERIFY2(error->text().contains(expected), qPrintable(error->text()));
        QVERIFY(!error->text().contains(absent));
        // With no HTTP answer, the error's status is 0.
        QCOMPARE(error->status(), status);
    }

    void undecodableBodyFails()
    {
        SessionFixture f;
        f.signIn();
        // A 200 whose body is not valid JSON fails with a Decode error instead of succeeding.
        f.server.enqueue("GET", "/buildings", {200, "{not json"});
        const auto error = errorAs<ApiError>(await(f.api().get("/buildings")));
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Kind::Decode);
    }

    void contextDestroyedCancels()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/slow", {200, "{}", 2000});
        auto *screen = new QObject;
        // The context object is deleted through the event loop after 100 ms, while the server
        // holds its answer for 2000 ms.
        QTimer::singleShot(100, screen, [screen] { screen->deleteLater(); });
        QElapsedTimer timer;
        timer.start();
        const auto error = errorAs<ApiError>(await(f.api().get("/slow", {}, screen)));
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Kind::Canceled);
        // Cancellation must end the call well before the delayed answer, within 1500 ms.
        QVERIFY(timer.elapsed() < 1500);
    }
};

KAVELO_TEST_MAIN(TestApiClient)
#include "tst_apiclient.moc"
