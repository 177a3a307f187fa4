// kavelo-server over real HTTP: the delinquency report with its brackets,
// the recovery dashboard, reminder rules, payment commitments and their
// changes (an instalment pays the unit's fees), the daily run that sends
// reminders and breaks commitments, the account statement of every unit,
// and the refusals of the wrong role and company.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");
const QString kCarlos = QStringLiteral("carlos.ramirez@correo.pe");   // B-201
const QString kElena = QStringLiteral("elena.rios@correo.pe");
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe"); // signed into Mirador
const QString kSanIsidro = QStringLiteral("/buildings/bld-tds-1");
const QString kMiraflores = QStringLiteral("/buildings/bld-tds-2");

// Parses a reply body as a JSON array; a body that holds an object or is not JSON at all gives an
// empty array, so a failed request shows up as a size or lookup mismatch and not as a crash.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Returns the first element whose field key holds value as a string, or an empty object when none
// does; reading fields of that empty object gives defaults such as an empty status string, which
// then fails its comparison plainly.
QJsonObject byKey(const QJsonArray &items, const QString &key, const QString &value)
{
    for (const QJsonValue &v : items) {
        if (v.toObject().value(key).toString() == value)
            return v.toObject();
    }
    return {};
}

// Same lookup as byKey, but on the nested unit.number field that report and statement rows carry,
// e.g. the row whose unit.number is "B-201"; an empty result means the unit is absent, which the
// credit test uses to show a unit has left the report.
QJsonObject byUnit(const QJsonArray &items, const QString &number)
{
    for (const QJsonValue &v : items) {
        if (v.toObject().value("unit").toObject().value("number").toString() == number)
            return v.toObject();
    }
    return {};
}

// Gives today's date in Lima moved by offset days, as an ISO yyyy-MM-dd string; taking five hours
// off UTC first means that at 02:00 UTC the date is still the previous day, so due dates built
// here match the day counts the tests compare.
QString day(int offset)
{
    // Lima is UTC-5 all year.
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().addDays(offset).toString(Qt::ISODate);
}

// Rounds a money amount to whole cents so that sums compare exactly: 2565.5 becomes 256550 and
// 105.0 becomes 10500, whatever small binary error the double carries.
qint64 cents(double amount)
{
    return std::llround(amount * 100.0);
}

// What a fee's list of payments adds up to, in cents.
qint64 paidCents(const QJsonObject &fee)
{
    // Each payment is rounded to cents before it is added, so two payments of 105.00 give exactly
    // 21000.
    qint64 sum = 0;
    for (const QJsonValue &p : fee.value("payments").toArray())
        sum += cents(p.toObject().value("amount").toDouble());
    return sum;
}

} // namespace

// Drives one shared server, started in initTestCase, through its HTTP API; QtTest runs the private
// slots in declaration order, so later tests see what earlier ones changed (a commitment approved,
// a rule added, a fee paid), and tests that need the seeded state start a fresh server of their
// own.
class TestServerCollections : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Client bound to the shared server's port; it is created only after the server reports that
    // it is running.
    std::unique_ptr<ServerClient> m_http;
    // Tokens by email for the shared server only; tests on a fresh server sign in on their own
    // client and never touch this cache.
    QHash<QString, QString> m_tokens;

    ServerClient &http() { return *m_http; }

    // Logs in once per email and reuses the token afterwards, returned as an Auth with an empty
    // second field. For kOtherAdmin the login token is exchanged through select-tenant for one
    // scoped to company cmp-mir, and that scoped token is what gets cached.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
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

    Auth admin() { return as(kCompanyAdmin); }

    // Fetches a building's delinquency report as the company administrator; callers read its
    // delinquents array and its summary object.
    QJsonObject report(const QString &building) { return http().get(building + "/fees/delinquency", admin()).json(); }

    // Looks a commitment up by id in a freshly read list, so it reflects payments and reviews just
    // made; an unknown id gives an empty object.
    QJsonObject commitment(const QString &id)
    {
        return byKey(array(http().get(kSanIsidro + "/collections/commitments", admin())), "id", id);
    }

    // Pays one instalment dated today without sending an amount; the checks below see 105.00
    // applied for each instalment of cmt-tds-2.
    Reply payInstallment(const QString &id)
    {
        return http().post(kSanIsidro + "/collections/commitments/installments/" + id + "/pay",
                           {{"paymentDate", day(0)}, {"method", "YAPE"}}, admin());
    }

private slots:
    void initTestCase()
    {
        // The server starts once for the whole class; if it does not start, QVERIFY2 prints its
        // error string and QtTest runs none of the test functions.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
        // Mirador's modules are on here, so that its administrator tries the
        // company boundary rather than the module switches.
        QVERIFY(m_server->setCompanyFeatures(QStringLiteral("mirador"), {{"finanzas", true}, {"cobranza", true}}));
    }

    void cleanupTestCase() { m_server.reset(); }

    // Reads one unit's account statement, found by unit number in the building's statements array.
    QJsonObject statementOf(const QString &building, const QString &number)
    {
        return byUnit(http().get(building + "/fees/account-statement", admin()).json().value("statements").toArray(),
                      number);
    }

    // The demo building fills every bracket of the report, the longest
    // overdue first; a unit in the report is late, so none is "al día" or
    // "por vencer".
    void report_demoUnitsFillEveryBracket()
    {
        const QJsonObject r = report(kSanIsidro);
        const QJsonArray delinquents = r.value("delinquents").toArray();
        QStringList units, brackets;
        for (const QJsonValue &v : delinquents) {
            units << v.toObject().value("unit").toObject().value("number").toString();
            brackets << v.toObject().value("bracket").toString();
        }
        // Rows come longest overdue first: A-502 at 120 days, then A-301 at 40, then the three
        // units in the early bracket.
        QCOMPARE(units, QStringList({"A-502", "A-301", "B-201", "A-202", "B-102"}));
        QCOMPARE(brackets, QStringList({"CRITICO", "MOROSO", "MORA_TEMPRANA", "MORA_TEMPRANA", "MORA_TEMPRANA"}));

        // A-502 shows how the totals relate: totalOwed is debt plus surcharges over its two
        // overdue fees, 2500.00 + 65.50 = 2565.50.
        const QJsonObject critical = byUnit(delinquents, "A-502");
        QCOMPARE(critical.value("feeCount").toInt(), 2);
        QCOMPARE(critical.value("oldestDueDays").toInt(), 120);
        QCOMPARE(critical.value("totalSurcharge").toDouble(), 65.5);
        QCOMPARE(critical.value("totalOwed").toDouble(), 2565.5);
        QCOMPARE(critical.value("totalDebt").toDouble(), 2500.0);
        // A unit with no residents still appears, with an empty residents array and its floor
        // number.
        QVERIFY(critical.value("unit").toObject().value("residents").toArray().isEmpty());
        QCOMPARE(critical.value("unit").toObject().value("floor").toObject().value("number").toInt(), 5);

        // Luis: 350 (40 days) + 350 + 17.50 (10 days); his fee due later is not counted.
        const QJsonObject luis = byUnit(delinquents, "A-301");
        QCOMPARE(luis.value("feeCount").toInt(), 2);
        QCOMPARE(luis.value("totalOwed").toDouble(), 717.5);
        QCOMPARE(luis.value("oldestDueDays").toInt(), 40);
        const QJsonObject user =
            luis.value("unit").toObject().value("residents").toArray().first().toObject().value("user").toObject();
        QCOMPARE(user.value("name").toString(), QStringLiteral("Luis"));
        // Only the presence of the email field is checked, not its value.
        QVERIFY(user.contains("email"));

        const QJsonObject summary = r.value("summary").toObject();
        // Seven fees over five units: 2 each for A-502 and A-301 leaves 3 for the last three
        // units, so one each.
        QCOMPARE(summary.value("totalUnits").toInt(), 5);
        QCOMPARE(summary.value("totalFees").toInt(), 7);
        double owed = 0;
        for (const QJsonValue &v : delinquents)
            owed += v.toObject().value("totalOwed").toDouble();
        // The summary total is checked against the sum of the rows, not against a fixed figure.
        QCOMPARE(summary.value("totalOwed").toDouble(), owed);
        // 17.50 + 20.00 + 65.50 = 103.00 in surcharges over the whole report.
        QCOMPARE(summary.value("totalSurcharge").toDouble(), 17.5 + 20.0 + 65.5);
    }

    // The bracket follows the age of the unit's oldest unpaid fee; paying it
    // moves the unit on to its next fee, or out of the report.
    void report_bracketByAgeOfOldestUnpaidFee_data()
    {
        // Each row uses a unit of its own, so fees posted for one row never count toward another,
        // as all rows share one server.
        QTest::addColumn<QString>("unitId");
        QTest::addColumn<int>("daysLate");
        QTest::addColumn<QString>("bracket");
        // The rows sit on both sides of each cut: up to 30 days is MORA_TEMPRANA, 31 to 90 is
        // MOROSO, and 91 is CRITICO.
        QTest::newRow("1 day") << "unt-tds-2-101" << 1 << "MORA_TEMPRANA";
        QTest::newRow("5 days") << "unt-tds-2-102" << 5 << "MORA_TEMPRANA";
        QTest::newRow("6 days") << "unt-tds-2-103" << 6 << "MORA_TEMPRANA";
        QTest::newRow("15 days") << "unt-tds-2-201" << 15 << "MORA_TEMPRANA";
        QTest::newRow("16 days") << "unt-tds-2-202" << 16 << "MORA_TEMPRANA";
        QTest::newRow("30 days") << "unt-tds-2-203" << 30 << "MORA_TEMPRANA";
        QTest::newRow("31 days") << "unt-tds-2-301" << 31 << "MOROSO";
        QTest::newRow("90 days") << "unt-tds-2-302" << 90 << "MOROSO";
        QTest::newRow("91 days") << "unt-tds-2-303" << 91 << "CRITICO";
    }

    void report_bracketByAgeOfOldestUnpaidFee()
    {
        QFETCH(QString, unitId);
        QFETCH(int, daysLate);
        QFETCH(QString, bracket);
        // Posts a 100.00 fee to the row's unit, due dueIn days from today; a negative dueIn makes
        // it late by that many days.
        auto fee = [&](int dueIn) {
            return http().post(kMiraflores + "/fees", {{"unitId", unitId}, {"description", "Prueba"}, {"amount", 100},
                                                       {"dueDate", day(dueIn)}},
                               admin());
        };
        // Three fees per unit: the oldest at daysLate, one a day late and one due in 10 days; only
        // the first two are overdue, hence feeCount 2. In the 1-day row both overdue fees are one
        // day late.
        const Reply oldest = fee(-daysLate);
        QCOMPARE(oldest.status, 201);
        QCOMPARE(fee(-1).status, 201);
        QCOMPARE(fee(10).status, 201); // not due: not counted
        // The unit number is read from the created fee, because rows are given unit ids but the
        // report is searched by number.
        const QString unitNumber = oldest.json().value("unit").toObject().value("number").toString();
        QJsonObject row = byUnit(report(kMiraflores).value("delinquents").toArray(), unitNumber);
        QCOMPARE(row.value("bracket").toString(), bracket);
        QCOMPARE(row.value("oldestDueDays").toInt(), daysLate);
        QCOMPARE(row.value("feeCount").toInt(), 2);

        // Paid in full, the oldest fee no longer counts.
        QCOMPARE(http().post(kMiraflores + "/fees/" + oldest.json().value("id").toString() + "/payments",
                             {{"amount", 100}, {"paymentDate", day(0)}, {"method", "CASH"}}, admin()).status,
                 201);
        // With the oldest fee paid, the one-day-late fee is the oldest unpaid, so oldestDueDays
        // drops to 1 and the bracket becomes MORA_TEMPRANA; the 91-day row, for one, leaves
        // CRITICO.
        row = byUnit(report(kMiraflores).value("delinquents").toArray(), unitNumber);
        QCOMPARE(row.value("oldestDueDays").toInt(), 1);
        QCOMPARE(row.value("feeCount").toInt(), 1);
        QCOMPARE(row.value("bracket").toString(), QStringLiteral("MORA_TEMPRANA"));
    }

    void dashboard_countsCommitmentsAndRecovery()
    {
        // This runs before any commitment test changes state, so the seeded single active and
        // single breached commitment are expected.
        const QJsonObject before = http().get(kSanIsidro + "/fees/delinquency-dashboard", admin()).json();
        QCOMPARE(before.value("commitments").toObject().value("active").toInt(), 1);
        QCOMPARE(before.value("commitments").toObject().value("breached").toInt(), 1);
        // These four figures are checked only for type, except totalOverdue, which must equal the
        // report's summary total.
        for (const char *key : {"totalOverdue", "totalUpcoming", "recovered", "recoveryRate"})
            QVERIFY2(before.value(key).isDouble(), key);
        QCOMPARE(before.value("totalOverdue").toDouble(), report(kSanIsidro).value("summary").toObject().value("totalOwed").toDouble());

        // A late payment of an overdue fee counts as recovered.
        QCOMPARE(http().post(kSanIsidro + "/fees/fee-tds-9/payments",
                             {{"amount", 50}, {"paymentDate", day(0)}, {"method", "CASH"}}, admin()).status,
                 201);
        const QJsonObject after = http().get(kSanIsidro + "/fees/delinquency-dashboard", admin()).json();
        // Paying 50.00 on the overdue fee fee-tds-9 moves exactly that amount from totalOverdue
        // into recovered.
        QCOMPARE(after.value("recovered").toDouble(), before.value("recovered").toDouble() + 50);
        QCOMPARE(after.value("totalOverdue").toDouble(), before.value("totalOverdue").toDouble() - 50);
    }

    void reminderRules_createdListedAndSwitched()
    {
        const QString rules = kSanIsidro + "/collections/reminder-rules";
        // Two rules exist as seeded.
        QCOMPARE(array(http().get(rules, admin())).size(), 2);
        // A valid body; each bad case below replaces one field of it, so the 400 can only come
        // from that field.
        const QJsonObject good{{"name", "Aviso"}, {"trigger", "AFTER_DUE"}, {"offsetDays", 3},
                               {"channels", QJsonArray{"EMAIL", "IN_APP"}}, {"messageTemplate", "Debes {{amount}}"}};
        struct Bad {
            const char *key;
            QJsonValue value;
        };
        // Refused cases: no channels, an unknown channel, an unknown trigger, a blank name and a
        // negative offset.
        for (const Bad &bad : {Bad{"channels", QJsonArray{}}, Bad{"channels", QJsonArray{"SMS"}},
                               Bad{"trigger", "ON_DUE"}, Bad{"name", " "}, Bad{"offsetDays", -1}}) {
            QJsonObject body = good;
            body.insert(bad.key, bad.value);
            QVERIFY2(http().post(rules, body, admin()).status == 400, bad.key);
        }
        const Reply created = http().post(rules, good, admin());
        QCOMPARE(created.status, 201);
        QCOMPARE(created.json().value("channels").toArray(), QJsonArray({"EMAIL", "IN_APP"}));
        QCOMPARE(created.json().value("isActive").toBool(), true);
        const QString id = created.json().value("id").toString();
        // Switching a rule off is checked both in the PATCH reply and in a fresh list; an unknown
        // id then gives 404.
        const Reply off = http().patch(rules + "/" + id, {{"isActive", false}}, admin());
        QCOMPARE(off.status, 200);
        QCOMPARE(off.json().value("isActive").toBool(), false);
        QCOMPARE(byKey(array(http().get(rules, admin())), "id", id).value("isActive").toBool(), false);
        QCOMPARE(http().patch(rules + "/rmr-nope", {{"isActive", false}}, admin()).status, 404);
    }

    void commitments_oneInEveryStatus()
    {
        QStringList statuses;
        for (const QJsonValue &v : array(http().get(kSanIsidro + "/collections/commitments", admin())))
            statuses << v.toObject().value("status").toString();
        // Sorting makes the check independent of list order; exactly one commitment per status is
        // expected, six in all.
        statuses.sort();
        QCOMPARE(statuses, QStringList({"ACTIVE", "BREACHED", "CANCELLED", "FULFILLED", "PENDING", "REJECTED"}));
        // The active one has nothing overdue; instalments read OVERDUE once
        // due unpaid, as in the breached one.
        const QJsonArray active = commitment("cmt-tds-2").value("installments").toArray();
        QCOMPARE(active.at(0).toObject().value("status").toString(), QStringLiteral("PAID"));
        QCOMPARE(active.at(1).toObject().value("status").toString(), QStringLiteral("PENDING"));
        QCOMPARE(active.at(2).toObject().value("status").toString(), QStringLiteral("PENDING"));
        for (const QJsonValue &i : commitment("cmt-tds-3").value("installments").toArray())
            QCOMPARE(i.toObject().value("status").toString(), QStringLiteral("OVERDUE"));
    }

    void commitments_reviewAndCancel()
    {
        const QString c = kSanIsidro + "/collections/commitments/";
        // An unknown action is refused, and so is REJECT without a rejectionReason; the rejection
        // with a reason is checked on a fresh server further down.
        QCOMPARE(http().patch(c + "cmt-tds-1/review", {{"action", "MAYBE"}}, admin()).status, 400);
        QCOMPARE(http().patch(c + "cmt-tds-1/review", {{"action", "REJECT"}}, admin()).status, 400);
        QCOMPARE(http().patch(c + "cmt-tds-1/review", {{"action", "APPROVE"}}, admin()).status, 200);
        QCOMPARE(commitment("cmt-tds-1").value("status").toString(), QStringLiteral("ACTIVE"));
        // Reviewed once only.
        QCOMPARE(http().patch(c + "cmt-tds-1/review", {{"action", "APPROVE"}}, admin()).status, 409);
        QCOMPARE(http().patch(c + "cmt-tds-1/cancel", {}, admin()).status, 200);
        QCOMPARE(commitment("cmt-tds-1").value("status").toString(), QStringLiteral("CANCELLED"));
        // Cancelling is refused with 409 for cmt-tds-1, just cancelled, for cmt-tds-3, the
        // breached one, and for cmt-tds-4 and cmt-tds-5 as seeded.
        for (const char *done : {"cmt-tds-1", "cmt-tds-4", "cmt-tds-5", "cmt-tds-3"})
            QCOMPARE(http().patch(c + done + "/cancel", {}, admin()).status, 409);
        QCOMPARE(http().patch(c + "cmt-nope/cancel", {}, admin()).status, 404);
    }

    void commitments_rejectKeepsTheReason()
    {
        // The one pending commitment was approved above: a fresh server has it pending.
        KaveloServerProcess fresh;
        QVERIFY(fresh.isRunning());
        ServerClient client(fresh.port());
        const Auth a{client.login(kCompanyAdmin, kPassword).accessToken, {}};
        const QString c = kSanIsidro + "/collections/commitments/cmt-tds-1";
        QCOMPARE(client.patch(c + "/review", {{"action", "REJECT"}, {"rejectionReason", "Rechazado desde la app móvil"}}, a).status,
                 200);
        const QJsonObject rejected =
            byKey(QJsonDocument::fromJson(client.get(kSanIsidro + "/collections/commitments", a).body).array(), "id",
                  "cmt-tds-1");
        QCOMPARE(rejected.value("status").toString(), QStringLiteral("REJECTED"));
        QCOMPARE(rejected.value("rejectionReason").toString(), QStringLiteral("Rechazado desde la app móvil"));
    }

    // An instalment is a payment on the unit's unpaid fees, oldest first:
    // the report, the statement and the resident's fees all move; paying the
    // last one fulfils the commitment.
    void commitments_instalmentsPayTheUnitsFees()
    {
        // ins-tds-2-1 is already paid, so the server answers 409 with a message that mentions it;
        // a paymentDate that is not an ISO date gives 400.
        const Reply paid = payInstallment("ins-tds-2-1");
        QCOMPARE(paid.status, 409);
        QVERIFY(paid.json().value("message").toString().contains("pagada"));
        QCOMPARE(http().post(kSanIsidro + "/collections/commitments/installments/ins-tds-2-2/pay",
                             {{"paymentDate", "ayer"}, {"method", "YAPE"}}, admin()).status,
                 400);

        // Carlos (B-201) owes fee-tds-11 (300 + 20, 22 days late) and
        // fee-tds-6 (300, due in 15 days).
        const QJsonObject reportBefore = byUnit(report(kSanIsidro).value("delinquents").toArray(), "B-201");
        const QJsonObject statementBefore = statementOf(kSanIsidro, "B-201");
        // The instalment is 105.00: the report's totalOwed falls and the statement's totalPaid
        // rises by 10500 cents, and the balance falls by the same.
        QCOMPARE(payInstallment("ins-tds-2-2").status, 200);
        QCOMPARE(commitment("cmt-tds-2").value("status").toString(), QStringLiteral("ACTIVE"));
        const QJsonObject reportAfter = byUnit(report(kSanIsidro).value("delinquents").toArray(), "B-201");
        QCOMPARE(cents(reportAfter.value("totalOwed").toDouble()), cents(reportBefore.value("totalOwed").toDouble()) - 10500);
        const QJsonObject statementAfter = statementOf(kSanIsidro, "B-201");
        QCOMPARE(cents(statementAfter.value("totalPaid").toDouble()),
                 cents(statementBefore.value("totalPaid").toDouble()) + 10500);
        QCOMPARE(cents(statementAfter.value("balance").toDouble()),
                 cents(statementBefore.value("balance").toDouble()) - 10500);
        // The resident's own fees show all 105.00 on fee-tds-11, the overdue one, and nothing on
        // fee-tds-6, which falls due later: oldest first.
        const QJsonArray carlos = array(http().get(QStringLiteral("/me/fees"), as(kCarlos)));
        QCOMPARE(paidCents(byKey(carlos, "id", "fee-tds-11")), 10500);
        QCOMPARE(paidCents(byKey(carlos, "id", "fee-tds-6")), 0);

        // Paying the last pending instalment fulfils the commitment; fee-tds-11 then holds 2 ×
        // 105.00 = 210.00 of its 320.00.
        QCOMPARE(payInstallment("ins-tds-2-3").status, 200);
        const QJsonObject done = commitment("cmt-tds-2");
        QCOMPARE(done.value("status").toString(), QStringLiteral("FULFILLED"));
        QCOMPARE(done.value("installments").toArray().at(2).toObject().value("status").toString(), QStringLiteral("PAID"));
        QCOMPARE(paidCents(byKey(array(http().get(QStringLiteral("/me/fees"), as(kCarlos))), "id", "fee-tds-11")), 21000);
        // Only an active commitment takes payments.
        QCOMPARE(payInstallment("ins-tds-3-2").status, 409);
        QCOMPARE(payInstallment("ins-nope").status, 404);
    }

    // What an instalment brings beyond the unit's debt stays as its credit
    // and pays its next fee.
    void commitments_instalmentBeyondTheDebtIsCredit()
    {
        // A unit of the second building, given a single 50.00 fee three days late.
        const QString unit = QStringLiteral("unt-tds-2-402");
        QCOMPARE(http().post(kMiraflores + "/fees", {{"unitId", unit}, {"description", "Cuota"}, {"amount", 50},
                                                     {"dueDate", day(-3)}},
                             admin()).status,
                 201);
        // The commitment is made through a test-only route that takes no token, with one 80.00
        // instalment due in five days, so paying it overshoots the fee by 30.00.
        const Reply made = http().post(QStringLiteral("/__test/commitments"),
                                       {{"unitId", unit}, {"installments", QJsonArray{QJsonObject{{"amount", 80},
                                                                                                  {"dueDate", day(5)}}}}});
        QCOMPARE(made.status, 201);
        const QString installment = made.json().value("installments").toArray().first().toObject().value("id").toString();
        QCOMPARE(http().post(kMiraflores + "/collections/commitments/installments/" + installment + "/pay",
                             {{"paymentDate", day(0)}, {"method", "CASH"}}, admin()).status,
                 200);
        // 80.00 paid on 50.00 invoiced leaves a credit of 80.00 − 50.00 = 30.00 and a balance of
        // 0, so the unit leaves the report.
        QJsonObject s = statementOf(kMiraflores, "402");
        QCOMPARE(cents(s.value("totalInvoiced").toDouble()), 5000);
        QCOMPARE(cents(s.value("totalPaid").toDouble()), 8000);
        QCOMPARE(cents(s.value("credit").toDouble()), 3000);
        QCOMPARE(cents(s.value("balance").toDouble()), 0);
        QVERIFY(byUnit(report(kMiraflores).value("delinquents").toArray(), "402").isEmpty());

        // A new 40.00 fee takes the 30.00 credit at once: it is created PARTIAL with 3000 cents
        // paid, leaving credit 0 and balance 40.00 − 30.00 = 10.00.
        const Reply next = http().post(kMiraflores + "/fees", {{"unitId", unit}, {"description", "Cuota"}, {"amount", 40},
                                                               {"dueDate", day(10)}},
                                       admin());
        QCOMPARE(next.json().value("status").toString(), QStringLiteral("PARTIAL"));
        QCOMPARE(paidCents(next.json()), 3000);
        s = statementOf(kMiraflores, "402");
        QCOMPARE(cents(s.value("credit").toDouble()), 0);
        QCOMPARE(cents(s.value("balance").toDouble()), 1000);
    }

    // Once a day the server sends the reminders that fall due, once per
    // rule, fee and day, and breaks the commitments left unpaid; moving its
    // clock moves the day.
    void dailyRun_sendsRemindersAndBreaksCommitments()
    {
        // A fresh server, because the checks below need cmt-tds-2 still active and cmt-tds-1 still
        // pending, as seeded.
        KaveloServerProcess fresh;
        QVERIFY(fresh.isRunning());
        ServerClient client(fresh.port());
        auto signIn = [&](const QString &email) { return Auth{client.login(email, kPassword).accessToken, {}}; };
        Auth a = signIn(kCompanyAdmin);
        // The rule fires two days before a fee's due date, in the app only.
        QCOMPARE(client.post(kSanIsidro + "/collections/reminder-rules",
                             {{"name", "Vence pronto"}, {"trigger", "BEFORE_DUE"}, {"offsetDays", 2},
                              {"channels", QJsonArray{"IN_APP"}},
                              {"messageTemplate", "Tu cuota de {{amount}} vence el {{dueDate}}."}},
                             a).status,
                 201);
        // The fee is due in three days, so the rule's day comes after one day on the clock: 3 − 2
        // = 1.
        QCOMPARE(client.post(kSanIsidro + "/fees", {{"unitId", "unt-tds-1-a-202"}, {"description", "Ascensor"},
                                                    {"amount", 123.45}, {"dueDate", day(3)}},
                             a).status,
                 201);
        // The expected message fills {{amount}} as "S/ 123.45" and {{dueDate}} as the fee's due
        // day in dd/MM/yyyy.
        const QString due = QDate::fromString(day(3), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
        const QString text = QStringLiteral("Tu cuota de S/ 123.45 vence el ") + due + QStringLiteral(".");
        // Elena lives in A-202. Tokens are signed for anew after each move of
        // the clock, which outlives them.
        auto reminders = [&](const Auth &elena) {
            // Counts notifications whose message and title both match; each match adds its bool as
            // 1.
            int n = 0;
            for (const QJsonValue &v : QJsonDocument::fromJson(client.get("/notifications", elena).body).array())
                n += v.toObject().value("message").toString() == text
                     && v.toObject().value("title").toString() == QStringLiteral("Vence pronto");
            return n;
        };
        auto commitmentStatus = [&](const Auth &admin, const char *id) {
            const QByteArray list = client.get(kSanIsidro + "/collections/commitments", admin).body;
            return byKey(QJsonDocument::fromJson(list).array(), "id", id).value("status").toString();
        };
        // Sends the shift to the server's test control in seconds, e.g. 3 days as 259200; true
        // only on status 200.
        auto shiftDays = [&](int days) {
            return fresh.testControl("POST", "/clock", {{"shiftSeconds", days * 86400}}) == 200;
        };
        // No reminder yet at day offset 0.
        QCOMPARE(reminders(signIn(kElena)), 0);
        QVERIFY(shiftDays(1));
        Auth elena = signIn(kElena);
        // QTRY polls for up to 5 s until the reminder shows up for the new day.
        QTRY_COMPARE_WITH_TIMEOUT(reminders(elena), 1, 5000);
        // The same day again (the clock goes on and back) sends nothing new.
        QVERIFY(shiftDays(2));
        QTest::qWait(1200);
        QVERIFY(shiftDays(1));
        QTest::qWait(1200);
        elena = signIn(kElena);
        QCOMPARE(reminders(elena), 1);
        a = signIn(kCompanyAdmin);
        // Still active, as none of its instalments is late yet.
        QCOMPARE(commitmentStatus(a, "cmt-tds-2"), QStringLiteral("ACTIVE"));

        // Three days on, cmt-tds-2's second instalment (due in 2 days) is
        // late: the commitment breaks. An approved one with nothing late stays.
        QCOMPARE(client.patch(kSanIsidro + "/collections/commitments/cmt-tds-1/review", {{"action", "APPROVE"}}, a).status,
                 200);
        // At day offset 3 the second instalment of cmt-tds-2 is past due; QTRY waits up to 5 s for
        // it to read BREACHED.
        QVERIFY(shiftDays(3));
        a = signIn(kCompanyAdmin);
        QTRY_COMPARE_WITH_TIMEOUT(commitmentStatus(a, "cmt-tds-2"), QStringLiteral("BREACHED"), 5000);
        QCOMPARE(commitmentStatus(a, "cmt-tds-1"), QStringLiteral("ACTIVE"));
        // The dashboard then counts the seeded breached commitment plus cmt-tds-2, and cmt-tds-1
        // as the only active one.
        const QJsonObject dashboard = client.get(kSanIsidro + "/fees/delinquency-dashboard", a).json();
        QCOMPARE(dashboard.value("commitments").toObject().value("breached").toInt(), 2);
        QCOMPARE(dashboard.value("commitments").toObject().value("active").toInt(), 1);
    }

    // Generated fees show up in the units' statements; payments lower the balance.
    void accountStatement_followsFeesAndPayments()
    {
        // This building has no units: an empty statements list and zero units in the summary.
        const QString b = QStringLiteral("/buildings/bld-tds-3");
        QJsonObject empty = http().get(b + "/fees/account-statement", admin()).json();
        QVERIFY(empty.value("statements").toArray().isEmpty());
        QCOMPARE(empty.value("summary").toObject().value("totalUnits").toInt(), 0);

        const QString m = kMiraflores;
        // A service split EQUAL over ALL participants; generating a period shares its totalAmount
        // among the units.
        const Reply service = http().post(m + "/services", {{"name", "Jardinería"}, {"distributionMethod", "EQUAL"},
                                                            {"participantScope", "ALL"}},
                                          admin());
        QCOMPARE(service.status, 201);
        // Statements are read before generating so each unit's figures can be compared as changes.
        const QJsonArray before = http().get(m + "/fees/account-statement", admin()).json().value("statements").toArray();
        // 1300.00 split equally must give the 100.00 per unit checked below, which implies 13
        // units; due in 20 days, so it lands in upcomingBalance.
        const QJsonObject period{{"totalAmount", 1300}, {"month", 1}, {"year", 2030}, {"dueDate", day(20)}};
        QCOMPARE(http().post(m + "/services/" + service.json().value("id").toString() + "/generate", period, admin()).status,
                 201);
        const QJsonObject statement = http().get(m + "/fees/account-statement", admin()).json();
        const QJsonArray after = statement.value("statements").toArray();
        // Every unit of the building took its 100.00 share, still to fall due.
        for (const QString &number : {QStringLiteral("101"), QStringLiteral("403"), QStringLiteral("L-01")}) {
            const QJsonObject was = byUnit(before, number);
            const QJsonObject now = byUnit(after, number);
            QCOMPARE(now.value("totalInvoiced").toDouble(), was.value("totalInvoiced").toDouble() + 100.0);
            QCOMPARE(now.value("upcomingBalance").toDouble(), was.value("upcomingBalance").toDouble() + 100.0);
            QCOMPARE(now.value("balance").toDouble(), was.value("balance").toDouble() + 100.0);
        }
        // Each row must split balance into overdue plus upcoming, and the summary totals must
        // equal the sums over the rows.
        double invoiced = 0, paid = 0, balance = 0;
        for (const QJsonValue &v : after) {
            const QJsonObject s = v.toObject();
            invoiced += s.value("totalInvoiced").toDouble();
            paid += s.value("totalPaid").toDouble();
            balance += s.value("balance").toDouble();
            QCOMPARE(s.value("balance").toDouble(),
                     s.value("overdueBalance").toDouble() + s.value("upcomingBalance").toDouble());
        }
        const QJsonObject summary = statement.value("summary").toObject();
        QCOMPARE(summary.value("totalUnits").toInt(), after.size());
        QCOMPARE(summary.value("totalInvoiced").toDouble(), invoiced);
        QCOMPARE(summary.value("totalPaid").toDouble(), paid);
        QCOMPARE(summary.value("totalBalance").toDouble(), balance);

        // Luis in San Isidro: 4 × 350 + 17.50 invoiced, 350 paid, 717.50 overdue, 350 to fall due.
        const QJsonObject luis =
            byUnit(http().get(kSanIsidro + "/fees/account-statement", admin()).json().value("statements").toArray(),
                   "A-301");
        QCOMPARE(luis.value("totalInvoiced").toDouble(), 1417.5);
        QCOMPARE(luis.value("totalPaid").toDouble(), 350.0);
        QCOMPARE(luis.value("overdueBalance").toDouble(), 717.5);
        QCOMPARE(luis.value("upcomingBalance").toDouble(), 350.0);
    }

    void refusals_data()
    {
        // Columns: account email (empty for no token), HTTP method, path and expected status.
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString b = kSanIsidro;
        // Every collections route of one building, each tried by a resident and by the other
        // company's administrator.
        const QList<QPair<QByteArray, QString>> routes{
            {"GET", b + "/fees/delinquency"},
            {"GET", b + "/fees/delinquency-dashboard"},
            {"GET", b + "/fees/account-statement"},
            {"GET", b + "/collections/reminder-rules"},
            {"POST", b + "/collections/reminder-rules"},
            {"PATCH", b + "/collections/reminder-rules/rmr-tds-1"},
            {"GET", b + "/collections/commitments"},
            {"PATCH", b + "/collections/commitments/cmt-tds-1/review"},
            {"PATCH", b + "/collections/commitments/cmt-tds-1/cancel"},
            {"POST", b + "/collections/commitments/installments/ins-tds-1-1/pay"},
        };
        for (const auto &[method, path] : routes) {
            // A resident gets 403; the other company's administrator gets 404 for the same path,
            // so another company's routes answer as if absent.
            QTest::addRow("resident %s %s", method.constData(), qPrintable(path)) << kResident << method << path << 403;
            QTest::addRow("other company %s %s", method.constData(), qPrintable(path)) << kOtherAdmin << method << path << 404;
        }
        // These rows reach seeded ids through a building of the caller's own company; the lookup
        // is expected to stay within that building and give 404.
        QTest::newRow("other company's commitment via own building")
            << kOtherAdmin << QByteArray("PATCH") << "/buildings/bld-mir-1/collections/commitments/cmt-tds-1/cancel" << 404;
        QTest::newRow("other company's instalment via own building")
            << kOtherAdmin << QByteArray("POST") << "/buildings/bld-mir-1/collections/commitments/installments/ins-tds-1-1/pay" << 404;
        QTest::newRow("other company's rule via own building")
            << kOtherAdmin << QByteArray("PATCH") << "/buildings/bld-mir-1/collections/reminder-rules/rmr-tds-1" << 404;
        // An empty account yields an empty Auth, refused with 401.
        QTest::newRow("no token") << QString() << QByteArray("GET") << b + "/fees/delinquency" << 401;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // An empty account means an Auth with no token; otherwise the cached token of that email.
        const Auth auth = account.isEmpty() ? Auth{} : as(account);
        // One body carries the fields of every write route in the table, so the status each row
        // meets is not a 400 for a missing field.
        const QJsonObject body{{"name", "x"}, {"trigger", "BEFORE_DUE"}, {"offsetDays", 1},
                               {"channels", QJsonArray{"IN_APP"}}, {"isActive", false}, {"action", "APPROVE"},
                               {"paymentDate", day(0)}, {"method", "YAPE"}};
        // Rules and commitments are read as raw bytes before and after the call; identical bytes
        // show that a refused request changed nothing.
        const QByteArray rulesBefore = http().get(kSanIsidro + "/collections/reminder-rules", admin()).body;
        const QByteArray commitmentsBefore = http().get(kSanIsidro + "/collections/commitments", admin()).body;
        // Any method other than GET and POST goes out as PATCH, the only other method in the
        // table.
        Reply r;
        if (method == "GET")
            r = http().get(path, auth);
        else if (method == "POST")
            r = http().post(path, body, auth);
        else
            r = http().patch(path, body, auth);
        QCOMPARE(r.status, status);
        QCOMPARE(http().get(kSanIsidro + "/collections/reminder-rules", admin()).body, rulesBefore);
        QCOMPARE(http().get(kSanIsidro + "/collections/commitments", admin()).body, commitmentsBefore);
    }
};

KAVELO_TEST_MAIN(TestServerCollections)
#include "tst_server_collections.moc"
