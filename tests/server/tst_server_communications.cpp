// kavelo-server over real HTTP: news posts, mass alerts and the notification
// inbox, with their tenant and role checks.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

// Every account in this file signs in with this one password, taken from the server harness rather
// than written here.
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");
// An administrator of "Mirador" only: the multi-company account, signed
// into that company.
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe");
// The residents of "Torres del Sol - San Isidro" (bld-tds-1).
const QStringList kSanIsidroResidents{QStringLiteral("residente@torres-del-sol.pe"),
                                      QStringLiteral("maria.quispe@correo.pe"),
                                      QStringLiteral("carlos.ramirez@correo.pe"),
                                      QStringLiteral("lucia.garcia@correo.pe"),
                                      QStringLiteral("pedro.salas@correo.pe"),
                                      QStringLiteral("elena.rios@correo.pe")};
// Lives in bld-tds-2 only.
const QString kMirafloresResident = QStringLiteral("sofia.torres@correo.pe");

// Parses the whole reply body as a JSON array. A body that is an object, an error or not JSON at
// all gives an empty array, so a failed listing shows up as a size or membership mismatch rather
// than a parse failure.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Reads `key` from each element in order and returns the values as strings. An element without the
// key adds an empty string, so position i of the result always matches position i of `items`. That
// is why `indexOf` on this list can be passed to `at()` on the array.
QStringList field(const QJsonArray &items, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value(key).toString();
    return out;
}

} // namespace

// One server process serves every slot, and QTest runs slots in the order they are declared.
// Posts, alerts, read flags and deletions made by one slot are therefore still present in the
// later ones. The checks below test membership or compare before and after counts, never totals of
// the seeded data.
class TestServerCommunications : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Created only after the server reports that it is running, because it needs the port the
    // process chose.
    std::unique_ptr<ServerClient> m_http;
    // Access tokens keyed by email and filled lazily by as(), so each account signs in at most
    // once per run.
    QHash<QString, QString> m_tokens;

    // Dereferences without a check, so it is only valid after initTestCase has created the client.
    ServerClient &http() { return *m_http; }

    // Returns credentials for `email`, signing in on first use and reusing the cached token
    // afterwards. A failed sign-in only logs a warning, and whatever token that reply carried is
    // cached anyway. A later request made with it then fails on its status code, and the log line
    // explains why.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            if (s.reply.status != 200)
                qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
            QString token = s.accessToken;
            // The multi-company account's first token is not yet bound to a company. It is traded
            // for one scoped to the other company (`cmp-mir`), so every request made as
            // `kOtherAdmin` acts from outside the buildings under test.
            if (email == kOtherAdmin) {
                const Reply chosen = http().post(QStringLiteral("/auth/select-tenant"), {{"companyId", "cmp-mir"}},
                                                 {token});
                token = chosen.json().value("accessToken").toString();
            }
            m_tokens.insert(email, token);
        }
        // Only the token is filled; the second member of Auth is left default-constructed.
        return {m_tokens.value(email), {}};
    }

    // The notifications of `email` that came from `alertId`.
    int notificationsOf(const QString &email, const QString &alertId)
    {
        // Returns -1 when the inbox request fails, so a failed request cannot pass a check that
        // expects 0.
        const Reply r = http().get(QStringLiteral("/notifications"), as(email));
        if (r.status != 200)
            return -1;
        // Counts how many of the inbox entries point at `alertId`. If one alert created two
        // notifications for the same person, this returns 2, and the callers expecting exactly 1
        // fail.
        return field(array(r), QStringLiteral("alertId")).count(alertId);
    }

private slots:
    // QVERIFY2 inside initTestCase aborts the whole class when the process did not start, and it
    // reports the process's own error text.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    // Destroys the server object once every slot has finished.
    void cleanupTestCase() { m_server.reset(); }

    // Checks that an alert reaches each resident of the building exactly once, reaches nobody
    // outside it, and arrives unread with a trimmed title.
    void alert_notifiesExactlyTheBuildingsResidents()
    {
        // Luis gets a second home in the building: still one notification.
        const Reply second = http().post(QStringLiteral("/buildings/bld-tds-1/residents"),
                                         {{"name", "Luis"}, {"lastName", "García Torres"}, {"email", kResident},
                                          {"phone", "+51954321098"}, {"type", "OWNER"}, {"unitId", "unt-tds-1-b-101"}},
                                         as(kCompanyAdmin));
        // The resident now holds two units in bld-tds-1. The count check below shows that the
        // alert is sent per person, not per unit.
        QCOMPARE(second.status, 201);

        const Reply sent = http().post(QStringLiteral("/buildings/bld-tds-1/alerts"),
                                       {{"type", "WATER"}, {"title", "  Corte de agua  "}, {"message", "Hoy de 9 a 12."}},
                                       as(kCompanyAdmin));
        QCOMPARE(sent.status, 201);
        const QString alertId = sent.json().value("id").toString();
        QVERIFY(!alertId.isEmpty());
        // Six people, not seven homes: the second unit added above does not add a second
        // notification. The -1 default makes a missing `notifiedCount` fail instead of reading as
        // 0.
        QCOMPARE(sent.json().value("notifiedCount").toInt(-1), kSanIsidroResidents.size());

        // QVERIFY2 prints the email, so a failing row names the resident who got zero or duplicate
        // notifications.
        for (const QString &email : kSanIsidroResidents)
            QVERIFY2(notificationsOf(email, alertId) == 1, qPrintable(email));
        // bld-tds-2 belongs to the same company, so this checks that the alert is limited to the
        // building, not just to the tenant.
        QCOMPARE(notificationsOf(kMirafloresResident, alertId), 0);
        // Staff of the building receive none.
        QCOMPARE(notificationsOf(QStringLiteral("edificio@torres-del-sol.pe"), alertId), 0);

        // The resident's inbox is read right after the send.
        const QJsonArray inbox = array(http().get(QStringLiteral("/notifications"), as(kResident)));
        // Takes the first entry, which relies on the inbox listing the newest notification first.
        const QJsonObject mine = inbox.first().toObject();
        QCOMPARE(mine.value("alertId").toString(), alertId);
        // The alert was sent with surrounding spaces, so this checks that the title is trimmed
        // when it is stored.
        QCOMPARE(mine.value("title").toString(), QStringLiteral("Corte de agua"));
        // The default `true` makes a missing `isRead` fail the check instead of passing as false.
        QCOMPARE(mine.value("isRead").toBool(true), false);

        // A building without residents notifies nobody.
        const Reply empty = http().post(QStringLiteral("/buildings/bld-tds-3/alerts"),
                                        {{"type", "OTHER"}, {"title", "Aviso"}, {"message", "Prueba"}},
                                        as(kCompanyAdmin));
        QCOMPARE(empty.status, 201);
        // bld-tds-3 has no residents, so the send still succeeds (201) but notifies nobody.
        QCOMPARE(empty.json().value("notifiedCount").toInt(-1), 0);
    }

    // Each row is an invalid alert body together with the exact error text the server must return
    // for it.
    void alert_refusesBadInput_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank title") << QJsonObject{{"type", "WATER"}, {"title", "   "}, {"message", "x"}}
                                     << QStringLiteral("Título y mensaje son obligatorios");
        QTest::newRow("no message") << QJsonObject{{"type", "WATER"}, {"title", "x"}}
                                    << QStringLiteral("Título y mensaje son obligatorios");
        QTest::newRow("unknown type") << QJsonObject{{"type", "FIRE"}, {"title", "x"}, {"message", "y"}}
                                      << QStringLiteral("Tipo de alerta inválido");
    }

    void alert_refusesBadInput()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // The alert count is taken before the attempt so the last check can prove that the refused
        // request stored nothing.
        const int before = array(http().get(QStringLiteral("/buildings/bld-tds-1/alerts"), as(kCompanyAdmin))).size();
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/alerts"), body, as(kCompanyAdmin));
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
        // Equal counts mean the 400 came before anything was written.
        QCOMPARE(array(http().get(QStringLiteral("/buildings/bld-tds-1/alerts"), as(kCompanyAdmin))).size(), before);
    }

    // A post is created published and shows in the resident's news. Toggling it to draft hides it
    // from the news and from the default listing, but keeps it in the `?all=true` listing.
    void posts_draftsReachOnlyTheAdministrator()
    {
        const Auth admin = as(kCompanyAdmin);
        const Reply created = http().post(QStringLiteral("/buildings/bld-tds-1/posts"),
                                          {{"title", " Ascensor nuevo "}, {"content", "Llega el lunes."},
                                           {"imageUrl", "   "}},
                                          admin);
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        // An all-blank `imageUrl` is treated as absent and left out of the stored post, not stored
        // as spaces.
        QVERIFY(!created.json().contains("imageUrl"));
        // The body sets no publish flag, so this shows that new posts are published by default.
        QCOMPARE(created.json().value("isPublished").toBool(), true);
        QVERIFY(field(array(http().get(QStringLiteral("/me/news"), as(kResident))), "id").contains(id));

        // Switched to draft: gone for the resident, still in the full list.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/posts/%1/publish").arg(id), {}, admin).status, 200);
        // The PATCH to `/publish` turned this published post into a draft, so here the route acts
        // as a toggle.
        QVERIFY(!field(array(http().get(QStringLiteral("/me/news"), as(kResident))), "id").contains(id));
        // Only `?all=true` includes drafts; the plain listing below must leave them out.
        QVERIFY(field(array(http().get(QStringLiteral("/buildings/bld-tds-1/posts?all=true"), admin)), "id").contains(id));
        QVERIFY(!field(array(http().get(QStringLiteral("/buildings/bld-tds-1/posts"), admin)), "id").contains(id));
        // The seeded draft and the other company's post never reach him.
        const QStringList news = field(array(http().get(QStringLiteral("/me/news"), as(kResident))), "id");
        // pst-tds-1 is seeded as published in this building. pst-tds-3 is its seeded draft, and
        // pst-mir-1 belongs to the other company.
        QVERIFY(news.contains("pst-tds-1"));
        QVERIFY(!news.contains("pst-tds-3"));
        QVERIFY(!news.contains("pst-mir-1"));
        // A resident of another building of the company sees none of these.
        QVERIFY(!field(array(http().get(QStringLiteral("/me/news"), as(kMirafloresResident))), "id").contains("pst-tds-1"));

        // Deletes the post twice. The first delete succeeds; the second gets 404, so the post is
        // really gone.
        QCOMPARE(http().del(QStringLiteral("/buildings/bld-tds-1/posts/%1").arg(id), admin).status, 200);
        QCOMPARE(http().del(QStringLiteral("/buildings/bld-tds-1/posts/%1").arg(id), admin).status, 404);
    }

    // Each row is an image URL the server must refuse: a script scheme, a file scheme, a relative
    // path, and an https URL with a space inside it.
    void posts_refuseUnsafeImageUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)");
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
        QTest::newRow("relative") << QStringLiteral("../uploads/x.png");
        QTest::newRow("inner blank") << QStringLiteral("https://a.pe/x y.png");
    }

    void posts_refuseUnsafeImageUrls()
    {
        QFETCH(QString, url);
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/posts"),
                                    {{"title", "T"}, {"content", "C"}, {"imageUrl", url}}, as(kCompanyAdmin));
        // All four rows expect the same status and the same message, whatever the reason for
        // refusing the URL.
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), QStringLiteral("URL de imagen inválida"));
    }

    // Read flags and deletion belong to a notification's owner. One resident's read-all must not
    // touch another resident's notifications.
    void notifications_readStateAndDeleteAreTheOwners()
    {
        const Auth luis = as(kResident);
        const Auth maria = as(QStringLiteral("maria.quispe@correo.pe"));
        // María cannot touch Luis's notification; it stays as it was.
        QCOMPARE(http().patch(QStringLiteral("/notifications/ntf-tds-3/read"), {}, maria).status, 404);
        // As with the read attempt above it, a delete by a non-owner gets 404, not 403.
        QCOMPARE(http().del(QStringLiteral("/notifications/ntf-tds-3"), maria).status, 404);

        // The owner marks his own notification read, then marks all of his notifications read.
        QCOMPARE(http().patch(QStringLiteral("/notifications/ntf-tds-3/read"), {}, luis).status, 200);
        QCOMPARE(http().patch(QStringLiteral("/notifications/read-all"), {}, luis).status, 200);
        // After read-all, no entry in his inbox may still be unread.
        for (const QJsonValue &v : array(http().get(QStringLiteral("/notifications"), luis)))
            QVERIFY(v.toObject().value("isRead").toBool());
        // Her own unread one is untouched by his read-all.
        const QJsonArray hers = array(http().get(QStringLiteral("/notifications"), maria));
        // ntf-tds-4 is the second resident's seeded notification. Checking that it exists first
        // keeps the `indexOf` on the next line from returning -1.
        QVERIFY(field(hers, "id").contains("ntf-tds-4"));
        // Uses the aligned id list to pick her entry and checks that it is still unread.
        QVERIFY(!hers.at(field(hers, "id").indexOf("ntf-tds-4")).toObject().value("isRead").toBool());

        // The owner can delete his own notification, and it then drops out of his inbox.
        QCOMPARE(http().del(QStringLiteral("/notifications/ntf-tds-1"), luis).status, 200);
        QVERIFY(!field(array(http().get(QStringLiteral("/notifications"), luis)), "id").contains("ntf-tds-1"));
    }

    // Every route refuses the wrong role and the wrong company.
    // Who reads which document: the company-wide ones of his company and
    // those of the buildings where he lives, published only.
    void documents_readersSeeOnlyTheirPublishedOnes_data()
    {
        // `readable` must equal the whole list the account gets. `hidden` ids must answer 404 when
        // rendered directly, which covers drafts, other buildings, the other company and an id
        // that does not exist.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QStringList>("readable");
        QTest::addColumn<QStringList>("hidden");
        // The San Isidro resident reads the company-wide rules and the published documents of
        // bld-tds-1, but not that building's draft.
        QTest::newRow("San Isidro resident")
            << kResident
            << QStringList{"dcm-tds-reglamento", "dcm-tds-1-bienvenida", "dcm-tds-1-mudanza", "dcm-tds-1-acta"}
            << QStringList{"dcm-tds-1-borrador", "dcm-tds-2-aviso", "dcm-mir-reglamento", "dcm-nope"};
        // A resident of bld-tds-2 gets the company-wide document plus his own building's one, and
        // nothing from bld-tds-1.
        QTest::newRow("Miraflores resident")
            << kMirafloresResident << QStringList{"dcm-tds-reglamento", "dcm-tds-2-aviso"}
            << QStringList{"dcm-tds-1-bienvenida", "dcm-tds-1-borrador", "dcm-mir-reglamento"};
        // A resident of the other company sees only his own company's document, never this
        // company's company-wide ones.
        QTest::newRow("other company's resident")
            << QStringLiteral("residente@mirador.pe") << QStringList{"dcm-mir-reglamento"}
            << QStringList{"dcm-tds-reglamento", "dcm-tds-1-bienvenida"};
    }

    void documents_readersSeeOnlyTheirPublishedOnes()
    {
        QFETCH(QString, account);
        QFETCH(QStringList, readable);
        QFETCH(QStringList, hidden);
        // The listing request is made with the row's account.
        const Reply list = http().get(QStringLiteral("/me/documents"), as(account));
        QCOMPARE(list.status, 200);
        QStringList ids = field(array(list), QStringLiteral("id"));
        // Both lists are sorted before comparing, so the server's order does not matter but the
        // set must match exactly, with nothing extra.
        std::sort(ids.begin(), ids.end());
        std::sort(readable.begin(), readable.end());
        QCOMPARE(ids, readable);
        for (const QJsonValue &v : array(list)) {
            const QJsonObject o = v.toObject();
            // Each listed entry must carry a non-empty title and type.
            QVERIFY(!o.value("title").toString().isEmpty());
            QVERIFY(!o.value("type").toString().isEmpty());
            // `updatedAt` must parse as an ISO timestamp with milliseconds.
            QVERIFY(QDateTime::fromString(o.value("updatedAt").toString(), Qt::ISODateWithMs).isValid());
        }

        // Each listed document must also render on its own, under the same id and with non-empty
        // content.
        for (const QString &id : readable) {
            const Reply r = http().get(QStringLiteral("/me/documents/%1/render").arg(id), as(account));
            QCOMPARE(r.status, 200);
            QCOMPARE(r.json().value("id").toString(), id);
            QVERIFY(!r.json().value("content").toString().isEmpty());
        }
        // The render route is checked directly for hidden ids, so reaching a document by its id
        // does not get around the listing filter.
        for (const QString &id : hidden)
            QCOMPARE(http().get(QStringLiteral("/me/documents/%1/render").arg(id), as(account)).status, 404);
    }

    void refusals_data()
    {
        // Each row is an account, an HTTP method, a path and the expected status. An empty account
        // means the request is sent without a token.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString res = kResident;
        const QString other = kOtherAdmin;
        // A resident of the building gets 403 on admin routes: his company is right, his role is
        // not.
        QTest::newRow("resident lists posts") << res << QByteArray("GET") << "/buildings/bld-tds-1/posts?all=true" << 403;
        QTest::newRow("resident posts") << res << QByteArray("POST") << "/buildings/bld-tds-1/posts" << 403;
        QTest::newRow("resident publishes") << res << QByteArray("PATCH") << "/buildings/bld-tds-1/posts/pst-tds-3/publish" << 403;
        QTest::newRow("resident deletes post") << res << QByteArray("DELETE") << "/buildings/bld-tds-1/posts/pst-tds-1" << 403;
        QTest::newRow("resident lists alerts") << res << QByteArray("GET") << "/buildings/bld-tds-1/alerts" << 403;
        QTest::newRow("resident sends alert") << res << QByteArray("POST") << "/buildings/bld-tds-1/alerts" << 403;
        QTest::newRow("resident deletes alert") << res << QByteArray("DELETE") << "/buildings/bld-tds-1/alerts/alr-tds-1" << 403;
        // The other company's admin gets 404, not 403, on bld-tds-1, so the answer does not
        // confirm that the building exists.
        QTest::newRow("other company lists posts") << other << QByteArray("GET") << "/buildings/bld-tds-1/posts?all=true" << 404;
        QTest::newRow("other company posts") << other << QByteArray("POST") << "/buildings/bld-tds-1/posts" << 404;
        QTest::newRow("other company publishes") << other << QByteArray("PATCH") << "/buildings/bld-tds-1/posts/pst-tds-3/publish" << 404;
        QTest::newRow("other company deletes post") << other << QByteArray("DELETE") << "/buildings/bld-tds-1/posts/pst-tds-1" << 404;
        // The other company's own building in the path still does not give access to this
        // company's post.
        QTest::newRow("other company's post via own building") << other << QByteArray("DELETE") << "/buildings/bld-mir-1/posts/pst-tds-1" << 404;
        QTest::newRow("other company lists alerts") << other << QByteArray("GET") << "/buildings/bld-tds-1/alerts" << 404;
        QTest::newRow("other company sends alert") << other << QByteArray("POST") << "/buildings/bld-tds-1/alerts" << 404;
        QTest::newRow("other company deletes alert") << other << QByteArray("DELETE") << "/buildings/bld-tds-1/alerts/alr-tds-1" << 404;
        // A notification id from this company is unknown to an account scoped to the other
        // company.
        QTest::newRow("other company reads notification") << other << QByteArray("PATCH") << "/notifications/ntf-tds-4/read" << 404;
        QTest::newRow("other company deletes notification") << other << QByteArray("DELETE") << "/notifications/ntf-tds-4" << 404;
        // Requests without a token get 401 before any role or tenant check.
        QTest::newRow("no token notifications") << QString() << QByteArray("GET") << "/notifications" << 401;
        QTest::newRow("no token news") << QString() << QByteArray("GET") << "/me/news" << 401;
        QTest::newRow("no token read-all") << QString() << QByteArray("PATCH") << "/notifications/read-all" << 401;
        QTest::newRow("no token documents") << QString() << QByteArray("GET") << "/me/documents" << 401;
        QTest::newRow("no token document") << QString() << QByteArray("GET") << "/me/documents/dcm-tds-reglamento/render" << 401;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // No sign-in takes place for the token-less rows; a default Auth is sent.
        const Auth auth = account.isEmpty() ? Auth{} : as(account);
        // The body holds the fields of both alerts and posts. A POST that wrongly got through
        // would then be a valid one, so only the refusal can make the status differ.
        const QJsonObject body{{"type", "WATER"}, {"title", "T"}, {"message", "M"}, {"content", "C"}};
        Reply r;
        if (method == "GET")
            r = http().get(path, auth);
        else if (method == "POST")
            r = http().post(path, body, auth);
        else if (method == "PATCH")
            r = http().patch(path, {}, auth);
        else
            r = http().del(path, auth);
        // The status is compared before the state checks.
        QCOMPARE(r.status, status);

        // Nothing changed: the seeded records are all still there as they were.
        const Auth admin = as(kCompanyAdmin);
        // Reading as the company admin, checks the seeded records that the refused requests
        // targeted.
        const QJsonArray posts = array(http().get(QStringLiteral("/buildings/bld-tds-1/posts?all=true"), admin));
        QVERIFY(field(posts, "id").contains("pst-tds-1"));
        // pst-tds-3 is the seeded draft. A PATCH to `/publish` flips the flag, so a refused
        // publish that took effect anyway would show up here as published.
        QVERIFY(!posts.at(field(posts, "id").indexOf("pst-tds-3")).toObject().value("isPublished").toBool());
        // alr-tds-1 must still exist after the rows that try to delete it.
        QVERIFY(field(array(http().get(QStringLiteral("/buildings/bld-tds-1/alerts"), admin)), "id").contains("alr-tds-1"));
    }
};

KAVELO_TEST_MAIN(TestServerCommunications)
#include "tst_server_communications.moc"
