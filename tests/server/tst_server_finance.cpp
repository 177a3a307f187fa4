// kavelo-server over real HTTP: fees with their statuses, payments and voids,
// the surplus of an overpayment as the unit's credit, bulk creation, payment
// methods, the split of a service bill, meter readings and their
// corrections, the resident's own fees, methods and readings, and the
// refusals of the wrong role and company.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

// End-to-end tests that start one server process and drive its finance routes over HTTP: fees and
// their statuses, payments and voids, the unit's credit, bulk and per-service fee generation, cost
// splits, meter readings, utility bills, payment methods, surcharges, the resident's own views and
// the refusals. The helpers in the anonymous namespace parse replies and compute dates and cents
// on the UTC-5 clock. The test class signs in each account once and caches its token, then builds
// fees, payments and services through thin wrappers around the client. QtTest runs the slots in
// declaration order against the same server, so each slot sees what the earlier ones created or
// changed. Every sign-in uses the demo password.
const QString kPassword = KaveloServerProcess::demoPassword();
const QString kCompanyAdmin = QStringLiteral("empresa@torres-del-sol.pe");
const QString kResident = QStringLiteral("residente@torres-del-sol.pe");   // A-301 of bld-tds-1
const QString kMaria = QStringLiteral("maria.quispe@correo.pe");
const QString kMirador = QStringLiteral("residente@mirador.pe");
const QString kOtherAdmin = QStringLiteral("multi@kavelo.pe");            // signed into Mirador
// The main building's fee list. fee(), createFee(), pay() and the refusal checks all go through
// this path.
const QString kFees = QStringLiteral("/buildings/bld-tds-1/fees");

// Parses the reply body as a JSON array. If the body is an object, not JSON, or empty,
// QJsonDocument gives an empty array, so a failed call shows up as an empty list.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// Collects one string field from every element, in list order. An element without the key adds an
// empty string, so the result always has as many entries as the array.
QStringList field(const QJsonArray &items, const QString &key)
{
    QStringList out;
    for (const QJsonValue &v : items)
        out << v.toObject().value(key).toString();
    return out;
}

// Returns the first element whose "id" matches. If none matches it returns an empty object, so the
// caller's value(...).toString() reads as empty and toBool() as false, and the assertion that
// follows fails.
QJsonObject byId(const QJsonArray &items, const QString &id)
{
    for (const QJsonValue &v : items) {
        if (v.toObject().value("id").toString() == id)
            return v.toObject();
    }
    return {};
}

// Rounds to the nearest cent, half away from zero, so that JSON amounts in floating point compare
// as exact integers. For example, 333.33 gives 33333, and 0.004 gives 0.
qint64 cents(double amount)
{
    return std::llround(amount * 100.0);
}

// Shifts the current UTC time back five hours before taking the date, then moves it by the given
// number of days. At 03:00 UTC on the 2nd, the shifted time is 22:00 on the 1st, so day(0) is the
// 1st and day(-1) is the last day of the previous month.
QString day(int offset)
{
    // Lima is UTC-5 all year.
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().addDays(offset).toString(Qt::ISODate);
}

// Uses the same UTC-5 clock as day(), so the preview and generate period agrees with the dates
// these tests send.
int thisMonth()
{
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().month();
}

// Year on the UTC-5 clock. Near New Year it can differ from the UTC year.
int thisYear()
{
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().year();
}

} // namespace

// Each slot uses the single server started in initTestCase. Fees, payments, services and readings
// made by one slot stay there for the later slots, and several assertions on fee counts or seeded
// records depend on that.
class TestServerFinance : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Client bound to the server's port. It is created only after the process reports that it is
    // running.
    std::unique_ptr<ServerClient> m_http;
    // Access tokens keyed by email, filled on first use by as(). A token is never refreshed during
    // the run.
    QHash<QString, QString> m_tokens;
    // Path prefix of the building that freshUnit() creates. It stays empty until the first call.
    QString m_spare;   // "/buildings/<id>"
    // Id of that building's only floor. Every unit created by freshUnit() goes on it.
    QString m_spareFloor;
    // Counter behind the unit numbers S-1, S-2 and so on. It only grows, so each number stays
    // unique within the spare building.
    int m_spareUnits = 0;

    ServerClient &http() { return *m_http; }

    // Signs in on the first request for an account and caches the token. A failed sign-in is only
    // logged: an empty token gets cached, and the later requests then fail on their own
    // assertions.
    Auth as(const QString &email)
    {
        if (!m_tokens.contains(email)) {
            const SignIn s = http().login(email, kPassword);
            if (s.reply.status != 200)
                qWarning() << "sign-in of" << email << "answered" << s.reply.status << s.reply.body;
            QString token = s.accessToken;
            // This account must choose a company after signing in. It swaps the sign-in token for
            // the one returned by select-tenant for cmp-mir, so its requests act inside that
            // company.
            if (email == kOtherAdmin) {
                const Reply chosen = http().post(QStringLiteral("/auth/select-tenant"), {{"companyId", "cmp-mir"}},
                                                 {token});
                token = chosen.json().value("accessToken").toString();
            }
            // The cached token is the one after any tenant selection, so later calls skip both
            // requests.
            m_tokens.insert(email, token);
        }
        return {m_tokens.value(email), {}};
    }

    // Reads the whole fee list as the company administrator and picks one fee. Each call fetches
    // the list again, so it always shows the status after the latest change.
    QJsonObject fee(const QString &id)
    {
        return byId(array(http().get(kFees, as(kCompanyAdmin))), id);
    }

    // A unit of its own in a building made for it, so that its fees and
    // credit meet no other test's.
    QString freshUnit()
    {
        // The building and its floor are made only once per run. Later calls just add a unit,
        // which keeps the number of created buildings at one.
        if (m_spare.isEmpty()) {
            const Reply building = http().post(QStringLiteral("/buildings"),
                                               {{"name", "Anexo"}, {"address", "Av. Prueba 200"}}, as(kCompanyAdmin));
            m_spare = QStringLiteral("/buildings/") + building.json().value("id").toString();
            const Reply floor = http().post(m_spare + "/floors", {{"number", 1}}, as(kCompanyAdmin));
            if (floor.status != 201)
                qWarning() << "floor answered" << floor.status << floor.body;
            m_spareFloor = floor.json().value("id").toString();
        }
        // The pre-increment makes the first unit S-1. A 201 answer is expected, but any other
        // answer is only logged, and the returned id is then empty.
        const Reply unit = http().post(m_spare + "/units", {{"number", QStringLiteral("S-%1").arg(++m_spareUnits)},
                                                            {"floorId", m_spareFloor}},
                                       as(kCompanyAdmin));
        if (unit.status != 201)
            qWarning() << "unit answered" << unit.status << unit.body;
        return unit.json().value("id").toString();
    }

    // The account statement's line of a unit of that building.
    QJsonObject spareStatement(const QString &unitId)
    {
        // Fetches the spare building's account statement and looks for the given unit's line. If
        // the unit has no line, it returns an empty object and every amount read from it is 0.
        const QJsonArray lines = http().get(m_spare + "/fees/account-statement", as(kCompanyAdmin))
                                     .json()
                                     .value("statements")
                                     .toArray();
        for (const QJsonValue &v : lines) {
            if (v.toObject().value("unit").toObject().value("id").toString() == unitId)
                return v.toObject();
        }
        return {};
    }

    QJsonObject spareFee(const QString &id)
    {
        return byId(array(http().get(m_spare + "/fees", as(kCompanyAdmin))), id);
    }

    // Creates a fee in the spare building with a fixed description. It returns the new id, or an
    // empty string when the server does not answer 201.
    QString spareFeeFor(const QString &unitId, double amount, const QString &due)
    {
        const Reply r = http().post(m_spare + "/fees",
                                    {{"unitId", unitId}, {"description", "Cuota"}, {"amount", amount}, {"dueDate", due}},
                                    as(kCompanyAdmin));
        if (r.status != 201)
            qWarning() << "create fee answered" << r.status << r.body;
        return r.json().value("id").toString();
    }

    // What the fee's own list of payments adds up to, in cents.
    static qint64 paidCents(const QJsonObject &fee)
    {
        qint64 sum = 0;
        for (const QJsonValue &p : fee.value("payments").toArray())
            sum += cents(p.toObject().value("amount").toDouble());
        return sum;
    }

    // Creates a fee in the main building, by default on unit unt-tds-1-a-101. Fees made this way
    // share that unit with other slots, unlike the fees from freshUnit().
    QString createFee(double amount, const QString &due, const QString &unitId = QStringLiteral("unt-tds-1-a-101"))
    {
        const Reply r = http().post(kFees, {{"unitId", unitId}, {"description", "Prueba"}, {"amount", amount},
                                            {"dueDate", due}},
                                    as(kCompanyAdmin));
        if (r.status != 201)
            qWarning() << "create fee answered" << r.status << r.body;
        return r.json().value("id").toString();
    }

    // Builds a payment for today by YAPE. Keys in extra are inserted after the defaults, so they
    // replace amount, date or method when given.
    Reply pay(const QString &feeId, double amount, const QJsonObject &extra = {})
    {
        QJsonObject body{{"amount", amount}, {"paymentDate", day(0)}, {"method", "YAPE"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            body.insert(it.key(), it.value());
        return http().post(QStringLiteral("%1/%2/payments").arg(kFees, feeId), body, as(kCompanyAdmin));
    }

    // An empty unit list means every unit of the building takes part. Otherwise only the listed
    // units do. The service name is "Prueba " plus the method, and generated fees fall back to
    // that name when their description is blank.
    QString createService(const QString &building, const QString &method, const QStringList &unitIds)
    {
        QJsonObject body{{"name", "Prueba " + method}, {"distributionMethod", method}};
        if (unitIds.isEmpty()) {
            body.insert("participantScope", "ALL");
        } else {
            body.insert("participantScope", "CUSTOM");
            body.insert("unitIds", QJsonArray::fromStringList(unitIds));
        }
        const Reply r = http().post(QStringLiteral("/buildings/%1/services").arg(building), body, as(kCompanyAdmin));
        if (r.status != 201)
            qWarning() << "create service answered" << r.status << r.body;
        return r.json().value("id").toString();
    }

    // Asks for a split of the total for the current month and year, without creating any fee.
    Reply preview(const QString &building, const QString &service, double total)
    {
        return http().post(QStringLiteral("/buildings/%1/services/%2/preview").arg(building, service),
                           {{"totalAmount", total}, {"month", thisMonth()}, {"year", thisYear()}}, as(kCompanyAdmin));
    }

    // The lines of a preview add up to the total exactly, and the adjustment
    // is what rounding each share to the cent left over.
    static void checkSums(const QJsonObject &preview, double total, const QList<double> &weights)
    {
        const QJsonArray lines = preview.value("lines").toArray();
        QCOMPARE(lines.size(), weights.size());
        double weightSum = 0;
        for (double w : weights)
            weightSum += w;
        // Worked example: 100.00 split equally over three units. Each rounded share is
        // llround(10000/3) = 3333, so rounded = 9999, the lines must add up to 10000, and the
        // expected adjustment is 1 cent. The weights must be in the same order as the preview's
        // lines.
        qint64 sum = 0, rounded = 0;
        for (int i = 0; i < lines.size(); ++i) {
            sum += cents(lines[i].toObject().value("amount").toDouble());
            // The share is rounded from the total in cents times the weight's fraction, the same
            // way the expected adjustment is defined. With 0.05 over three, each share is
            // llround(5/3) = 2, so rounded = 6 and the adjustment is -1.
            rounded += std::llround(double(cents(total)) * weights[i] / weightSum);
        }
        QCOMPARE(sum, cents(total));
        QCOMPARE(cents(preview.value("roundingAdjustment").toDouble()), cents(total) - rounded);
    }

private slots:
    // Starts the server once for the whole class. If it fails to start, QVERIFY2 aborts the run
    // and shows the process's error text.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // Every later request goes to this port, so nothing after this line can run without the
        // process.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
        // Mirador's modules are on here, so that its accounts try the
        // company boundary rather than the module switches.
        QVERIFY(m_server->setCompanyFeatures(QStringLiteral("mirador"), {{"finanzas", true}, {"cobranza", true}}));
    }

    // Releasing the process object ends the server after the last slot.
    void cleanupTestCase() { m_server.reset(); }

    // This is the first slot, so the main building's fee list is still the seeded one when it is
    // read.
    void demoFees_haveEveryStatus()
    {
        const QJsonArray fees = array(http().get(kFees, as(kCompanyAdmin)));
        QSet<QString> statuses;
        for (const QJsonValue &v : fees)
            statuses.insert(v.toObject().value("status").toString());
        // The set must hold exactly these four statuses, so a missing or extra status makes the
        // test fail.
        QCOMPARE(statuses, (QSet<QString>{"PENDING", "PARTIAL", "PAID", "OVERDUE"}));
        // Several payments, one voided: the fee lists only those that count.
        const QJsonObject several = byId(fees, "fee-tds-7");
        QCOMPARE(several.value("payments").toArray().size(), 3);
        QCOMPARE(several.value("status").toString(), QStringLiteral("PARTIAL"));
        const QJsonArray history = array(http().get(kFees + "/fee-tds-7/payments", as(kCompanyAdmin)));
        // The payments route lists all four payments, including the voided one, while the fee
        // itself lists only the three that count.
        QCOMPARE(history.size(), 4);
        QVERIFY(byId(history, "pay-tds-3").value("voided").toBool());
        QCOMPARE(byId(history, "pay-tds-2").value("registeredBy").toObject().value("name").toString(), QStringLiteral("Carmen"));
        // Seeded images are served at the address the records give.
        const QString receipt = byId(fees, "fee-tds-2").value("receipt").toString();
        QVERIFY2(receipt.startsWith(m_server->baseUrl()), qPrintable(receipt));
        // The receipt URL is absolute. Cutting the server's base URL off turns it into a path the
        // client can request.
        const Reply image = http().get(receipt.mid(m_server->baseUrl().size()));
        QCOMPARE(image.status, 200);
        // Checks that the image is really served by requiring the standard PNG signature at the
        // start of the body.
        QVERIFY(image.body.startsWith("\x89PNG"));
    }

    void payments_moveTheStatusAndVoidsUndoThem()
    {
        // The fee of 100 is due in ten days, so it starts out PENDING and cannot become OVERDUE
        // during this slot.
        const QString id = createFee(100, day(10));
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("PENDING"));

        const Reply first = pay(id, 40, {{"operationNumber", "  778899 "}});
        QCOMPARE(first.status, 201);
        // The operation number comes back trimmed of its surrounding spaces.
        QCOMPARE(first.json().value("operationNumber").toString(), QStringLiteral("778899"));
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("PARTIAL"));
        const Reply second = pay(id, 60, {{"operationNumber", "   "}});
        QCOMPARE(second.status, 201);
        // A number made only of spaces counts as none, so the field is left out of the reply.
        QVERIFY(!second.json().contains("operationNumber"));
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("PAID"));

        const QString secondId = second.json().value("id").toString();
        const QString voidPath = QStringLiteral("%1/%2/payments/%3/void").arg(kFees, id, secondId);
        // Voiding the payment of 60 leaves only the payment of 40 counting, so the fee goes back
        // from PAID to PARTIAL.
        QCOMPARE(http().patch(voidPath, {}, as(kCompanyAdmin)).status, 200);
        const QJsonObject afterVoid = fee(id);
        QCOMPARE(afterVoid.value("status").toString(), QStringLiteral("PARTIAL"));
        QCOMPARE(afterVoid.value("payments").toArray().size(), 1);
        // A second void of the same payment is a conflict, not a success that does nothing.
        QCOMPARE(http().patch(voidPath, {}, as(kCompanyAdmin)).status, 409);
        QCOMPARE(http().patch(QStringLiteral("%1/%2/payments/pay-nope/void").arg(kFees, id), {}, as(kCompanyAdmin)).status, 404);
        // The history keeps the voided payment.
        const QJsonArray history = array(http().get(QStringLiteral("%1/%2/payments").arg(kFees, id), as(kCompanyAdmin)));
        QCOMPARE(history.size(), 2);
        QVERIFY(byId(history, secondId).value("voided").toBool());

        // Paying the rest settles it again; a paid fee takes no more.
        QCOMPARE(pay(id, 60).status, 201);
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("PAID"));
        // Once the fee is paid, any further payment is refused, whatever its amount, and it is not
        // recorded. The history stays at three: the voided payment and the two that count.
        const Reply again = pay(id, 500);
        QCOMPARE(again.status, 409);
        QCOMPARE(again.message(), QStringLiteral("La cuota ya está pagada"));
        QCOMPARE(array(http().get(QStringLiteral("%1/%2/payments").arg(kFees, id), as(kCompanyAdmin))).size(), 3);
    }

    // What a payment brings beyond its fee's balance is the unit's credit: it
    // pays the unit's other unpaid fees oldest first, then its next fees, and
    // a void takes it back. The statement keeps billed - paid + credit = balance.
    void overpayment_becomesCreditForTheUnitsFees()
    {
        // A unit of its own means no other fee can absorb the surplus, so every amount below
        // follows from this slot alone.
        const QString unit = freshUnit();
        const QString older = spareFeeFor(unit, 100, day(-10));
        const QString paidOn = spareFeeFor(unit, 100, day(10));
        // The payment of 250 goes to the fee due in ten days. Only 100 of it fits that fee's
        // balance.
        const Reply over = http().post(QStringLiteral("%1/fees/%2/payments").arg(m_spare, paidOn),
                                       {{"amount", 250}, {"paymentDate", day(0)}, {"method", "CASH"}}, as(kCompanyAdmin));
        QCOMPARE(over.status, 201);
        QCOMPARE(spareFee(paidOn).value("status").toString(), QStringLiteral("PAID"));
        // The fee that got the payment lists only the 100 applied to it, not the 250 received.
        QCOMPARE(paidCents(spareFee(paidOn)), 10000);
        // The older fee took 100 of the surplus; 50 are left as credit.
        QCOMPARE(spareFee(older).value("status").toString(), QStringLiteral("PAID"));
        QCOMPARE(paidCents(spareFee(older)), 10000);
        QJsonObject s = spareStatement(unit);
        // Worked example: billed 200, paid 250, credit 50, so 200 - 250 + 50 gives a balance of 0.
        QCOMPARE(cents(s.value("totalInvoiced").toDouble()), 20000);
        QCOMPARE(cents(s.value("totalPaid").toDouble()), 25000);
        QCOMPARE(cents(s.value("credit").toDouble()), 5000);
        QCOMPARE(cents(s.value("balance").toDouble()), 0);
        // A paid fee refuses more money, whoever paid it.
        QCOMPARE(http().post(QStringLiteral("%1/fees/%2/payments").arg(m_spare, older),
                             {{"amount", 10}, {"paymentDate", day(0)}, {"method", "CASH"}}, as(kCompanyAdmin)).status,
                 409);

        // The next fee takes the credit at once.
        const QString next = spareFeeFor(unit, 80, day(20));
        QCOMPARE(spareFee(next).value("status").toString(), QStringLiteral("PARTIAL"));
        QCOMPARE(paidCents(spareFee(next)), 5000);
        s = spareStatement(unit);
        QCOMPARE(cents(s.value("credit").toDouble()), 0);
        QCOMPARE(cents(s.value("balance").toDouble()), 3000);
        QCOMPARE(cents(s.value("upcomingBalance").toDouble()), 3000);

        // Voiding the payment takes back everything it paid.
        const QString paymentId = over.json().value("id").toString();
        // Voids the payment on the fee it was registered on. That also undoes the 100 moved to the
        // older fee and the 50 of credit passed on to the next fee.
        QCOMPARE(http().patch(QStringLiteral("%1/fees/%2/payments/%3/void").arg(m_spare, paidOn, paymentId), {},
                              as(kCompanyAdmin)).status,
                 200);
        // Due ten days ago and now unpaid, the older fee falls back to OVERDUE, not to PENDING.
        QCOMPARE(spareFee(older).value("status").toString(), QStringLiteral("OVERDUE"));
        QCOMPARE(spareFee(paidOn).value("status").toString(), QStringLiteral("PENDING"));
        QCOMPARE(spareFee(next).value("status").toString(), QStringLiteral("PENDING"));
        s = spareStatement(unit);
        QCOMPARE(cents(s.value("totalPaid").toDouble()), 0);
        // Worked example: 100 + 100 + 80 = 280 owed with nothing paid. Only the 100 already due
        // counts as overdue.
        QCOMPARE(cents(s.value("balance").toDouble()), 28000);
        QCOMPARE(cents(s.value("overdueBalance").toDouble()), 10000);
    }

    void dueDatePassed_isOverdueUntilPaid()
    {
        // The fee was due yesterday, so it is OVERDUE as soon as it is created.
        const QString id = createFee(80, day(-1));
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("OVERDUE"));
        QCOMPARE(pay(id, 30).status, 201);
        // While the fee is overdue, a partial payment does not make it PARTIAL: being overdue
        // takes precedence until the fee is fully paid.
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("OVERDUE"));
        QCOMPARE(pay(id, 50).status, 201);
        QCOMPARE(fee(id).value("status").toString(), QStringLiteral("PAID"));
        // Due today is not overdue yet; a fee of 0 is settled from the start.
        QCOMPARE(fee(createFee(80, day(0))).value("status").toString(), QStringLiteral("PENDING"));
        QCOMPARE(fee(createFee(0, day(5))).value("status").toString(), QStringLiteral("PAID"));
    }

    void createFee_refusesBadInput_data()
    {
        // Each row is a body that must get a 400. The fee count is compared before and after, so a
        // refused body must not leave a fee behind.
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("blank description") << QJsonObject{{"unitId", "unt-tds-1-a-101"}, {"description", "  "}, {"amount", 10}, {"dueDate", "2030-01-01"}};
        QTest::newRow("negative amount") << QJsonObject{{"unitId", "unt-tds-1-a-101"}, {"description", "x"}, {"amount", -1}, {"dueDate", "2030-01-01"}};
        // The amount as a JSON string is refused even though it holds a valid number.
        QTest::newRow("amount as text") << QJsonObject{{"unitId", "unt-tds-1-a-101"}, {"description", "x"}, {"amount", "10"}, {"dueDate", "2030-01-01"}};
        QTest::newRow("no date") << QJsonObject{{"unitId", "unt-tds-1-a-101"}, {"description", "x"}, {"amount", 10}};
        // February 30 is refused, so an impossible date is not rolled over into March.
        QTest::newRow("impossible date") << QJsonObject{{"unitId", "unt-tds-1-a-101"}, {"description", "x"}, {"amount", 10}, {"dueDate", "2030-02-30"}};
        // A unit of another building of the same company is refused on this building's fee route.
        QTest::newRow("unit of another building") << QJsonObject{{"unitId", "unt-tds-2-101"}, {"description", "x"}, {"amount", 10}, {"dueDate", "2030-01-01"}};
        QTest::newRow("no unit") << QJsonObject{{"description", "x"}, {"amount", 10}, {"dueDate", "2030-01-01"}};
    }

    void createFee_refusesBadInput()
    {
        QFETCH(QJsonObject, body);
        // Counting the fees before and after makes sure a 400 answer did not create a fee anyway.
        const int before = array(http().get(kFees, as(kCompanyAdmin))).size();
        QCOMPARE(http().post(kFees, body, as(kCompanyAdmin)).status, 400);
        QCOMPARE(array(http().get(kFees, as(kCompanyAdmin))).size(), before);
    }

    void payment_refusesBadInput_data()
    {
        QTest::addColumn<QJsonObject>("body");
        // Each row is a payment body that must get a 400, so the seeded fee fee-tds-3 must still
        // have no payments afterwards.
        QTest::newRow("zero") << QJsonObject{{"amount", 0}, {"paymentDate", "2026-01-05"}, {"method", "YAPE"}};
        // 0.004 is below half a cent, so it cannot be taken as a positive amount in whole cents.
        QTest::newRow("half a cent") << QJsonObject{{"amount", 0.004}, {"paymentDate", "2026-01-05"}, {"method", "YAPE"}};
        QTest::newRow("unknown method") << QJsonObject{{"amount", 10}, {"paymentDate", "2026-01-05"}, {"method", "CHEQUE"}};
        QTest::newRow("no date") << QJsonObject{{"amount", 10}, {"method", "YAPE"}};
        QTest::newRow("date as typed wrong") << QJsonObject{{"amount", 10}, {"paymentDate", "05/01/2026"}, {"method", "YAPE"}};
        // Only web addresses are accepted for evidence. A file URL is refused.
        QTest::newRow("evidence not web") << QJsonObject{{"amount", 10}, {"paymentDate", "2026-01-05"}, {"method", "YAPE"}, {"evidenceUrl", "file:///etc/passwd"}};
    }

    void payment_refusesBadInput()
    {
        QFETCH(QJsonObject, body);
        // Every row posts to the same seeded fee. A body that got through would leave a payment on
        // it, and the check on the next line would fail.
        const Reply r = http().post(kFees + "/fee-tds-3/payments", body, as(kCompanyAdmin));
        QCOMPARE(r.status, 400);
        QCOMPARE(fee("fee-tds-3").value("payments").toArray().size(), 0);
    }

    void bulk_createsOneFeePerUnit()
    {
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-2/fees/bulk"),
                                    {{"description", "Expensa"}, {"amount", 250}, {"month", 3}, {"year", 2030},
                                     {"dueDate", "2030-03-10"}},
                                    as(kCompanyAdmin));
        QCOMPARE(r.status, 201);
        // One fee per unit of the building. The count of 13 also requires that no other slot has
        // given this building fees before this point.
        QCOMPARE(r.json().value("created").toInt(), 13);
        const QJsonArray fees = array(http().get(QStringLiteral("/buildings/bld-tds-2/fees"), as(kCompanyAdmin)));
        QCOMPARE(fees.size(), 13);
        QSet<QString> units;
        for (const QJsonValue &v : fees)
            units.insert(v.toObject().value("unit").toObject().value("number").toString());
        // Distinct unit numbers are counted, so two fees on the same unit would show up as fewer
        // than 13.
        QCOMPARE(units.size(), 13);
        QVERIFY(units.contains("L-01"));
        // A building without units creates nothing.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-3/fees/bulk"),
                             {{"description", "Expensa"}, {"amount", 250}, {"month", 3}, {"year", 2030},
                              {"dueDate", "2030-03-10"}},
                             as(kCompanyAdmin)).status,
                 400);
        // Month 13 is refused, even with every other field the same as in the call that succeeded.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-2/fees/bulk"),
                             {{"description", "Expensa"}, {"amount", 250}, {"month", 13}, {"year", 2030},
                              {"dueDate", "2030-03-10"}},
                             as(kCompanyAdmin)).status,
                 400);
    }

    void distribution_equalParts()
    {
        // Three explicit units, so the equal split has a known divisor of 3.
        const QString service = createService("bld-tds-1", "EQUAL",
                                              {"unt-tds-1-a-101", "unt-tds-1-a-102", "unt-tds-1-a-201"});
        const Reply r = preview("bld-tds-1", service, 100.00);
        QCOMPARE(r.status, 200);
        const QJsonArray lines = r.json().value("lines").toArray();
        QCOMPARE(lines.size(), 3);
        QList<qint64> amounts;
        for (const QJsonValue &l : lines)
            amounts << cents(l.toObject().value("amount").toDouble());
        std::sort(amounts.begin(), amounts.end());
        // The shares are sorted because the order of the lines is not checked. One unit gets the
        // extra cent.
        QCOMPARE(amounts, (QList<qint64>{3333, 3333, 3334}));
        QCOMPARE(cents(r.json().value("roundingAdjustment").toDouble()), 1);
        // Only splits by coefficient report a coefficient sum, so an equal split leaves it out.
        QVERIFY(!r.json().contains("coefficientSum"));
        checkSums(r.json(), 100.00, {1, 1, 1});
        // Rounding can also take a cent away: 0.05 over 3 gives 0.02 each.
        checkSums(preview("bld-tds-1", service, 0.05).json(), 0.05, {1, 1, 1});
        QCOMPARE(cents(preview("bld-tds-1", service, 0.05).json().value("roundingAdjustment").toDouble()), -1);
    }

    void distribution_byCoefficient()
    {
        // The seeded coefficients: 6 % for each Torre A unit, 5 % for Torre B.
        const Reply r = preview("bld-tds-1", "srv-tds-luz", 333.33);
        QCOMPARE(r.status, 200);
        const QJsonObject p = r.json();
        QCOMPARE(p.value("coefficientSum").toDouble(), 100.0);
        QVERIFY(p.value("missingCoefficientUnits").toArray().isEmpty());
        QList<double> weights;
        for (const QJsonValue &l : p.value("lines").toArray())
            weights << (l.toObject().value("unitNumber").toString().startsWith("A-") ? 6.0 : 5.0);
        QCOMPARE(weights.size(), 18);
        checkSums(p, 333.33, weights);

        // A building without coefficients: every unit missing, the sum 0.
        const QString none = createService("bld-tds-2", "PERCENTAGE", {});
        const QJsonObject empty = preview("bld-tds-2", none, 100).json();
        QCOMPARE(empty.value("missingCoefficientUnits").toArray().size(), 13);
        // The default of -1 makes the comparison fail if the field is missing, so an absent sum
        // cannot pass for 0.
        QCOMPARE(empty.value("coefficientSum").toDouble(-1), 0.0);
        QVERIFY(empty.value("lines").toArray().isEmpty());
        // One unit with a coefficient: it alone carries the total, and the
        // sum is reported as it is.
        QCOMPARE(http().put(QStringLiteral("/buildings/bld-tds-2/units/unt-tds-2-101"), {{"participationCoefficient", 40}},
                            as(kCompanyAdmin)).status,
                 200);
        const QJsonObject one = preview("bld-tds-2", none, 100).json();
        QCOMPARE(one.value("lines").toArray().size(), 1);
        // A single participant takes the whole total, even though its coefficient adds up only to
        // 40, not 100.
        QCOMPARE(one.value("lines").toArray()[0].toObject().value("amount").toDouble(), 100.0);
        QCOMPARE(one.value("coefficientSum").toDouble(), 40.0);
        QCOMPARE(one.value("missingCoefficientUnits").toArray().size(), 12);
        // A preview with units missing their coefficient still works, but generating fees from it
        // is refused with 409.
        const Reply refused = http().post(QStringLiteral("/buildings/bld-tds-2/services/%1/generate").arg(none),
                                          {{"totalAmount", 100}, {"month", thisMonth()}, {"year", thisYear()},
                                           {"dueDate", day(10)}},
                                          as(kCompanyAdmin));
        QCOMPARE(refused.status, 409);
        QCOMPARE(refused.message(), QStringLiteral("Hay unidades sin coeficiente de participación configurado"));
    }

    // A split never gives a unit less than nothing: shares in whole cents,
    // each less than a cent from its exact part, adding up to the total.
    void distribution_sharesNeverNegative_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("total");
        // Each row pairs a method with a total so small, or so large, that rounding decides each
        // share. The equal split always covers the 18 units of the main building.
        QTest::newRow("9 cents over 18 units") << "EQUAL" << 0.09;
        QTest::newRow("99 cents over 18 units") << "EQUAL" << 0.99;
        QTest::newRow("1 cent over 18 units") << "EQUAL" << 0.01;
        QTest::newRow("nothing") << "EQUAL" << 0.0;
        QTest::newRow("9 cents by coefficient") << "PERCENTAGE" << 0.09;
        QTest::newRow("99 cents by coefficient") << "PERCENTAGE" << 0.99;
        // About 1.2 million in cents times 6 still fits easily in qint64, so exact stays an
        // integer without overflow.
        QTest::newRow("a large bill by coefficient") << "PERCENTAGE" << 1234567.89;
    }

    void distribution_sharesNeverNegative()
    {
        QFETCH(QString, method);
        QFETCH(double, total);
        // Every unit of San Isidro: 10 of Torre A at 6 %, 8 of Torre B at 5 %.
        const QString service = method == "EQUAL" ? createService("bld-tds-1", "EQUAL", {}) : QStringLiteral("srv-tds-luz");
        const QJsonObject p = preview("bld-tds-1", service, total).json();
        const QJsonArray lines = p.value("lines").toArray();
        QCOMPARE(lines.size(), 18);
        qint64 sum = 0, nearest = 0;
        for (const QJsonValue &v : lines) {
            const QJsonObject line = v.toObject();
            // The exact share is cents(total) * part / whole.
            const qint64 part = method == "EQUAL" ? 1 : line.value("unitNumber").toString().startsWith("A-") ? 6 : 5;
            const qint64 whole = method == "EQUAL" ? 18 : 100;
            const qint64 share = cents(line.value("amount").toDouble());
            QVERIFY2(share >= 0, qPrintable(line.value("unitNumber").toString()));
            // Less than a cent away: the exact share rounded down, or up.
            const qint64 exact = cents(total) * part;   // times whole
            QVERIFY2((share * whole <= exact && exact < (share + 1) * whole)
                         || ((share - 1) * whole < exact && exact <= share * whole),
                     qPrintable(QString::number(share)));
            sum += share;
            // This rounds exact/whole half up in integer arithmetic. For 9 cents over 18, (18 +
            // 18)/36 = 1 per unit, so nearest is 18 and the expected adjustment is 9 - 18 = -9.
            nearest += (2 * exact + whole) / (2 * whole);
        }
        QCOMPARE(sum, cents(total));
        // The adjustment is what the total leaves over the sum of the nearest-cent shares. It can
        // be negative, as in the example above.
        QCOMPARE(cents(p.value("roundingAdjustment").toDouble()), cents(total) - nearest);
    }

    void distribution_generatedFeesAreNeverNegative()
    {
        const QString service = createService("bld-tds-1", "EQUAL", {});
        const int before = array(http().get(kFees, as(kCompanyAdmin))).size();
        // The period is January 2031, so it cannot clash with fees already generated for the
        // current month.
        const Reply r = http().post(QStringLiteral("/buildings/bld-tds-1/services/%1/generate").arg(service),
                                    {{"totalAmount", 0.99}, {"month", 1}, {"year", 2031}, {"dueDate", day(20)}},
                                    as(kCompanyAdmin));
        QCOMPARE(r.status, 201);
        const QJsonArray fees = array(http().get(kFees, as(kCompanyAdmin)));
        // Only the first 18 entries of the fee list are checked, so the test relies on the list
        // giving the newly generated fees first.
        QCOMPARE(fees.size(), before + 18);
        qint64 sum = 0;
        for (int i = 0; i < 18; ++i) {
            const QJsonObject f = fees[i].toObject();
            // 99 cents over 18 units is 5.5 cents each, so every fee must be 5 or 6 cents and none
            // 0 or negative.
            QVERIFY(cents(f.value("amount").toDouble()) >= 5);
            QVERIFY(cents(f.value("amount").toDouble()) <= 6);
            QCOMPARE(f.value("status").toString(), QStringLiteral("PENDING"));
            sum += cents(f.value("amount").toDouble());
        }
        QCOMPARE(sum, 99);
    }

    // A participation coefficient is a percentage: from 0 to 100, or none.
    void unitCoefficient_isAPercentage_data()
    {
        // Each row is a value to set and the status expected. Rejected values must leave the
        // coefficient as it was.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("status");
        // 1e308 is far above 100 and tests the upper bound with a value near the double limit.
        QTest::newRow("huge") << QJsonValue(1e308) << 400;
        QTest::newRow("just above 100") << QJsonValue(100.01) << 400;
        QTest::newRow("negative") << QJsonValue(-0.5) << 400;
        QTest::newRow("text") << QJsonValue("12") << 400;
        QTest::newRow("100") << QJsonValue(100) << 200;
        QTest::newRow("0") << QJsonValue(0) << 200;
        QTest::newRow("12.5") << QJsonValue(12.5) << 200;
        // An explicit null clears the coefficient and is accepted.
        QTest::newRow("none") << QJsonValue(QJsonValue::Null) << 200;
    }

    void unitCoefficient_isAPercentage()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, status);
        const QString unit = QStringLiteral("/buildings/bld-tds-2/units/unt-tds-2-402");
        // Reads the unit's stored coefficient from the building's unit list. The limit of 200
        // keeps the unit on the first page.
        const auto coefficient = [&] {
            const QJsonArray units = http().get(QStringLiteral("/buildings/bld-tds-2/units?limit=200"), as(kCompanyAdmin))
                                         .json().value("data").toArray();
            return byId(units, "unt-tds-2-402").value("participationCoefficient");
        };
        const QJsonValue before = coefficient();
        const Reply r = http().put(unit, {{"participationCoefficient", value}}, as(kCompanyAdmin));
        QCOMPARE(r.status, status);
        // A successful PUT must store exactly the value sent. A refused one must leave the earlier
        // value, including whatever an earlier row set.
        QCOMPARE(coefficient(), status == 200 ? value : before);
    }

    void distribution_byConsumption()
    {
        const Reply r = preview("bld-tds-1", "srv-tds-agua", 350.5);
        QCOMPARE(r.status, 200);
        const QJsonObject p = r.json();
        // Exactly one unit lacks a reading for this period, and it is left out of the lines, which
        // is why there are 17 and not 18.
        QCOMPARE(field(p.value("missingConsumptionUnits").toArray(), "unitNumber"), QStringList{"B-402"});
        const QJsonArray lines = p.value("lines").toArray();
        QCOMPARE(lines.size(), 17);
        QList<double> weights;
        for (const QJsonValue &l : lines)
            weights << l.toObject().value("consumption").toDouble();
        // The weights are the reported consumptions, so the check confirms that the shares follow
        // them and add up to the total.
        checkSums(p, 350.5, weights);
        // The summary of the same period agrees.
        const Reply summary = http().get(
            QStringLiteral("/buildings/bld-tds-1/services/srv-tds-agua/consumption-summary?month=%1&year=%2")
                .arg(thisMonth())
                .arg(thisYear()),
            as(kCompanyAdmin));
        QCOMPARE(summary.status, 200);
        double sum = 0;
        for (double w : weights)
            sum += w;
        // The summary's individual total must match the sum of the consumptions in the preview.
        QCOMPARE(summary.json().value("sumIndividualConsumption").toDouble(), sum);
        QCOMPARE(field(summary.json().value("unitsWithoutReading").toArray(), "unitNumber"), QStringList{"B-402"});
        QCOMPARE(summary.json().value("receipt").toObject().value("totalAmount").toDouble(), 350.5);
        QCOMPARE(summary.json().value("difference").toDouble(), 12.0);
        const Reply bill = http().get(
            QStringLiteral("/buildings/bld-tds-1/services/srv-tds-agua/utility-receipts?month=%1&year=%2")
                .arg(thisMonth())
                .arg(thisYear()),
            as(kCompanyAdmin));
        QCOMPARE(bill.json().value("totalAmount").toDouble(), 350.5);
        // Another period has no bill: null.
        const Reply noBill = http().get(
            QStringLiteral("/buildings/bld-tds-1/services/srv-tds-agua/utility-receipts?month=1&year=2001"), as(kCompanyAdmin));
        QCOMPARE(noBill.status, 200);
        // No bill for a period is answered with 200 and a literal JSON null, not with 404.
        QCOMPARE(noBill.body.trimmed(), QByteArray("null"));
        // A reading missing blocks generation.
        const Reply refused = http().post(QStringLiteral("/buildings/bld-tds-1/services/srv-tds-agua/generate"),
                                          {{"totalAmount", 350.5}, {"month", thisMonth()}, {"year", thisYear()},
                                           {"dueDate", day(10)}},
                                          as(kCompanyAdmin));
        // One missing reading is enough to block generation, even though the preview works.
        QCOMPARE(refused.status, 409);
        QCOMPARE(refused.message(), QStringLiteral("Hay unidades sin lectura de consumo del período"));
    }

    // Consumption is the current reading minus the unit's latest of an
    // earlier period; a lower reading is refused unless it is a meter reset.
    void readings_consumptionFromThePreviousReading()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString service = createService("bld-tds-2", "BY_CONSUMPTION", {});
        const QString path = QStringLiteral("/buildings/bld-tds-2/services/%1/readings").arg(service);
        // Records a reading for a month of 2030 on one unit, with the same reading date every
        // time. Only the month and year decide the period.
        auto record = [&](int month, double value, bool reset = false, const QString &unit = "unt-tds-2-101") {
            QJsonObject body{{"unitId", unit}, {"currentReading", value}, {"readingDate", "2030-01-31"},
                             {"month", month}, {"year", 2030}};
            if (reset)
                body.insert("meterReset", true);
            return http().post(path, body, admin);
        };
        // Returns the period's reading only when the list holds exactly one. An empty object
        // stands for none, and also for more than one.
        auto reading = [&](int month) {
            const QJsonArray list = array(http().get(path + QStringLiteral("?month=%1&year=2030").arg(month), admin));
            return list.size() == 1 ? list.first().toObject() : QJsonObject();
        };
        QCOMPARE(record(1, 1450).status, 201);
        // The unit's first reading has no earlier period, so it starts from 0.
        QCOMPARE(reading(1).value("previousReading").toDouble(), 0.0);
        const Reply second = record(2, 1500);
        QCOMPARE(second.status, 201);
        QCOMPARE(second.json().value("previousReading").toDouble(), 1450.0);
        QCOMPARE(second.json().value("consumption").toDouble(), 50.0);

        // A lower reading without the reset flag is refused, and nothing is stored for March.
        const Reply lower = record(3, 1400);
        QCOMPARE(lower.status, 400);
        QCOMPARE(lower.message(), QStringLiteral("La lectura actual (1400) es menor que la anterior (1500). Si el "
                                                 "medidor se cambió o se reinició, regístrala como reinicio."));
        QVERIFY(reading(3).isEmpty());
        // With the reset flag the meter counts from zero again, so consumption is the reading
        // itself.
        const Reply reset = record(3, 20, true);
        QCOMPARE(reset.status, 201);
        QCOMPARE(reset.json().value("previousReading").toDouble(), 0.0);
        QCOMPARE(reset.json().value("consumption").toDouble(), 20.0);

        // A correction replaces the period's reading.
        QCOMPARE(record(2, 1510.5).status, 201);
        QCOMPARE(reading(2).value("currentReading").toDouble(), 1510.5);
        QCOMPARE(reading(2).value("consumption").toDouble(), 60.5);
        QCOMPARE(array(http().get(path + "?month=2&year=2030", admin)).size(), 1);

        // Negative readings, another building's unit and an unreadable reading date are all
        // refused with 400.
        QCOMPARE(record(4, -1).status, 400);
        QCOMPARE(record(4, 10, false, "unt-tds-1-a-101").status, 400); // another building's unit
        QCOMPARE(http().post(path, {{"unitId", "unt-tds-2-101"}, {"currentReading", 5}, {"readingDate", "ayer"},
                                    {"month", 4}, {"year", 2030}}, admin).status,
                 400);
        // Readings belong only to services split by consumption. An equal service answers 409.
        const QString equal = createService("bld-tds-2", "EQUAL", {});
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-2/services/%1/readings").arg(equal),
                             {{"unitId", "unt-tds-2-101"}, {"currentReading", 5}, {"readingDate", "2030-01-31"},
                              {"month", 4}, {"year", 2030}}, admin).status,
                 409);
    }

    // A corrected reading carries into the next period; a correction that
    // would leave the next period below zero is refused, unless that one is
    // a meter reset.
    void readings_correctionCarriesIntoTheNextPeriod()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString service = createService("bld-tds-2", "BY_CONSUMPTION", {});
        const QString path = QStringLiteral("/buildings/bld-tds-2/services/%1/readings").arg(service);
        auto record = [&](int month, double value, bool reset = false) {
            QJsonObject body{{"unitId", "unt-tds-2-102"}, {"currentReading", value}, {"readingDate", "2031-01-31"},
                             {"month", month}, {"year", 2031}};
            if (reset)
                body.insert("meterReset", true);
            return http().post(path, body, admin);
        };
        auto reading = [&](int month) {
            const QJsonArray list = array(http().get(path + QStringLiteral("?month=%1&year=2031").arg(month), admin));
            return list.size() == 1 ? list.first().toObject() : QJsonObject();
        };
        // Builds three months in a row: January 100, February 150 (consumption 50), March 180
        // (consumption 30).
        QCOMPARE(record(1, 100).status, 201);
        QCOMPARE(record(2, 150).status, 201);
        QCOMPARE(record(3, 180).status, 201);

        // Correcting February to 160 gives it 60 of consumption and moves March's starting point
        // to 160, so March drops to 20.
        QCOMPARE(record(2, 160).status, 201);
        QCOMPARE(reading(2).value("consumption").toDouble(), 60.0);
        QCOMPARE(reading(3).value("previousReading").toDouble(), 160.0);
        QCOMPARE(reading(3).value("consumption").toDouble(), 20.0);

        // 200 would leave March at 180 - 200, below zero, so it is refused and neither period
        // changes.
        const Reply above = record(2, 200);
        QCOMPARE(above.status, 400);
        QCOMPARE(above.message(), QStringLiteral("La lectura (200) es mayor que la del período siguiente (180, 3/2031). "
                                                 "Corrige primero esa lectura o regístrala como reinicio del medidor."));
        QCOMPARE(reading(2).value("currentReading").toDouble(), 160.0);
        QCOMPARE(reading(3).value("consumption").toDouble(), 20.0);

        // March was a meter reset: it does not follow February.
        QCOMPARE(record(3, 30, true).status, 201);
        QCOMPARE(record(2, 200).status, 201);
        QCOMPARE(reading(3).value("previousReading").toDouble(), 0.0);
        QCOMPARE(reading(3).value("consumption").toDouble(), 30.0);

        // A month put in between: the one after it starts from it.
        QCOMPARE(record(5, 90).status, 201);
        QCOMPARE(reading(5).value("previousReading").toDouble(), 30.0);
        // Adding April puts it between the two, and May now counts from 50: 90 - 50 = 40.
        QCOMPARE(record(4, 50).status, 201);
        QCOMPARE(reading(5).value("previousReading").toDouble(), 50.0);
        QCOMPARE(reading(5).value("consumption").toDouble(), 40.0);
    }

    // Saved again, a reading with no earlier period keeps the previous
    // reading it had (the demo's readings of last month start mid-meter).
    void readings_resavingTheFirstPeriodKeepsItsStart()
    {
        const Auth admin = as(kCompanyAdmin);
        // Last month on the UTC-5 clock, the period whose seeded readings start above zero.
        const QDate last = QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date().addMonths(-1);
        const QString path = QStringLiteral("/buildings/bld-tds-1/services/srv-tds-agua/readings");
        const QString query = QStringLiteral("?month=%1&year=%2").arg(last.month()).arg(last.year());
        // Picks one unit's seeded reading for that period. If the unit has none, the object is
        // empty and the check on the next line fails.
        const QJsonObject before = [&] {
            for (const QJsonValue &v : array(http().get(path + query, admin))) {
                if (v.toObject().value("unitId").toString() == "unt-tds-1-a-102")
                    return v.toObject();
            }
            return QJsonObject();
        }();
        QVERIFY(before.value("previousReading").toDouble() > 0);
        // Saves the same value again with no earlier period on record. The previous reading and
        // consumption must stay as they were and not be reset to 0.
        const Reply again = http().post(path, {{"unitId", "unt-tds-1-a-102"},
                                               {"currentReading", before.value("currentReading").toDouble()},
                                               {"readingDate", day(-31)}, {"month", last.month()}, {"year", last.year()}},
                                        admin);
        QCOMPARE(again.status, 201);
        QCOMPARE(again.json().value("previousReading").toDouble(), before.value("previousReading").toDouble());
        QCOMPARE(again.json().value("consumption").toDouble(), before.value("consumption").toDouble());
    }

    void utilityReceipt_recordedAndReplaced()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString service = createService("bld-tds-2", "BY_CONSUMPTION", {});
        const QString base = QStringLiteral("/buildings/bld-tds-2/services/%1/").arg(service);
        // A bill without a total is refused, and so is one whose receipt address is a file URL.
        QCOMPARE(http().post(base + "utility-receipts", {{"month", 5}, {"year", 2030}}, admin).status, 400);
        QCOMPARE(http().post(base + "utility-receipts", {{"month", 5}, {"year", 2030}, {"totalAmount", 200},
                                                         {"receiptUrl", "file:///etc/passwd"}}, admin).status,
                 400);
        QCOMPARE(http().post(base + "utility-receipts", {{"month", 5}, {"year", 2030}, {"totalAmount", 200}}, admin).status,
                 201);
        // A second bill for the same month replaces the first, so the summary shows 210.5 and 60,
        // not the first amount.
        QCOMPARE(http().post(base + "utility-receipts", {{"month", 5}, {"year", 2030}, {"totalAmount", 210.5},
                                                         {"totalConsumption", 60}, {"receiptUrl", "https://x.pe/r.png"}},
                             admin).status,
                 201);
        const QJsonObject summary =
            http().get(base + "consumption-summary?month=5&year=2030", admin).json();
        QCOMPARE(summary.value("receipt").toObject().value("totalAmount").toDouble(), 210.5);
        QCOMPARE(summary.value("receipt").toObject().value("totalConsumption").toDouble(), 60.0);
        // No readings are recorded for this new service, so the difference equals the bill's
        // consumption of 60, and all 13 units appear as missing.
        QCOMPARE(summary.value("difference").toDouble(), 60.0);
        QCOMPARE(summary.value("unitsWithoutReading").toArray().size(), 13);
    }

    void services_switch()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString service = createService("bld-tds-2", "EQUAL", {});
        const QString path = QStringLiteral("/buildings/bld-tds-2/services/") + service;
        // The switch takes only a JSON boolean. The string "no" is refused.
        QCOMPARE(http().patch(path, {{"isActive", "no"}}, admin).status, 400);
        QCOMPARE(http().patch(path, {{"isActive", false}}, admin).status, 200);
        const QJsonObject listed = byId(array(http().get(QStringLiteral("/buildings/bld-tds-2/services"), admin)), service);
        QCOMPARE(listed.value("isActive").toBool(), false);
        // An unknown service id is a 404, not a silent success.
        QCOMPARE(http().patch(QStringLiteral("/buildings/bld-tds-2/services/srv-nope"), {{"isActive", false}}, admin).status,
                 404);
    }

    void generate_createsOneFeePerLineOnce()
    {
        // Three explicit units of one tower, so three fees come out and the total is split three
        // ways.
        const QString service = createService("bld-tds-1", "EQUAL", {"unt-tds-1-b-301", "unt-tds-1-b-302", "unt-tds-1-b-401"});
        const int before = array(http().get(kFees, as(kCompanyAdmin))).size();
        const QString path = QStringLiteral("/buildings/bld-tds-1/services/%1/generate").arg(service);
        // A description of only spaces counts as none, so the generated fees take the service's
        // name.
        const QJsonObject body{{"totalAmount", 100}, {"month", thisMonth()}, {"year", thisYear()}, {"dueDate", day(20)},
                               {"description", "  "}};
        const Reply r = http().post(path, body, as(kCompanyAdmin));
        QCOMPARE(r.status, 201);
        QCOMPARE(r.json().value("created").toInt(), 3);
        // Only the first three entries are checked, which relies on the fee list giving the new
        // fees first.
        const QJsonArray fees = array(http().get(kFees, as(kCompanyAdmin)));
        QCOMPARE(fees.size(), before + 3);
        qint64 sum = 0;
        for (int i = 0; i < 3; ++i) {
            const QJsonObject f = fees[i].toObject();
            QCOMPARE(f.value("description").toString(), QStringLiteral("Prueba EQUAL"));
            QCOMPARE(f.value("status").toString(), QStringLiteral("PENDING"));
            sum += cents(f.value("amount").toDouble());
        }
        QCOMPARE(sum, 10000);
        // The same period twice would bill the units twice.
        QCOMPARE(http().post(path, body, as(kCompanyAdmin)).status, 409);
        QCOMPARE(array(http().get(kFees, as(kCompanyAdmin))).size(), before + 3);
    }

    void paymentMethods_lifecycle()
    {
        const QString path = QStringLiteral("/buildings/bld-tds-1/payment-methods");
        const Auth admin = as(kCompanyAdmin);
        const QJsonArray seeded = array(http().get(path, admin));
        // The seeded methods must come back exactly in this order. The first one is inactive, and
        // the administrator sees it anyway.
        QCOMPARE(field(seeded, "id"), (QStringList{"pm-tds-3", "pm-tds-2", "pm-tds-1"}));
        QVERIFY(!byId(seeded, "pm-tds-3").value("isActive").toBool());

        // A blank name is refused, as are a YAPE method without an image and a CASH method with
        // one.
        QCOMPARE(http().post(path, {{"type", "YAPE"}, {"name", "  "}, {"imageUrl", "https://x.pe/qr.png"}}, admin).status, 400);
        QCOMPARE(http().post(path, {{"type", "YAPE"}, {"name", "Yape"}}, admin).status, 400);
        QCOMPARE(http().post(path, {{"type", "CASH"}, {"name", "Caja"}, {"imageUrl", "https://x.pe/qr.png"}}, admin).status, 400);
        // The name is trimmed, and the blank account info is dropped from the reply.
        const Reply created = http().post(path, {{"type", "PLIN"}, {"name", " Plin 2 "}, {"accountInfo", "  "},
                                                 {"imageUrl", "https://x.pe/qr.png"}},
                                          admin);
        QCOMPARE(created.status, 201);
        const QString id = created.json().value("id").toString();
        QCOMPARE(created.json().value("name").toString(), QStringLiteral("Plin 2"));
        QVERIFY(!created.json().contains("accountInfo"));
        QCOMPARE(created.json().value("isActive").toBool(), true);

        QCOMPARE(http().patch(path + "/" + id, {{"isActive", false}}, admin).status, 200);
        // Deactivating the method hides it from the resident's list, and activating it shows it
        // again.
        QVERIFY(!field(array(http().get(QStringLiteral("/me/payment-methods"), as(kResident))), "id").contains(id));
        QCOMPARE(http().patch(path + "/" + id, {{"isActive", true}}, admin).status, 200);
        QVERIFY(field(array(http().get(QStringLiteral("/me/payment-methods"), as(kResident))), "id").contains(id));
        QCOMPARE(http().patch(path + "/" + id, {{"isActive", "no"}}, admin).status, 400);
        // Deleting removes the method, so a second delete finds nothing and answers 404.
        QCOMPARE(http().del(path + "/" + id, admin).status, 200);
        QCOMPARE(http().del(path + "/" + id, admin).status, 404);
    }

    void resident_seesOnlyHisOwn()
    {
        const Auth luis = as(kResident);
        // Every fee of the resident's own list must belong to unit A-301. fee-tds-5 is not in it
        // and fee-tds-1 is.
        const QJsonArray fees = array(http().get(QStringLiteral("/me/fees"), luis));
        QVERIFY(fees.size() >= 4);
        for (const QJsonValue &v : fees)
            QCOMPARE(v.toObject().value("unit").toObject().value("number").toString(), QStringLiteral("A-301"));
        QVERIFY(field(fees, "id").contains("fee-tds-1"));
        QVERIFY(!field(fees, "id").contains("fee-tds-5"));
        // He owes an unpaid fee without a receipt.
        bool unpaidWithoutReceipt = false;
        for (const QJsonValue &v : fees)
            unpaidWithoutReceipt |= v.toObject().value("status") != "PAID" && v.toObject().value("receipt").isNull();
        QVERIFY(unpaidWithoutReceipt);

        const QStringList methods = field(array(http().get(QStringLiteral("/me/payment-methods"), luis)), "id");
        QVERIFY(methods.contains("pm-tds-1") && methods.contains("pm-tds-2"));
        QVERIFY(!methods.contains("pm-tds-3"));   // inactive
        QVERIFY(!methods.contains("pm-mir-1"));   // another company
        // The other company's resident sees only that company's method.
        QCOMPARE(field(array(http().get(QStringLiteral("/me/payment-methods"), as(kMirador))), "id"), QStringList{"pm-mir-1"});

        const QJsonArray readings = array(http().get(QStringLiteral("/me/meter-readings"), luis));
        // Exactly two readings of the Agua service for A-301. The first one is for the current
        // month and has a photo at a web address.
        QCOMPARE(readings.size(), 2);
        for (const QJsonValue &v : readings) {
            QCOMPARE(v.toObject().value("unit").toObject().value("number").toString(), QStringLiteral("A-301"));
            QCOMPARE(v.toObject().value("service").toObject().value("name").toString(), QStringLiteral("Agua"));
        }
        QCOMPARE(readings[0].toObject().value("month").toInt(), thisMonth());
        QVERIFY(readings[0].toObject().value("photoUrl").toString().startsWith("http"));
        // The other company's resident gets empty lists, not an error.
        QVERIFY(array(http().get(QStringLiteral("/me/meter-readings"), as(kMirador))).isEmpty());
        QVERIFY(array(http().get(QStringLiteral("/me/fees"), as(kMirador))).isEmpty());
    }

    void resident_attachesAReceiptToHisFeeOnly()
    {
        const Auth luis = as(kResident);
        const QString url = QStringLiteral("https://cdn.kavelo.pe/receipts/luis.png");
        // Another unit's fee is a 404, and fee-tds-4 answers 409. Only web addresses are accepted
        // for the receipt.
        QCOMPARE(http().patch(QStringLiteral("/me/fees/fee-tds-5/receipt"), {{"receiptUrl", url}}, luis).status, 404);
        QCOMPARE(http().patch(QStringLiteral("/me/fees/fee-tds-4/receipt"), {{"receiptUrl", url}}, luis).status, 409);
        QCOMPARE(http().patch(QStringLiteral("/me/fees/fee-tds-3/receipt"), {{"receiptUrl", "javascript:x"}}, luis).status, 400);
        // The receipt must then appear both in the resident's own list and in the administrator's
        // list, while fee-tds-5 stays without one.
        QCOMPARE(http().patch(QStringLiteral("/me/fees/fee-tds-3/receipt"), {{"receiptUrl", url}}, luis).status, 200);
        QCOMPARE(byId(array(http().get(QStringLiteral("/me/fees"), luis)), "fee-tds-3").value("receipt").toString(), url);
        QCOMPARE(fee("fee-tds-3").value("receipt").toString(), url);
        QVERIFY(fee("fee-tds-5").value("receipt").isNull());
    }

    void penaltyRules_setTheSurchargeOfOverdueFees()
    {
        const Auth admin = as(kCompanyAdmin);
        const QString rules = QStringLiteral("/buildings/bld-tds-2/fees/penalty-rules");
        // A DAILY calculation is refused, and so is a blank name.
        QCOMPARE(http().post(rules, {{"name", "x"}, {"calculationType", "DAILY"}, {"amount", 5}, {"graceDays", 0},
                                     {"frequency", "ONCE"}}, admin).status,
                 400);
        QCOMPARE(http().post(rules, {{"name", " "}, {"calculationType", "FIXED"}, {"amount", 5}, {"graceDays", 0},
                                     {"frequency", "ONCE"}}, admin).status,
                 400);
        const Reply fixed = http().post(rules, {{"name", "Multa por mora"}, {"calculationType", "FIXED"}, {"amount", 20},
                                                {"graceDays", 5}, {"frequency", "ONCE"}}, admin);
        QCOMPARE(fixed.status, 201);
        QCOMPARE(fixed.json().value("isActive").toBool(), true);
        QCOMPARE(http().post(rules, {{"name", "Interés"}, {"calculationType", "PERCENTAGE"}, {"amount", 5},
                                     {"graceDays", 0}, {"frequency", "MONTHLY"}}, admin).status,
                 201);
        QCOMPARE(http().post(rules, {{"name", "Tardía"}, {"calculationType", "FIXED"}, {"amount", 99},
                                     {"graceDays", 60}, {"frequency", "ONCE"}}, admin).status,
                 201);
        // The rule is created active and switched off right away. It stays among the four listed
        // but must not add to any surcharge.
        const Reply off = http().post(rules, {{"name", "Apagada"}, {"calculationType", "FIXED"}, {"amount", 7},
                                              {"graceDays", 0}, {"frequency", "ONCE"}}, admin);
        QCOMPARE(http().patch(rules + "/" + off.json().value("id").toString(), {{"isActive", false}}, admin).status, 200);
        QCOMPARE(array(http().get(rules, admin)).size(), 4);

        const QString feesPath = QStringLiteral("/buildings/bld-tds-2/fees");
        // One fee 40 days past due and one due in three days, on separate units of the second
        // building.
        const Reply late = http().post(feesPath, {{"unitId", "unt-tds-2-201"}, {"description", "Atrasada"},
                                                  {"amount", 100}, {"dueDate", day(-40)}}, admin);
        const Reply early = http().post(feesPath, {{"unitId", "unt-tds-2-202"}, {"description", "Al día"},
                                                   {"amount", 100}, {"dueDate", day(3)}}, admin);
        QCOMPARE(late.status, 201);
        QCOMPARE(early.status, 201);
        // Twice: the surcharge is replaced, not added up.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-2/fees/apply-surcharges"), {}, admin).status, 200);
        const QJsonArray fees = array(http().get(feesPath, admin));
        // 20 once (5 days of grace passed) + 5 % of 100 for each started 30
        // days of the 40 late (2 × 5); the 60-day rule and the inactive one add nothing.
        QCOMPARE(byId(fees, late.json().value("id").toString()).value("surcharge").toDouble(), 30.0);
        QCOMPARE(byId(fees, late.json().value("id").toString()).value("status").toString(), QStringLiteral("OVERDUE"));
        QCOMPARE(byId(fees, early.json().value("id").toString()).value("surcharge").toDouble(), 0.0);
        // Paying amount + surcharge settles it.
        QCOMPARE(http().post(QStringLiteral("%1/%2/payments").arg(feesPath, late.json().value("id").toString()),
                             {{"amount", 130}, {"paymentDate", day(0)}, {"method", "CASH"}}, admin).status,
                 201);
        QCOMPARE(byId(array(http().get(feesPath, admin)), late.json().value("id").toString()).value("status").toString(),
                 QStringLiteral("PAID"));
        // A resident is refused with 403, and an administrator of another company gets 404 for
        // this building.
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-1/fees/penalty-rules"), {{"name", "x"}}, as(kResident)).status, 403);
        QCOMPARE(http().post(QStringLiteral("/buildings/bld-tds-2/fees/apply-surcharges"), {}, as(kOtherAdmin)).status, 404);
    }

    // Every administrator route refuses residents and other companies, and
    // nothing changes.
    void refusals_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        const QString res = kResident;
        const QString other = kOtherAdmin;
        const QString b = QStringLiteral("/buildings/bld-tds-1");
        // Each route is tried twice: a resident must get 403, and the other company's
        // administrator 404.
        const QList<QPair<QByteArray, QString>> routes{
            {"GET", b + "/fees"},
            {"POST", b + "/fees"},
            {"POST", b + "/fees/bulk"},
            {"GET", b + "/fees/fee-tds-7/payments"},
            {"POST", b + "/fees/fee-tds-1/payments"},
            {"PATCH", b + "/fees/fee-tds-7/payments/pay-tds-1/void"},
            {"GET", b + "/payment-methods"},
            {"POST", b + "/payment-methods"},
            {"PATCH", b + "/payment-methods/pm-tds-1"},
            {"DELETE", b + "/payment-methods/pm-tds-1"},
            {"GET", b + "/services"},
            {"POST", b + "/services"},
            {"GET", b + "/services/srv-tds-agua/consumption-summary?month=1&year=2026"},
            {"GET", b + "/services/srv-tds-agua/utility-receipts?month=1&year=2026"},
            {"POST", b + "/services/srv-tds-agua/preview"},
            {"POST", b + "/services/srv-tds-vigilancia/generate"},
            {"PATCH", b + "/services/srv-tds-vigilancia"},
            {"GET", b + "/services/srv-tds-agua/readings?month=1&year=2026"},
            {"POST", b + "/services/srv-tds-agua/readings"},
            {"POST", b + "/services/srv-tds-agua/utility-receipts"},
        };
        // Every route produces two rows with different accounts and expected statuses.
        for (const auto &[method, path] : routes) {
            QTest::addRow("resident %s %s", method.constData(), qPrintable(path)) << res << method << path << 403;
            QTest::addRow("other company %s %s", method.constData(), qPrintable(path)) << other << method << path << 404;
        }
        // Another company's records through its own building.
        QTest::newRow("other company's fee via own building") << other << QByteArray("POST") << "/buildings/bld-mir-1/fees/fee-tds-1/payments" << 404;
        QTest::newRow("other company's method via own building") << other << QByteArray("DELETE") << "/buildings/bld-mir-1/payment-methods/pm-tds-1" << 404;
        QTest::newRow("other company's service via own building") << other << QByteArray("POST") << "/buildings/bld-mir-1/services/srv-tds-vigilancia/generate" << 404;
        QTest::newRow("other resident's receipt") << kMaria << QByteArray("PATCH") << "/me/fees/fee-tds-1/receipt" << 404;
        QTest::newRow("other company's resident receipt") << kMirador << QByteArray("PATCH") << "/me/fees/fee-tds-1/receipt" << 404;
        // An empty account means no token, which must get 401.
        QTest::newRow("no token fees") << QString() << QByteArray("GET") << "/me/fees" << 401;
        QTest::newRow("no token admin fees") << QString() << QByteArray("GET") << b + "/fees" << 401;
    }

    void refusals()
    {
        QFETCH(QString, account);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // An empty account sends the default Auth, so no token goes with the request.
        const Auth auth = account.isEmpty() ? Auth{} : as(account);
        // One body carries the fields of every route, so any write that got past authorization
        // would have what it needs to succeed and leave a trace.
        const QJsonObject body{{"unitId", "unt-tds-1-a-101"}, {"description", "x"}, {"amount", 10},
                               {"paymentDate", "2026-01-05"}, {"method", "YAPE"}, {"dueDate", "2030-01-01"},
                               {"month", 1}, {"year", 2030}, {"totalAmount", 90}, {"type", "YAPE"}, {"name", "x"},
                               {"imageUrl", "https://x.pe/q.png"}, {"isActive", false}, {"distributionMethod", "EQUAL"},
                               {"receiptUrl", "https://x.pe/r.png"}};
        const Auth admin = as(kCompanyAdmin);
        // The raw bodies of the fee list and the method list are taken before the call, so any
        // change caused by a refused request shows up as a difference.
        const QByteArray feesBefore = http().get(kFees, admin).body;
        const QByteArray methodsBefore = http().get(QStringLiteral("/buildings/bld-tds-1/payment-methods"), admin).body;
        Reply r;
        // Any method other than GET, POST or PATCH is sent as DELETE.
        if (method == "GET")
            r = http().get(path, auth);
        else if (method == "POST")
            r = http().post(path, body, auth);
        else if (method == "PATCH")
            r = http().patch(path, body, auth);
        else
            r = http().del(path, auth);
        QCOMPARE(r.status, status);
        // Both lists must be byte for byte the same as before the refused call.
        QCOMPARE(http().get(kFees, admin).body, feesBefore);
        QCOMPARE(http().get(QStringLiteral("/buildings/bld-tds-1/payment-methods"), admin).body, methodsBefore);
    }
};

// Entry point for the test program, defined in testmain.h.
KAVELO_TEST_MAIN(TestServerFinance)
#include "tst_server_finance.moc"
