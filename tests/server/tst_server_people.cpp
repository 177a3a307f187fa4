// kavelo-server over real HTTP: building structure, dashboard figures,
// residents, staff users, the bulk import and the resident's home reads.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "SheetFiles.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

#include <atomic>
#include <memory>
#include <thread>

using kavelo::test::KaveloServerProcess;

namespace {

// Starts the server as a child process, then checks it over HTTP against its seeded records. The
// areas covered are building structure, dashboard counts, resident and unit lists, staff accounts,
// the spreadsheet bulk import and a resident's own reads. initTestCase starts the process and one
// ServerClient. Every test signs in through as(), which keeps one access token per e-mail in
// m_tokens, so each account's password is hashed at sign-in only once. All slots share one server
// and one database, and QtTest runs them in declaration order, so later tests see what earlier
// ones created. The seed-figure tests therefore come first, and tests that switch accounts off
// switch them back on.
const QString kPassword = KaveloServerProcess::demoPassword();
// Sign-in e-mails of seeded accounts with different roles; every one of them signs in with the
// shared demo password kPassword.
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kBuildingAdmin = QStringLiteral("edificio@torres-del-sol.pe");
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");

// Parses the raw body as a top-level JSON array. A body that is an object, or not JSON at all,
// gives an empty array, so size checks on it fail instead of crashing.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Paged list replies put their items under "data", beside "total" and "totalPages". This returns
// those items, or an empty array when the member is missing, as in an error reply.
QJsonArray data(const Reply &r)
{
    return r.json().value("data").toArray();
}

// Collects one string member from each item, keeping the array's order. An item without the key
// gives an empty string, so per-position comparisons, such as the ids of a page, stay aligned with
// the array.
QStringList field(const QJsonArray &items, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value(key).toString();
    return out;
}

// Used where the server's order is not part of what is checked, such as claim statuses or resident
// types.
QSet<QString> toSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// Wraps the bytes as the single part named "file", with the spreadsheet MIME type, which is the
// part the import route reads. importRefusals sends a part under another name to get 400.
httplib::MultipartFormDataItems fileForm(const std::string &bytes, const std::string &name = "carga.xlsx")
{
    return {{"file", bytes, name, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}};
}

} // namespace

class TestServerPeople : public QObject
{
    Q_OBJECT

private:
    // The server child process, created once in initTestCase and kept for the whole run; every
    // slot talks to this one process and its database.
    std::unique_ptr<KaveloServerProcess> m_server;
    // Client bound to the server's port and used from the main thread only; the importer thread in
    // importDoesNotHoldTheDatabase builds its own client.
    std::unique_ptr<ServerClient> m_http;
    // Scratch directory where sheets::workbook and sheets::zipArchive write their files;
    // initTestCase checks it is valid before any test uses it.
    QTemporaryDir m_files;
    // Access tokens keyed by e-mail, filled lazily by as() and never cleared. A token that later
    // stops working, for example after a toggle, stays cached.
    QHash<QString, QString> m_tokens;

    // Dereferences m_http, so it is only usable after initTestCase has created the client.
    ServerClient &http() { return *m_http; }

    // A signed-in token per account (signing in costs a password hash).
    Auth as(const QString &email)
    {
        // Whatever token comes back is cached, including the result of a failed sign-in. A failed
        // sign-in is therefore not retried, and each later call for that e-mail fails on
        // authorisation; the warning shows where that started.
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            if (s.reply.status != 200)
                qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
            m_tokens.insert(email, s.accessToken);
        }
        // The second Auth member stays empty here. Only buildingCreation fills it, when a
        // super-admin token reads the building list of another company.
        return {m_tokens.value(email), {}};
    }

    // Returns the figures on 200. On any other status it returns {status: code}, which never
    // equals a figures object, so a refused read shows its status in the failed comparison.
    QJsonObject dashboard(const QString &building)
    {
        const Reply r = http().get("/buildings/" + building + "/dashboard", as(kCompanyAdmin));
        return r.status == 200 ? r.json() : QJsonObject{{"status", r.status}};
    }

    // Reads "total" from the unit list. An error reply has no "total" and reads as 0. Tests take
    // this before and after a call to prove that a refused call created or removed no unit.
    int unitCount(const QString &building)
    {
        return http().get("/buildings/" + building + "/units?limit=200", as(kCompanyAdmin)).json().value("total").toInt();
    }

    // Creates a building of Torres del Sol and returns its id.
    QString newBuilding(const QString &name)
    {
        // Returns an empty string on any status other than 201. Callers build paths from the
        // result, so structureLifecycle checks the path length and importDoesNotHoldTheDatabase
        // checks for emptiness.
        const Reply r = http().post("/buildings", {{"name", name}, {"address", "Jr. Prueba 123"}}, as(kCompanyAdmin));
        return r.status == 201 ? r.json().value("id").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        // The temporary directory must exist before any workbook or zip file is written into it by
        // the import tests.
        QVERIFY(m_files.isValid());
        m_server = std::make_unique<KaveloServerProcess>();
        // If the process did not start, this slot fails here, and QtTest then runs none of the
        // test functions, so no test reaches a null client.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // The client only needs the port the child process reported; every request goes to that
        // local server.
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    // --- figures and the resident's home (seeded records, before any change) --

    void dashboardFiguresFromSeed_data()
    {
        // Each row pairs a seeded building id with its exact figures. QCOMPARE on QJsonObject
        // checks both keys and values, so an extra or renamed figure in the reply also fails.
        QTest::addColumn<QString>("building");
        QTest::addColumn<QJsonObject>("figures");
        QTest::newRow("San Isidro") << "bld-tds-1"
                                    << QJsonObject{{"residents", 6}, {"visitsToday", 3}, {"openClaims", 3},
                                                   {"pendingFees", 12}, {"parcelsWaiting", 3}};
        QTest::newRow("Miraflores") << "bld-tds-2"
                                    << QJsonObject{{"residents", 2}, {"visitsToday", 1}, {"openClaims", 0},
                                                   {"pendingFees", 0}, {"parcelsWaiting", 1}};
        // The third seeded building has no records, so every figure must be present and zero, not
        // missing.
        QTest::newRow("empty building") << "bld-tds-3"
                                        << QJsonObject{{"residents", 0}, {"visitsToday", 0}, {"openClaims", 0},
                                                       {"pendingFees", 0}, {"parcelsWaiting", 0}};
    }

    void dashboardFiguresFromSeed()
    {
        QFETCH(QString, building);
        QFETCH(QJsonObject, figures);
        // Declared before dashboardFollowsRecords and every test that writes, because these counts
        // hold only for the untouched seed.
        QCOMPARE(dashboard(building), figures);
        // The front desk reads the figures of the building it serves.
        if (building == "bld-tds-1")
            QCOMPARE(http().get("/buildings/bld-tds-1/dashboard", as("recepcion@torres-del-sol.pe")).json(), figures);
    }

    void dashboardFollowsRecords()
    {
        // The figures are computed per request: a new resident counts at once,
        // and only in his building.
        const QJsonObject before = dashboard("bld-tds-1");
        // Adds a tenant to unit unt-tds-2-102. The seed gives bld-tds-2 two residents, so its
        // count must read 3 right after. Later tests on bld-tds-2 compare before and after, so
        // they do not depend on this extra resident.
        const Reply created = http().post("/buildings/bld-tds-2/residents",
                                          {{"name", "Rita"}, {"lastName", "Luna"}, {"email", "rita.luna@correo.pe"},
                                           {"phone", "+51911122233"}, {"type", "TENANT"}, {"unitId", "unt-tds-2-102"}},
                                          as(kCompanyAdmin));
        QCOMPARE(created.status, 201);
        QCOMPARE(dashboard("bld-tds-2").value("residents").toInt(), 3);
        // The whole object is compared, so any figure of bld-tds-1 that moved because of the new
        // resident fails here, not only "residents".
        QCOMPARE(dashboard("bld-tds-1"), before);
    }

    void residentHomeReads()
    {
        // Signs in as the seeded resident. The profile lists residencies, and the first one is
        // taken as the home unit whose number and building name are checked.
        const Auth me = as(kResident);
        const QJsonObject profile = http().get("/me/profile", me).json();
        QCOMPARE(profile.value("name").toString(), QStringLiteral("Luis"));
        // If residencies is empty, first() gives an undefined value and the chain yields an empty
        // object, so the comparisons below fail instead of crashing.
        const QJsonObject unit = profile.value("residencies").toArray().first().toObject().value("unit").toObject();
        QCOMPARE(unit.value("number").toString(), QStringLiteral("A-301"));
        QCOMPARE(unit.value("building").toObject().value("name").toString(), QStringLiteral("Torres del Sol - San Isidro"));

        // Two overdue fees (350 and 350 + 17.50); the fee of this month and the paid one do not count.
        QCOMPARE(http().get("/me/debt-summary", me).json().value("totalOverdue").toDouble(), 717.5);

        // The three claims carry three distinct statuses. Comparing them as a set checks that each
        // status appears once, whatever order the server returns them in.
        const QJsonArray claims = array(http().get("/me/claims", me));
        QCOMPARE(claims.size(), 3);
        QCOMPARE(toSet(field(claims, "status")), (QSet<QString>{"OPEN", "IN_PROGRESS", "RESOLVED"}));

        const QJsonArray bookings = array(http().get("/me/bookings", me));
        QCOMPARE(bookings.size(), 3);
        // For each booking only the shape is checked: it must embed its area with a name and carry
        // a non-empty date. Area names and dates themselves are not compared.
        for (const QJsonValue &b : bookings) {
            QVERIFY(b.toObject().value("area").toObject().contains("name"));
            QVERIFY(!b.toObject().value("date").toString().isEmpty());
        }

        const QJsonArray alerts = array(http().get("/me/alerts", me));
        QCOMPARE(alerts.size(), 2);
        // Here order matters: the first alert's title is checked, so this test pins the order in
        // which the server returns alerts.
        QCOMPARE(alerts.first().toObject().value("title").toString(), QStringLiteral("Mantenimiento de ascensores"));
    }

    void residentSeesOnlyHisOwn_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("claims");
        QTest::addColumn<int>("alerts");
        QTest::addColumn<double>("overdue");
        // Each row is an account other than kResident, with the counts it must see. The neighbour
        // in the same building shares the two alerts but owns one claim. Accounts in other
        // buildings or companies, and staff without residency, see nothing and owe 0.
        QTest::newRow("neighbour in the same building") << "maria.quispe@correo.pe" << 1 << 2 << 0.0;
        QTest::newRow("resident of another building") << "sofia.torres@correo.pe" << 0 << 0 << 0.0;
        QTest::newRow("resident of another company") << "residente@mirador.pe" << 0 << 0 << 0.0;
        QTest::newRow("staff without residency") << "empresa@torres-del-sol.pe" << 0 << 0 << 0.0;
    }

    void residentSeesOnlyHisOwn()
    {
        QFETCH(QString, email);
        QFETCH(int, claims);
        QFETCH(int, alerts);
        QFETCH(double, overdue);
        const Auth who = as(email);
        // Only counts are compared. Any of kResident's claims or alerts leaking to these accounts
        // would raise the count above the row's value.
        QCOMPARE(array(http().get("/me/claims", who)).size(), claims);
        QCOMPARE(array(http().get("/me/alerts", who)).size(), alerts);
        QCOMPARE(http().get("/me/debt-summary", who).json().value("totalOverdue").toDouble(), overdue);
    }

    // --- lists ----------------------------------------------------------------

    void residentPagingAndTypeFilter()
    {
        const Auth admin = as(kCompanyAdmin);
        QStringList all;
        // bld-tds-1 has 6 residents in the seed. With limit=2 that is exactly 3 full pages, so
        // every page reports totalPages 3 and holds 2 items.
        for (int page = 1; page <= 3; ++page) {
            const Reply r = http().get(QString("/buildings/bld-tds-1/residents?limit=2&page=%1").arg(page), admin);
            QCOMPARE(r.status, 200);
            QCOMPARE(r.json().value("totalPages").toInt(), 3);
            QCOMPARE(data(r).size(), 2);
            // Ids are gathered across pages in order. all.mid(0, 2) is then page 1, which the
            // repeated request below must return in the same order.
            for (const QJsonValue &v : data(r))
                all << v.toObject().value("id").toString();
        }
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 6);   // pages do not overlap
        // Going back to page 1 gives the first page again.
        QCOMPARE(field(data(http().get("/buildings/bld-tds-1/residents?limit=2&page=1", admin)), "id"), all.mid(0, 2));
        // A page past the last, page 4 of 3, answers with an empty list; only its size is checked,
        // not its status.
        QCOMPARE(data(http().get("/buildings/bld-tds-1/residents?limit=2&page=4", admin)).size(), 0);

        // Without paging parameters, the first resident is used to check that list items embed the
        // unit number and the user's contact fields.
        const QJsonObject first = data(http().get("/buildings/bld-tds-1/residents", admin)).first().toObject();
        QVERIFY(first.value("unit").toObject().contains("number"));
        for (const char *key : {"name", "lastName", "email", "phone"})
            QVERIFY2(first.value("user").toObject().contains(key), key);

        // Per-type counts in the seed are 3 owners, 2 tenants and 1 family, adding up to the 6
        // residents paged above.
        const QList<QPair<QString, int>> filters = {{"OWNER", 3}, {"TENANT", 2}, {"FAMILY", 1}};
        for (const auto &[type, count] : filters) {
            const Reply r = http().get("/buildings/bld-tds-1/residents?type=" + type, admin);
            QCOMPARE(data(r).size(), count);
            // QStringList(count, type) holds count copies of the type, so every returned resident
            // must have exactly the requested type.
            QCOMPARE(field(data(r), "type"), QStringList(count, type));
        }
        // An unknown type is refused with 400, not answered with an empty list.
        QCOMPARE(http().get("/buildings/bld-tds-1/residents?type=BOSS", admin).status, 400);
    }

    void unitListForDropDowns()
    {
        const Auth admin = as(kCompanyAdmin);
        // limit=200 is above the 18 seeded units, so a single page holds all of them and
        // totalPages is 1.
        const Reply all = http().get("/buildings/bld-tds-1/units?limit=200", admin);
        QCOMPARE(all.status, 200);
        QCOMPARE(data(all).size(), 18);
        QCOMPARE(all.json().value("totalPages").toInt(), 1);
        // Finds A-301 by its number. If it is absent, the empty object makes every following
        // comparison fail with a readable value.
        const QJsonObject a301 = [&] {
            for (const QJsonValue &v : data(all)) {
                if (v.toObject().value("number") == "A-301")
                    return v.toObject();
            }
            return QJsonObject();
        }();
        QCOMPARE(a301.value("id").toString(), QStringLiteral("unt-tds-1-a-301"));
        QCOMPARE(a301.value("tower").toObject().value("name").toString(), QStringLiteral("Torre A"));
        QCOMPARE(a301.value("floor").toObject().value("number").toInt(), 3);
        // A-301 has two residents, which is why unitWithResidentsIsKept expects its deletion to be
        // refused.
        QCOMPARE(a301.value("residents").toArray().size(), 2);
        QCOMPARE(a301.value("status").toString(), QStringLiteral("OCCUPIED"));

        // 18 units at 5 per page: pages 1 to 3 hold 15, page 4 holds the remaining 3, so
        // totalPages is 4.
        const Reply last = http().get("/buildings/bld-tds-1/units?limit=5&page=4", admin);
        QCOMPARE(last.json().value("totalPages").toInt(), 4);
        QCOMPARE(data(last).size(), 3);
        // The empty seeded building lists no units, with no error.
        QCOMPARE(data(http().get("/buildings/bld-tds-3/units?limit=200", admin)).size(), 0);
    }

    // --- access ---------------------------------------------------------------

    void accessRefused_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // Routes only an administrator may call. Each becomes a row where kResident must get 403,
        // whatever verb or target it uses.
        const QList<QPair<QByteArray, QString>> adminRoutes = {
            {"GET", "/buildings/bld-tds-1/residents"},
            {"POST", "/buildings/bld-tds-1/residents"},
            {"GET", "/buildings/bld-tds-1/units?limit=200"},
            {"POST", "/buildings/bld-tds-1/units"},
            {"DELETE", "/buildings/bld-tds-1/units/unt-tds-1-a-301"},
            {"GET", "/buildings/bld-tds-1/floors"},
            {"POST", "/buildings/bld-tds-1/towers"},
            {"GET", "/buildings/bld-tds-1/dashboard"},
            {"GET", "/buildings/bld-tds-1/bulk-import/template"},
            {"POST", "/buildings"},
            {"GET", "/users"},
            {"POST", "/users"},
            {"PATCH", "/users/usr-tds-recepcion/toggle"},
        };
        // One row per admin route, named by verb and path, all signed in as kResident and all
        // expecting 403.
        for (const auto &[verb, path] : adminRoutes)
            QTest::newRow(qPrintable("resident: " + verb + " " + path)) << kResident << verb << path << 403;
        QTest::newRow("provider on residents") << "proveedor@torres-del-sol.pe" << QByteArray("GET")
                                               << "/buildings/bld-tds-1/residents" << 403;
        QTest::newRow("desk on units") << "recepcion@torres-del-sol.pe" << QByteArray("GET")
                                       << "/buildings/bld-tds-1/units" << 403;
        QTest::newRow("other company's residents") << "residente@mirador.pe" << QByteArray("GET")
                                                   << "/buildings/bld-tds-1/residents" << 403;
        // The 403 rows are callers whose role may not use the route at all. The 404 rows are
        // callers whose role may use it, but the target lies outside their company or assigned
        // buildings, so it is answered as not found.
        QTest::newRow("building admin, other building") << kBuildingAdmin << QByteArray("GET")
                                                        << "/buildings/bld-tds-2/residents" << 404;
        QTest::newRow("company admin, other company's building") << kCompanyAdmin << QByteArray("GET")
                                                                 << "/buildings/bld-mir-1/units" << 404;
        QTest::newRow("company admin, other company's dashboard") << kCompanyAdmin << QByteArray("GET")
                                                                  << "/buildings/bld-mir-1/dashboard" << 404;
        QTest::newRow("company admin, other company's unit") << kCompanyAdmin << QByteArray("DELETE")
                                                             << "/buildings/bld-mir-1/units/unt-mir-1-502" << 404;
        QTest::newRow("desk, dashboard of a building not his") << "recepcion@torres-del-sol.pe" << QByteArray("GET")
                                                               << "/buildings/bld-tds-2/dashboard" << 404;
        // The unit exists, but in bld-tds-1. Asked for under bld-tds-2, it is not found, so a unit
        // id alone cannot reach across buildings.
        QTest::newRow("unit of another building") << kCompanyAdmin << QByteArray("DELETE")
                                                  << "/buildings/bld-tds-2/units/unt-tds-1-a-301" << 404;
        QTest::newRow("toggle another company's user") << kCompanyAdmin << QByteArray("PATCH")
                                                       << "/users/usr-mir-residente/toggle" << 404;
        // Toggling only acts on staff. A resident of the caller's own company is answered 404, as
        // an unknown id would be.
        QTest::newRow("toggle a resident") << kCompanyAdmin << QByteArray("PATCH")
                                           << "/users/usr-tds-maria/toggle" << 404;
    }

    void accessRefused()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(int, status);
        const Auth who = as(email);
        Reply r;
        // POST sends the minimal body {name: X}. The refusal must come before any body validation,
        // since a 400 would fail these rows.
        if (verb == "GET")
            r = http().get(path, who);
        else if (verb == "POST")
            r = http().post(path, {{"name", "X"}}, who);
        else if (verb == "PATCH")
            r = http().patch(path, {}, who);
        else
            r = http().del(path, who);
        QCOMPARE(r.status, status);
        // Every refusal carries a message, whether it is 403 or 404.
        QVERIFY(!r.message().isEmpty());
        // After each row, including those that DELETE A-301, bld-tds-1 still has its 18 units, so
        // no refused call wrote anything.
        QCOMPARE(unitCount("bld-tds-1"), 18);
    }

    // --- buildings and structure ------------------------------------------------

    void buildingCreation_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The padded name must be saved trimmed, because the check below compares against the
        // body's name after trimming.
        QTest::newRow("full") << QJsonObject{{"name", " Torres del Sol - Lince "}, {"address", "Av. Arequipa 2450"},
                                             {"district", "Lince"}, {"city", "Lima"}, {"totalFloors", 12}}
                              << 201 << "";
        QTest::newRow("name and address only") << QJsonObject{{"name", "Anexo"}, {"address", "Jr. Huiracocha 1"}}
                                               << 201 << "";
        // An address of only spaces counts as missing, like an absent name.
        QTest::newRow("blank address") << QJsonObject{{"name", "Sin dirección"}, {"address", "  "}} << 400
                                       << "Nombre y dirección son obligatorios";
        QTest::newRow("no name") << QJsonObject{{"address", "Av. Brasil 100"}} << 400
                                 << "Nombre y dirección son obligatorios";
        // Text in totalFloors and the value 0 both get the range message of 1 to 200, so type and
        // range share one refusal.
        QTest::newRow("floors not a number") << QJsonObject{{"name", "X"}, {"address", "Y"}, {"totalFloors", "doce"}}
                                             << 400 << "El número de pisos debe ser un entero entre 1 y 200";
        QTest::newRow("floors zero") << QJsonObject{{"name", "X"}, {"address", "Y"}, {"totalFloors", 0}} << 400
                                     << "El número de pisos debe ser un entero entre 1 y 200";
        // An explicit null totalFloors is accepted like an absent one.
        QTest::newRow("floors null") << QJsonObject{{"name", "Z"}, {"address", "Y"}, {"totalFloors", QJsonValue()}}
                                     << 201 << "";
    }

    void buildingCreation()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Auth admin = as(kCompanyAdmin);
        const Reply r = http().post("/buildings", body, admin);
        QCOMPARE(r.status, status);
        // Refused rows stop after the message check, since no building exists to look up.
        if (status != 201) {
            QCOMPARE(r.message(), message);
            return;
        }
        const QString id = r.json().value("id").toString();
        const QJsonArray list = data(http().get("/buildings", admin));
        // The new id must appear in the company admin's building list, read without paging
        // parameters.
        const auto it = std::find_if(list.begin(), list.end(), [&](const QJsonValue &v) {
            return v.toObject().value("id").toString() == id;
        });
        QVERIFY(it != list.end());
        const QJsonObject b = it->toObject();
        QCOMPARE(b.value("name").toString(), body.value("name").toString().trimmed());
        // QJsonValue() is null, while a missing key reads as undefined. So the reply must carry
        // totalFloors as an explicit null when the body had none. A sent value, 12 in the full row
        // or null in the last row, must come back as sent.
        QCOMPARE(b.value("totalFloors"), body.value("totalFloors").isUndefined() ? QJsonValue() : body.value("totalFloors"));
        // A new building has no units, towers or floors, so each count is 0, present in "_count".
        QCOMPARE(b.value("_count").toObject(), (QJsonObject{{"units", 0}, {"towers", 0}, {"floors", 0}}));
        // Another company never sees it.
        const Reply mirador = http().get("/buildings", {as("superadmin@kavelo.pe").accessToken, "mirador"});
        // A super-admin token with "mirador" as the second Auth member lists that company's
        // buildings. That list must be exactly bld-mir-1, so none of the buildings created here
        // reached it.
        QCOMPARE(field(data(mirador), "id"), QStringList{"bld-mir-1"});
    }

    void buildingAdminKeepsHisNewBuilding()
    {
        const Auth admin = as(kBuildingAdmin);
        // A building admin may create a building. Afterwards his list holds exactly his assigned
        // bld-tds-1 plus the new one, so the building he made is visible to him.
        const Reply r = http().post("/buildings", {{"name", "Nuevo de Jorge"}, {"address", "Calle 1"}}, admin);
        QCOMPARE(r.status, 201);
        QCOMPARE(toSet(field(data(http().get("/buildings", admin)), "id")),
                 (QSet<QString>{"bld-tds-1", r.json().value("id").toString()}));
    }

    // Integers beyond 64 bits (or not whole) are refused, never wrapped into range.
    void integersThatDoNotFitRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // 2^64-1 and 2^63 are past the largest signed 64-bit value, -2^63-1 is one below the
        // smallest, and 2.5 is not whole. All of them must get 400.
        QTest::newRow("floor 2^64 - 1") << "/floors" << QByteArray(R"({"number": 18446744073709551615})");
        QTest::newRow("floor 2^63") << "/floors" << QByteArray(R"({"number": 9223372036854775808})");
        QTest::newRow("floor -2^63 - 1") << "/floors" << QByteArray(R"({"number": -9223372036854775809})");
        QTest::newRow("floor 2.5") << "/floors" << QByteArray(R"({"number": 2.5})");
        // The empty path marks the building-creation row; the test maps it to POST /buildings
        // instead of a floor route.
        QTest::newRow("building of 2^64 - 1 floors")
            << "" << QByteArray(R"({"name": "Grande", "address": "Av. 1", "totalFloors": 18446744073709551615})");
    }

    void integersThatDoNotFitRefused()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const Auth admin = as(kCompanyAdmin);
        // Floor rows post to the empty bld-tds-3, whose floor list must stay empty afterwards.
        const QString target = path.isEmpty() ? QStringLiteral("/buildings") : "/buildings/bld-tds-3" + path;
        const int buildingsBefore = http().get("/buildings?limit=200", admin).json().value("total").toInt();
        // Raw bytes keep the numbers exactly as written. A QJsonValue holds at most a qint64 or a
        // double, so these bodies could not be built as QJsonObject.
        const Reply r = http().postRaw(target, body.toStdString(), "application/json", admin);
        QCOMPARE(r.status, 400);
        QVERIFY(!r.message().isEmpty());
        // bld-tds-3 must still have no floors, so no wrapped or truncated number was saved as a
        // floor.
        QCOMPARE(array(http().get("/buildings/bld-tds-3/floors", admin)).size(), 0);
        // The building count is unchanged, covering the totalFloors row.
        QCOMPARE(http().get("/buildings?limit=200", admin).json().value("total").toInt(), buildingsBefore);
    }

    void structureLifecycle()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString b = "/buildings/" + newBuilding("Estructura");
        // "/buildings/" is 11 characters, so a longer string means newBuilding returned an id and
        // not an empty string.
        QVERIFY(b.size() > 11);

        // The tower name is sent padded; the unit list below must show it as "Torre C".
        const Reply tower = http().post(b + "/towers", {{"name", "  Torre C "}}, admin);
        QCOMPARE(tower.status, 201);
        const QString towerId = tower.json().value("id").toString();
        // Tower names clash after trimming and ignoring case: "  Torre C " and "torre c" count as
        // the same name.
        QCOMPARE(http().post(b + "/towers", {{"name", "torre c"}}, admin).status, 409);

        const Reply floor = http().post(b + "/floors", {{"number", 1}, {"towerId", towerId}}, admin);
        QCOMPARE(floor.status, 201);
        const QString floorId = floor.json().value("id").toString();
        // The same floor number in the same tower is a conflict, while the next request shows it
        // is allowed without a tower.
        QCOMPARE(http().post(b + "/floors", {{"number", 1}, {"towerId", towerId}}, admin).status, 409);
        const Reply plainFloor = http().post(b + "/floors", {{"number", 1}}, admin);   // same number, no tower
        QCOMPARE(plainFloor.status, 201);

        // The unit takes its floor's tower even when none is sent.
        const Reply unit = http().post(b + "/units", {{"number", "C-101"}, {"floorId", floorId}, {"sqMeters", 12.5},
                                                      {"status", "FOR_RENT"}, {"type", "OFFICE"}},
                                       admin);
        QCOMPARE(unit.status, 201);
        const QString unitId = unit.json().value("id").toString();
        // The new building has one unit, so first() is it. No towerId was sent, yet its tower must
        // be the one of floor floorId.
        const QJsonObject listed = data(http().get(b + "/units?limit=200", admin)).first().toObject();
        QCOMPARE(listed.value("tower").toObject().value("name").toString(), QStringLiteral("Torre C"));
        QCOMPARE(listed.value("sqMeters").toDouble(), 12.5);
        QCOMPARE(listed.value("status").toString(), QStringLiteral("FOR_RENT"));

        // The tower counts the unit, confirming that the unit was linked to the tower through its
        // floor.
        QCOMPARE(array(http().get(b + "/towers", admin)).first().toObject().value("_count").toObject().value("units").toInt(), 1);
        const QJsonArray floors = array(http().get(b + "/floors", admin));
        QCOMPARE(floors.size(), 2);
        // The tower-less floor must come back with an explicit null towerId, since QJsonValue() is
        // null and a missing key would read as undefined.
        QCOMPARE(floors.first().toObject().value("towerId"), QJsonValue());   // floors without tower first
        QCOMPARE(floors.last().toObject().value("towerId").toString(), towerId);

        // Refused while something hangs below.
        const Reply towerBusy = http().del(b + "/towers/" + towerId, admin);
        QCOMPARE(towerBusy.status, 409);
        QCOMPARE(towerBusy.message(), QStringLiteral("La torre tiene unidades asignadas"));
        // The floor holds the unit, so it is refused for the same reason as the tower.
        QCOMPARE(http().del(b + "/floors/" + floorId, admin).status, 409);

        QCOMPARE(http().del(b + "/units/" + unitId, admin).status, 200);
        // A second delete of the same unit answers 404.
        QCOMPARE(http().del(b + "/units/" + unitId, admin).status, 404);
        // Order matters: once the unit is gone the floor can go, and once the floor is gone the
        // tower can go. Both were refused above while something below them existed.
        QCOMPARE(http().del(b + "/floors/" + floorId, admin).status, 200);
        QCOMPARE(http().del(b + "/towers/" + towerId, admin).status, 200);
        QCOMPARE(array(http().get(b + "/towers", admin)).size(), 0);
        // The one floor left is plainFloor, the one created without a tower.
        QCOMPARE(array(http().get(b + "/floors", admin)).size(), 1);
    }

    void towerDeletionTakesItsEmptyFloors()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString b = "/buildings/" + newBuilding("Torre vacía");
        const QString towerId = http().post(b + "/towers", {{"name", "Torre Z"}}, admin).json().value("id").toString();
        // Unlike structureLifecycle, the floor is left in place. Deleting a tower whose floors
        // hold no units succeeds and takes those floors with it.
        QCOMPARE(http().post(b + "/floors", {{"number", 2}, {"towerId", towerId}}, admin).status, 201);
        QCOMPARE(http().del(b + "/towers/" + towerId, admin).status, 200);
        QCOMPARE(array(http().get(b + "/floors", admin)).size(), 0);
    }

    void structureValidation_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // All rows post to bld-tds-2 under the given path, and every refused row must leave its
        // unit count unchanged.
        QTest::newRow("tower blank") << "towers" << QJsonObject{{"name", "   "}} << 400
                                     << "El nombre de la torre es obligatorio";
        QTest::newRow("floor number null") << "floors" << QJsonObject{{"number", QJsonValue()}} << 400
                                           << "El número de piso es obligatorio";
        // A null number gets the "required" message, while text gets the range message of -10 to
        // 200, so absence and a bad value are told apart.
        QTest::newRow("floor number text") << "floors" << QJsonObject{{"number", "abc"}} << 400
                                           << "El número de piso debe ser un entero entre -10 y 200";
        // bld-tds-2 already has a floor numbered 2 without a tower, so a second one is 409, not
        // 400.
        QTest::newRow("floor exists") << "floors" << QJsonObject{{"number", 2}} << 409 << "Ya existe ese piso";
        // twr-tds-1-a belongs to bld-tds-1, so it cannot hold a floor of bld-tds-2.
        QTest::newRow("floor in other building's tower") << "floors"
                                                         << QJsonObject{{"number", 9}, {"towerId", "twr-tds-1-a"}}
                                                         << 400 << "La torre no pertenece a este edificio";
        QTest::newRow("unit number blank") << "units" << QJsonObject{{"number", " "}, {"floorId", "flr-tds-2-1"}}
                                           << 400 << "El número de unidad es obligatorio";
        // Number 101 is already used in bld-tds-2, which is a 409 conflict, not a 400 validation
        // error.
        QTest::newRow("unit number taken") << "units" << QJsonObject{{"number", "101"}, {"floorId", "flr-tds-2-2"}}
                                           << 409 << "Ya existe una unidad con ese número";
        QTest::newRow("unit on other building's floor") << "units"
                                                        << QJsonObject{{"number", "X1"}, {"floorId", "flr-tds-1-a-1"}}
                                                        << 400 << "El piso no pertenece a este edificio";
        // An explicit towerId must match the tower of the chosen floor. Here the floor belongs to
        // this building, but the tower does not match it.
        QTest::newRow("unit with wrong tower") << "units"
                                               << QJsonObject{{"number", "X1"}, {"floorId", "flr-tds-2-1"},
                                                              {"towerId", "twr-tds-1-a"}}
                                               << 400 << "La torre no corresponde al piso elegido";
        QTest::newRow("unit status unknown") << "units"
                                             << QJsonObject{{"number", "X1"}, {"floorId", "flr-tds-2-1"},
                                                            {"status", "SOLD"}}
                                             << 400 << "Estado de unidad inválido";
        // "12,5" uses a decimal comma and is a string, so it is refused; only a positive JSON
        // number is taken.
        QTest::newRow("unit square metres text") << "units"
                                                 << QJsonObject{{"number", "X1"}, {"floorId", "flr-tds-2-1"},
                                                                {"sqMeters", "12,5"}}
                                                 << 400 << "Los metros cuadrados deben ser un número positivo";
    }

    void structureValidation()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        // The unit count before and after shows that no refused row created a unit, including rows
        // aimed at towers or floors.
        const int before = unitCount("bld-tds-2");
        const Reply r = http().post("/buildings/bld-tds-2/" + path, body, as(kCompanyAdmin));
        QCOMPARE(r.status, status);
        QCOMPARE(r.message(), message);
        QCOMPARE(unitCount("bld-tds-2"), before);
    }

    void unitWithResidentsIsKept()
    {
        // A-301 has two active residents in the seed, as unitListForDropDowns checks, so deleting
        // it is refused.
        const Reply r = http().del("/buildings/bld-tds-1/units/unt-tds-1-a-301", as(kCompanyAdmin));
        QCOMPARE(r.status, 409);
        QCOMPARE(r.message(), QStringLiteral("La unidad tiene residentes activos"));
        // flr-tds-1-a-3 still holds A-301, so the floor is refused too.
        QCOMPARE(http().del("/buildings/bld-tds-1/floors/flr-tds-1-a-3", as(kCompanyAdmin)).status, 409);
        QCOMPARE(unitCount("bld-tds-1"), 18);
    }

    void participationCoefficientIsSaved()
    {
        const Auth admin = as(kCompanyAdmin);
        QCOMPARE(http().put("/buildings/bld-tds-2/units/unt-tds-2-201", {{"participationCoefficient", 0.0825}}, admin).status,
                 200);
        // A negative coefficient is refused. The loop below shows the 0.0825 saved first was kept.
        QCOMPARE(http().put("/buildings/bld-tds-2/units/unt-tds-2-201", {{"participationCoefficient", -1}}, admin).status,
                 400);
        for (const QJsonValue &v : data(http().get("/buildings/bld-tds-2/units?limit=200", admin))) {
            if (v.toObject().value("id") == "unt-tds-2-201")
                QCOMPARE(v.toObject().value("participationCoefficient").toDouble(), 0.0825);
        }
    }

    // --- residents --------------------------------------------------------------

    void residentCreationGivesWorkingTemporaryPassword()
    {
        // The name is padded and the e-mail is padded and mixed-case. The sign-in below uses the
        // address trimmed and lower-cased, so it must be stored that way.
        const Reply r = http().post("/buildings/bld-tds-2/residents",
                                    {{"name", " Hugo "}, {"lastName", "Benítez"}, {"email", " Hugo.Benitez@Correo.pe "},
                                     {"phone", "+51987123456"}, {"type", "FAMILY"}, {"unitId", "unt-tds-2-301"}},
                                    as(kCompanyAdmin));
        QCOMPARE(r.status, 201);
        const QString temp = r.json().value("tempPassword").toString();
        // The temporary password comes back once in the reply; only a minimum of 10 characters is
        // checked.
        QVERIFY(temp.size() >= 10);

        const SignIn s = http().login("hugo.benitez@correo.pe", temp);
        QCOMPARE(s.reply.status, 200);
        QCOMPARE(s.user.value("role").toString(), QStringLiteral("RESIDENT"));
        // An account made with a temporary password is flagged to change it.
        QCOMPARE(s.user.value("mustChangePassword").toBool(), true);
        // Changing the password needs the temporary one as currentPassword, and the token from
        // that sign-in.
        QCOMPARE(http().post("/users/me/change-password", {{"currentPassword", temp}, {"newPassword", "clave-de-hugo"}},
                             {s.accessToken, {}})
                     .status,
                 200);
        const QJsonObject unit = http().get("/me/profile", {s.accessToken, {}})
                                     .json().value("residencies").toArray().first().toObject().value("unit").toObject();
        QCOMPARE(unit.value("number").toString(), QStringLiteral("301"));

        // The new resident is the only FAMILY resident in bld-tds-2, so the filter returns just
        // this one, with the trimmed name.
        const QJsonArray family = data(http().get("/buildings/bld-tds-2/residents?type=FAMILY", as(kCompanyAdmin)));
        QCOMPARE(family.size(), 1);
        QCOMPARE(family.first().toObject().value("user").toObject().value("name").toString(), QStringLiteral("Hugo"));
    }

    void residentCreationRefused_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        const QJsonObject ok{{"name", "Ana"}, {"lastName", "Paz"}, {"email", "ana.paz@correo.pe"},
                             {"phone", "+51900111222"}, {"type", "OWNER"}, {"unitId", "unt-tds-2-401"}};
        // An undefined value removes the key and any other value replaces it, so each row differs
        // from the valid body in exactly one field.
        const auto with = [&](const char *key, const QJsonValue &value) {
            QJsonObject b = ok;
            if (value.isUndefined())
                b.remove(key);
            else
                b.insert(key, value);
            return b;
        };
        QTest::newRow("blank name") << with("name", "  ") << 400;
        QTest::newRow("no email") << with("email", QJsonValue::Undefined) << 400;
        QTest::newRow("email without domain") << with("email", "ana.paz") << 400;
        QTest::newRow("no unit") << with("unitId", QJsonValue::Undefined) << 400;
        QTest::newRow("unit of another building") << with("unitId", "unt-tds-1-a-101") << 400;
        // "+51" followed by only 8 digits, 90011122, is refused; the valid body has 9 digits after
        // "+51".
        QTest::newRow("eight digit phone") << with("phone", "+5190011122") << 400;
        QTest::newRow("phone without +51") << with("phone", "900111222") << 400;
        QTest::newRow("unknown type") << with("type", "GUEST") << 400;
        // Addresses that already belong to staff, or to another company's resident, are conflicts
        // (409), not validation errors.
        QTest::newRow("staff e-mail") << with("email", "recepcion@torres-del-sol.pe") << 409;
        QTest::newRow("other company's resident") << with("email", "residente@mirador.pe") << 409;
        // An existing resident of unit unt-tds-2-301 is added to that same unit again, which must
        // be a conflict.
        QJsonObject sofia = with("email", "sofia.torres@correo.pe");
        sofia.insert("unitId", "unt-tds-2-301");
        QTest::newRow("already lives there") << sofia << 409;
    }

    void residentCreationRefused()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        const Auth admin = as(kCompanyAdmin);
        // The resident count of bld-tds-2 is read before the call, so the check holds whatever
        // earlier tests added there.
        const int before = dashboard("bld-tds-2").value("residents").toInt();
        const Reply r = http().post("/buildings/bld-tds-2/residents", body, admin);
        QCOMPARE(r.status, status);
        QVERIFY(!r.message().isEmpty());
        // No refused creation may hand out a temporary password.
        QVERIFY(!r.json().contains("tempPassword"));
        QCOMPARE(dashboard("bld-tds-2").value("residents").toInt(), before);
    }

    void residentOfCompanyGetsSecondUnit()
    {
        // A resident moving into a second unit keeps his account: no new password.
        const Reply r = http().post("/buildings/bld-tds-2/residents",
                                    {{"name", "Sofía"}, {"lastName", "Torres Paz"}, {"email", "sofia.torres@correo.pe"},
                                     {"phone", "+51910987654"}, {"type", "TENANT"}, {"unitId", "unt-tds-2-402"}},
                                    as(kCompanyAdmin));
        QCOMPARE(r.status, 201);
        // QJsonValue() is null, so the reply must carry tempPassword as an explicit null; a
        // missing key would read as undefined and fail.
        QCOMPARE(r.json().value("tempPassword"), QJsonValue());
        QCOMPARE(r.json().value("userId").toString(), QStringLiteral("usr-tds-sofia"));
    }

    // --- staff users ------------------------------------------------------------

    void staffList()
    {
        const Reply r = http().get("/users", as(kCompanyAdmin));
        QCOMPARE(r.status, 200);
        const QJsonArray users = array(r);
        const QStringList roles = field(users, "role");
        // Each of the four staff roles must appear at least once; QVERIFY2 names the missing role.
        for (const char *role : {"COMPANY_ADMIN", "BUILDING_ADMIN", "RECEPTION", "PROVIDER"})
            QVERIFY2(roles.contains(role), role);
        // Residents and super admins are not part of the staff list.
        QVERIFY(!roles.contains("RESIDENT"));
        QVERIFY(!roles.contains("SUPER_ADMIN"));
        // The staff list includes an account shared with other companies, and excludes an account
        // of an unrelated company.
        QVERIFY(field(users, "email").contains("multi@kavelo.pe"));
        QVERIFY(!field(users, "email").contains("admin@pagos-pendientes.pe"));
        int inactive = 0;
        for (const QJsonValue &u : users)
            inactive += u.toObject().value("isActive").toBool() ? 0 : 1;
        // The seed has exactly one inactive staff account. Later toggle tests switch accounts back
        // on, so this count must be read before them.
        QCOMPARE(inactive, 1);
    }

    void staffCreationRefused_data()
    {
        QTest::addColumn<QString>("creator");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QJsonObject ok{{"name", "Iris"}, {"lastName", "Vela"}, {"email", "iris.vela@torres-del-sol.pe"},
                             {"phone", "+51955566677"}, {"role", "RECEPTION"}, {"password", "clave-1234"}};
        // Each row replaces one field of a valid staff body; nothing is ever removed.
        const auto with = [&](const char *key, const QJsonValue &value) {
            QJsonObject b = ok;
            b.insert(key, value);
            return b;
        };
        // The same message covers a blank field and a short password.
        const QString missing = "Completa todos los campos (contraseña mínimo 8 caracteres)";
        // Seven characters, one under the minimum of 8.
        QTest::newRow("seven character password") << kCompanyAdmin << with("password", "1234567") << 400 << missing;
        QTest::newRow("blank last name") << kCompanyAdmin << with("lastName", " ") << 400 << missing;
        // "+51" with only 3 digits fails the 9-digit rule and gets its own message.
        QTest::newRow("bad phone") << kCompanyAdmin << with("phone", "+51123") << 400
                                   << "Ingresa un celular peruano válido (9 dígitos)";
        // Only staff roles can be created here; RESIDENT and SUPER_ADMIN are refused as invalid
        // roles.
        QTest::newRow("resident role") << kCompanyAdmin << with("role", "RESIDENT") << 400 << "Rol inválido";
        QTest::newRow("super admin role") << kCompanyAdmin << with("role", "SUPER_ADMIN") << 400 << "Rol inválido";
        // The same answer whichever company holds the address.
        QTest::newRow("e-mail in use") << kCompanyAdmin << with("email", "Residente@torres-del-sol.pe") << 409
                                       << "No se puede crear una cuenta con ese correo";
        // An address owned by another company gets the same 409 and message as one in this
        // company; the mixed-case row above matches regardless of case.
        QTest::newRow("e-mail of another company") << kCompanyAdmin << with("email", "residente@mirador.pe") << 409
                                                   << "No se puede crear una cuenta con ese correo";
        // A building admin cannot create a company admin: 403 with the permission message.
        QTest::newRow("building admin makes a company admin") << kBuildingAdmin << with("role", "COMPANY_ADMIN")
                                                              << 403 << "No tienes permiso para esta acción";
    }

    void staffCreationRefused()
    {
        QFETCH(QString, creator);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Reply r = http().post("/users", body, as(creator));
        QCOMPARE(r.status, status);
        QCOMPARE(r.message(), message);
        // After any row, the valid body's address is absent from the staff list, so no refused
        // request created the account.
        QVERIFY(!field(array(http().get("/users", as(kCompanyAdmin))), "email").contains("iris.vela@torres-del-sol.pe"));
    }

    void staffCreatedThenSwitchedOffAndOn()
    {
        const Auth admin = as(kCompanyAdmin);
        const Reply created = http().post("/users",
                                          {{"name", "Omar"}, {"lastName", "Díaz"}, {"email", "omar.diaz@torres-del-sol.pe"},
                                           {"phone", "+51944455566"}, {"role", "PROVIDER"}, {"password", "        "}},
                                          admin);
        QCOMPARE(created.status, 201);   // eight spaces are a valid password
        const QString id = created.json().value("id").toString();
        QCOMPARE(created.json().value("isActive").toBool(), true);

        // Signing in with the eight spaces proves the password was stored as sent, not trimmed to
        // empty.
        const SignIn before = http().login("omar.diaz@torres-del-sol.pe", "        ");
        QCOMPARE(before.reply.status, 200);
        QCOMPARE(before.user.value("role").toString(), QStringLiteral("PROVIDER"));

        // One route switches both ways. The reply carries the new isActive, so the first call
        // turns the account off.
        const Reply off = http().patch("/users/" + id + "/toggle", {}, admin);
        QCOMPARE(off.status, 200);
        QCOMPARE(off.json().value("isActive").toBool(), false);
        // Switching off closes all three ways in: a new sign-in, the existing access token and the
        // refresh token each answer 401.
        QCOMPARE(http().login("omar.diaz@torres-del-sol.pe", "        ").reply.status, 401);
        QCOMPARE(http().get("/me/access", {before.accessToken, {}}).status, 401);
        QCOMPARE(http().post("/auth/refresh", {{"refreshToken", before.refreshToken}}).status, 401);

        // The same call turns the account back on, and signing in works again with the same
        // password.
        QCOMPARE(http().patch("/users/" + id + "/toggle", {}, admin).json().value("isActive").toBool(), true);
        QCOMPARE(http().login("omar.diaz@torres-del-sol.pe", "        ").reply.status, 200);
    }

    // A switch changes the account's access to the caller's company only:
    // his sessions and sign-in elsewhere go on.
    void staffSwitchActsOnTheCallersCompanyOnly()
    {
        const QString multi = QStringLiteral("multi@kavelo.pe");
        // Each call signs in afresh, then trades that token for one scoped to the given company
        // through select-tenant.
        const auto tokenIn = [&](const char *companyId) {
            const SignIn s = http().login(multi, kPassword);
            return http().post("/auth/select-tenant", {{"companyId", companyId}}, {s.accessToken, {}})
                .json().value("accessToken").toString();
        };
        const QString inMirador = tokenIn("cmp-mir");
        const QString inTorres = tokenIn("cmp-tds");

        // The company admin of cmp-tds switches off the shared account, which only affects
        // cmp-tds.
        const Reply off = http().patch("/users/usr-multi/toggle", {}, as(kCompanyAdmin));
        QCOMPARE(off.status, 200);
        QCOMPARE(off.json().value("isActive").toBool(), false);
        // The cmp-tds token is now refused, while the token for the other company still answers.
        QCOMPARE(http().get("/users/me", {inTorres, {}}).status, 401);
        QCOMPARE(http().get("/users/me", {inMirador, {}}).status, 200);
        // Mirador still lists him as active.
        for (const QJsonValue &u : array(http().get("/users", {inMirador, {}}))) {
            if (u["id"] == "usr-multi")
                QCOMPARE(u["isActive"].toBool(), true);
        }
        // Signing in offers the two other companies; Torres del Sol is refused.
        const SignIn again = http().login(multi, kPassword);
        QCOMPARE(again.reply.status, 200);
        // Sign-in still succeeds, but its company list drops cmp-tds and keeps the other two in
        // this order.
        QCOMPARE(field(again.reply.json().value("companies").toArray(), "id"), (QStringList{"cmp-mir", "cmp-pag"}));
        // Choosing the switched-off company with the new token is forbidden.
        QCOMPARE(http().post("/auth/select-tenant", {{"companyId", "cmp-tds"}}, {again.accessToken, {}}).status, 403);

        QCOMPARE(http().patch("/users/usr-multi/toggle", {}, as(kCompanyAdmin)).json().value("isActive").toBool(), true);
        // Switching back on restores all three companies at sign-in, leaving the seed as it was
        // for later tests.
        QCOMPARE(http().login(multi, kPassword).reply.json().value("companies").toArray().size(), 3);
    }

    // A building administrator limited to his buildings lists their staff,
    // plus the providers (who work for every building), and nobody else.
    void buildingAdminListsHisBuildingsStaff()
    {
        const QStringList listed = field(array(http().get("/users", as(kBuildingAdmin))), "email");
        QVERIFY(listed.contains("recepcion@torres-del-sol.pe"));   // desk of bld-tds-1
        QVERIFY(listed.contains("proveedor@torres-del-sol.pe"));
        QVERIFY(!listed.contains("ex.recepcion@torres-del-sol.pe"));   // assigned nowhere
        QVERIFY(!listed.contains("empresa@torres-del-sol.pe"));
        QVERIFY(!listed.contains("multi@kavelo.pe"));
    }

    void toggleLimits_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        // A company admin may not switch off his own account (400). The check after each row
        // confirms he can still sign in.
        QTest::newRow("own account") << kCompanyAdmin << "usr-tds-empresa" << 400;
        QTest::newRow("building admin on company admin") << kBuildingAdmin << "usr-tds-empresa" << 403;
        // A building admin cannot switch off a desk account assigned to none of his buildings, nor
        // a provider who works for every building.
        QTest::newRow("building admin on desk of no building of his") << kBuildingAdmin << "usr-tds-exrecepcion" << 403;
        QTest::newRow("building admin on provider of every building") << kBuildingAdmin << "usr-tds-proveedor" << 403;
        // An id that matches no user answers 404.
        QTest::newRow("unknown user") << kCompanyAdmin << "usr-nobody" << 404;
    }

    void toggleLimits()
    {
        QFETCH(QString, email);
        QFETCH(QString, target);
        QFETCH(int, status);
        QCOMPARE(http().patch("/users/" + target + "/toggle", {}, as(email)).status, status);
        // Signs in with the password, not the cached token, so a toggle that wrongly switched off
        // the company admin would show here.
        QCOMPARE(http().login(kCompanyAdmin, kPassword).reply.status, 200);
    }

    // --- bulk import ------------------------------------------------------------

    void templateIsReadableAndEmpty()
    {
        const Reply t = http().get("/buildings/bld-tds-1/bulk-import/template", as(kCompanyAdmin));
        QCOMPARE(t.status, 200);
        QCOMPARE(QString::fromStdString(t.contentType),
                 QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
        // An xlsx file is a zip archive, whose bytes begin with "PK".
        QVERIFY(t.body.startsWith("PK"));
        // Uploaded back untouched it is read, its headers match, and it has no rows.
        const Reply r = http().multipart("/buildings/bld-tds-1/bulk-import", fileForm(t.body.toStdString()),
                                         as(kCompanyAdmin));
        // An empty template is read, with 200, but is not a success. totalRows is 0, and the first
        // error points at row 2, the first data row under the header row.
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value("success").toBool(), false);
        QCOMPARE(r.json().value("totalRows").toInt(), 0);
        QCOMPARE(r.json().value("errors").toArray().first().toObject().value("row").toInt(), 2);
    }

    void importRejectedThenAccepted()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString building = newBuilding("Importación");
        const QString path = "/buildings/" + building + "/bulk-import";
        // The leading "#" in floor and area is accepted: "#72.5" is stored as 72.5, as checked
        // below. The type word "Propietario" ends up as OWNER in the resident list.
        const sheets::Row good1{"Torre A", "#1", "101", "Departamento", "#72.5", "Nora", "Campos", "nora.campos@correo.pe",
                                "987 654 321", "Propietario"};
        // A unit with only a floor and number: no tower, no type, no resident.
        const sheets::Row good2{"", "2", "201", "", "", "", "", "", "", ""};
        // A second resident for the same unit 101, with the type written as "FAMILY" and no phone.
        const sheets::Row familyOfNora{"Torre A", "#1", "101", "", "", "Iván", "Campos", "ivan.campos@correo.pe", "",
                                       "FAMILY"};

        // Sheet rows count from the header at row 1, so good1 is row 2 and the blank row is row 3.
        // totalRows 7 counts the eight data rows minus the blank one.
        const std::vector<sheets::Row> rejected = {
            good1,
            {"", "", "", "", "", "", "", "", "", ""},                       // blank row: skipped
            {"", "dos", "301", "", "", "", "", "", "", ""},                 // row 4: bad floor
            {"", "#3", "302", "Casa", "", "", "", "", "", ""},              // row 5: unknown unit type
            {"", "#3", "303", "", "", "Eva", "", "eva@correo.pe", "", ""},  // row 6: last name missing
            {"", "#3", "304", "", "", "Eva", "Ruiz", "nora.campos@correo.pe", "", ""},  // row 7: e-mail repeated
            {"", "#3", "305", "", "", "Eva", "Ruiz", "eva.ruiz@correo.pe", "12345", ""}, // row 8: bad phone
            {"", "#3", "306", "", "", "Eva", "Ruiz", "recepcion@torres-del-sol.pe", "", ""}, // row 9: staff e-mail
        };
        const Reply no = http().multipart(path, fileForm(sheets::workbook(m_files.path(), rejected)), admin);
        QCOMPARE(no.status, 200);
        const QJsonObject result = no.json();
        QCOMPARE(result.value("success").toBool(), false);
        QCOMPARE(result.value("totalRows").toInt(), 7);
        QCOMPARE(result.value("unitsCreated").toInt(), 0);
        QList<int> rows;
        for (const QJsonValue &e : result.value("errors").toArray()) {
            rows << e.toObject().value("row").toInt();
            QVERIFY(!e.toObject().value("message").toString().isEmpty());
        }
        // Rows 4 to 9 fail, and good1 in row 2 does not. Nothing is saved even so, because one
        // error refuses the whole file.
        QCOMPARE(rows, (QList<int>{4, 5, 6, 7, 8, 9}));
        // Nothing was saved: no unit, no tower, no account.
        QCOMPARE(unitCount(building), 0);
        QCOMPARE(array(http().get("/buildings/" + building + "/towers", admin)).size(), 0);
        QCOMPARE(http().login("nora.campos@correo.pe", "x").reply.status, 401);
        QCOMPARE(dashboard(building).value("residents").toInt(), 0);

        // The same building, now with only valid rows: good1, good2 and familyOfNora.
        const Reply yes = http().multipart(
            path, fileForm(sheets::workbook(m_files.path(), {good1, good2, familyOfNora})), admin);
        QCOMPARE(yes.status, 200);
        const QJsonObject ok = yes.json();
        QCOMPARE(ok.value("success").toBool(), true);
        // Two units, 101 and 201, because familyOfNora joins unit 101 instead of creating it. Two
        // residents come from good1 and familyOfNora.
        QCOMPARE(ok.value("unitsCreated").toInt(), 2);
        QCOMPARE(ok.value("residentsCreated").toInt(), 2);
        QCOMPARE(ok.value("totalRows").toInt(), 3);
        QCOMPARE(ok.value("errors").toArray().size(), 0);

        const QJsonArray units = data(http().get("/buildings/" + building + "/units?limit=200", admin));
        QCOMPARE(field(units, "number"), (QStringList{"201", "101"}));   // no tower first
        QCOMPARE(units.last().toObject().value("tower").toObject().value("name").toString(), QStringLiteral("Torre A"));
        // Unit 101, listed last, carries both imported residents, and the area from "#72.5".
        QCOMPARE(units.last().toObject().value("residents").toArray().size(), 2);
        QCOMPARE(units.last().toObject().value("sqMeters").toDouble(), 72.5);
        const QJsonArray residents = data(http().get("/buildings/" + building + "/residents", admin));
        QCOMPARE(toSet(field(residents, "type")), (QSet<QString>{"OWNER", "FAMILY"}));
        QHash<QString, QJsonValue> phones;
        for (const QJsonValue &v : residents) {
            const QJsonObject user = v.toObject().value("user").toObject();
            phones.insert(user.value("email").toString(), user.value("phone"));
        }
        QCOMPARE(phones.value("nora.campos@correo.pe"), QJsonValue("+51987654321"));   // "987 654 321" as typed
        // The missing phone must come back as an explicit null, since QJsonValue() is null and a
        // missing member reads as undefined.
        QCOMPARE(phones.value("ivan.campos@correo.pe"), QJsonValue());

        // New accounts can sign in with the password handed back once.
        const QJsonArray credentials = ok.value("credentials").toArray();
        // Credentials follow row order, one per new account. The first one, for good1's resident,
        // must sign in with its temporary password.
        QCOMPARE(credentials.size(), 2);
        const QJsonObject nora = credentials.first().toObject();
        QCOMPARE(nora.value("email").toString(), QStringLiteral("nora.campos@correo.pe"));
        QCOMPARE(http().login("nora.campos@correo.pe", nora.value("tempPassword").toString()).reply.status, 200);

        // The same file again: its units exist now.
        const Reply again = http().multipart(path, fileForm(sheets::workbook(m_files.path(), {good2})), admin);
        // Re-importing good2 fails because unit 201 exists now, and the unit count stays at 2.
        QCOMPARE(again.json().value("success").toBool(), false);
        QCOMPARE(unitCount(building), 2);
    }

    void importOfUnreadableFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        const QString dir = m_files.path();
        // Plain text is not a zip, so it is unreadable (422).
        QTest::newRow("text file") << QByteArray("nombre,apellido\nAna,Paz\n") << 422;
        // A real workbook cut after 300 bytes is a broken zip.
        QTest::newRow("truncated zip") << QByteArray::fromStdString(sheets::workbook(dir, {}).substr(0, 300)) << 422;
        // A valid zip with no workbook inside it.
        QTest::newRow("zip without workbook")
            << QByteArray::fromStdString(sheets::zipArchive(dir, {{"hello.txt", "hola"}})) << 422;
        // The sheet XML ends mid-tag.
        QTest::newRow("broken sheet XML")
            << QByteArray::fromStdString(sheets::zipArchive(
                   dir, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                         {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c"}}))
            << 422;
        // The cell points at shared string 7, but the file has no shared strings table.
        QTest::newRow("shared string out of range")
            << QByteArray::fromStdString(sheets::zipArchive(
                   dir, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                         {"xl/worksheets/sheet1.xml",
                          "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row></sheetData></worksheet>"}}))
            << 422;
        // 40 MB of spaces deflate to a few kilobytes: refused by the entry cap.
        QTest::newRow("zip bomb (refused by size)")
            << QByteArray::fromStdString(sheets::zipArchive(
                   dir, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                         {"xl/sharedStrings.xml", "<sst>" + std::string(40 * 1024 * 1024, ' ') + "</sst>"}}))
            << 422;
        // One 1 MB shared string used by 40 cells: 40 MB of cell text.
        std::string cells;
        // Rows 2 to 41 give 40 cells, each pointing at shared string 0, the 1 MB entry.
        for (int r = 2; r <= 41; ++r)
            cells += "<row r=\"" + std::to_string(r) + "\"><c r=\"F" + std::to_string(r) + "\" t=\"s\"><v>0</v></c></row>";
        QTest::newRow("shared string expansion")
            << QByteArray::fromStdString(sheets::zipArchive(
                   dir, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                         {"xl/sharedStrings.xml", "<sst><si><t>" + std::string(1024 * 1024, 'x') + "</t></si></sst>"},
                         {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + cells + "</sheetData></worksheet>"}}))
            << 422;
        // The next row would be 2^31 (or past the last row a sheet has).
        for (const char *last : {"2147483647", "1048576"}) {
            // One row per value of last. The second row has no r attribute, so its number follows
            // the previous row's.
            QTest::newRow(qPrintable(QStringLiteral("row after row %1").arg(last)))
                << QByteArray::fromStdString(sheets::zipArchive(
                       dir, {{"xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                             {"xl/worksheets/sheet1.xml",
                              std::string("<worksheet><sheetData><row r=\"") + last
                                  + "\"><c t=\"inlineStr\"><is><t>a</t></is></c></row>"
                                    "<row><c t=\"inlineStr\"><is><t>b</t></is></c></row></sheetData></worksheet>"}}))
                << 422;
        }
        // An empty upload is a bad request (400), not an unreadable file.
        QTest::newRow("empty file") << QByteArray() << 400;
    }

    void importOfUnreadableFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        // Every upload is under 1 MB, so the refusals of the bomb and expansion rows come from
        // sizes after reading, not from the upload size.
        QVERIFY(bytes.size() < 1024 * 1024);
        // Only the zip-bomb row has a fixed message to check.
        const bool bomb = QByteArray(QTest::currentDataTag()).contains("bomb");
        const Reply r = http().multipart("/buildings/bld-tds-3/bulk-import", fileForm(bytes.toStdString()),
                                         as(kCompanyAdmin));
        QCOMPARE(r.status, status);
        QVERIFY(!r.message().isEmpty());
        if (bomb)
            QCOMPARE(r.message(), QStringLiteral("El archivo es demasiado grande"));
        // The empty building still has no units after any unreadable file.
        QCOMPARE(unitCount("bld-tds-3"), 0);
        // The server is still there.
        QCOMPARE(http().get("/buildings/bld-tds-3/dashboard", as(kCompanyAdmin)).status, 200);
    }

    void importRefusals()
    {
        const Auth admin = as(kCompanyAdmin);
        // One unit, X-1, on floor "#1". The file is valid, so only how it is sent, or by whom,
        // decides each refusal.
        const std::string valid = sheets::workbook(m_files.path(), {{"", "#1", "X-1", "", "", "", "", "", "", ""}});
        // Not a multipart form, or no "file" field.
        QCOMPARE(http().postRaw("/buildings/bld-tds-3/bulk-import", valid, "application/octet-stream", admin).status, 400);
        // A multipart form whose part is not named "file".
        QCOMPARE(http().multipart("/buildings/bld-tds-3/bulk-import", {{"other", valid, "a.xlsx", ""}}, admin).status, 400);
        // Another spreadsheet: its headers are not the template's.
        const Reply foreign = http().multipart(
            "/buildings/bld-tds-3/bulk-import",
            fileForm(sheets::workbook(m_files.path(), {{"1", "2"}}, {"Nombre", "Apellido"})), admin);
        // A readable sheet with other headers is answered 200, with its first error on row 1, the
        // header row.
        QCOMPARE(foreign.status, 200);
        QCOMPARE(foreign.json().value("errors").toArray().first().toObject().value("row").toInt(), 1);
        // The resident may not import; a building admin not assigned may not either.
        QCOMPARE(http().multipart("/buildings/bld-tds-3/bulk-import", fileForm(valid), as(kResident)).status, 403);
        QCOMPARE(http().multipart("/buildings/bld-tds-3/bulk-import", fileForm(valid), as(kBuildingAdmin)).status, 404);
        // None of the refused uploads created a unit in bld-tds-3.
        QCOMPARE(unitCount("bld-tds-3"), 0);
    }

    // Temporary passwords are hashed before the import's transaction: a read
    // during an import of 60 new residents does not wait for it.
    void importDoesNotHoldTheDatabase()
    {
        const QString building = newBuilding("Importación concurrente");
        QVERIFY(!building.isEmpty());
        std::vector<sheets::Row> rows;
        // Sixty rows each create a unit C-1 to C-60 and a new resident, so sixty temporary
        // passwords are hashed.
        for (int i = 1; i <= 60; ++i)
            rows.push_back({"", "#1", QStringLiteral("C-%1").arg(i), "", "", "Vecino", QStringLiteral("Número %1").arg(i),
                            QStringLiteral("vecino%1@correo.pe").arg(i), "", ""});
        const std::string file = sheets::workbook(m_files.path(), rows);
        const Auth admin = as(kCompanyAdmin);

        // Set by the importer thread when its reply is in; the main loop reads it to know when to
        // stop.
        std::atomic<bool> done{false};
        // Written only by the importer thread and read only after join(), which orders those
        // writes before the reads.
        int importStatus = 0;
        bool success = false;
        qint64 importMs = 0;
        std::thread importer([&] {
            // The thread's own client, so the two threads never share m_http.
            ServerClient client(m_server->port());
            QElapsedTimer t;
            t.start();
            const Reply r = client.multipart("/buildings/" + building + "/bulk-import", fileForm(file), admin);
            importMs = t.elapsed();
            importStatus = r.status;
            success = r.json().value("success").toBool();
            done = true;
        });
        qint64 slowestRead = 0;
        while (!done) {
            QElapsedTimer t;
            t.start();
            // A light authenticated read, repeated while the import runs; the slowest one is kept.
            const int status = http().get("/users/me", admin).status;
            slowestRead = std::max(slowestRead, t.elapsed());
            // Any non-200 ends the loop early; the checks below still run after join().
            if (status != 200)
                break;
            // A 20 ms pause between reads; qWait also processes events while waiting.
            QTest::qWait(20);
        }
        importer.join();
        QCOMPARE(importStatus, 200);
        QVERIFY(success);
        QCOMPARE(unitCount(building), 60);
        // Every read must take under a third of the import's time. For example, an import of 900
        // ms passes only if no read took 300 ms or more.
        QVERIFY2(slowestRead * 3 < importMs,
                 qPrintable(QStringLiteral("read %1 ms during an import of %2 ms").arg(slowestRead).arg(importMs)));
    }
};

KAVELO_TEST_MAIN(TestServerPeople)
#include "tst_server_people.moc"
