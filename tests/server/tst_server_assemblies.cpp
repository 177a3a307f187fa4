// kavelo-server over real HTTP: assemblies (one vote per account, votes only
// while open and inside the window, counts per option, DRAFT → ACTIVE →
// CLOSED; per-unit and weighted voting with a quorum, one vote per unit even
// when two of its residents vote at once, the minutes) and the agenda (events kept as sent, occurrences expanded over the
// window, refusals), with their tenant and role checks.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <latch>
#include <memory>
#include <thread>

using kavelo::test::KaveloServerProcess;

namespace {

// One password serves every demo account, so as() can sign any of them in with only the email.
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kBuildingAdmin = QStringLiteral("edificio@torres-del-sol.pe"); // bld-tds-1 only
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");     // Luis, bld-tds-1
const QString kMaria = QStringLiteral("maria.quispe@correo.pe");             // bld-tds-1
const QString kElena = QStringLiteral("elena.rios@correo.pe");               // bld-tds-1
const QString kSofia = QStringLiteral("sofia.torres@correo.pe");             // bld-tds-2
const QString kReception = QStringLiteral("recepcion@torres-del-sol.pe");
const QString kMirador = QStringLiteral("residente@mirador.pe");
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe"); // signed into Mirador
// Luis's unit A-301 (6 %), shared with Lucía; María A-102 (6 %), Elena A-202
// (6 %), Carlos B-201 (5 %), Pedro B-102 (5 %). San Isidro has 18 units.
const QString kLucia = QStringLiteral("lucia.garcia@correo.pe");
const QString kCarlos = QStringLiteral("carlos.ramirez@correo.pe");
const QString kPedro = QStringLiteral("pedro.salas@correo.pe");

// Parses the reply body as a JSON array; a body that is an object or not JSON gives an empty
// array, so a refused request reads as an empty list.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Linear search that returns the first item whose `key` equals `id`, or an empty object when none
// matches; callers test absence with isEmpty(). Passing "eventId" lets it find an occurrence of an
// event rather than an item by its own id.
QJsonObject byId(const QJsonArray &items, const QString &id, const QString &key = QStringLiteral("id"))
{
    for (const QJsonValue &v : items) {
        if (v.toObject().value(key).toString() == id)
            return v.toObject();
    }
    return {};
}

// Collects one string per item in input order, keeping duplicates; an item without the key
// contributes an empty string, so the list length always equals the array length.
QStringList field(const QJsonArray &items, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value(key).toString();
    return out;
}

// Reads the nested `_count.votes`; the -1 default means a missing count never matches an expected
// 0.
int votesOf(const QJsonObject &o)
{
    return o.value("_count").toObject().value("votes").toInt(-1);
}

// The Lima date `days` from today.
QDate limaDay(int days)
{
    // Lima is taken as a fixed UTC-5 with no daylight saving: at 03:00 UTC the shifted time is
    // 22:00 of the previous day, so limaDay(0) is still yesterday's UTC date.
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().addDays(days);
}

// Builds a zone-less local timestamp such as "<yesterday>T08:00:00". Callers also pass a suffix
// such as "13:00:00.000Z" to build an expected UTC string on the same date.
QString wall(int days, const char *time)
{
    return limaDay(days).toString(Qt::ISODate) + QLatin1Char('T') + QLatin1String(time);
}

// Option `order` follows the list index, so options.at(0) in a reply is the first label given
// here.
QJsonObject assemblyBody(const QString &title, const QString &startsAt, const QString &endsAt,
                         const QStringList &labels)
{
    QJsonArray options;
    for (int i = 0; i < labels.size(); ++i)
        options.append(QJsonObject{{"label", labels.at(i)}, {"order", i}});
    return {{"title", title}, {"startsAt", startsAt}, {"endsAt", endsAt}, {"options", options}};
}

// Shares in tenths of a percent, as the server rounds them (62.5 → 625).
int tenths(const QJsonValue &v)
{
    return qRound(v.toDouble(-1) * 10);
}

// What must hold for every assembly the server answers, whatever the votes:
// the counts add up to the total; with results, the shares add up to exactly
// 100 % of what voted (0 each when nothing did), and participation is
// within 0..100 % with no more voters than may vote.
void checkInvariants(const QJsonObject &a)
{
    // Counts are summed as plain integers and shares in tenths, so rounding is compared exactly
    // instead of with a floating tolerance.
    const QJsonArray options = a.value("options").toArray();
    int votes = 0, shares = 0;
    for (const QJsonValue &o : options) {
        votes += votesOf(o.toObject());
        shares += tenths(o.toObject().value("sharePercent"));
    }
    // The per-option counts must add up to the assembly's total, whatever the voting mode.
    QCOMPARE(votes, votesOf(a));
    // Plain assemblies carry no participation block, so only the count check applies to them.
    if (!a.contains("participation"))
        return;
    // Rounded shares must add up to exactly 1000 tenths, e.g. 667 + 333 or 783 + 217; with no
    // votes every share must be 0.
    QCOMPARE(shares, votes > 0 ? 1000 : 0);
    const QJsonObject p = a.value("participation").toObject();
    QVERIFY(tenths(p.value("percent")) >= 0 && tenths(p.value("percent")) <= 1000);
    // Voters equal accepted votes because a refused second vote of a unit never adds a row.
    QCOMPARE(p.value("voters").toInt(), votes);
    QVERIFY(p.value("voters").toInt() <= p.value("eligible").toInt());
}

} // namespace

// Every slot talks to one server process started in initTestCase, and Qt runs the slots in
// declaration order, so later slots see the votes, assemblies and coefficient changes left by
// earlier ones.
class TestServerAssemblies : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Shared client for the main thread; the concurrent test builds its own clients instead of
    // using this one from worker threads.
    std::unique_ptr<ServerClient> m_http;
    // Access tokens keyed by email, so each account signs in once for the whole run.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Signs the account in on first use and reuses the cached token after that. A failed sign-in
    // is only logged; whatever token came back is still cached, and the later requests show the
    // refusal.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            if (s.reply.status != 200)
                qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
            QString token = s.accessToken;
            // This account belongs to more than one company; the tenant-selection call swaps the
            // sign-in token for one scoped to "cmp-mir", so its requests test the company boundary
            // from the outside.
            if (email == kOtherAdmin) {
                const Reply chosen = http().post(QStringLiteral("/auth/select-tenant"), {{"companyId", "cmp-mir"}},
                                                 {token});
                token = chosen.json().value("accessToken").toString();
            }
            m_tokens.insert(email, token);
        }
        return {m_tokens.value(email), {}};
    }

    QJsonArray adminAssemblies()
    {
        // The administrator list is wrapped in a `data` field, unlike the resident list read by
        // mine(), which is a bare array.
        const Reply r = http().get(QStringLiteral("/buildings/bld-tds-1/assemblies"), as(kCompanyAdmin));
        return r.json().value("data").toArray();
    }
    QJsonArray mine(const QString &email) { return array(http().get(QStringLiteral("/me/assemblies"), as(email))); }
    Reply vote(const QString &email, const QString &assemblyId, const QString &optionId)
    {
        // A vote carries only the option id; the assembly comes from the path, which is how a
        // mismatched option can be sent in the refusal rows.
        return http().post(QStringLiteral("/me/assemblies/%1/vote").arg(assemblyId), {{"optionId", optionId}},
                           as(email));
    }
    // Creates an assembly in bld-tds-1 and returns it.
    QJsonObject create(const QJsonObject &body)
    {
        // Always creates in bld-tds-1 as the company administrator. Anything but 201 is logged and
        // the error body is returned as is, so callers check for an empty id.
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/assemblies"), body, as(kCompanyAdmin));
        if (r.status != 201)
            qWarning() << "assembly creation answered" << r.status << r.body;
        return r.json();
    }
    // Only the status matters to callers, since each transition is checked as allowed (200), out
    // of order (409) or not a valid target (400).
    int setStatus(const QString &id, const QString &status)
    {
        return http()
            .patch(QStringLiteral("/buildings/bld-tds-1/assemblies/%1/status").arg(id), {{"status", status}},
                   as(kCompanyAdmin))
            .status;
    }
    // Defaults to the administrator's occurrence list for bld-tds-1; the agenda tests also pass
    // the resident path "/me/agenda".
    QJsonArray occurrences(const Auth &auth, const QString &path = QStringLiteral("/buildings/bld-tds-1/agenda/occurrences"))
    {
        return array(http().get(path, auth));
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // Aborts the whole run with the process's own error text if the server did not start,
        // since every slot needs it.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // The client is built only after the server is up, because the port is known only then.
        m_http = std::make_unique<ServerClient>(m_server->port());
        // Mirador's assemblies module is on here, so that its accounts try
        // the company boundary rather than the module switch.
        QVERIFY(m_server->setCompanyFeatures(QStringLiteral("mirador"), {{"asambleas", true}}));
    }

    // Destroys the server process after the last slot has run.
    void cleanupTestCase() { m_server.reset(); }

    // ---- assemblies ----

    void assemblies_demoAsTheResidentSeesThem()
    {
        // Read before any slot votes, so it reflects only the seeded demo data.
        const QJsonArray luis = mine(kResident);
        // Drafts are not shown to residents; Miraflores' assembly neither.
        const QStringList ids = field(luis, "id");
        // Compared as sets so the server's order does not matter; asm-tds-4 is absent because it
        // is a draft.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()),
                 (QSet<QString>{"asm-tds-1", "asm-tds-2", "asm-tds-3", "asm-tds-5", "asm-tds-6", "asm-tds-7"}));
        // Plain assemblies carry none of the weighted keys.
        for (const char *plain : {"asm-tds-1", "asm-tds-2", "asm-tds-3"}) {
            const QJsonObject a = byId(luis, plain);
            for (const char *key : {"votingMode", "quorumPercent", "participation", "unitVote"})
                QVERIFY2(!a.contains(key), key);
            // Plain assemblies also leave `sharePercent` off their options.
            QVERIFY(!a.value("options").toArray().at(0).toObject().contains("sharePercent"));
        }
        const QJsonObject open = byId(luis, "asm-tds-1");
        QCOMPARE(open.value("status").toString(), QStringLiteral("ACTIVE"));
        // An account that has not voted gets an explicit null, not a missing key.
        QVERIFY(open.value("userVotedOptionId").isNull());
        const QJsonObject voted = byId(luis, "asm-tds-2");
        QCOMPARE(voted.value("userVotedOptionId").toString(), QStringLiteral("asm-tds-2-op2"));
        const QJsonObject closed = byId(luis, "asm-tds-3");
        QCOMPARE(closed.value("status").toString(), QStringLiteral("CLOSED"));
        // The total of 4 is the 1 + 3 split checked next.
        QCOMPARE(votesOf(closed), 4);
        const QJsonArray options = closed.value("options").toArray();
        QCOMPARE(votesOf(options.at(0).toObject()), 1);
        QCOMPARE(votesOf(options.at(1).toObject()), 3);
        // Times are UTC instants: 18:00 in Lima is 23:00 UTC.
        QVERIFY(closed.value("endsAt").toString().endsWith(QLatin1String("T23:00:00.000Z")));

        // The administrator's list does include the draft hidden from residents.
        const QJsonArray admin = adminAssemblies();
        QVERIFY(!byId(admin, "asm-tds-4").isEmpty());
        QCOMPARE(byId(admin, "asm-tds-4").value("status").toString(), QStringLiteral("DRAFT"));
        // The administrator's view has no `userVotedOptionId`, because that field is per account.
        QVERIFY(!byId(admin, "asm-tds-1").contains("userVotedOptionId"));
        // A resident of the other building sees only that building's assembly.
        QCOMPARE(field(mine(kSofia), "id"), QStringList{"asm-tds2-1"});
    }

    void assemblies_oneVotePerAccount()
    {
        // An accepted vote answers 201 with the assembly as the voter now sees it.
        const Reply first = vote(kMaria, "asm-tds-1", "asm-tds-1-op2");
        QCOMPARE(first.status, 201);
        QCOMPARE(first.json().value("userVotedOptionId").toString(), QStringLiteral("asm-tds-1-op2"));
        // A second vote, for the same or another option, is refused.
        for (const QString option : {QStringLiteral("asm-tds-1-op2"), QStringLiteral("asm-tds-1-op1")}) {
            const Reply again = vote(kMaria, "asm-tds-1", option);
            QCOMPARE(again.status, 409);
            QVERIFY(again.message().contains(QLatin1String("Ya has votado")));
        }
        // The counts are read from the administrator's view after the refused attempts, to show
        // they added nothing.
        const QJsonObject counted = byId(adminAssemblies(), "asm-tds-1");
        QCOMPARE(votesOf(counted), 2); // Carlos (seeded) and María
        // Per option 1 + 1 + 0 matches the total of 2; option three is still empty before the last
        // vote.
        QCOMPARE(votesOf(counted.value("options").toArray().at(0).toObject()), 1);
        QCOMPARE(votesOf(counted.value("options").toArray().at(1).toObject()), 1);
        QCOMPARE(votesOf(counted.value("options").toArray().at(2).toObject()), 0);
        // Another account of the same unit votes for itself.
        QCOMPARE(vote(QStringLiteral("lucia.garcia@correo.pe"), "asm-tds-1", "asm-tds-1-op3").status, 201);
    }

    // A 409 means the assembly is visible but not votable, a 404 that it is not visible to this
    // account at all, and a 400 that the request itself does not fit the assembly.
    void assemblies_voteRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("assembly");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("status");
        QTest::newRow("closed") << kElena << "asm-tds-3" << "asm-tds-3-op1" << 409;
        // A draft answers 404, not the 409 of a closed assembly, because residents cannot see
        // drafts at all.
        QTest::newRow("draft is not shown") << kElena << "asm-tds-4" << "asm-tds-4-op1" << 404;
        // Another building, another company and staff without a unit there all get 404, so the
        // reply does not reveal that the assembly exists.
        QTest::newRow("another building") << kSofia << "asm-tds-1" << "asm-tds-1-op1" << 404;
        QTest::newRow("another company") << kMirador << "asm-tds-1" << "asm-tds-1-op1" << 404;
        QTest::newRow("staff without a home there") << kReception << "asm-tds-1" << "asm-tds-1-op1" << 404;
        // The option id is real but belongs to a different assembly, so it is refused as a bad
        // request.
        QTest::newRow("option of another assembly") << kElena << "asm-tds-1" << "asm-tds-2-op1" << 400;
        QTest::newRow("unknown assembly") << kElena << "asm-nada" << "x" << 404;
    }

    void assemblies_voteRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, assembly);
        QFETCH(QString, option);
        QFETCH(int, status);
        // Each row signs in its own account through the token cache; only the status is compared.
        QCOMPARE(vote(email, assembly, option).status, status);
    }

    void assemblies_lifecycle()
    {
        // Zone-less times are Lima wall-clock times; the window is open now.
        const QJsonObject created = create(assemblyBody(" Horario del gimnasio ", wall(-1, "08:00:00"),
                                                        wall(2, "20:30:00"), {" Mañana ", "Tarde"}));
        // The window runs from yesterday to two days ahead, so it is open when the status turns
        // ACTIVE.
        const QString id = created.value("id").toString();
        QCOMPARE(created.value("status").toString(), QStringLiteral("DRAFT"));
        // Surrounding spaces are trimmed from the title.
        QCOMPARE(created.value("title").toString(), QStringLiteral("Horario del gimnasio"));
        // 08:00 Lima plus 5 h is 13:00 UTC on the same date, returned with milliseconds and a Z.
        QCOMPARE(created.value("startsAt").toString(), wall(-1, "13:00:00.000Z"));
        // 20:30 Lima plus 5 h is 01:30 UTC on the next day, so the expected date is three days
        // ahead, not two.
        QCOMPARE(created.value("endsAt").toString(), limaDay(3).toString(Qt::ISODate) + "T01:30:00.000Z");
        const QJsonArray options = created.value("options").toArray();
        // Option labels are trimmed as well.
        QCOMPARE(options.at(0).toObject().value("label").toString(), QStringLiteral("Mañana"));
        const QString morning = options.at(0).toObject().value("id").toString();
        // A fresh assembly starts as DRAFT and stays out of the resident list.
        QVERIFY(byId(mine(kElena), id).isEmpty());

        // Allowed moves are DRAFT→ACTIVE→CLOSED only: closing a draft, reactivating an open
        // assembly and reopening a closed one each answer 409.
        QCOMPARE(setStatus(id, "CLOSED"), 409); // a draft is not closed
        // The draft is still invisible to the resident, so the vote answers 404.
        QCOMPARE(vote(kElena, id, morning).status, 404);
        QCOMPARE(setStatus(id, "ACTIVE"), 200);
        QCOMPARE(setStatus(id, "ACTIVE"), 409);
        QCOMPARE(vote(kElena, id, morning).status, 201);
        QCOMPARE(setStatus(id, "CLOSED"), 200);
        QCOMPARE(vote(kMaria, id, morning).status, 409); // votes only while open
        QCOMPARE(setStatus(id, "ACTIVE"), 409);          // no way back
        // DRAFT as a target is refused as an invalid value (400) instead of as a conflict.
        QCOMPARE(setStatus(id, "DRAFT"), 400);
        // The one vote cast while open is still counted after closing.
        QCOMPARE(votesOf(byId(mine(kElena), id)), 1);
    }

    // Both assemblies become ACTIVE, yet votes are refused with 409 because now lies before the
    // window of the first and after the window of the second. Activating does not require the
    // window to be open.
    void assemblies_voteOutsideTheWindow()
    {
        const QJsonObject later = create(assemblyBody("Más tarde", wall(3, "09:00:00"), wall(4, "09:00:00"),
                                                      {"Sí", "No"}));
        const QJsonObject past = create(assemblyBody("Ya pasó", wall(-4, "09:00:00"), wall(-3, "09:00:00"),
                                                     {"Sí", "No"}));
        for (const QJsonObject &a : {later, past}) {
            const QString id = a.value("id").toString();
            QCOMPARE(setStatus(id, "ACTIVE"), 200);
            const QString option = a.value("options").toArray().at(0).toObject().value("id").toString();
            QCOMPARE(vote(kElena, id, option).status, 409);
        }
    }

    void assemblies_creationRefusals_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        // The window runs from tomorrow 09:00 to the day after at 09:00 in Lima time; each row
        // breaks one rule and expects that rule's exact message.
        const QString s = wall(1, "09:00:00"), e = wall(2, "09:00:00");
        QTest::newRow("blank title") << assemblyBody("  ", s, e, {"A", "B"}) << "El título es obligatorio";
        // An equal start and close is refused with the same message as a reversed window, so the
        // close must be strictly later.
        QTest::newRow("close equal to start") << assemblyBody("T", s, s, {"A", "B"})
                                              << "El cierre debe ser posterior al inicio";
        QTest::newRow("close before start") << assemblyBody("T", e, s, {"A", "B"})
                                            << "El cierre debe ser posterior al inicio";
        QTest::newRow("one option") << assemblyBody("T", s, e, {"A"}) << "Se necesitan al menos dos opciones";
        QTest::newRow("blank option") << assemblyBody("T", s, e, {"A", " "})
                                      << "Todas las opciones deben tener un nombre";
        QTest::newRow("not a date") << assemblyBody("T", "mañana", e, {"A", "B"}) << "Fecha inválida en \"startsAt\"";
    }

    void assemblies_creationRefusals()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/assemblies"), body, as(kCompanyAdmin));
        // Every refusal here is a 400 and the message is compared whole, so a change of wording
        // breaks the test.
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
    }

    // ---- per-unit and weighted voting ----

    void weighted_demo()
    {
        // Read from the seeded weighted and per-unit assemblies only; these are the three the
        // plain-key loop above skipped.
        const QJsonArray luis = mine(kResident);
        const QJsonObject reached = byId(luis, "asm-tds-5");
        QCOMPARE(reached.value("votingMode").toString(), QStringLiteral("WEIGHTED"));
        QCOMPARE(reached.value("quorumPercent").toInt(), 20);
        // 230 tenths is 23.0 % of the coefficients, above the quorum of 20, hence reached.
        QCOMPARE(tenths(reached.value("participation").toObject().value("percent")), 230);
        QVERIFY(reached.value("participation").toObject().value("quorumReached").toBool());
        QCOMPARE(reached.value("unitVote").toObject().value("mine").toBool(), true);
        const QJsonObject missed = byId(luis, "asm-tds-6");
        QCOMPARE(tenths(missed.value("participation").toObject().value("percent")), 110);
        // The true default makes a missing `quorumReached` fail, so the key must be present and
        // false at 11.0 %.
        QCOMPARE(missed.value("participation").toObject().value("quorumReached").toBool(true), false);
        QVERIFY(missed.value("userVotedOptionId").isNull());

        // Lucía cast the vote of the unit she shares with Luis: he sees it and
        // cannot vote again.
        const QJsonObject open = byId(luis, "asm-tds-7");
        // The account sees its unit's choice as its own vote even though the other resident cast
        // it.
        QCOMPARE(open.value("userVotedOptionId").toString(), QStringLiteral("asm-tds-7-op1"));
        const QJsonObject unitVote = open.value("unitVote").toObject();
        QCOMPARE(unitVote.value("unitNumber").toString(), QStringLiteral("A-301"));
        QCOMPARE(unitVote.value("castBy").toString(), QStringLiteral("Lucía García Rojas"));
        // The true default makes a missing `mine` fail; false means another account of the unit
        // voted.
        QCOMPARE(unitVote.value("mine").toBool(true), false);
        // A second vote from the unit is refused with the per-unit message, not the per-account
        // one.
        const Reply again = vote(kResident, "asm-tds-7", "asm-tds-7-op2");
        QCOMPARE(again.status, 409);
        QCOMPARE(again.message(), QStringLiteral("Tu unidad ya votó en esta asamblea"));
        // Checked on every seeded assembly of the list, plain ones included.
        for (const QJsonValue &a : luis)
            checkInvariants(a.toObject());
    }

    // Each row: a fresh open assembly in San Isidro, the votes in order (the
    // answers expected), then the results the server reports.
    void weighted_results_data()
    {
        QTest::addColumn<QString>("mode");           // "" for a plain assembly
        QTest::addColumn<int>("quorum");             // 0 for none
        QTest::addColumn<QStringList>("voters");
        QTest::addColumn<QList<int>>("choices");     // option index per voter
        QTest::addColumn<QList<int>>("statuses");    // answer per voter
        QTest::addColumn<QList<int>>("votes");       // per option
        QTest::addColumn<QList<int>>("shares");      // per option, tenths; empty: no results
        QTest::addColumn<int>("participation");      // tenths; -1: no results
        QTest::addColumn<int>("reached");            // 1, 0, or -1 without a quorum

        // The first two accounts share one unit; the other two each live in a different unit.
        const QStringList people{kResident, kLucia, kMaria, kCarlos};
        // No mode and no quorum: only counts come back, hence no shares and -1 for participation
        // and quorum.
        QTest::newRow("plain") << "" << 0 << people << QList<int>{0, 0, 1, 1} << QList<int>{201, 201, 201, 201}
                               << QList<int>{2, 2} << QList<int>{} << -1 << -1;
        // 3 of the 6 residents of the building: exactly at the limit.
        QTest::newRow("plain, quorum exactly reached")
            << "PER_RESIDENT" << 50 << QStringList{kResident, kLucia, kMaria} << QList<int>{0, 0, 1}
            << QList<int>{201, 201, 201} << QList<int>{2, 1} << QList<int>{667, 333} << 500 << 1;
        // 3 of 6 is 50.0 %, one point short of the required 51.
        QTest::newRow("plain, quorum missed by one")
            << "PER_RESIDENT" << 51 << QStringList{kResident, kLucia, kMaria} << QList<int>{0, 0, 1}
            << QList<int>{201, 201, 201} << QList<int>{2, 1} << QList<int>{667, 333} << 500 << 0;
        // Lucía's unit already voted through Luis; 3 of 18 units.
        QTest::newRow("per unit") << "PER_UNIT" << 0 << people << QList<int>{0, 1, 1, 1}
                                  << QList<int>{201, 409, 201, 201} << QList<int>{1, 2} << QList<int>{333, 667}
                                  << 166 << -1;
        // 16.6 % meets a quorum of 16, so the same votes now report a reached quorum.
        QTest::newRow("per unit, quorum reached")
            << "PER_UNIT" << 16 << people << QList<int>{0, 1, 1, 1} << QList<int>{201, 409, 201, 201}
            << QList<int>{1, 2} << QList<int>{333, 667} << 166 << 1;
        // 6 + 6 + 6 + 5 = 23 points: 18 for the first option, 5 for the second.
        const QStringList four{kResident, kMaria, kElena, kCarlos};
        // Shares by weight: 18/23 is 78.26 % → 783 and 5/23 is 21.74 % → 217, adding up to 1000;
        // 23 points meet a quorum of 23.
        QTest::newRow("weighted, quorum exactly reached")
            << "WEIGHTED" << 23 << four << QList<int>{0, 0, 0, 1} << QList<int>{201, 201, 201, 201}
            << QList<int>{3, 1} << QList<int>{783, 217} << 230 << 1;
        // The same 23 points fall short of 24.
        QTest::newRow("weighted, quorum not reached")
            << "WEIGHTED" << 24 << four << QList<int>{0, 0, 0, 1} << QList<int>{201, 201, 201, 201}
            << QList<int>{3, 1} << QList<int>{783, 217} << 230 << 0;
        // 5 against 6 points: shares by weight, not by count.
        QTest::newRow("weighted, unit of two residents")
            << "WEIGHTED" << 0 << QStringList{kPedro, kLucia, kResident} << QList<int>{0, 1, 0}
            << QList<int>{201, 201, 409} << QList<int>{1, 1} << QList<int>{455, 545} << 110 << -1;
        // With no voters every share and the participation are 0, and a quorum of 50 is not
        // reached; checkInvariants accepts 0 shares because no vote was counted.
        QTest::newRow("weighted, nobody voted") << "WEIGHTED" << 50 << QStringList{} << QList<int>{} << QList<int>{}
                                                << QList<int>{0, 0} << QList<int>{0, 0} << 0 << 0;
    }

    void weighted_results()
    {
        QFETCH(QString, mode);
        QFETCH(int, quorum);
        QFETCH(QStringList, voters);
        QFETCH(QList<int>, choices);
        QFETCH(QList<int>, statuses);
        QFETCH(QList<int>, votes);
        QFETCH(QList<int>, shares);
        QFETCH(int, participation);
        QFETCH(int, reached);

        // The window is open now, so each row can vote right after activation.
        QJsonObject body = assemblyBody("Resultados", wall(-1, "08:00:00"), wall(2, "20:00:00"), {"Sí", "No"});
        // Empty mode and zero quorum leave their keys out, which makes the "plain" row a plain
        // assembly.
        if (!mode.isEmpty())
            body["votingMode"] = mode;
        if (quorum > 0)
            body["quorumPercent"] = quorum;
        const QJsonObject created = create(body);
        const QString id = created.value("id").toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(setStatus(id, "ACTIVE"), 200);
        const QJsonArray options = created.value("options").toArray();
        // Votes go in row order, because which resident of a shared unit is refused depends on who
        // voted first.
        for (int i = 0; i < voters.size(); ++i) {
            const QString option = options.at(choices.at(i)).toObject().value("id").toString();
            const Reply r = vote(voters.at(i), id, option);
            // On a mismatch the account and the server's body are printed for the failing voter.
            QVERIFY2(r.status == statuses.at(i), qPrintable(voters.at(i) + ": " + r.body));
            // Only an accepted vote returns the assembly; a refusal's body is not one.
            if (r.status == 201)
                checkInvariants(r.json());
        }
        // The assembly is closed before the results are read.
        QCOMPARE(setStatus(id, "CLOSED"), 200);

        const QJsonObject a = byId(adminAssemblies(), id);
        checkInvariants(a);
        for (int i = 0; i < votes.size(); ++i)
            QCOMPARE(votesOf(a.value("options").toArray().at(i).toObject()), votes.at(i));
        // A plain assembly must report no results keys at all.
        if (shares.isEmpty()) {
            QVERIFY(!a.contains("participation"));
            QVERIFY(!a.contains("votingMode"));
            return;
        }
        for (int i = 0; i < shares.size(); ++i)
            QCOMPARE(tenths(a.value("options").toArray().at(i).toObject().value("sharePercent")), shares.at(i));
        const QJsonObject p = a.value("participation").toObject();
        QCOMPARE(tenths(p.value("percent")), participation);
        // `quorumReached` appears only when the assembly was created with a quorum.
        QCOMPARE(p.contains("quorumReached"), reached >= 0);
        if (reached >= 0)
            QCOMPARE(p.value("quorumReached").toBool(), reached == 1);
        // The resident's own view agrees with the administrator's.
        if (!voters.isEmpty())
            QCOMPARE(byId(mine(voters.first()), id).value("participation").toObject(), p);
    }

    // Luis and Lucía vote for their unit at the same moment, again and
    // again: each time exactly one vote counts.
    void weighted_twoResidentsOfOneUnitAtOnce()
    {
        // Both tokens are fetched on the main thread first, because as() uses the shared client
        // and the token cache, which the worker threads must not touch.
        const Auth luis = as(kResident), lucia = as(kLucia);
        // Eight rounds alternate modes: even rounds are WEIGHTED and odd rounds PER_UNIT.
        for (int round = 0; round < 8; ++round) {
            QJsonObject body = assemblyBody("A la vez", wall(-1, "08:00:00"), wall(2, "20:00:00"), {"Sí", "No"});
            body["votingMode"] = round % 2 ? "PER_UNIT" : "WEIGHTED";
            const QJsonObject created = create(body);
            const QString id = created.value("id").toString();
            QCOMPARE(setStatus(id, "ACTIVE"), 200);
            const QJsonArray options = created.value("options").toArray();
            const QString path = QStringLiteral("/me/assemblies/%1/vote").arg(id);
            // Both threads block on the latch until both have arrived, so the two posts leave as
            // close together as possible.
            std::latch start(2);
            // Each thread writes only its own slot, and join() makes both writes visible before
            // they are read.
            int statuses[2] = {0, 0};
            auto cast = [&](int who, const Auth &auth, const QString &option) {
                // Each thread builds its own client instead of sharing m_http.
                ServerClient client(m_server->port());
                start.arrive_and_wait();
                statuses[who] = client.post(path, {{"optionId", option}}, auth).status;
            };
            // The two residents pick different options, so the count shows which vote was kept.
            std::thread first(cast, 0, luis, options.at(0).toObject().value("id").toString());
            std::thread second(cast, 1, lucia, options.at(1).toObject().value("id").toString());
            first.join();
            second.join();
            // Exactly one 201 and one 409: two 201s would collapse to a one-element set and fail
            // the comparison.
            QCOMPARE(QSet<int>({statuses[0], statuses[1]}), (QSet<int>{201, 409}));
            const QJsonObject a = byId(adminAssemblies(), id);
            QCOMPARE(votesOf(a), 1);
            QCOMPARE(a.value("participation").toObject().value("voters").toInt(), 1);
            checkInvariants(a);
            // Both see the one vote of their unit, cast by the one who won.
            const QString winner = statuses[0] == 201 ? QStringLiteral("Luis") : QStringLiteral("Lucía");
            for (const QString &who : {kResident, kLucia}) {
                const QJsonObject seen = byId(mine(who), id).value("unitVote").toObject();
                // `castBy` holds the full name, so only its start is compared with the winner's
                // first name.
                QVERIFY(seen.value("castBy").toString().startsWith(winner));
            }
        }
    }

    void weighted_coefficientsMustAddUpTo100()
    {
        const Auth admin = as(kCompanyAdmin);
        // The unit whose coefficient is moved to push the building's total off 100.
        const QString unit = QStringLiteral("/buildings/bld-tds-1/units/unt-tds-1-a-101");
        // Each change must itself succeed, so a refusal here is never mistaken for the refusal
        // under test.
        auto setCoefficient = [&](const QJsonValue &value) {
            QCOMPARE(http().put(unit, {{"participationCoefficient", value}}, admin).status, 200);
        };
        // Returns the reply instead of checking it, since some calls below expect 400.
        auto createWeighted = [&] {
            QJsonObject body = assemblyBody("Coeficientes", wall(1, "09:00:00"), wall(2, "09:00:00"), {"Sí", "No"});
            body["votingMode"] = "WEIGHTED";
            return http().post(QStringLiteral("/buildings/bld-tds-1/assemblies"), body, admin);
        };
        // 100.4 is within half a point; 100.6 and 99.4 are not.
        setCoefficient(6.4);
        // From 100.4 at 6.4, the other units add up to 94.0 and 6.0 gives exactly 100.
        QCOMPARE(createWeighted().status, 201);
        setCoefficient(6.6);
        Reply r = createWeighted();
        QCOMPARE(r.status, 400);
        // The sum is reported with two decimals and must be 100 %.
        QCOMPARE(r.message(), QStringLiteral("Los coeficientes de participación suman 100.60% (deberían sumar 100%). "
                                             "Corrígelos en Servicios."));
        setCoefficient(5.4);
        // 5.4 gives 99.4, half a point plus 0.1 short, and is refused too.
        QCOMPARE(createWeighted().status, 400);
        // A per-unit assembly does not weigh, so it does not care.
        QJsonObject perUnit = assemblyBody("Por unidad", wall(1, "09:00:00"), wall(2, "09:00:00"), {"Sí", "No"});
        perUnit["votingMode"] = "PER_UNIT";
        // Accepted while the sum is still 99.4.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-1/assemblies"), perUnit, admin).status, 201);
        // A null coefficient counts as missing, and the refusal names the unit.
        setCoefficient(QJsonValue::Null);
        r = createWeighted();
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(),
                 QStringLiteral("Faltan coeficientes de participación en: A-101. Configúralos en Servicios."));
        // 6.0 restores a total of 100, so weighted creation works again for the later slots.
        setCoefficient(6.0);
        QCOMPARE(createWeighted().status, 201);
    }

    void weighted_creationRefusals_data()
    {
        // A null QJsonValue means the key is left out of the body.
        QTest::addColumn<QJsonValue>("mode");
        QTest::addColumn<QJsonValue>("quorum");
        QTest::addColumn<QString>("message");
        const QString quorumText = QStringLiteral("El quórum mínimo debe ser un número entero entre 1 y 100");
        QTest::newRow("unknown form") << QJsonValue("BY_AREA") << QJsonValue() << 
            QStringLiteral("Forma de votación inválida: usa PER_RESIDENT, PER_UNIT o WEIGHTED");
        // An explicit 0 is refused, unlike weighted_results, which leaves the key out for "no
        // quorum".
        QTest::newRow("quorum 0") << QJsonValue() << QJsonValue(0) << quorumText;
        QTest::newRow("quorum 101") << QJsonValue("WEIGHTED") << QJsonValue(101) << quorumText;
        // The quorum must be a JSON number; the numeric string "50" is refused.
        QTest::newRow("quorum not a number") << QJsonValue() << QJsonValue("50") << quorumText;
    }

    void weighted_creationRefusals()
    {
        QFETCH(QJsonValue, mode);
        QFETCH(QJsonValue, quorum);
        QFETCH(QString, message);
        QJsonObject body = assemblyBody("T", wall(1, "09:00:00"), wall(2, "09:00:00"), {"A", "B"});
        // A default-constructed QJsonValue is null, so rows that give no mode or quorum send the
        // plain body.
        if (!mode.isNull())
            body["votingMode"] = mode;
        if (!quorum.isNull())
            body["quorumPercent"] = quorum;
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/assemblies"), body, as(kCompanyAdmin));
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
    }

    void weighted_minutes()
    {
        // Read for a seeded weighted assembly that reached its quorum.
        const Reply r = http().get(QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds-5/minutes"),
                                   as(kCompanyAdmin));
        QCOMPARE(r.status, 200);
        const QJsonObject minutes = r.json();
        QCOMPARE(minutes.value("building").toObject().value("name").toString(),
                 QStringLiteral("Torres del Sol - San Isidro"));
        QCOMPARE(minutes.value("assembly").toObject().value("id").toString(), QStringLiteral("asm-tds-5"));
        // The units in the order they voted, with their coefficient and time.
        const QJsonArray votes = minutes.value("votes").toArray();
        // One line per unit in voting order; the shared unit appears once.
        QCOMPARE(field(votes, "unitNumber"), (QStringList{"A-301", "A-102", "B-201", "A-202"}));
        // Each line carries the unit's coefficient, 5 for B-201.
        QCOMPARE(votes.at(2).toObject().value("coefficient").toDouble(), 5.0);
        const QStringList times = field(votes, "castAt");
        // The ISO timestamps share one format, so sorting them as strings also sorts them in time.
        QVERIFY(std::is_sorted(times.begin(), times.end()));
        // No vote is recorded before the assembly opened.
        QVERIFY(times.first() >= minutes.value("assembly").toObject().value("startsAt").toString());

        // An assembly that is still open has no minutes yet (409).
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds-7/minutes"), as(kCompanyAdmin))
                     .status,
                 409);
        // Residents may not read minutes (403).
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds-5/minutes"), as(kResident)).status,
                 403);
        // An assembly of the other building, requested through this building's path, answers 404.
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds2-1/minutes"), as(kCompanyAdmin))
                     .status,
                 404);
        // A plain closed assembly has minutes too: one line per vote.
        const Reply plain = http().get(QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds-3/minutes"),
                                       as(kCompanyAdmin));
        // Four lines, matching the seeded total of the closed plain assembly.
        QCOMPARE(plain.json().value("votes").toArray().size(), 4);
    }

    // ---- agenda ----

    void agenda_demoHasEveryFrequencyInTheComingWeeks()
    {
        // The administrator list holds event definitions, one per event, not expanded occurrences.
        const QJsonArray events = array(http().get(QStringLiteral("/buildings/bld-tds-1/agenda/events"), as(kCompanyAdmin)));
        QStringList frequencies = field(events, "frequency");
        for (const char *f : {"NONE", "DAILY", "WEEKLY", "MONTHLY"})
            QVERIFY2(frequencies.contains(QLatin1String(f)), f);
        // The resident's agenda is already expanded into occurrences, each naming its event.
        const QJsonArray luis = occurrences(as(kResident), QStringLiteral("/me/agenda"));
        QStringList ids = field(luis, "eventId");
        for (const char *id : {"evt-tds-ascensores", "evt-tds-reciclaje", "evt-tds-fumigacion", "evt-tds-junta",
                               "evt-tds-cisternas"})
            QVERIFY2(ids.contains(QLatin1String(id)), id);
        // Events of the other building stay out of this resident's agenda.
        QVERIFY(!ids.contains("evt-tds2-portones"));
        // In order, from today on, within the next 90 days.
        const QStringList starts = field(luis, "start");
        QStringList sorted = starts;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(starts, sorted);
        // A bare date sorts before any time on that day, so this holds for any start from today
        // on.
        QVERIFY(starts.first() >= limaDay(0).toString(Qt::ISODate));
        // Any time on day 91 sorts after the bare date, so this passes only for starts up to day
        // 90.
        QVERIFY(starts.last() <= limaDay(91).toString(Qt::ISODate));
        const QStringList sofia = field(occurrences(as(kSofia), QStringLiteral("/me/agenda")), "eventId");
        QCOMPARE(QSet<QString>(sofia.begin(), sofia.end()), QSet<QString>{"evt-tds2-portones"});
    }

    void agenda_eventRoundTripAndExpansion()
    {
        const Auth admin = as(kCompanyAdmin);
        // Monday and Thursday every 2 weeks from 8 days ago until 30 days ahead.
        const QString start = wall(-8, "07:30:00");
        // The day list is unsorted and repeats 4, and the empty location must be dropped.
        const QJsonObject body{{"title", " Limpieza de vidrios "}, {"location", ""}, {"allDay", false},
                               {"startsAt", start}, {"endsAt", wall(-8, "09:00:00")}, {"frequency", "WEEKLY"},
                               {"interval", 2}, {"daysOfWeek", QJsonArray{4, 1, 4}},
                               {"recurUntil", wall(30, "00:00:00")}};
        const Reply created = http().post(QStringLiteral("/buildings/bld-tds-1/agenda/events"), body, admin);
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        const QJsonObject stored = byId(array(http().get(QStringLiteral("/buildings/bld-tds-1/agenda/events"), admin)), id);
        QCOMPARE(stored.value("title").toString(), QStringLiteral("Limpieza de vidrios"));
        // Stored as sent: the zone-less start gets no zone added.
        QCOMPARE(stored.value("startsAt").toString(), start); // unchanged, no zone added
        QVERIFY(!stored.contains("location"));
        // Days are stored sorted and without duplicates.
        QCOMPARE(stored.value("daysOfWeek").toArray(), (QJsonArray{1, 4}));

        // Every occurrence: a Monday or Thursday, at 07:30, in an even week from the start, until the end day.
        QStringList mineStarts;
        // Only the occurrences of the new event are kept.
        for (const QJsonValue &v : occurrences(admin)) {
            if (v.toObject().value("eventId").toString() == id)
                mineStarts << v.toObject().value("start").toString();
        }
        QVERIFY(!mineStarts.isEmpty());
        // The Monday of the start's week: for a Thursday (day 4) this adds 1 − 4 = −3 days.
        const QDate first = limaDay(-8), mondayOfFirst = first.addDays(1 - first.dayOfWeek());
        for (const QString &s : mineStarts) {
            const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
            // Occurrences are wall-clock times with no zone suffix.
            QVERIFY2(s.endsWith(QLatin1String("T07:30:00")), qPrintable(s));
            QVERIFY2(d.dayOfWeek() == 1 || d.dayOfWeek() == 4, qPrintable(s));
            // Whole weeks from that Monday must be even: a day 10 days later is in week 1 and must
            // not appear, one 14 days later is in week 2 and may.
            QVERIFY2(mondayOfFirst.daysTo(d) / 7 % 2 == 0, qPrintable(s));
            // No occurrence falls before the start day or after the repetition end.
            QVERIFY(d >= first && d <= limaDay(30));
        }
        // An occurrence of a repeating event is marked as recurring.
        QVERIFY(byId(occurrences(admin), id, "eventId").value("isRecurring").toBool());

        // Editing replaces the rule; deleting removes every occurrence.
        QJsonObject once = body;
        once["frequency"] = "NONE";
        once["startsAt"] = wall(5, "00:00:00");
        once["endsAt"] = wall(5, "00:00:00");
        once["allDay"] = true;
        once.remove("recurUntil");
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-1/agenda/events/%1").arg(id), once, admin).status, 200);
        QStringList after;
        for (const QJsonValue &v : occurrences(admin)) {
            if (v.toObject().value("eventId").toString() == id)
                after << v.toObject().value("start").toString();
        }
        // The edit replaces the old rule: exactly one occurrence remains, on day 5.
        QCOMPARE(after, QStringList{wall(5, "00:00:00")});
        QVERIFY(byId(occurrences(admin), id, "eventId").value("allDay").toBool());
        // After deletion no occurrence remains, and deleting again answers 404.
        QCOMPARE(http().del(QStringLiteral("/buildings/bld-tds-1/agenda/events/%1").arg(id), admin).status, 200);
        QVERIFY(byId(occurrences(admin), id, "eventId").isEmpty());
        QCOMPARE(http().del(QStringLiteral("/buildings/bld-tds-1/agenda/events/%1").arg(id), admin).status, 404);
    }

    void agenda_refusals_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        // A valid daily event three days ahead with no end; each row changes one key.
        const QJsonObject base{{"title", "Evento"}, {"allDay", false}, {"startsAt", wall(3, "10:00:00")},
                               {"frequency", "DAILY"}, {"interval", 1}, {"daysOfWeek", QJsonArray{}}};
        // Copies the base and overrides one key, so every other field stays valid.
        auto with = [&](const char *key, const QJsonValue &value) {
            QJsonObject b = base;
            b[key] = value;
            return b;
        };
        // One minute before the start is enough to refuse a timed event.
        QTest::newRow("end before start") << with("endsAt", wall(3, "09:59:00")) << "El fin no puede ser anterior al inicio";
        // All-day events compare days: an end on the day before is refused, while the same day at
        // 00:00 is accepted in agenda_allDayEndOnTheSameDayIsAccepted.
        QJsonObject allDay = with("endsAt", wall(2, "23:00:00"));
        allDay["allDay"] = true;
        QTest::newRow("all day, end on the day before") << allDay << "El fin no puede ser anterior al inicio";
        QTest::newRow("no title") << with("title", " ") << "El título es obligatorio";
        // A null start counts as missing.
        QTest::newRow("no start") << with("startsAt", QJsonValue()) << "El campo \"startsAt\" es obligatorio";
        // A well-formed string for a day that does not exist is refused as an invalid date.
        QTest::newRow("start not a date") << with("startsAt", "2026-02-30T10:00:00") << "Fecha de inicio inválida";
        QTest::newRow("interval 0") << with("interval", 0) << "El intervalo debe ser un número entre 1 y 999";
        QTest::newRow("unknown frequency") << with("frequency", "YEARLY")
                                           << "Frecuencia inválida: usa NONE, DAILY, WEEKLY o MONTHLY";
        QTest::newRow("weekday 7") << with("daysOfWeek", QJsonArray{7}) << "Días de la semana inválidos";
        // A repetition ending on day 2 is refused because the event starts on day 3.
        QTest::newRow("repetition ends before the start")
            << with("recurUntil", wall(2, "00:00:00")) << "La repetición no puede terminar antes del inicio";
    }

    void agenda_refusals()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/agenda/events"), body, as(kCompanyAdmin));
        QCOMPARE(r.status, 400);
        QCOMPARE(r.message(), message);
    }

    void agenda_allDayEndOnTheSameDayIsAccepted()
    {
        // The end is 00:00 on the start day, before the 10:00 start, and is still accepted because
        // all-day events compare dates only.
        const QJsonObject body{{"title", "Feria"}, {"allDay", true}, {"startsAt", wall(3, "10:00:00")},
                               {"endsAt", wall(3, "00:00:00")}, {"frequency", "NONE"}};
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-1/agenda/events"), body, as(kCompanyAdmin)).status, 201);
    }

    // ---- who may ----

    void refusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // The building's administrative lists, which only managers may read.
        const QStringList paths{"/buildings/bld-tds-1/assemblies", "/buildings/bld-tds-1/agenda/events",
                                "/buildings/bld-tds-1/agenda/occurrences"};
        for (const QString &p : paths) {
            // Residents and the front desk are refused by role (403); another company's admin gets
            // 404, so the building is not revealed.
            QTest::newRow(qPrintable("resident GET " + p)) << kResident << "GET" << p << 403;
            QTest::newRow(qPrintable("desk GET " + p)) << kReception << "GET" << p << 403;
            QTest::newRow(qPrintable("other company GET " + p)) << kOtherAdmin << "GET" << p << 404;
        }
        // A building administrator outside the building he manages gets 404, as for another
        // company.
        QTest::newRow("building admin, another building")
            << kBuildingAdmin << "GET" << "/buildings/bld-tds-2/assemblies" << 404;
        QTest::newRow("resident creates") << kResident << "POST" << "/buildings/bld-tds-1/assemblies" << 403;
        QTest::newRow("resident opens") << kResident << "PATCH" << "/buildings/bld-tds-1/assemblies/asm-tds-4/status"
                                        << 403;
        QTest::newRow("other company opens")
            << kOtherAdmin << "PATCH" << "/buildings/bld-tds-1/assemblies/asm-tds-4/status" << 404;
        // An assembly of the other building reached through this building's path is not found,
        // even for the company admin.
        QTest::newRow("assembly of another building")
            << kCompanyAdmin << "PATCH" << "/buildings/bld-tds-1/assemblies/asm-tds2-1/status" << 404;
        QTest::newRow("resident deletes an event")
            << kResident << "DELETE" << "/buildings/bld-tds-1/agenda/events/evt-tds-junta" << 403;
        QTest::newRow("event of another building")
            << kCompanyAdmin << "DELETE" << "/buildings/bld-tds-1/agenda/events/evt-tds2-portones" << 404;
        QTest::newRow("other company edits an event")
            << kOtherAdmin << "PATCH" << "/buildings/bld-tds-1/agenda/events/evt-tds-junta" << 404;
        // An empty email means no token at all, which answers 401.
        QTest::newRow("no token") << QString() << "GET" << "/me/assemblies" << 401;
    }

    void refusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // The empty email builds a default Auth without signing in.
        const Auth auth = email.isEmpty() ? Auth{} : as(email);
        // One incomplete body serves every POST and PATCH; the expected statuses are role and
        // tenant refusals, not the 400 this body would get from the creation checks above.
        const QJsonObject body{{"status", "ACTIVE"}, {"title", "x"}};
        Reply r;
        // Any method other than GET, POST or PATCH goes out as DELETE.
        if (method == u"GET")
            r = http().get(path, auth);
        else if (method == u"POST")
            r = http().post(path, body, auth);
        else if (method == u"PATCH")
            r = http().patch(path, body, auth);
        else
            r = http().del(path, auth);
        QCOMPARE(r.status, status);
    }
};

KAVELO_TEST_MAIN(TestServerAssemblies)
#include "tst_server_assemblies.moc"
