// kavelo-server over real HTTP: parcels at the front desk, from their
// registration (with the residents' notifications) to the hand-over by the
// pickup code or the receiver's name; codes bound to one parcel and one
// building, one hand-over only (also when two arrive at once), and the role
// and company checks.
#include "KaveloServerProcess.h"
#include "QrCodes.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>
#include <thread>

using kavelo::test::KaveloServerProcess;

namespace {

// All demo accounts below sign in with this one password.
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kBuildingAdmin = QStringLiteral("edificio@torres-del-sol.pe"); // bld-tds-1 only
const QString kDesk = QStringLiteral("recepcion@torres-del-sol.pe");        // bld-tds-1
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");    // Luis, A-301
const QString kLucia = QStringLiteral("lucia.garcia@correo.pe");            // family of A-301
const QString kMaria = QStringLiteral("maria.quispe@correo.pe");
const QString kSofia = QStringLiteral("sofia.torres@correo.pe");            // 301, bld-tds-2
const QString kProvider = QStringLiteral("proveedor@torres-del-sol.pe");
const QString kSuperAdmin = QStringLiteral("superadmin@kavelo.pe");
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe");              // signed into Mirador
const QString kMiradorResident = QStringLiteral("residente@mirador.pe");

const QString kA301 = QStringLiteral("unt-tds-1-a-301");
const QString kB = QStringLiteral("/buildings/bld-tds-1");
const QString kNotification = QStringLiteral("Tienes un paquete en recepción");

// Reads the body as a JSON array. A body that is not an array yields an empty array, so refused
// requests look like empty lists.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Returns the first item with the id, or an empty object when none matches. Tests use isEmpty() to
// show that a parcel is not visible to an account.
QJsonObject byId(const QJsonArray &items, const QString &id)
{
    for (const QJsonValue &v : items)
        if (v.toObject().value("id").toString() == id)
            return v.toObject();
    return {};
}

// Keeps the list's order, so ids() can be compared directly with an expected ordering.
QStringList ids(const QJsonArray &items)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value("id").toString();
    return out;
}

} // namespace

class TestServerParcels : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<ServerClient> m_http;
    std::unique_ptr<SignedInAccounts> m_accounts;

    ServerClient &http() { return *m_http; }
    // Every request of the class takes its token through m_accounts, which initTestCase builds
    // with the shared password.
    Auth as(const QString &email) { return m_accounts->as(email); }

    // Registers a parcel at the desk and answers its id.
    QString registerParcel(const QString &building, const QString &unitId, const QString &carrier,
                           const QString &account = kDesk)
    {
        // A refused registration is only logged here rather than failing the test, and the id read
        // from the reply is then likely empty. Callers such as waitingCodesAreDistinct check it.
        const Reply r = http().post(QStringLiteral("/buildings/%1/parcels").arg(building),
                                    {{"unitId", unitId}, {"carrier", carrier}, {"description", "Caja"}}, as(account));
        if (r.status != 201)
            qWarning() << "registration answered" << r.status << r.body;
        return r.json().value("id").toString();
    }

    // The resident's view of one of his parcels.
    QJsonObject mine(const QString &email, const QString &parcelId)
    {
        // An empty object means the parcel is not in this account's own list.
        return byId(array(http().get(QStringLiteral("/me/parcels"), as(email))), parcelId);
    }

    QString codeOf(const QString &email, const QString &parcelId)
    {
        // Empty when the resident's view carries no code, as for a delivered parcel or one that
        // isn't his.
        return mine(email, parcelId).value("pickupCode").toString();
    }

    QJsonObject staffView(const QString &building, const QString &parcelId)
    {
        // Uses the company administrator and status=ALL, so waiting and delivered parcels of both
        // Torres buildings are found. Only the first 100 are searched.
        const Reply r =
            http().get(QStringLiteral("/buildings/%1/parcels?status=ALL&limit=100").arg(building), as(kCompanyAdmin));
        return byId(r.json().value("data").toArray(), parcelId);
    }

    QString statusOf(const QString &building, const QString &parcelId)
    {
        return staffView(building, parcelId).value("status").toString();
    }

    Reply pickup(const QString &building, const QString &code, const QString &account = kDesk)
    {
        return http().post(QStringLiteral("/buildings/%1/parcels/pickup").arg(building), {{"pickupCode", code}},
                           as(account));
    }

    int parcelsWaiting(const QString &building)
    {
        // A missing field reads as -1, so a failed dashboard request can't be mistaken for zero
        // waiting parcels.
        return http()
            .get(QStringLiteral("/buildings/%1/dashboard").arg(building), as(kCompanyAdmin))
            .json()
            .value("parcelsWaiting")
            .toInt(-1);
    }

    QStringList notificationTitles(const QString &email)
    {
        QStringList out;
        for (const QJsonValue &v : array(http().get(QStringLiteral("/notifications"), as(email))))
            out << v.toObject().value("title").toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
        m_accounts = std::make_unique<SignedInAccounts>(*m_http, kPassword);
        // Puts this administrator in the Mirador company, so his requests stand for another
        // company throughout the class.
        m_accounts->selectCompanyFor(kOtherAdmin, QStringLiteral("cmp-mir"));
    }

    void cleanupTestCase() { m_server.reset(); }

    // Runs before the slots that register new parcels, since QTest calls slots in declaration
    // order. An extra parcel for A-301 would break the exact list below.
    void demoData()
    {
        // The resident sees his unit's waiting parcels first (newest first),
        // then those handed over in the last 30 days; not María's, not the
        // one handed over 45 days ago.
        const QJsonArray list = array(http().get(QStringLiteral("/me/parcels"), as(kResident)));
        QCOMPARE(ids(list), (QStringList{"prc-tds-1", "prc-tds-2", "prc-tds-4", "prc-tds-5"}));
        const QJsonObject first = list.at(0).toObject();
        // Pickup codes are exactly six digits.
        QVERIFY(QRegularExpression("^[0-9]{6}$").match(first.value("pickupCode").toString()).hasMatch());
        QVERIFY(first.value("photoUrl").toString().startsWith(m_server->baseUrl()));
        // The third entry is a handed-over parcel, and handed-over parcels carry no code.
        QVERIFY(!list.at(2).toObject().contains("pickupCode"));
        QCOMPARE(list.at(3).toObject().value("receivedBy").toString(), QStringLiteral("Lucía García"));
        QCOMPARE(parcelsWaiting("bld-tds-2"), 1);
        QCOMPARE(parcelsWaiting("bld-tds-3"), 0);
    }

    // The whole path of a parcel, and what every party sees on the way.
    void registeredParcelIsHandedOverOnceWithItsCode()
    {
        // Counts are compared against this starting value because other slots add and deliver
        // parcels in the same building.
        const int waitingBefore = parcelsWaiting("bld-tds-1");
        const Reply created = http().post(kB + "/parcels",
                                          {{"unitId", kA301}, {"carrier", "  Olva Courier "},
                                           {"description", "Caja con libros"},
                                           {"photoUrl", "https://fotos.example.pe/p/1.png"}},
                                          as(kDesk));
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        QCOMPARE(created.json().value("carrier").toString(), QStringLiteral("Olva Courier"));
        QCOMPARE(created.json().value("unit").toObject().value("number").toString(), QStringLiteral("A-301"));
        QCOMPARE(created.json().value("status").toString(), QStringLiteral("WAITING"));
        // Two notified, matching the two residents of A-301 checked below: Luis and Lucía.
        QCOMPARE(created.json().value("notifiedCount").toInt(), 2);
        // The desk's own registration reply already withholds the code.
        QVERIFY(!created.json().contains("pickupCode"));
        QCOMPARE(parcelsWaiting("bld-tds-1"), waitingBefore + 1);

        // Both residents of A-301 are told; a neighbour is not.
        QVERIFY(notificationTitles(kResident).contains(kNotification));
        QVERIFY(notificationTitles(kLucia).contains(kNotification));
        QVERIFY(!notificationTitles(kMaria).contains(kNotification));

        // The staff never see the code; the resident does, and his QR holds it.
        const QJsonObject listed = staffView("bld-tds-1", id);
        QCOMPARE(listed.value("status").toString(), QStringLiteral("WAITING"));
        QVERIFY(!listed.contains("pickupCode"));
        const QJsonObject own = mine(kResident, id);
        const QString code = own.value("pickupCode").toString();
        QVERIFY(QRegularExpression("^[0-9]{6}$").match(code).hasMatch());
        // Decodes the QR image in the data URL to its text. The text is parsed as JSON and must
        // hold the same code.
        const auto qr = kavelo::test::readQrDataUrl(own.value("qrDataUrl").toString());
        QVERIFY(qr.has_value());
        QCOMPARE(QJsonDocument::fromJson(qr->toUtf8()).object().value("pickupCode").toString(), code);
        QCOMPARE(mine(kLucia, id).value("pickupCode").toString(), code);
        QVERIFY(mine(kMaria, id).isEmpty());

        // Rosa, named in handedOverBy below, is the person behind the desk account.
        const Reply handed = pickup("bld-tds-1", code);
        QCOMPARE(handed.status, 200);
        QCOMPARE(handed.json().value("id").toString(), id);
        QCOMPARE(handed.json().value("status").toString(), QStringLiteral("DELIVERED"));
        QCOMPARE(handed.json().value("deliveredWith").toString(), QStringLiteral("CODE"));
        QCOMPARE(handed.json().value("handedOverBy").toObject().value("name").toString(), QStringLiteral("Rosa"));
        QVERIFY(!handed.json().contains("pickupCode"));
        QCOMPARE(parcelsWaiting("bld-tds-1"), waitingBefore);

        // A second hand-over, by code or by name, is refused and changes nothing.
        const QString deliveredAt = staffView("bld-tds-1", id).value("deliveredAt").toString();
        QCOMPARE(pickup("bld-tds-1", code).status, 409);
        const Reply byName = http().patch(kB + "/parcels/" + id + "/hand-over", {{"receivedBy", "Otro"}}, as(kDesk));
        QCOMPARE(byName.status, 409);
        QCOMPARE(byName.message(), QStringLiteral("Este paquete ya fue entregado"));
        QCOMPARE(staffView("bld-tds-1", id).value("deliveredAt").toString(), deliveredAt);
        // Delivered by code, so no receiver name exists, and the refused PATCH above did not add
        // one.
        QVERIFY(staffView("bld-tds-1", id).value("receivedBy").isNull());

        // The resident now finds it in his history, without a code.
        const QJsonObject after = mine(kResident, id);
        QCOMPARE(after.value("status").toString(), QStringLiteral("DELIVERED"));
        QVERIFY(!after.contains("pickupCode"));
        QVERIFY(!after.contains("qrDataUrl"));

        // The code never reaches the request traces.
        const Reply traces =
            http().get(QStringLiteral("/superadmin/audit-logs?method=POST&limit=100"), as(kSuperAdmin));
        QCOMPARE(traces.status, 200);
        QVERIFY(traces.body.contains("/parcels/pickup"));
        QVERIFY(!traces.body.contains(code.toUtf8()));
    }

    void handOverToANamedReceiver()
    {
        const QString id = registerParcel("bld-tds-1", kA301, QStringLiteral("Serpost"));
        const QString code = codeOf(kResident, id);
        const QString path = kB + "/parcels/" + id + "/hand-over";
        // A name of only spaces is refused and the parcel stays waiting.
        QCOMPARE(http().patch(path, {{"receivedBy", "   "}}, as(kDesk)).status, 400);
        QCOMPARE(statusOf("bld-tds-1", id), QStringLiteral("WAITING"));
        // The name is trimmed, as the carrier was at registration.
        const Reply r = http().patch(path, {{"receivedBy", " Lucía García "}}, as(kDesk));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value("receivedBy").toString(), QStringLiteral("Lucía García"));
        QCOMPARE(r.json().value("deliveredWith").toString(), QStringLiteral("NAME"));
        // Its code is spent with it.
        QCOMPARE(pickup("bld-tds-1", code).status, 409);
    }

    // A code hands over only its own parcel, in its own building.
    void codesAreBoundToTheirBuilding()
    {
        // Sofía's parcel in bld-tds-2; her code is used at the wrong desks first.
        const QString sofiaCode = codeOf(kSofia, QStringLiteral("prc-tds2-1"));
        QVERIFY(!sofiaCode.isEmpty());

        // The company administrator reaches both buildings: at the wrong desk
        // the code is refused and the parcel stays.
        const Reply wrongBuilding = pickup("bld-tds-1", sofiaCode, kCompanyAdmin);
        // 422 rather than 404: the code exists in the same company, just in another building.
        QCOMPARE(wrongBuilding.status, 422);
        QCOMPARE(wrongBuilding.message(), QStringLiteral("El código de retiro pertenece a otro edificio"));
        QCOMPARE(statusOf("bld-tds-2", "prc-tds2-1"), QStringLiteral("WAITING"));
        // Another company's desk does not know it at all.
        QCOMPARE(pickup("bld-mir-1", sofiaCode, kOtherAdmin).status, 404);
        QCOMPARE(statusOf("bld-tds-2", "prc-tds2-1"), QStringLiteral("WAITING"));

        // A code of no waiting parcel, and malformed codes.
        QSet<QString> waitingCodes;
        // Collects the codes of parcels waiting for Luis and María, then counts up from 000000
        // until the candidate is none of them. For example, if 000000 is taken, arg(1, 6, 10, '0')
        // gives 000001.
        for (const QString &email : {kResident, kMaria})
            for (const QJsonValue &v : array(http().get(QStringLiteral("/me/parcels"), as(email))))
                if (v.toObject().value("status").toString() == "WAITING")
                    waitingCodes.insert(v.toObject().value("pickupCode").toString());
        QString unknown = QStringLiteral("000000");
        for (int n = 1; waitingCodes.contains(unknown); ++n)
            unknown = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
        const Reply none = pickup("bld-tds-1", unknown);
        QCOMPARE(none.status, 404);
        QCOMPARE(none.message(), QStringLiteral("Código de retiro no válido"));
        // A wrong length, a letter, an empty code or a leading space all give 400 rather than the
        // 404 of an unknown code. Unlike carrier and name, the code is not trimmed.
        for (const char *bad : {"12345", "1234567", "12a456", "", " 123456"})
            QCOMPARE(pickup("bld-tds-1", QString::fromLatin1(bad)).status, 400);

        // At its own desk it works.
        QCOMPARE(pickup("bld-tds-2", sofiaCode, kCompanyAdmin).status, 200);
        QCOMPARE(statusOf("bld-tds-2", "prc-tds2-1"), QStringLiteral("DELIVERED"));
    }

    // The waiting parcels of a building never share a code.
    void waitingCodesAreDistinct()
    {
        // Twelve new parcels on top of any already waiting for A-301. Converting the codes to a
        // set leaves the count unchanged only if no two codes repeat.
        for (int i = 0; i < 12; ++i)
            QVERIFY(!registerParcel("bld-tds-1", kA301, QStringLiteral("Shalom")).isEmpty());
        QStringList codes;
        for (const QJsonValue &v : array(http().get(QStringLiteral("/me/parcels"), as(kResident))))
            if (v.toObject().value("status").toString() == "WAITING")
                codes << v.toObject().value("pickupCode").toString();
        QVERIFY(codes.size() >= 12);
        QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    }

    // Two hand-overs at the same moment: one succeeds, the other gets 409.
    void concurrentHandOversDeliverOnce_data()
    {
        QTest::addColumn<bool>("secondByName");
        QTest::newRow("code and code") << false;
        QTest::newRow("code and name") << true;
    }

    void concurrentHandOversDeliverOnce()
    {
        QFETCH(bool, secondByName);
        // Both threads share one desk token, but each builds its own ServerClient so the two
        // requests travel on separate connections.
        const Auth desk = as(kDesk);
        for (int round = 0; round < 5; ++round) {
            const QString id = registerParcel("bld-tds-1", kA301, QStringLiteral("DHL"));
            const QString code = codeOf(kResident, id);
            // Written by the threads and read only after both joins.
            int first = 0;
            int second = 0;
            const int port = m_server->port();
            std::thread a([&] {
                ServerClient client(port);
                first = client.post(kB + "/parcels/pickup", {{"pickupCode", code}}, desk).status;
            });
            std::thread b([&] {
                ServerClient client(port);
                second = secondByName
                             ? client.patch(kB + "/parcels/" + id + "/hand-over", {{"receivedBy", "Luis"}}, desk).status
                             : client.post(kB + "/parcels/pickup", {{"pickupCode", code}}, desk).status;
            });
            a.join();
            b.join();
            // Exactly one 200 and one 409 across the pair, whichever request lands first. Each of
            // the five rounds uses a fresh parcel.
            QCOMPARE(QList<int>({first, second}).count(200), 1);
            QCOMPARE(QList<int>({first, second}).count(409), 1);
            QCOMPARE(statusOf("bld-tds-1", id), QStringLiteral("DELIVERED"));
        }
    }

    void badRegistrationsAreRefused_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        // A missing unit, a unit of another building and an unknown unit all get the same message.
        QTest::newRow("no unit") << QJsonObject{{"carrier", "DHL"}} << "Selecciona una unidad del edificio";
        QTest::newRow("unit of another building")
            << QJsonObject{{"unitId", "unt-tds-2-301"}, {"carrier", "DHL"}} << "Selecciona una unidad del edificio";
        QTest::newRow("unknown unit") << QJsonObject{{"unitId", "unt-x"}, {"carrier", "DHL"}}
                                      << "Selecciona una unidad del edificio";
        QTest::newRow("blank carrier") << QJsonObject{{"unitId", kA301}, {"carrier", "  "}}
                                       << "La empresa de envío es obligatoria";
        QTest::newRow("photo not a web address")
            << QJsonObject{{"unitId", kA301}, {"carrier", "DHL"}, {"photoUrl", "file:///etc/passwd"}}
            << "URL de foto inválida";
        // 61 characters is refused as too long.
        QTest::newRow("long carrier") << QJsonObject{{"unitId", kA301}, {"carrier", QString(61, 'x')}}
                                      << "El campo \"carrier\" es demasiado largo";
    }

    void badRegistrationsAreRefused()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // The waiting count must not change when a registration is refused.
        const int before = parcelsWaiting("bld-tds-1");
        const Reply r = http().post(kB + "/parcels", body, as(kDesk));
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
        QCOMPARE(parcelsWaiting("bld-tds-1"), before);
    }

    void listsFilterAndPage()
    {
        const Reply waiting = http().get(kB + "/parcels?status=WAITING&limit=100", as(kBuildingAdmin));
        QCOMPARE(waiting.status, 200);
        const QJsonArray items = waiting.json().value("data").toArray();
        // Limit 100 lets the whole waiting list come back on one page, so its size can match the
        // dashboard count.
        QCOMPARE(items.size(), parcelsWaiting("bld-tds-1"));
        // Strings compare as timestamps here. The starting value "9999" sorts after any time that
        // begins with a four-digit year, so the first item always passes.
        QString previous = QStringLiteral("9999");
        for (const QJsonValue &v : items) {
            QCOMPARE(v.toObject().value("status").toString(), QStringLiteral("WAITING"));
            QVERIFY(!v.toObject().contains("pickupCode"));
            const QString arrived = v.toObject().value("arrivedAt").toString();
            QVERIFY2(arrived <= previous, "newest arrival first");
            previous = arrived;
        }
        const QJsonArray delivered =
            http().get(kB + "/parcels?status=DELIVERED&limit=100", as(kDesk)).json().value("data").toArray();
        // prc-tds-6 is a delivered demo parcel and prc-tds-1 a waiting one.
        QVERIFY(ids(delivered).contains("prc-tds-6"));
        QVERIFY(!ids(delivered).contains("prc-tds-1"));
        // A full second page of two and at least three pages mean the building has at least five
        // parcels.
        const Reply page = http().get(kB + "/parcels?status=ALL&limit=2&page=2", as(kDesk));
        QCOMPARE(page.json().value("data").toArray().size(), 2);
        QVERIFY(page.json().value("totalPages").toInt() >= 3);
        // An unknown status filter is refused rather than ignored.
        QCOMPARE(http().get(kB + "/parcels?status=LOST", as(kDesk)).status, 400);

        // The desk picks the unit from the building's units.
        const QJsonArray units = array(http().get(kB + "/parcels/units", as(kDesk)));
        // The building's full unit list, which the desk picks from when registering.
        QCOMPARE(units.size(), 18);
        QVERIFY(ids(units).contains(kA301));
    }

    // Every route refuses the wrong role and the wrong company; nothing
    // changes.
    void refusals_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString res = kResident;
        const QString other = kOtherAdmin;
        const QString b = kB;
        const QString handOver = b + "/parcels/prc-tds-3/hand-over";
        // Residents and providers get 403 on every staff route.
        for (const QString &account : {kResident, kProvider}) {
            const QString who = account == res ? "resident" : "provider";
            QTest::newRow(qPrintable(who + " lists")) << account << QByteArray("GET") << b + "/parcels" << 403;
            QTest::newRow(qPrintable(who + " units")) << account << QByteArray("GET") << b + "/parcels/units" << 403;
            QTest::newRow(qPrintable(who + " registers")) << account << QByteArray("POST") << b + "/parcels" << 403;
            QTest::newRow(qPrintable(who + " picks up")) << account << QByteArray("POST") << b + "/parcels/pickup" << 403;
            QTest::newRow(qPrintable(who + " hands over")) << account << QByteArray("PATCH") << handOver << 403;
        }
        // Staff accounts have no resident list of their own.
        QTest::newRow("desk own parcels") << kDesk << QByteArray("GET") << "/me/parcels" << 403;
        QTest::newRow("admin own parcels") << kCompanyAdmin << QByteArray("GET") << "/me/parcels" << 403;
        QTest::newRow("provider own parcels") << kProvider << QByteArray("GET") << "/me/parcels" << 403;
        // A building outside the account's assignment answers 404, as an unknown one would.
        QTest::newRow("desk at unassigned building")
            << kDesk << QByteArray("POST") << "/buildings/bld-tds-2/parcels" << 404;
        QTest::newRow("building admin at unassigned building")
            << kBuildingAdmin << QByteArray("PATCH") << "/buildings/bld-tds-2/parcels/prc-tds2-1/hand-over" << 404;
        QTest::newRow("other company lists") << other << QByteArray("GET") << b + "/parcels" << 404;
        QTest::newRow("other company units") << other << QByteArray("GET") << b + "/parcels/units" << 404;
        QTest::newRow("other company registers") << other << QByteArray("POST") << b + "/parcels" << 404;
        QTest::newRow("other company picks up") << other << QByteArray("POST") << b + "/parcels/pickup" << 404;
        QTest::newRow("other company hands over") << other << QByteArray("PATCH") << handOver << 404;
        // The other company can't reach a Torres parcel by putting it under its own building's
        // path.
        QTest::newRow("other company's parcel via own building")
            << other << QByteArray("PATCH") << "/buildings/bld-mir-1/parcels/prc-tds-3/hand-over" << 404;
        QTest::newRow("other company's resident") << kMiradorResident << QByteArray("GET") << "/me/parcels" << 200;
        QTest::newRow("no token list") << QString() << QByteArray("GET") << b + "/parcels" << 401;
        QTest::newRow("no token pickup") << QString() << QByteArray("POST") << b + "/parcels/pickup" << 401;
        QTest::newRow("no token own") << QString() << QByteArray("GET") << "/me/parcels" << 401;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // An empty account sends no token, which the 401 rows rely on.
        const Auth auth = account.isEmpty() ? Auth{} : as(account);
        // María's code is read before the request, so a wrongly accepted pickup would show up
        // below as a lost code.
        const QString maria = codeOf(kMaria, QStringLiteral("prc-tds-3"));
        // One body fits every route: registration fields, a valid pickup code and a receiver name.
        // A refusal therefore can't come from a malformed body.
        const QJsonObject body{{"unitId", "unt-tds-1-a-102"}, {"carrier", "Intruso"}, {"pickupCode", maria},
                               {"receivedBy", "Intruso"}};
        Reply r;
        if (method == "GET")
            r = http().get(path, auth);
        else if (method == "POST")
            r = http().post(path, body, auth);
        else
            r = http().patch(path, body, auth);
        QCOMPARE(r.status, status);
        if (account == kMiradorResident)
            QCOMPARE(array(r).size(), 0);

        // Nothing changed: María's parcel still waits with its code, and no
        // parcel "Intruso" was made.
        QCOMPARE(codeOf(kMaria, QStringLiteral("prc-tds-3")), maria);
        QCOMPARE(statusOf("bld-tds-1", "prc-tds-3"), QStringLiteral("WAITING"));
        // No refused registration may have left an "Intruso" parcel in the building.
        const QJsonArray all =
            http().get(kB + "/parcels?status=ALL&limit=100", as(kCompanyAdmin)).json().value("data").toArray();
        for (const QJsonValue &v : all)
            QVERIFY(v.toObject().value("carrier").toString() != QStringLiteral("Intruso"));
    }

    // With "visitas" off, the parcels go too.
    void moduleSwitch()
    {
        // Parcels belong to the visitas module.
        const QString code = codeOf(kMaria, QStringLiteral("prc-tds-3"));
        QVERIFY(m_server->setCompanyFeatures(QStringLiteral("torres-del-sol"), QJsonObject{{"visitas", false}}));
        const Reply list = http().get(kB + "/parcels", as(kDesk));
        const Reply own = http().get(QStringLiteral("/me/parcels"), as(kResident));
        const Reply handOver = pickup("bld-tds-1", code);
        // Switched back on before any check, so a failing QCOMPARE can't leave the module off for
        // later slots.
        QVERIFY(m_server->setCompanyFeatures(QStringLiteral("torres-del-sol"), QJsonObject{{"visitas", true}}));
        QCOMPARE(list.status, 403);
        QCOMPARE(list.message(), QStringLiteral("El módulo Visitas no está activo para esta empresa"));
        QCOMPARE(own.status, 403);
        QCOMPARE(handOver.status, 403);
        // The refused pickup left María's parcel waiting.
        QCOMPARE(statusOf("bld-tds-1", "prc-tds-3"), QStringLiteral("WAITING"));
    }
};

KAVELO_TEST_MAIN(TestServerParcels)
#include "tst_server_parcels.moc"
