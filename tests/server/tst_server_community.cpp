// kavelo-server over real HTTP: common areas and bookings (opening hours,
// overlaps, the status a new booking gets, the approval) and claims (filing,
// assignment, the provider's updates, the history), with their tenant and
// role checks.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

// Every account in this file signs in with this one password from the server harness.
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kBuildingAdmin = QStringLiteral("edificio@torres-del-sol.pe"); // bld-tds-1 only
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");     // bld-tds-1
const QString kMaria = QStringLiteral("maria.quispe@correo.pe");             // bld-tds-1
const QString kSofia = QStringLiteral("sofia.torres@correo.pe");             // bld-tds-2
const QString kProvider = QStringLiteral("proveedor@torres-del-sol.pe");     // Miguel
const QString kRaul = QStringLiteral("servicios@torres-del-sol.pe");         // the second provider
// The multi-company account, signed into "Mirador".
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe");
// A resident of the other company, used to show that his claim list is empty here.
const QString kMirador = QStringLiteral("residente@mirador.pe");

// Parses the reply body as a JSON array. A non-array body gives an empty array.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Reads `key` from each element in order. A missing key adds an empty string, so positions line up
// with `items`.
QStringList field(const QJsonArray &items, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value(key).toString();
    return out;
}

// Returns the first element whose `id` matches, or an empty object when none does. Tests use
// `isEmpty()` on the result to prove a deletion, and reading a field of the empty object gives a
// default value that fails the comparison.
QJsonObject byId(const QJsonArray &items, const QString &id)
{
    for (const QJsonValue &v : items) {
        if (v.toObject().value("id").toString() == id)
            return v.toObject();
    }
    return {};
}

// The Lima day `days` from today, as the App sends it: local, no zone.
QString limaDay(int days)
{
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().addDays(days).toString(Qt::ISODate);
}

// Builds the booking request body that the booking tests send.
QJsonObject booking(const QString &areaId, const QString &date, const QString &start, const QString &end)
{
    return {{"areaId", areaId}, {"date", date}, {"startTime", start}, {"endTime", end}};
}

} // namespace

// One server serves every slot, and QTest runs them in the order they are declared. The area,
// booking and claim tests therefore see what earlier slots left behind. Each booking test uses its
// own day (20, 30, 40, 41) so their time slots cannot collide. The claim tests rely on their
// order: the visibility checks run before clm-tds-4 is assigned.
class TestServerCommunity : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Created only after the server is up, because it needs its port.
    std::unique_ptr<ServerClient> m_http;
    // Access tokens keyed by email, filled by as() so each account signs in at most once per run.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Signs in on first use and caches the token. A failed sign-in only logs a warning, and that
    // reply's token is still cached, so the later request fails on its status. The multi-company
    // account swaps its first token for one scoped to `cmp-mir` before caching.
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
                token = chosen.json().value("accessToken").toString();
            }
            m_tokens.insert(email, token);
        }
        return {m_tokens.value(email), {}};
    }

    // Lists bld-tds-1's common areas as the company admin. It is used to read the stored state
    // before and after each change.
    QJsonArray areas() { return array(http().get(QStringLiteral("/buildings/bld-tds-1/bookings/areas"), as(kCompanyAdmin))); }

private slots:
    void initTestCase()
    {
        // A server that fails to start aborts the whole class with the process's own error text.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
    }

    // Destroys the server object after all slots have run.
    void cleanupTestCase() { m_server.reset(); }

    void areas_seededPerBuilding()
    {
        // Compared as sets, so the order of the listing does not matter but the set must be
        // exactly these three.
        const QStringList ids = field(areas(), "id");
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()),
                 (QSet<QString>{"area-tds-piscina", "area-tds-parrilla", "area-tds-salon"}));
        // A resident sees the areas of the buildings he lives in, no others.
        const QStringList luis = field(array(http().get(QStringLiteral("/me/areas"), as(kResident))), "id");
        QVERIFY(luis.contains("area-tds-salon"));
        QVERIFY(!luis.contains("area-tds-2-terraza"));
        QVERIFY(!luis.contains("area-mir-gimnasio"));
        // The bld-tds-2 resident sees only his building's terrace.
        QCOMPARE(field(array(http().get(QStringLiteral("/me/areas"), as(kSofia))), "id"),
                 QStringList{"area-tds-2-terraza"});
        // The provider lives in no building, so he gets an empty list, not an error.
        QCOMPARE(array(http().get(QStringLiteral("/me/areas"), as(kProvider))).size(), 0);
    }

    // A PUT replaces the whole area: any field missing from the edit body is cleared, not kept.
    void areas_createEditDelete()
    {
        const Auth admin = as(kCompanyAdmin);
        const Reply created = http().post(QStringLiteral("/buildings/bld-tds-1/bookings/areas"),
                                          {{"name", "  Sala de juegos "}, {"description", "Con mesa de billar"},
                                           {"capacity", 10}, {"bookingCost", 12.5}, {"requiresApproval", false}},
                                          admin);
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        QJsonObject stored = byId(areas(), id);
        // The name was sent with spaces on both sides and is stored trimmed.
        QCOMPARE(stored.value("name").toString(), QStringLiteral("Sala de juegos"));
        QCOMPARE(stored.value("capacity").toInt(), 10);
        QCOMPARE(stored.value("bookingCost").toDouble(), 12.5);
        // The default `true` makes a missing flag fail, so the stored `false` is really checked.
        QCOMPARE(stored.value("requiresApproval").toBool(true), false);

        // Fields left out of an edit are cleared; a null capacity is none.
        const Reply edited = http().put(QStringLiteral("/buildings/bld-tds-1/bookings/areas/%1").arg(id),
                                        {{"name", "Sala de juegos"}, {"capacity", QJsonValue()}, {"requiresApproval", true}},
                                        admin);
        // The edit sends only name, a null capacity and the approval flag.
        QCOMPARE(edited.status, 200);
        stored = byId(areas(), id);
        // Description and cost were left out of the edit, so both are gone. The explicit null
        // removed the capacity.
        QVERIFY(!stored.contains("description"));
        QVERIFY(!stored.contains("capacity"));
        QVERIFY(!stored.contains("bookingCost"));
        // The default `false` means a missing flag fails the check.
        QCOMPARE(stored.value("requiresApproval").toBool(false), true);

        // Deletes the area twice. The first delete succeeds and the area leaves the listing; the
        // second gets 404.
        QCOMPARE(http().del(QStringLiteral("/buildings/bld-tds-1/bookings/areas/%1").arg(id), admin).status, 200);
        QVERIFY(byId(areas(), id).isEmpty());
        QCOMPARE(http().del(QStringLiteral("/buildings/bld-tds-1/bookings/areas/%1").arg(id), admin).status, 404);
    }

    void areas_withBookingsStay()
    {
        // Runs before any booking test of this class, so the bookings that block the delete are
        // ones the salon already had in the data.
        const Reply r = http().del(QStringLiteral("/buildings/bld-tds-1/bookings/areas/area-tds-salon"), as(kCompanyAdmin));
        QCOMPARE(r.status, 409);
        QCOMPARE(r.message(), QStringLiteral("El área tiene reservas asociadas"));
        // After the 409, the area is still listed.
        QVERIFY(!byId(areas(), "area-tds-salon").isEmpty());
    }

    // Each row is an area body the server must refuse, with the exact message: a blank name, a
    // cost given as text or below zero, a capacity that is not a whole number, and an approval
    // flag that is not a boolean.
    void areas_refuseBadInput_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank name") << QJsonObject{{"name", "  "}} << QStringLiteral("El nombre es obligatorio");
        QTest::newRow("cost as text") << QJsonObject{{"name", "A"}, {"bookingCost", "diez"}} << QStringLiteral("Costo inválido");
        QTest::newRow("negative cost") << QJsonObject{{"name", "A"}, {"bookingCost", -1}} << QStringLiteral("Costo inválido");
        QTest::newRow("fractional capacity") << QJsonObject{{"name", "A"}, {"capacity", 2.5}} << QStringLiteral("Capacidad inválida");
        QTest::newRow("approval as text") << QJsonObject{{"name", "A"}, {"requiresApproval", "sí"}}
                                          << QStringLiteral("El campo \"requiresApproval\" debe ser verdadero o falso");
    }

    void areas_refuseBadInput()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        // The count is taken before the attempt so the last check proves the refused POST stored
        // no area.
        const int before = areas().size();
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/bookings/areas"), body, as(kCompanyAdmin));
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
        QCOMPARE(areas().size(), before);
    }

    // Whether the area needs approval decides a new booking's status: the pool does not, the hall
    // does. An admin then decides a pending booking once.
    void bookings_statusFollowsTheArea()
    {
        // The pool needs no approval, the hall does.
        const Reply pool = http().post(QStringLiteral("/me/bookings"),
                                       booking("area-tds-piscina", limaDay(20) + "T00:00:00.000", "10:00", "12:00"),
                                       as(kResident));
        // The date carries a midnight time with milliseconds. The server still accepts it and uses
        // only the day part.
        QCOMPARE(pool.status, 201);
        // The pool needs no approval, so the booking is approved as soon as it is made.
        QCOMPARE(pool.json().value("status").toString(), QStringLiteral("APPROVED"));
        // Stored on its Lima day at its start.
        QCOMPARE(pool.json().value("date").toString(), limaDay(20) + QStringLiteral("T10:00:00"));
        // The reply names the resident's unit, so the booking is tied to his home.
        QCOMPARE(pool.json().value("unit").toObject().value("number").toString(), QStringLiteral("A-301"));

        const Reply hall = http().post(QStringLiteral("/me/bookings"),
                                       booking("area-tds-salon", limaDay(20) + "T15:42:10", "18:00", "22:00"), as(kResident));
        QCOMPARE(hall.status, 201);
        // The hall requires approval, so the booking starts as PENDING.
        QCOMPARE(hall.json().value("status").toString(), QStringLiteral("PENDING"));
        const QString id = hall.json().value("id").toString();
        QVERIFY(field(array(http().get(QStringLiteral("/me/bookings"), as(kResident))), "id").contains(id));

        // The administrator approves it once; a decided booking stays decided.
        const Auth admin = as(kBuildingAdmin);
        const QString path = QStringLiteral("/buildings/bld-tds-1/bookings/%1/status").arg(id);
        // CANCELLED is refused with 400, so this route accepts only an admin decision.
        QCOMPARE(http().patch(path, {{"status", "CANCELLED"}}, admin).status, 400);
        // The building admin, whose scope is bld-tds-1 only, can approve it.
        QCOMPARE(http().patch(path, {{"status", "APPROVED"}}, admin).status, 200);
        QCOMPARE(byId(array(http().get(QStringLiteral("/buildings/bld-tds-1/bookings"), admin)), id).value("status").toString(),
                 QStringLiteral("APPROVED"));
        // A booking that has already been decided gets 409 for any further decision, even the
        // opposite one.
        QCOMPARE(http().patch(path, {{"status", "REJECTED"}}, admin).status, 409);
    }

    // All rows are on day 30, against a grill booking from 12:00 to 14:00 that bookings_refused
    // creates. Overlap, opening-hour and area rows answer 409 or 404. Malformed input answers 400.
    void bookings_refused_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString day = limaDay(30);
        // 11:00–13:00 overlaps the start of 12:00–14:00.
        QTest::newRow("overlaps the start") << kMaria << booking("area-tds-parrilla", day, "11:00", "13:00") << 409
                                            << "El área ya está reservada en ese horario";
        // 12:30–13:00 lies entirely inside the existing booking.
        QTest::newRow("inside another") << kMaria << booking("area-tds-parrilla", day, "12:30", "13:00") << 409
                                        << "El área ya está reservada en ese horario";
        // 10:00–16:00 covers the existing booking completely, so both of its ends fall inside the
        // new range.
        QTest::newRow("covers another") << kMaria << booking("area-tds-parrilla", day, "10:00", "16:00") << 409
                                        << "El área ya está reservada en ese horario";
        // The pool opens at 08:00 and closes at 20:00. These two rows cross the opening and the
        // closing time.
        QTest::newRow("before opening") << kMaria << booking("area-tds-piscina", day, "07:00", "09:00") << 409
                                        << "Fuera del horario del área (08:00–20:00)";
        QTest::newRow("after closing") << kMaria << booking("area-tds-piscina", day, "19:00", "21:00") << 409
                                       << "Fuera del horario del área (08:00–20:00)";
        QTest::newRow("end before start") << kMaria << booking("area-tds-piscina", day, "10:00", "09:00") << 400
                                          << "La hora de fin debe ser posterior a la de inicio";
        // The hour must have two digits: "9:00" is refused even though it is a valid time.
        QTest::newRow("time not HH:mm") << kMaria << booking("area-tds-piscina", day, "9:00", "10:00") << 400
                                        << "Hora inválida: usa HH:mm";
        // limaDay(-1) is yesterday in the same fixed-offset day the server is expected to use.
        QTest::newRow("past day") << kMaria << booking("area-tds-piscina", limaDay(-1), "10:00", "11:00") << 400
                                  << "La fecha ya pasó";
        QTest::newRow("not a date") << kMaria << booking("area-tds-piscina", "mañana", "10:00", "11:00") << 400
                                    << "Fecha inválida";
        // An area of another building or another company is answered as not found, not as
        // forbidden.
        QTest::newRow("area of another building") << kResident << booking("area-tds-2-terraza", day, "10:00", "11:00")
                                                  << 404 << "Área no encontrada";
        QTest::newRow("area of another company") << kResident << booking("area-mir-gimnasio", day, "10:00", "11:00")
                                                 << 404 << "Área no encontrada";
        // Staff with no home in the building cannot book there, and get the same not-found answer.
        QTest::newRow("staff without a home") << kProvider << booking("area-tds-piscina", day, "10:00", "11:00") << 404
                                              << "Área no encontrada";
    }

    void bookings_refused()
    {
        QFETCH(QString, account);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Luis holds the grill from 12:00 to 14:00 that day.
        static bool held = false;
        if (!held) {
            const Reply first = http().post(QStringLiteral("/me/bookings"),
                                            booking("area-tds-parrilla", limaDay(30), "12:00", "14:00"), as(kResident));
            QCOMPARE(first.status, 201);
            held = true;
        }
        // Counts bld-tds-1 bookings before and after the attempt, so a refusal with the right
        // status that still stored something would fail.
        const int before = array(http().get(QStringLiteral("/buildings/bld-tds-1/bookings"), as(kCompanyAdmin))).size();
        const Reply r = http().post(QStringLiteral("/me/bookings"), body, as(account));
        QCOMPARE(r.status, status);
        QCOMPARE(r.message(), message);
        QCOMPARE(array(http().get(QStringLiteral("/buildings/bld-tds-1/bookings"), as(kCompanyAdmin))).size(), before);
    }

    void bookings_freedSlotsAndOtherDays()
    {
        // Day 40 is not used by any other test, so only the bookings made here matter.
        const QString day = limaDay(40);
        const Auth luis = as(kResident), maria = as(kMaria);
        // The salon requires approval, so this booking stays PENDING; the 409 further down shows
        // that a pending booking still blocks its hours.
        const Reply first = http().post(QStringLiteral("/me/bookings"), booking("area-tds-salon", day, "18:00", "20:00"), luis);
        QCOMPARE(first.status, 201);
        // Right after it, and the same hours on another day, are free.
        QCOMPARE(http().post(QStringLiteral("/me/bookings"), booking("area-tds-salon", day, "20:00", "21:00"), maria).status, 201);
        QCOMPARE(http().post(QStringLiteral("/me/bookings"), booking("area-tds-salon", limaDay(41), "18:00", "20:00"), maria).status, 201);
        // Once rejected, its hours are free again.
        QCOMPARE(http().post(QStringLiteral("/me/bookings"), booking("area-tds-salon", day, "19:00", "20:00"), maria).status, 409);
        // Rejecting the first booking takes it out of the overlap check.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/bookings/%1/status").arg(first.json().value("id").toString()),
                              {{"status", "REJECTED"}}, as(kCompanyAdmin)).status,
                 200);
        // The same 19:00–20:00 request now succeeds, because rejected bookings no longer hold
        // their hours.
        QCOMPARE(http().post(QStringLiteral("/me/bookings"), booking("area-tds-salon", day, "19:00", "20:00"), maria).status, 201);
    }


    // ---- claims ----

    void claims_filedAndFollowed()
    {
        // A resident files a claim, and the admin moves it forward with a blank reply. The
        // resident then sees the status and a two-entry history.
        const Reply filed = http().post(QStringLiteral("/me/claims"),
                                        {{"type", "WATER"}, {"title", "  Sin agua caliente "}, {"description", "Desde ayer."}},
                                        as(kMaria));
        QCOMPARE(filed.status, 201);
        const QJsonObject claim = filed.json();
        const QString id = claim.value("id").toString();
        // The title is stored trimmed, and a new claim starts OPEN with MEDIUM priority.
        QCOMPARE(claim.value("title").toString(), QStringLiteral("Sin agua caliente"));
        QCOMPARE(claim.value("status").toString(), QStringLiteral("OPEN"));
        QCOMPARE(claim.value("priority").toString(), QStringLiteral("MEDIUM"));
        // The claim is tied to the filing resident's unit.
        QCOMPARE(claim.value("unit").toObject().value("number").toString(), QStringLiteral("A-102"));

        // The administrator answers with a blank reply: the history says so.
        const Auth admin = as(kBuildingAdmin);
        // The first entry of page 1 is the claim just filed, so this relies on the claim listing
        // being newest first.
        const QJsonArray listed = http().get(QStringLiteral("/buildings/bld-tds-1/claims?page=1&limit=20"), admin).json().value("data").toArray();
        QCOMPARE(listed.first().toObject().value("id").toString(), id); // newest first
        // A message that is only spaces is accepted for an admin status change.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/claims/%1/status").arg(id),
                              {{"status", "IN_PROGRESS"}, {"message", "   "}}, admin).status,
                 200);
        // SOLVED is not a status this route accepts, so it answers 400 and the claim stays
        // IN_PROGRESS.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/claims/%1/status").arg(id),
                              {{"status", "SOLVED"}, {"message", "x"}}, admin).status,
                 400);

        const QJsonObject mine = byId(array(http().get(QStringLiteral("/me/claims"), as(kMaria))), id);
        QCOMPARE(mine.value("status").toString(), QStringLiteral("IN_PROGRESS"));
        const QJsonArray updates = mine.value("updates").toArray();
        // Two entries: the filing and the single accepted status change. The refused SOLVED left
        // no entry.
        QCOMPARE(updates.size(), 2);
        QCOMPARE(updates.at(0).toObject().value("message").toString(), QStringLiteral("Reclamo registrado"));
        // The blank message was replaced with this fixed history text.
        QCOMPARE(updates.at(1).toObject().value("message").toString(), QStringLiteral("Estado actualizado"));
        QCOMPARE(updates.at(1).toObject().value("status").toString(), QStringLiteral("IN_PROGRESS"));
    }

    void claims_filingRefused_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Each row is a refused filing with its status and exact message: missing fields, an
        // unknown type, or an account with no home.
        QTest::newRow("blank title") << kMaria << QJsonObject{{"type", "WATER"}, {"title", " "}, {"description", "x"}} << 400
                                     << "Título y descripción son obligatorios";
        QTest::newRow("no description") << kMaria << QJsonObject{{"type", "WATER"}, {"title", "x"}} << 400
                                        << "Título y descripción son obligatorios";
        QTest::newRow("unknown type") << kMaria << QJsonObject{{"type", "FIRE"}, {"title", "x"}, {"description", "y"}} << 400
                                      << "Tipo de reclamo inválido";
        // Here the account is the problem, not the body: staff without a home get 403, while bad
        // bodies get 400.
        QTest::newRow("staff without a home") << kProvider << QJsonObject{{"type", "WATER"}, {"title", "x"}, {"description", "y"}}
                                              << 403 << "Solo los residentes pueden registrar reclamos";
    }

    void claims_filingRefused()
    {
        QFETCH(QString, account);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Reads the paged listing's `total` before and after the attempt, so a refused filing that
        // still stored a claim would fail.
        const int before = http().get(QStringLiteral("/buildings/bld-tds-1/claims"), as(kCompanyAdmin)).json().value("total").toInt();
        const Reply r = http().post(QStringLiteral("/me/claims"), body, as(account));
        QCOMPARE(r.status, status);
        QCOMPARE(r.message(), message);
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-1/claims"), as(kCompanyAdmin)).json().value("total").toInt(), before);
    }

    // Runs before claims_assignedThenResolvedWithEvidence, so clm-tds-4 is still unassigned here.
    // That is why neither provider has it and why the 404 below is for an unassigned claim.
    void claims_eachSeesOnlyHisOwn()
    {
        // A provider lists only what is assigned to him...
        const QStringList miguel = field(array(http().get(QStringLiteral("/me/provider/claims"), as(kProvider))), "id");
        QVERIFY(miguel.contains("clm-tds-1") && miguel.contains("clm-tds-2") && miguel.contains("clm-tds-3"));
        QVERIFY(!miguel.contains("clm-tds-4") && !miguel.contains("clm-tds-5"));
        // The second provider sees exactly one claim.
        QCOMPARE(field(array(http().get(QStringLiteral("/me/provider/claims"), as(kRaul))), "id"), QStringList{"clm-tds-5"});
        // ...and cannot change another's or an unassigned one.
        const QJsonObject work{{"status", "IN_PROGRESS"}, {"message", "Voy en camino"}};
        // A provider patching another provider's claim, or an unassigned one, gets 404, not 403.
        QCOMPARE(http().patch(QStringLiteral("/me/provider/claims/clm-tds-1"), work, as(kRaul)).status, 404);
        QCOMPARE(http().patch(QStringLiteral("/me/provider/claims/clm-tds-4"), work, as(kProvider)).status, 404);
        // A resident reads his own claims, never a neighbour's.
        const QStringList maria = field(array(http().get(QStringLiteral("/me/claims"), as(kMaria))), "id");
        QVERIFY(maria.contains("clm-tds-4"));
        QVERIFY(!maria.contains("clm-tds-1"));
        QVERIFY(!field(array(http().get(QStringLiteral("/me/claims"), as(kResident))), "id").contains("clm-tds-4"));
        // The other company's resident has no claims in this company, so his list is empty.
        QCOMPARE(array(http().get(QStringLiteral("/me/claims"), as(kMirador))).size(), 0);
        // A finished claim is read-only for its provider.
        const Reply done = http().patch(QStringLiteral("/me/provider/claims/clm-tds-3"), work, as(kProvider));
        // clm-tds-3 is seeded as finished. Its provider gets 409 and a fixed message, not an
        // update.
        QCOMPARE(done.status, 409);
        QCOMPARE(done.message(), QStringLiteral("Este reclamo ya fue resuelto"));
    }

    // The admin assigns the claim to a provider. The provider's updates are then checked step by
    // step, and resolving requires at least one photo URL that passes the server's check.
    void claims_assignedThenResolvedWithEvidence()
    {
        const Auth admin = as(kCompanyAdmin), raul = as(kRaul);
        const QString assign = QStringLiteral("/buildings/bld-tds-1/claims/clm-tds-4/assign");
        // A resident cannot be made the assignee: the assign route answers 400.
        QCOMPARE(http().patch(assign, {{"assigneeId", "usr-tds-residente"}}, admin).status, 400);
        // After this assignment, the claim appears in the second provider's own list.
        QCOMPARE(http().patch(assign, {{"assigneeId", "usr-tds-servicios"}}, admin).status, 200);
        QVERIFY(field(array(http().get(QStringLiteral("/me/provider/claims"), raul)), "id").contains("clm-tds-4"));

        const QString path = QStringLiteral("/me/provider/claims/clm-tds-4");
        // RESOLVED with an empty photo list is refused with a specific message.
        const Reply noPhoto = http().patch(path, {{"status", "RESOLVED"}, {"message", "Listo"}, {"evidencePhotoUrls", QJsonArray()}}, raul);
        QCOMPARE(noPhoto.status, 400);
        QCOMPARE(noPhoto.message(), QStringLiteral("Debes subir al menos una foto de evidencia para resolver el reclamo"));
        // A photo list holding a script-scheme URL is refused as well.
        QCOMPARE(http().patch(path, {{"status", "RESOLVED"}, {"message", "Listo"}, {"evidencePhotoUrls", QJsonArray{"javascript:alert(1)"}}}, raul).status, 400);
        // A message of only spaces is refused for provider updates. This differs from the admin
        // route, which accepts it and writes a default text.
        QCOMPARE(http().patch(path, {{"status", "IN_PROGRESS"}, {"message", "  "}, {"evidencePhotoUrls", QJsonArray()}}, raul).message(),
                 QStringLiteral("Describe brevemente el trabajo realizado"));
        // CLOSED is not a status the provider may set.
        QCOMPARE(http().patch(path, {{"status", "CLOSED"}, {"message", "x"}}, raul).status, 400);

        // A valid IN_PROGRESS update with no photos is accepted.
        QCOMPARE(http().patch(path, {{"status", "IN_PROGRESS"}, {"message", "Hablé con el vecino"}, {"evidencePhotoUrls", QJsonArray()}}, raul).status, 200);
        // RESOLVED with a message and an https photo URL is accepted.
        QCOMPARE(http().patch(path, {{"status", "RESOLVED"}, {"message", "Acordaron bajar el volumen"},
                                     {"evidencePhotoUrls", QJsonArray{"https://img.kavelo.pe/acta.jpg"}}}, raul).status,
                 200);
        // Once RESOLVED, the claim is read-only for the provider: the next update gets 409.
        QCOMPARE(http().patch(path, {{"status", "IN_PROGRESS"}, {"message", "Otra vez"}}, raul).status, 409);

        // The administrator sees the evidence; the resident the history.
        const QJsonArray listed = http().get(QStringLiteral("/buildings/bld-tds-1/claims?limit=50"), admin).json().value("data").toArray();
        const QJsonObject claim = byId(listed, "clm-tds-4");
        QCOMPARE(claim.value("status").toString(), QStringLiteral("RESOLVED"));
        QCOMPARE(claim.value("assignee").toObject().value("id").toString(), QStringLiteral("usr-tds-servicios"));
        QCOMPARE(claim.value("evidencePhotoUrls").toArray(), QJsonArray{"https://img.kavelo.pe/acta.jpg"});
        const QJsonArray updates = byId(array(http().get(QStringLiteral("/me/claims"), as(kMaria))), "clm-tds-4").value("updates").toArray();
        QStringList messages = field(updates, "message");
        // Only the last three history entries are compared, so seeded entries before the
        // assignment do not matter. They are the assignment note, which names the provider,
        // followed by the two accepted update messages in order.
        QCOMPARE(messages.mid(messages.size() - 3),
                 (QStringList{"Reclamo asignado a Raúl Paredes Lima", "Hablé con el vecino", "Acordaron bajar el volumen"}));
        // The administrator may still close it.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/claims/clm-tds-4/status"), {{"status", "CLOSED"}, {"message", "Cerrado"}}, admin).status, 200);
    }

    // The paged listing splits claims by `limit` and reports the page count, and claims are listed
    // per building.
    void claims_paged()
    {
        const QJsonObject first = http().get(QStringLiteral("/buildings/bld-tds-1/claims?page=1&limit=2"), as(kCompanyAdmin)).json();
        QCOMPARE(first.value("data").toArray().size(), 2);
        const int total = first.value("total").toInt();
        // At least five: the seeded clm-tds-1 to clm-tds-5, plus whatever earlier slots filed.
        QVERIFY(total >= 5);
        // totalPages is `total / 2` rounded up. For example, a total of 5 gives (5 + 1) / 2 = 3
        // pages, and a total of 6 gives 7 / 2 = 3.
        QCOMPARE(first.value("totalPages").toInt(), (total + 1) / 2);
        const QJsonObject second = http().get(QStringLiteral("/buildings/bld-tds-1/claims?page=2&limit=2"), as(kCompanyAdmin)).json();
        // The first id of page 1 must not appear on page 2, so the pages do not overlap.
        QVERIFY(!field(second.value("data").toArray(), "id").contains(field(first.value("data").toArray(), "id").at(0)));
        // Another building's claims are its own.
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-2/claims"), as(kCompanyAdmin)).json().value("total").toInt(), 0);
    }

    // Every route refuses the wrong role and the wrong company.
    void refusals_data()
    {
        // Each row is an account, an HTTP method, a path and the expected status. An empty account
        // means no token is sent.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString res = kResident, other = kOtherAdmin, building = kBuildingAdmin;
        // Residents and providers get 403 on admin routes: their company is right, their role is
        // not.
        QTest::newRow("resident lists bookings") << res << QByteArray("GET") << "/buildings/bld-tds-1/bookings" << 403;
        QTest::newRow("resident approves") << res << QByteArray("PATCH") << "/buildings/bld-tds-1/bookings/bkg-tds-4/status" << 403;
        QTest::newRow("resident lists areas") << res << QByteArray("GET") << "/buildings/bld-tds-1/bookings/areas" << 403;
        QTest::newRow("resident creates area") << res << QByteArray("POST") << "/buildings/bld-tds-1/bookings/areas" << 403;
        QTest::newRow("resident edits area") << res << QByteArray("PUT") << "/buildings/bld-tds-1/bookings/areas/area-tds-piscina" << 403;
        QTest::newRow("resident deletes area") << res << QByteArray("DELETE") << "/buildings/bld-tds-1/bookings/areas/area-tds-piscina" << 403;
        QTest::newRow("provider lists bookings") << kProvider << QByteArray("GET") << "/buildings/bld-tds-1/bookings" << 403;
        // The other company's admin gets 404 on bld-tds-1, so the answer does not show whether the
        // building exists.
        QTest::newRow("other company lists bookings") << other << QByteArray("GET") << "/buildings/bld-tds-1/bookings" << 404;
        QTest::newRow("other company approves") << other << QByteArray("PATCH") << "/buildings/bld-tds-1/bookings/bkg-tds-4/status" << 404;
        // Putting his own building in the path does not reach another company's booking, area or
        // claim.
        QTest::newRow("other company's booking via own building") << other << QByteArray("PATCH") << "/buildings/bld-mir-1/bookings/bkg-tds-4/status" << 404;
        QTest::newRow("other company lists areas") << other << QByteArray("GET") << "/buildings/bld-tds-1/bookings/areas" << 404;
        QTest::newRow("other company creates area") << other << QByteArray("POST") << "/buildings/bld-tds-1/bookings/areas" << 404;
        QTest::newRow("other company edits area") << other << QByteArray("PUT") << "/buildings/bld-tds-1/bookings/areas/area-tds-piscina" << 404;
        QTest::newRow("other company's area via own building") << other << QByteArray("DELETE") << "/buildings/bld-mir-1/bookings/areas/area-tds-piscina" << 404;
        // The building admin is limited to bld-tds-1, and a sibling building answers 404 to him.
        QTest::newRow("admin of another building") << building << QByteArray("GET") << "/buildings/bld-tds-2/bookings/areas" << 404;
        QTest::newRow("admin edits area of another building") << building << QByteArray("PUT") << "/buildings/bld-tds-2/bookings/areas/area-tds-2-terraza" << 404;
        // Even the company admin cannot reach an area of bld-tds-1 through a bld-tds-2 path: the
        // area must belong to the building named in the path.
        QTest::newRow("area through another building") << kCompanyAdmin << QByteArray("DELETE") << "/buildings/bld-tds-2/bookings/areas/area-tds-piscina" << 404;
        QTest::newRow("resident lists claims") << res << QByteArray("GET") << "/buildings/bld-tds-1/claims" << 403;
        QTest::newRow("resident assigns") << res << QByteArray("PATCH") << "/buildings/bld-tds-1/claims/clm-tds-1/assign" << 403;
        QTest::newRow("resident sets claim status") << res << QByteArray("PATCH") << "/buildings/bld-tds-1/claims/clm-tds-1/status" << 403;
        QTest::newRow("provider sets claim status") << kProvider << QByteArray("PATCH") << "/buildings/bld-tds-1/claims/clm-tds-1/status" << 403;
        QTest::newRow("resident as provider") << res << QByteArray("GET") << "/me/provider/claims" << 403;
        QTest::newRow("resident updates as provider") << res << QByteArray("PATCH") << "/me/provider/claims/clm-tds-1" << 403;
        // The provider routes are for providers only: an admin gets 403 there, as a resident does.
        QTest::newRow("admin as provider") << kCompanyAdmin << QByteArray("PATCH") << "/me/provider/claims/clm-tds-1" << 403;
        QTest::newRow("other company lists claims") << other << QByteArray("GET") << "/buildings/bld-tds-1/claims" << 404;
        QTest::newRow("other company assigns") << other << QByteArray("PATCH") << "/buildings/bld-tds-1/claims/clm-tds-1/assign" << 404;
        QTest::newRow("other company's claim via own building") << other << QByteArray("PATCH") << "/buildings/bld-mir-1/claims/clm-tds-1/status" << 404;
        QTest::newRow("admin of another building's claims") << building << QByteArray("GET") << "/buildings/bld-tds-2/claims" << 404;
        // Requests without a token get 401 before any role or tenant check.
        QTest::newRow("no token claims") << QString() << QByteArray("POST") << "/me/claims" << 401;
        QTest::newRow("no token provider") << QString() << QByteArray("GET") << "/me/provider/claims" << 401;
        QTest::newRow("no token areas") << QString() << QByteArray("GET") << "/me/areas" << 401;
        QTest::newRow("no token booking") << QString() << QByteArray("POST") << "/me/bookings" << 401;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // Token-less rows send a default Auth and never sign in.
        const Auth auth = account.isEmpty() ? Auth{} : as(account);
        // One body holds a field for every route under test: name, status, assignee, message and
        // photos. A request that wrongly got through would change something the checks below look
        // at.
        const QJsonObject body{{"name", "Cambiada"}, {"status", "APPROVED"}, {"assigneeId", "usr-tds-servicios"},
                               {"message", "Hecho"}, {"evidencePhotoUrls", QJsonArray{"https://img.kavelo.pe/a.jpg"}}};
        Reply r;
        if (method == "GET")
            r = http().get(path, auth);
        else if (method == "POST")
            r = http().post(path, body, auth);
        else if (method == "PUT")
            r = http().put(path, body, auth);
        else if (method == "PATCH")
            r = http().patch(path, body, auth);
        else
            r = http().del(path, auth);
        // The status is compared before the state checks.
        QCOMPARE(r.status, status);

        // Nothing changed.
        const Auth admin = as(kCompanyAdmin);
        // A PUT that got through would have renamed the pool to the body's name.
        QCOMPARE(byId(areas(), "area-tds-piscina").value("name").toString(), QStringLiteral("Piscina"));
        // bkg-tds-4 must still be PENDING; the body's APPROVED would otherwise show up here.
        QCOMPARE(byId(array(http().get(QStringLiteral("/buildings/bld-tds-1/bookings"), admin)), "bkg-tds-4").value("status").toString(),
                 QStringLiteral("PENDING"));
        // bld-tds-2 still has exactly one area, so no cross-building create or delete took effect.
        QCOMPARE(array(http().get(QStringLiteral("/buildings/bld-tds-2/bookings/areas"), admin)).size(), 1);
        // Read through the original provider's own list. A reassignment to the second provider
        // would remove clm-tds-1 from that list, byId would return an empty object, and both
        // checks below would fail.
        const QJsonObject leak = byId(array(http().get(QStringLiteral("/me/provider/claims"), as(kProvider))), "clm-tds-1");
        // The claim is still OPEN, so neither the status nor the provider route changed it.
        QCOMPARE(leak.value("status").toString(), QStringLiteral("OPEN"));
        QCOMPARE(leak.value("assignee").toObject().value("id").toString(), QStringLiteral("usr-tds-proveedor"));
    }
};

KAVELO_TEST_MAIN(TestServerCommunity)
#include "tst_server_community.moc"
