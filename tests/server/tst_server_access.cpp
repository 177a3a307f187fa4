// kavelo-server over real HTTP: visits and vehicles with their QR codes, the
// desk's validation, check-in and check-out, entry and exit, and their
// tenant and role checks.
#include "KaveloServerProcess.h"
#include "QrCodes.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

// Starts one kavelo-server process and checks, over HTTP, how it handles visits and vehicles:
// creating them, reading their QR tokens back out of the returned images, and the desk and
// administrator steps that follow. Each request carries a token from as(), which signs an account
// in once and caches the token; for the multi-company account it also selects the Mirador tenant.
// All slots share one server, so records made by earlier slots remain for later ones. Only the
// seeded records that refusals() checks must stay unchanged. shiftClock() moves the server's
// clock, and its guard moves the clock back and drops every cached token so that later calls sign
// in again.
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kDesk = QStringLiteral("recepcion@torres-del-sol.pe");      // assigned to bld-tds-1
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");  // A-301, bld-tds-1
const QString kMaria = QStringLiteral("maria.quispe@correo.pe");          // A-102, bld-tds-1
const QString kSofia = QStringLiteral("sofia.torres@correo.pe");          // 301, bld-tds-2
// Appears only in refusals(), where the server must answer 403 when this account validates a visit
// or registers a vehicle.
const QString kProvider = QStringLiteral("proveedor@torres-del-sol.pe");
// The multi-company account, signed into "Mirador".
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe");
// Appears only in refusals(), where a resident of another company asks for a TDS vehicle's QR and
// must get 404.
const QString kMiradorResident = QStringLiteral("residente@mirador.pe");

// Parses the reply body as a JSON array. A body that is an object or is not JSON gives an empty
// array, so size() gives 0 and byId() finds nothing, and the test fails on a comparison instead of
// crashing.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Returns one string per item, in array order. If the key is missing or its value is not a string,
// that item gives an empty string, so the positions still match the array.
QStringList field(const QJsonArray &items, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value(key).toString();
    return out;
}

// Scans the items in order and returns the first object whose id matches. If none matches it
// returns an empty object, so the caller's value() checks see empty or null values and fail there.
QJsonObject byId(const QJsonArray &items, const QString &id)
{
    for (const QJsonValue &v : items)
        if (v.toObject().value("id").toString() == id)
            return v.toObject();
    return {};
}

} // namespace

// Slots run in declaration order on the same server, so a slot's state depends on what earlier
// slots created, such as the visits in bld-tds-1 or Maria's vehicle before it is deleted.
class TestServerAccess : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<ServerClient> m_http;
    // Cached access tokens keyed by account email. as() fills it and the shiftClock() guard
    // empties it.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Signs in on first use only; later calls reuse the cached token. For the multi-company
    // account, the sign-in token is exchanged at /auth/select-tenant for company cmp-mir. A failed
    // sign-in only logs a warning. The empty token is still cached, so every later request for
    // that account goes out with it and the status checks report the problem.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            if (s.reply.status != 200)
                qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
            QString token = s.accessToken;
            if (email == kOtherAdmin) {
                const Reply chosen = http().post(QStringLiteral("/auth/select-tenant"), {{"companyId", "cmp-mir"}},
                                                 {token});
                // If the tenant selection fails, this reads an empty token, which is then cached
                // like any other.
                token = chosen.json().value("accessToken").toString();
            }
            m_tokens.insert(email, token);
        }
        return {m_tokens.value(email), {}};
    }

    // The token inside a QR data URL, read back from the image.
    static QString tokenOf(const QString &dataUrl)
    {
        // An image that cannot be decoded gives an empty result and so an empty token.
        const auto text = kavelo::test::readQrDataUrl(dataUrl);
        if (!text)
            return {};
        // The QR text is read as a JSON object. Text that is not JSON, or has no string "token"
        // field, gives an empty string.
        return QJsonDocument::fromJson(text->toUtf8()).object().value("token").toString();
    }

    // A visit of the building's history, as the administrator sees it.
    QJsonObject historyVisit(const QString &buildingId, const QString &visitId)
    {
        // Uses the administrator because the desk and residents get 403 on this list (see
        // refusals). limit=100 asks for one large page, so a visit beyond that page would come
        // back as an empty object.
        const Reply r = http().get(QStringLiteral("/buildings/%1/visits?limit=100").arg(buildingId), as(kCompanyAdmin));
        return byId(r.json().value("data").toArray(), visitId);
    }

    // Moves the server's clock; the returned guard puts it back. The server
    // drops the sessions that expired meanwhile, so the held tokens go too.
    std::shared_ptr<void> shiftClock(qint64 seconds)
    {
        // The shift is an absolute offset from the real time, not an added one. Calling
        // shiftClock(59*60) and then shiftClock(61*60) puts the server 61 minutes ahead, not 120.
        if (m_server->testControl("POST", "/clock", {{"shiftSeconds", seconds}}) != 200)
            qWarning() << "the clock control failed";
        // A shared_ptr built from nullptr with a deleter still runs that deleter when the last
        // copy is destroyed. The returned value therefore works as a scope guard even though it
        // owns no object.
        return std::shared_ptr<void>(nullptr, [this](void *) {
            // A shift of 0 puts the clock back to real time. The token cache is cleared because
            // sessions that expired during the shift are gone on the server.
            m_server->testControl("POST", "/clock", {{"shiftSeconds", 0}});
            m_tokens.clear();
        });
    }

private slots:
    // QVERIFY2 here aborts the whole test case if the process did not start, and shows the
    // process's error text. The client is created only after the port is known.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    // Stopping the server here ends the process before the test object is destroyed.
    void cleanupTestCase() { m_server.reset(); }

    void visit_createdByAResidentGoesFromQrToCheckOut()
    {
        // The surrounding spaces in the name check that the server trims it; the resident's list
        // must then show the trimmed "Rosa Díaz".
        const Reply created = http().post(QStringLiteral("/me/visits"),
                                          {{"visitorName", "  Rosa Díaz  "}, {"visitorDni", "41234567"},
                                           {"purpose", "Almuerzo"}, {"hoursValid", 6}},
                                          as(kResident));
        QCOMPARE(created.status, 201);
        const QString visitId = created.json().value("id").toString();
        const QString token = tokenOf(created.json().value("qrDataUrl").toString());
        // Only a lower bound on length is checked, so a missing or short token fails here before
        // any later step uses it.
        QVERIFY2(token.size() >= 40, "the QR holds {\"token\": a random token}");

        // The resident sees it, without its token; the history shows it with
        // the token, the unit and the creator.
        const QJsonObject mine = byId(array(http().get(QStringLiteral("/me/visits"), as(kResident))), visitId);
        QCOMPARE(mine.value("visitorName").toString(), QStringLiteral("Rosa Díaz"));
        QCOMPARE(mine.value("status").toString(), QStringLiteral("PENDING"));
        QVERIFY(!mine.contains("qrToken"));
        const QJsonObject listed = historyVisit("bld-tds-1", visitId);
        QCOMPARE(listed.value("qrToken").toString(), token);
        QCOMPARE(listed.value("destinationUnit").toString(), QStringLiteral("A-301"));
        // "Luis" is the seeded resident of A-301, the unit of this resident account.
        QCOMPARE(listed.value("createdBy").toObject().value("name").toString(), QStringLiteral("Luis"));
        QCOMPARE(listed.value("hoursValid").toInt(), 6);

        // The desk validates, then checks in once.
        const QString base = QStringLiteral("/buildings/bld-tds-1/visits/");
        const Reply valid = http().post(base + "validate-qr", {{"qrToken", token}}, as(kDesk));
        QCOMPARE(valid.status, 200);
        // Comparing the whole object checks that validation returns exactly these four fields and
        // no token.
        QCOMPARE(valid.json(), (QJsonObject{{"id", visitId}, {"visitorName", "Rosa Díaz"},
                                            {"destinationUnit", "A-301"}, {"status", "PENDING"}}));
        // Check-out before check-in gives 409, because only a visit that is inside can leave.
        QCOMPARE(http().patch(base + visitId + "/check-out", {}, as(kCompanyAdmin)).status, 409);
        // The next four calls must run in this order. A wrong token gives 422 and a missing token
        // gives 400, and neither changes the visit. The correct token gives 200 and moves the
        // visit to INSIDE, so the same call then gives 409.
        QCOMPARE(http().patch(base + visitId + "/check-in", {{"qrToken", "otro"}}, as(kDesk)).status, 422);
        QCOMPARE(http().patch(base + visitId + "/check-in", {}, as(kDesk)).status, 400);
        QCOMPARE(http().patch(base + visitId + "/check-in", {{"qrToken", token}}, as(kDesk)).status, 200);
        QCOMPARE(http().patch(base + visitId + "/check-in", {{"qrToken", token}}, as(kDesk)).status, 409);
        // Validation still succeeds after check-in and now reports INSIDE, so the desk can see
        // that the visitor has already entered.
        QCOMPARE(http().post(base + "validate-qr", {{"qrToken", token}}, as(kDesk)).json().value("status").toString(),
                 QStringLiteral("INSIDE"));

        // Check-out is done as the administrator because the desk's check-out is refused with 403
        // (see refusals). A second check-out gives 409 because the visit is already COMPLETED.
        QCOMPARE(http().patch(base + visitId + "/check-out", {}, as(kCompanyAdmin)).status, 200);
        QCOMPARE(http().patch(base + visitId + "/check-out", {}, as(kCompanyAdmin)).status, 409);
        QCOMPARE(historyVisit("bld-tds-1", visitId).value("status").toString(), QStringLiteral("COMPLETED"));
    }

    void visit_administratorsVisitNamesItsUnit()
    {
        // The administrator's route takes the unit from the body. " B-201 " is stored trimmed, and
        // a DNI made only of spaces is stored as null.
        const Reply created = http().post(QStringLiteral("/buildings/bld-tds-1/visits"),
                                          {{"visitorName", "Técnico de gas"}, {"destinationUnit", " B-201 "},
                                           {"visitorDni", "   "}, {"hoursValid", 2}},
                                          as(kCompanyAdmin));
        QCOMPARE(created.status, 201);
        const QJsonObject listed = historyVisit("bld-tds-1", created.json().value("id").toString());
        QCOMPARE(listed.value("destinationUnit").toString(), QStringLiteral("B-201"));
        QVERIFY(listed.value("visitorDni").isNull());
        QCOMPARE(listed.value("createdBy").toObject().value("lastName").toString(), QStringLiteral("Rojas Huamán"));
        // The token decoded from the creation reply must equal the token the history stores.
        QCOMPARE(tokenOf(created.json().value("qrDataUrl").toString()), listed.value("qrToken").toString());
        // The desk does not announce visits.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-1/visits"), {{"visitorName", "X"}}, as(kDesk)).status,
                 403);
    }

    void visit_badBodiesAreRefused_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        // "no name" has a valid hoursValid, so the only fault is the missing name.
        QTest::newRow("no name") << QJsonObject{{"hoursValid", 24}} << "El nombre del visitante es obligatorio";
        QTest::newRow("blank name") << QJsonObject{{"visitorName", "   "}} << "El nombre del visitante es obligatorio";
        // Valid hours are the integers 1 to 720. The rows cover 0, -3, and the string "24", which
        // is refused rather than converted to a number.
        QTest::newRow("zero hours") << QJsonObject{{"visitorName", "A"}, {"hoursValid", 0}}
                                    << "Las horas de validez deben ser un entero entre 1 y 720";
        QTest::newRow("negative hours") << QJsonObject{{"visitorName", "A"}, {"hoursValid", -3}}
                                        << "Las horas de validez deben ser un entero entre 1 y 720";
        QTest::newRow("hours as text") << QJsonObject{{"visitorName", "A"}, {"hoursValid", "24"}}
                                       << "Las horas de validez deben ser un entero entre 1 y 720";
        // The message is empty, so this row checks only the 400 status.
        QTest::newRow("name not a string") << QJsonObject{{"visitorName", 5}} << "";
    }

    void visit_badBodiesAreRefused()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // Counting the resident's visits before and after shows that a refused request created
        // nothing.
        const int before = array(http().get(QStringLiteral("/me/visits"), as(kResident))).size();
        const Reply r = http().post(QStringLiteral("/me/visits"), body, as(kResident));
        QCOMPARE(r.status, 400);
        // Rows with an empty message skip the text comparison.
        if (!message.isEmpty())
            QCOMPARE(r.message(), message);
        QCOMPARE(array(http().get(QStringLiteral("/me/visits"), as(kResident))).size(), before);
    }

    void visit_expiresAfterItsHours()
    {
        // hoursValid 1 gives the visit 60 minutes, so the checks below are made at 59 and 61
        // minutes.
        const Reply created =
            http().post(QStringLiteral("/me/visits"), {{"visitorName", "Tardío"}, {"hoursValid", 1}}, as(kResident));
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        const QString token = tokenOf(created.json().value("qrDataUrl").toString());
        const QString base = QStringLiteral("/buildings/bld-tds-1/visits/");
        // Access tokens last 15 minutes: each shifted call signs in afresh.
        const auto fresh = [&](const QString &email) { return Auth{http().login(email, kPassword).accessToken, {}}; };
        {
            // The inner block destroys this guard, putting the clock back, before the 61-minute
            // shift starts. At 59 minutes validation still returns 200.
            const auto shifted = shiftClock(59 * 60);
            QCOMPARE(http().post(base + "validate-qr", {{"qrToken", token}}, fresh(kDesk)).status, 200);
        }
        // This guard lives until the slot ends. Then the clock returns to real time and the cached
        // tokens are dropped, so later slots sign in again.
        const auto shifted = shiftClock(61 * 60);
        const Auth desk = fresh(kDesk);
        const Reply expired = http().post(base + "validate-qr", {{"qrToken", token}}, desk);
        QCOMPARE(expired.status, 410);
        QCOMPARE(expired.message(), QStringLiteral("El código QR ha expirado"));
        // Check-in with the correct token also gives 410 once the visit has expired, so an expired
        // visit cannot enter.
        QCOMPARE(http().patch(base + id + "/check-in", {{"qrToken", token}}, desk).status, 410);
        // The resident's own list shows the visit as EXPIRED.
        QCOMPARE(byId(array(http().get(QStringLiteral("/me/visits"), fresh(kResident))), id).value("status").toString(),
                 QStringLiteral("EXPIRED"));
    }

    void visit_tokensAreBoundToTheirBuilding()
    {
        // Sofía lives in Miraflores (bld-tds-2).
        const Reply created = http().post(QStringLiteral("/me/visits"), {{"visitorName", "Primo"}}, as(kSofia));
        QCOMPARE(created.status, 201);
        const QString token = tokenOf(created.json().value("qrDataUrl").toString());
        const QString id = created.json().value("id").toString();

        const Reply elsewhere =
            http().post(QStringLiteral("/buildings/bld-tds-1/visits/validate-qr"), {{"qrToken", token}}, as(kDesk));
        // A real token validated at the wrong building gives 422 with its own message, while an
        // unknown token gives 404.
        QCOMPARE(elsewhere.status, 422);
        QCOMPARE(elsewhere.message(), QStringLiteral("El código QR pertenece a otro edificio"));
        // Another building's visit cannot be checked in here, even with its token.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/visits/%1/check-in").arg(id), {{"qrToken", token}},
                              as(kCompanyAdmin))
                     .status,
                 404);
        // The desk serves its assigned building only.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-2/visits/validate-qr"), {{"qrToken", token}}, as(kDesk))
                     .status,
                 404);
        // In its own building the administrator validates it.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-2/visits/validate-qr"), {{"qrToken", token}},
                             as(kCompanyAdmin))
                     .status,
                 200);
        // Another company never finds it.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-mir-1/visits/validate-qr"), {{"qrToken", token}},
                             as(kOtherAdmin))
                     .status,
                 404);
        const Reply unknown = http().post(QStringLiteral("/buildings/bld-tds-1/visits/validate-qr"),
                                          {{"qrToken", "no-existe"}}, as(kDesk));
        QCOMPARE(unknown.status, 404);
        QCOMPARE(unknown.message(), QStringLiteral("Código QR no válido"));
        // An empty token counts as missing and gives 400, not 404.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-1/visits/validate-qr"), {{"qrToken", ""}}, as(kDesk))
                     .status,
                 400);
    }

    void visit_historyIsPagedNewestFirst()
    {
        // Creates three visits in bld-tds-3. The exact lists below hold only while that building
        // has no other visits.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-3/visits"),
                                 {{"visitorName", QStringLiteral("Visita %1").arg(i)}}, as(kCompanyAdmin))
                         .status,
                     201);
        const QJsonObject first =
            http().get(QStringLiteral("/buildings/bld-tds-3/visits?page=1&limit=2"), as(kCompanyAdmin)).json();
        // Three visits at two per page give totalPages 2. Newest first puts Visita 2 and Visita 1
        // on page 1 and Visita 0 alone on page 2.
        QCOMPARE(first.value("totalPages").toInt(), 2);
        QCOMPARE(field(first.value("data").toArray(), "visitorName"), (QStringList{"Visita 2", "Visita 1"}));
        const QJsonObject second =
            http().get(QStringLiteral("/buildings/bld-tds-3/visits?page=2&limit=2"), as(kCompanyAdmin)).json();
        QCOMPARE(field(second.value("data").toArray(), "visitorName"), (QStringList{"Visita 0"}));
    }

    void vehicle_registeredQrIdentifiesItAtTheDesk()
    {
        // The plate's spaces are trimmed and its lowercase letters kept. The empty vehicleModel
        // must come back as null.
        const Reply created = http().post(QStringLiteral("/me/vehicles"),
                                          {{"plate", " xyz-987 "}, {"type", "MOTORCYCLE"}, {"brand", "Yamaha"},
                                           {"vehicleModel", ""}, {"color", "Negro"}},
                                          as(kMaria));
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        const QString token = tokenOf(created.json().value("qrDataUrl").toString());
        QVERIFY(!token.isEmpty());

        const QJsonObject mine = byId(array(http().get(QStringLiteral("/me/vehicles"), as(kMaria))), id);
        QCOMPARE(mine.value("plate").toString(), QStringLiteral("xyz-987")); // kept as typed, trimmed
        QCOMPARE(mine.value("type").toString(), QStringLiteral("MOTORCYCLE"));
        QVERIFY(mine.value("vehicleModel").isNull());
        QVERIFY(!mine.contains("qrToken"));

        // The QR again, for the owner and for the building's administrator.
        const QJsonObject qr = http().get(QStringLiteral("/me/vehicles/%1/qr").arg(id), as(kMaria)).json();
        QCOMPARE(tokenOf(qr.value("qrDataUrl").toString()), token);
        // The QR endpoint returns the vehicle's fields along with the image.
        QCOMPARE(qr.value("brand").toString(), QStringLiteral("Yamaha"));
        // The building's QR route gives the administrator the same token the owner sees.
        QCOMPARE(tokenOf(http().get(QStringLiteral("/buildings/bld-tds-1/vehicles/%1/qr").arg(id), as(kCompanyAdmin))
                             .json()
                             .value("qrDataUrl")
                             .toString()),
                 token);

        // The register shows the unit and its first resident as the owner.
        const QJsonObject listed =
            byId(array(http().get(QStringLiteral("/buildings/bld-tds-1/vehicles"), as(kCompanyAdmin))), id);
        QCOMPARE(listed.value("unit").toObject().value("number").toString(), QStringLiteral("A-102"));
        // The first resident of A-102 must be Maria, the account that registered the vehicle.
        QCOMPARE(listed.value("unit").toObject().value("residents").toArray().first().toObject().value("user")
                     .toObject().value("name").toString(),
                 QStringLiteral("María"));

        // Entry, then exit, each only once in a row.
        const QString base = QStringLiteral("/buildings/bld-tds-1/vehicles/");
        const Reply valid = http().post(base + "validate-qr", {{"qrToken", token}}, as(kDesk));
        QCOMPARE(valid.status, 200);
        QCOMPARE(valid.json().value("id").toString(), id);
        // The default of true makes a missing isInside fail this check instead of passing as
        // false.
        QCOMPARE(valid.json().value("isInside").toBool(true), false);
        // Exit while outside gives 409 and a wrong token gives 422. Entry with the correct token
        // gives 200, and repeating it gives 409 until an exit happens.
        QCOMPARE(http().patch(base + id + "/exit", {}, as(kDesk)).status, 409);
        QCOMPARE(http().patch(base + id + "/entry", {{"qrToken", "otro"}}, as(kDesk)).status, 422);
        QCOMPARE(http().patch(base + id + "/entry", {{"qrToken", token}}, as(kDesk)).status, 200);
        QCOMPARE(http().patch(base + id + "/entry", {{"qrToken", token}}, as(kDesk)).status, 409);
        QCOMPARE(http().post(base + "validate-qr", {{"qrToken", token}}, as(kDesk)).json().value("isInside").toBool(),
                 true);
        QCOMPARE(http().patch(base + id + "/exit", {}, as(kDesk)).status, 200);
        QCOMPARE(http().patch(base + id + "/exit", {}, as(kDesk)).status, 409);

        // Only the owner deletes it; then its code is unknown.
        QCOMPARE(http().del(QStringLiteral("/me/vehicles/") + id, as(kResident)).status, 404);
        QCOMPARE(http().del(QStringLiteral("/me/vehicles/") + id, as(kMaria)).status, 200);
        // After deletion the token no longer resolves, so validation gives 404.
        QCOMPARE(http().post(base + "validate-qr", {{"qrToken", token}}, as(kDesk)).status, 404);
    }

    void vehicle_badBodiesAreRefused_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Every row also checks the message text, and the status differs between rows: 400 for bad
        // input and 409 for a duplicate plate.
        QTest::newRow("no plate") << QJsonObject{{"type", "CAR"}} << 400 << "La placa es obligatoria";
        QTest::newRow("blank plate") << QJsonObject{{"plate", "  "}} << 400 << "La placa es obligatoria";
        QTest::newRow("unknown type") << QJsonObject{{"plate", "Q-1"}, {"type", "PLANE"}} << 400
                                      << "Tipo de vehículo inválido";
        // The row expects the plate to clash with one already registered in bld-tds-1, regardless
        // of letter case.
        QTest::newRow("plate of the building, other case") << QJsonObject{{"plate", "abc-123"}} << 409
                                                           << "La placa ya está registrada en el edificio";
    }

    void vehicle_badBodiesAreRefused()
    {
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        const int before = array(http().get(QStringLiteral("/me/vehicles"), as(kMaria))).size();
        const Reply r = http().post(QStringLiteral("/me/vehicles"), body, as(kMaria));
        QCOMPARE(r.status, status);
        // QTEST compares against the current row's "message" column without a QFETCH.
        QTEST(r.message(), "message");
        // Maria's vehicle count must not change, whether the request was refused with 400 or 409.
        QCOMPARE(array(http().get(QStringLiteral("/me/vehicles"), as(kMaria))).size(), before);
    }

    void vehicle_demoRegister()
    {
        const QJsonArray all = array(http().get(QStringLiteral("/buildings/bld-tds-1/vehicles"), as(kCompanyAdmin)));
        // The QVERIFY2 message is the id, so a failure names the missing vehicle.
        for (const char *id : {"veh-tds-1", "veh-tds-2", "veh-tds-3", "veh-tds-4"})
            QVERIFY2(field(all, "id").contains(id), id);
        // veh-tds-5 belongs to bld-tds-2, so it must not appear in bld-tds-1's register.
        QVERIFY(!field(all, "id").contains("veh-tds-5")); // Miraflores
        QVERIFY(byId(all, "veh-tds-1").value("isInside").toBool());
        // A-301 has Luis (owner) and Lucía (family): the owner comes first.
        const QJsonArray residents = byId(all, "veh-tds-1").value("unit").toObject().value("residents").toArray();
        QCOMPARE(residents.size(), 2);
        QCOMPARE(residents.first().toObject().value("user").toObject().value("name").toString(), QStringLiteral("Luis"));
        // This list must hold exactly these two ids in this order, so no earlier slot may register
        // a vehicle for this resident.
        QCOMPARE(field(array(http().get(QStringLiteral("/me/vehicles"), as(kResident))), "id"),
                 (QStringList{"veh-tds-2", "veh-tds-1"}));
    }

    // Every route refuses the wrong role and the wrong company.
    void refusals_data()
    {
        // Each row gives an account (empty means no token), a method, a path, and the expected
        // status. A wrong role gives 403, another company or another resident gives 404, and a
        // missing token gives 401.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString res = kResident;
        const QString other = kOtherAdmin;
        const QString b = QStringLiteral("/buildings/bld-tds-1");
        QTest::newRow("resident lists history") << res << QByteArray("GET") << b + "/visits" << 403;
        QTest::newRow("resident announces for building") << res << QByteArray("POST") << b + "/visits" << 403;
        QTest::newRow("resident validates visit") << res << QByteArray("POST") << b + "/visits/validate-qr" << 403;
        QTest::newRow("resident checks in") << res << QByteArray("PATCH") << b + "/visits/vis-tds-1/check-in" << 403;
        QTest::newRow("resident checks out") << res << QByteArray("PATCH") << b + "/visits/vis-tds-2/check-out" << 403;
        QTest::newRow("resident lists register") << res << QByteArray("GET") << b + "/vehicles" << 403;
        QTest::newRow("resident building QR") << res << QByteArray("GET") << b + "/vehicles/veh-tds-1/qr" << 403;
        QTest::newRow("resident validates vehicle") << res << QByteArray("POST") << b + "/vehicles/validate-qr" << 403;
        QTest::newRow("resident enters vehicle") << res << QByteArray("PATCH") << b + "/vehicles/veh-tds-2/entry" << 403;
        QTest::newRow("resident exits vehicle") << res << QByteArray("PATCH") << b + "/vehicles/veh-tds-1/exit" << 403;
        QTest::newRow("desk lists history") << kDesk << QByteArray("GET") << b + "/visits" << 403;
        QTest::newRow("desk checks out") << kDesk << QByteArray("PATCH") << b + "/visits/vis-tds-2/check-out" << 403;
        QTest::newRow("desk lists register") << kDesk << QByteArray("GET") << b + "/vehicles" << 403;
        QTest::newRow("desk own visits") << kDesk << QByteArray("GET") << "/me/visits" << 403;
        QTest::newRow("admin creates own visit") << kCompanyAdmin << QByteArray("POST") << "/me/visits" << 403;
        QTest::newRow("admin own vehicles") << kCompanyAdmin << QByteArray("GET") << "/me/vehicles" << 403;
        QTest::newRow("provider validates") << kProvider << QByteArray("POST") << b + "/visits/validate-qr" << 403;
        QTest::newRow("provider registers vehicle") << kProvider << QByteArray("POST") << "/me/vehicles" << 403;
        // Maria is in the same building as the owner of veh-tds-1, but that vehicle's QR is still
        // refused with 404.
        QTest::newRow("other resident's vehicle QR") << kMaria << QByteArray("GET") << "/me/vehicles/veh-tds-1/qr" << 404;
        QTest::newRow("other resident deletes") << kMaria << QByteArray("DELETE") << "/me/vehicles/veh-tds-1" << 404;
        QTest::newRow("other company history") << other << QByteArray("GET") << b + "/visits" << 404;
        QTest::newRow("other company announces") << other << QByteArray("POST") << b + "/visits" << 404;
        QTest::newRow("other company validates") << other << QByteArray("POST") << b + "/visits/validate-qr" << 404;
        QTest::newRow("other company checks in") << other << QByteArray("PATCH") << b + "/visits/vis-tds-1/check-in" << 404;
        QTest::newRow("other company checks out") << other << QByteArray("PATCH") << b + "/visits/vis-tds-2/check-out" << 404;
        // Another company cannot reach a TDS visit through its own building's route either.
        QTest::newRow("other company's visit via own building")
            << other << QByteArray("PATCH") << "/buildings/bld-mir-1/visits/vis-tds-2/check-out" << 404;
        QTest::newRow("other company register") << other << QByteArray("GET") << b + "/vehicles" << 404;
        QTest::newRow("other company vehicle QR") << other << QByteArray("GET") << b + "/vehicles/veh-tds-1/qr" << 404;
        QTest::newRow("other company's vehicle via own building")
            << other << QByteArray("GET") << "/buildings/bld-mir-1/vehicles/veh-tds-1/qr" << 404;
        QTest::newRow("other company exits vehicle") << other << QByteArray("PATCH") << b + "/vehicles/veh-tds-1/exit" << 404;
        QTest::newRow("other company's resident QR") << kMiradorResident << QByteArray("GET") << "/me/vehicles/veh-tds-1/qr" << 404;
        // An empty account makes refusals() send no token at all.
        QTest::newRow("no token visits") << QString() << QByteArray("GET") << "/me/visits" << 401;
        QTest::newRow("no token validate") << QString() << QByteArray("POST") << b + "/vehicles/validate-qr" << 401;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // An empty account sends a default Auth, so the request carries no token.
        const Auth auth = account.isEmpty() ? Auth{} : as(account);
        // One body holds a key for every route, so each POST or PATCH has something to act on if
        // the server wrongly accepted it.
        const QJsonObject body{{"visitorName", "Intruso"}, {"qrToken", "x"}, {"plate", "ZZZ-999"}};
        Reply r;
        // POST and PATCH send the body. GET does not, and DELETE or any other method falls through
        // to del().
        if (method == "GET")
            r = http().get(path, auth);
        else if (method == "POST")
            r = http().post(path, body, auth);
        else if (method == "PATCH")
            r = http().patch(path, body, auth);
        else
            r = http().del(path, auth);
        QCOMPARE(r.status, status);

        // Nothing changed: the seeded records are as they were.
        const Auth admin = as(kCompanyAdmin);
        // After every row, the seeded state is read again as the administrator: vis-tds-1 PENDING,
        // vis-tds-2 INSIDE, veh-tds-1 inside, veh-tds-2 outside. Neither the "Intruso" visitor nor
        // the ZZZ-999 plate may appear.
        const QJsonArray visits =
            http().get(QStringLiteral("/buildings/bld-tds-1/visits?limit=100"), admin).json().value("data").toArray();
        QCOMPARE(byId(visits, "vis-tds-1").value("status").toString(), QStringLiteral("PENDING"));
        QCOMPARE(byId(visits, "vis-tds-2").value("status").toString(), QStringLiteral("INSIDE"));
        QVERIFY(!field(visits, "visitorName").contains("Intruso"));
        const QJsonArray vehicles = array(http().get(QStringLiteral("/buildings/bld-tds-1/vehicles"), admin));
        QVERIFY(byId(vehicles, "veh-tds-1").value("isInside").toBool());
        QVERIFY(!byId(vehicles, "veh-tds-2").value("isInside").toBool());
        // The plate check covers the POST rows aimed at /me/vehicles, which would otherwise have
        // registered ZZZ-999.
        QVERIFY(!field(vehicles, "plate").contains("ZZZ-999"));
    }
};

KAVELO_TEST_MAIN(TestServerAccess)
#include "tst_server_access.moc"
