// The ledger of kavelo-server against a plain model of three units.
//
// Random sequences of steps (fees, payments short of, equal to and beyond
// the balance, voids, surcharges, commitment instalments and the split of a
// bill) run both on the server and on the model, each sequence in a new
// building. After every step, for every unit: billed - paid + credit =
// balance, no fee, payment or share is below zero, and the fee list, the
// account statement, the delinquency report and the resident's own fees say
// what the model says.
//
// The model's rules: a fee takes its own payments first, up to its amount +
// surcharge; what they bring beyond that and every instalment paid is the
// unit's credit, which pays the unit's unpaid fees oldest first (by due
// date, then as they were made); a payment on a paid fee is refused.
//
// KAVELO_LEDGER_SEED picks the sequences (a fixed seed by default) and
// KAVELO_LEDGER_SECONDS how long new sequences are tried (20 by default). A
// failing sequence is shrunk (steps left out while it still fails) and
// printed shortest first, then as it was found.
#include "KaveloServerProcess.h"
#include "ServerClient.h"
#include "testmain.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using kavelo::test::KaveloServerProcess;

namespace {

const QString kPassword = KaveloServerProcess::demoPassword();
const QString kAdmin = QStringLiteral("empresa@torres-del-sol.pe");
// Elena Ríos gets a home in unit 0 of every building the test makes.
const QString kResidentEmail = QStringLiteral("elena.rios@correo.pe");
constexpr int kUnits = 3;
constexpr int kInstalmentsPerUnit = 3;

// Converts a decimal amount from JSON into whole cents by rounding to the nearest cent instead of
// truncating. For example, 12.34 * 100 can come out as 1233.999..., and llround still gives 1234,
// so every comparison below is on exact integers.
qint64 cents(double amount)
{
    return std::llround(amount * 100.0);
}

// Formats cents for messages: 12345 gives "S/ 123.45" and 7 gives "S/ 0.07", because the remainder
// is padded to two digits.
QString soles(qint64 c)
{
    return QStringLiteral("S/ %1.%2").arg(c / 100).arg(c % 100, 2, 10, QLatin1Char('0'));
}

// Moves the UTC clock back five hours and takes the date. At 03:00 UTC this is still the previous
// day, so due dates and days overdue follow that clock's calendar.
QDate limaToday()
{
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date();
}

// Gives an ISO date string relative to that day. Because ISO dates compare correctly as strings,
// the model can sort and compare due dates with plain string operators.
QString day(int offset)
{
    return limaToday().addDays(offset).toString(Qt::ISODate);
}

// Parses a reply body as a JSON array; a body that is not an array gives an empty array.
QJsonArray array(const Reply &r)
{
    return QJsonDocument::fromJson(r.body).array();
}

// ---- the steps ----

enum class Kind { Fee, Pay, Void, Surcharge, Instalment, Split };

// Raw random numbers; a step reads them against the state it finds, so that
// any subsequence of a sequence can be run again.
struct Step {
    // Chosen by randomStep with fixed weights; the other fields are read differently for each
    // kind.
    Kind kind;
    // A raw 32-bit number reduced modulo the current count of candidates at the time the step
    // runs, so it always lands on something that exists.
    quint32 pick;    // which unit, fee, payment or instalment
    // For Pay, only amount % 4 and amount % 5000 / % 40000 are used, so one value serves as both
    // selector and size.
    qint64 amount;   // cents, or the kind of payment
    // Lies in -60..39, so about three fifths of fees are due in the past and can turn overdue at
    // once.
    int days;        // due date offset
};

Step randomStep(QRandomGenerator &rng)
{
    Step s{};
    // Weights out of 100: 24 fee, 34 pay, 12 void, 8 surcharge, 12 instalment, 10 split.
    const int roll = int(rng.bounded(100));
    s.kind = roll < 24 ? Kind::Fee : roll < 58 ? Kind::Pay : roll < 70 ? Kind::Void : roll < 78 ? Kind::Surcharge
             : roll < 90 ? Kind::Instalment : Kind::Split;
    s.pick = rng.generate();
    // Small amounts often, to meet rounding; zero now and then.
    const int size = int(rng.bounded(10));
    // One time in ten the amount is 0, three in ten it is below 100 cents, otherwise it is up to
    // 59999 cents.
    s.amount = size == 0 ? 0 : size < 4 ? qint64(rng.bounded(100)) : qint64(rng.bounded(60000));
    // Ranges from -60 to 39 days from today.
    s.days = int(rng.bounded(100)) - 60;
    return s;
}

// ---- the model ----

struct MPayment {
    // The id the server returned; it is used in the void URL.
    QString id;
    qint64 amount = 0;
    // A voided payment stays in the list, so its fee index and id stay stable; it just stops
    // counting.
    bool voided = false;
};

struct MFee {
    QString id;
    // Index into Run::unitIds, from 0 to kUnits - 1.
    int unit = 0;
    qint64 amount = 0;
    // Zero until a Surcharge step sets it to the rule amount; it is set, never added to.
    qint64 surcharge = 0;
    // An ISO date string; ordering fees by this string orders them by date.
    QString due;
    QList<MPayment> payments;
};

struct MInstalment {
    // Id from the commitment the server created; used in the pay URL.
    QString id;
    int unit = 0;
    qint64 amount = 0;
    // Once paid, the whole amount becomes credit of the unit in the model.
    bool paid = false;
};

struct FeeView {
    qint64 billed = 0;
    qint64 paid = 0;
    // One of PAID, OVERDUE, PARTIAL or PENDING, chosen in Model::view.
    QString status;
};

struct UnitView {
    // True once the unit has any fee or any paid instalment; this decides whether it must appear
    // in the account statement.
    bool present = false;   // it has fees or money
    qint64 billed = 0, received = 0, credit = 0, balance = 0, overdue = 0, upcoming = 0;
    int overdueFees = 0;
    // The earliest due date among the unit's overdue fees, or empty when none is overdue.
    QString oldestOverdue;
};

struct Model {
    // Creation order matters: it breaks ties between equal due dates when credit is spread.
    QList<MFee> fees;   // in the order they were made
    QList<MInstalment> instalments;
    // The fixed surcharge in cents that setUp registered as the building's penalty rule.
    qint64 surchargeRule = 0;

    // What the books must say today.
    void view(QHash<QString, FeeView> &fees, UnitView units[kUnits]) const
    {
        // Today as of this call, so a fee due today counts as upcoming and becomes overdue only
        // once the date passes.
        const QString today = day(0);
        for (int u = 0; u < kUnits; ++u) {
            // Resets the unit, so the caller's array needs no clearing and the result depends only
            // on the model's current contents.
            units[u] = {};
            QList<const MFee *> mine;
            for (const MFee &f : this->fees) {
                if (f.unit == u)
                    mine.append(&f);
            }
            // Stable sort keeps creation order for equal due dates, which is the model's "oldest
            // first, then as they were made" rule.
            std::stable_sort(mine.begin(), mine.end(), [](const MFee *a, const MFee *b) { return a->due < b->due; });
            // The unit's credit pool: money beyond what each fee can take from its own payments,
            // plus paid instalments.
            qint64 pool = 0;
            for (const MFee *f : mine) {
                FeeView &v = fees[f->id];
                v.billed = f->amount + f->surcharge;
                qint64 own = 0;
                for (const MPayment &p : f->payments)
                    own += p.voided ? 0 : p.amount;
                // A fee takes its own payments only up to its bill. For example, billed 1000 and
                // own 1300 gives paid 1000, and 300 goes to the pool.
                v.paid = std::min(own, v.billed);
                pool += own - v.paid;
                // Received counts every non-voided payment, including the part that went to the
                // pool.
                units[u].received += own;
            }
            for (const MInstalment &i : instalments) {
                // Only paid instalments count; they raise received and make the unit present even
                // without fees.
                if (i.unit == u && i.paid) {
                    pool += i.amount;
                    units[u].received += i.amount;
                    units[u].present = true;
                }
            }
            // The second pass spreads the pool over fees in due order, so older unpaid fees are
            // paid first. Splitting the pass this way lets an overpayment on a later fee still pay
            // an earlier one.
            for (const MFee *f : mine) {
                FeeView &v = fees[f->id];
                const qint64 taken = std::min(pool, v.billed - v.paid);
                v.paid += taken;
                pool -= taken;
                // PAID wins over all else. Any remainder on a fee due before today is OVERDUE even
                // if partly paid. Otherwise the fee is PARTIAL if anything was paid, or PENDING. A
                // zero fee is PAID at once.
                v.status = v.paid >= v.billed ? "PAID" : f->due < today ? "OVERDUE" : v.paid > 0 ? "PARTIAL" : "PENDING";
                UnitView &unit = units[u];
                unit.present = true;
                unit.billed += v.billed;
                unit.balance += v.billed - v.paid;
                // Overdue and upcoming together make up the balance, since every unpaid cent falls
                // in exactly one of them.
                if (v.status == "OVERDUE") {
                    unit.overdue += v.billed - v.paid;
                    ++unit.overdueFees;
                    if (unit.oldestOverdue.isEmpty() || f->due < unit.oldestOverdue)
                        unit.oldestOverdue = f->due;
                } else {
                    unit.upcoming += v.billed - v.paid;
                }
            }
            // Whatever the fees could not absorb is the credit, so a positive credit can only
            // remain when every fee of the unit is fully paid.
            units[u].credit = pool;
        }
    }
};

QString bracketFor(qint64 days)
{
    // Days of 0 or fewer give AL_DIA, 1 to 30 give MORA_TEMPRANA, 31 to 90 give MOROSO, and beyond
    // that CRITICO. For example, 31 days gives MOROSO.
    return days <= 0 ? "AL_DIA" : days <= 30 ? "MORA_TEMPRANA" : days <= 90 ? "MOROSO" : "CRITICO";
}

} // namespace

class TestServerLedger : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Created in initTestCase against the port of the process started there.
    std::unique_ptr<ServerClient> m_http;
    // Token of the building admin; every administrative request carries it.
    Auth m_admin;
    // Token of the resident; used only for /me/fees.
    Auth m_resident;
    // Counts buildings across all runs, giving each building and its unit numbers a distinct
    // number.
    int m_buildings = 0;

    ServerClient &http() { return *m_http; }

    // One run of a sequence on a building of its own.
    struct Run {
        // Prefix for every request about this run's building.
        QString building;          // "/buildings/<id>"
        // Index u here is the unit index the model uses, so a server unitId maps back to a model
        // unit through this array.
        QString unitIds[kUnits];
        // Unique across buildings, because the delinquency report is matched by unit number.
        QString unitNumbers[kUnits];
        QString service;
        Model model;
        // Numbers the split periods so each generate asks for a month and year not used before in
        // this building.
        int periods = 0;           // bills split so far
        // Human-readable steps as interpreted against the state at the time, printed when a
        // sequence fails.
        QStringList log;           // the steps as they were read
    };

    // Stores the message and returns false, so a caller can write return failed(...) in one line.
    static bool failed(QString *error, const QString &what)
    {
        *error = what;
        return false;
    }

    // Builds a fresh building with kUnits units, the resident in unit 0, a fixed penalty rule, an
    // equal-split service and three instalments per unit. The amounts come from the seed, so a
    // rerun during shrinking gets the same setup amounts.
    bool setUp(Run &run, quint32 seed, QString *error)
    {
        QRandomGenerator rng(seed);
        // The counter is incremented even if setup fails, so names are never reused.
        const int n = ++m_buildings;
        const Reply building = http().post("/buildings", {{"name", QStringLiteral("Libro %1").arg(n)},
                                                          {"address", "Av. Prueba 100"}},
                                           m_admin);
        if (building.status != 201)
            return failed(error, "building: " + QString::fromUtf8(building.body));
        run.building = "/buildings/" + building.json().value("id").toString();
        const Reply floor = http().post(run.building + "/floors", {{"number", 1}}, m_admin);
        for (int u = 0; u < kUnits; ++u) {
            // Produces names such as "L7-1" to "L7-3" for building 7.
            run.unitNumbers[u] = QStringLiteral("L%1-%2").arg(n).arg(u + 1);
            const Reply unit = http().post(run.building + "/units", {{"number", run.unitNumbers[u]},
                                                                     {"floorId", floor.json().value("id").toString()}},
                                           m_admin);
            if (unit.status != 201)
                return failed(error, "unit: " + QString::fromUtf8(unit.body));
            run.unitIds[u] = unit.json().value("id").toString();
        }
        // The same resident email is attached to each building, so /me/fees may list fees of
        // earlier buildings; check looks them up by id and ignores the rest.
        const Reply home = http().post(run.building + "/residents", {{"name", "Elena"}, {"lastName", "Ríos Castro"},
                                                                     {"email", kResidentEmail}, {"phone", "+51987654321"}, {"type", "OWNER"},
                                                                     {"unitId", run.unitIds[0]}},
                                       m_admin);
        if (home.status != 201)
            return failed(error, "resident: " + QString::fromUtf8(home.body));
        // A fixed surcharge from 500 to 3499 cents. With ONCE frequency and zero grace days, the
        // model sets a fee's surcharge to this amount when the fee is overdue, and a later run
        // leaves it unchanged.
        run.model.surchargeRule = 500 + qint64(rng.bounded(3000));
        const Reply rule = http().post(run.building + "/fees/penalty-rules",
                                       {{"name", "Mora"}, {"calculationType", "FIXED"},
                                        {"amount", double(run.model.surchargeRule) / 100.0}, {"graceDays", 0},
                                        {"frequency", "ONCE"}},
                                       m_admin);
        if (rule.status != 201)
            return failed(error, "penalty rule: " + QString::fromUtf8(rule.body));
        // EQUAL over ALL units means each split should give every unit one third, to the cent.
        const Reply service = http().post(run.building + "/services", {{"name", "Reparto"},
                                                                       {"distributionMethod", "EQUAL"},
                                                                       {"participantScope", "ALL"}},
                                          m_admin);
        if (service.status != 201)
            return failed(error, "service: " + QString::fromUtf8(service.body));
        run.service = service.json().value("id").toString();
        for (int u = 0; u < kUnits; ++u) {
            QJsonArray installments;
            QList<qint64> amounts;
            for (int i = 0; i < kInstalmentsPerUnit; ++i) {
                // Instalments of 100 to 30099 cents, due 5, 15 and 25 days ahead; the model only
                // uses them as credit once paid.
                amounts << 100 + qint64(rng.bounded(30000));
                installments.append(QJsonObject{{"amount", double(amounts.last()) / 100.0},
                                                {"dueDate", day(5 + 10 * i)}});
            }
            const Reply c = http().post("/__test/commitments", {{"unitId", run.unitIds[u]}, {"installments", installments}});
            if (c.status != 201)
                return failed(error, "commitment: " + QString::fromUtf8(c.body));
            const QJsonArray made = c.json().value("installments").toArray();
            // Pairs the i-th returned id with the i-th amount sent, relying on the server
            // returning instalments in the order given.
            for (int i = 0; i < made.size(); ++i)
                run.model.instalments.append({made[i].toObject().value("id").toString(), u, amounts[i], false});
        }
        return true;
    }

    // Runs one step on the server and the model; false with *error when the
    // server does not do what the model says.
    bool apply(Run &run, const Step &s, QString *error)
    {
        Model &m = run.model;
        QHash<QString, FeeView> fees;
        UnitView units[kUnits];
        m.view(fees, units);
        switch (s.kind) {
        case Kind::Fee: {
            // Any unit can get a fee; a zero amount is also expected to be accepted with 201.
            const int u = int(s.pick % kUnits);
            const Reply r = http().post(run.building + "/fees", {{"unitId", run.unitIds[u]}, {"description", "Cuota"},
                                                                 {"amount", double(s.amount) / 100.0},
                                                                 {"dueDate", day(s.days)}},
                                        m_admin);
            run.log << QStringLiteral("fee of %1 for unit %2, due %3 days from today")
                           .arg(soles(s.amount), run.unitNumbers[u]).arg(s.days);
            if (r.status != 201)
                return failed(error, QStringLiteral("fee answered %1 %2").arg(r.status).arg(QString::fromUtf8(r.body)));
            // The model due date is built with the same day() call as the request, so both agree.
            m.fees.append({r.json().value("id").toString(), u, s.amount, 0, day(s.days), {}});
            return true;
        }
        case Kind::Pay: {
            // A step with nothing to act on is logged and skipped, which keeps any subsequence
            // runnable.
            if (m.fees.isEmpty()) {
                run.log << "pay: no fee yet";
                return true;
            }
            const int index = int(s.pick % quint32(m.fees.size()));
            MFee &f = m.fees[index];
            const FeeView v = fees.value(f.id);
            // The remaining amount after the unit's credit has been applied, so it can be smaller
            // than the bill minus the fee's own payments.
            const qint64 left = v.billed - v.paid;
            const qint64 mode = s.amount % 4;
            // On a paid fee, the payment is from 1 to 5000 cents and must be refused. Otherwise
            // mode 0 pays pick%100 percent of the remainder, at least one cent (for example, 2000
            // left and 37 gives 740). Mode 1 pays exactly the remainder, mode 2 pays 1 to 40000
            // cents beyond it (becoming credit), and mode 3 pays one cent.
            const qint64 amount = v.status == "PAID" ? 1 + s.amount % 5000
                                  : mode == 0        ? std::max<qint64>(1, left * (s.pick % 100) / 100)
                                  : mode == 1        ? left
                                  : mode == 2        ? left + 1 + s.amount % 40000
                                                     : 1;
            const Reply r = http().post(run.building + "/fees/" + f.id + "/payments",
                                        {{"amount", double(amount) / 100.0}, {"paymentDate", day(0)}, {"method", "CASH"}},
                                        m_admin);
            run.log << QStringLiteral("pay %1 on fee #%2 (%3, balance %4)")
                           .arg(soles(amount))
                           .arg(index + 1)
                           .arg(v.status, soles(left));
            // A refused payment leaves the model unchanged; any status other than 409 is a
            // disagreement.
            if (v.status == "PAID") {
                if (r.status != 409)
                    return failed(error, QStringLiteral("a payment on a paid fee answered %1").arg(r.status));
                return true;
            }
            if (r.status != 201)
                return failed(error, QStringLiteral("payment answered %1 %2").arg(r.status).arg(QString::fromUtf8(r.body)));
            f.payments.append({r.json().value("id").toString(), amount, false});
            return true;
        }
        case Kind::Void: {
            // Every (fee, payment) pair not yet voided, in creation order, so pick selects among
            // payments still live.
            QList<QPair<int, int>> live;
            for (int i = 0; i < m.fees.size(); ++i) {
                for (int j = 0; j < m.fees[i].payments.size(); ++j) {
                    if (!m.fees[i].payments[j].voided)
                        live.append({i, j});
                }
            }
            if (live.isEmpty()) {
                run.log << "void: no payment yet";
                return true;
            }
            const auto [i, j] = live[int(s.pick % quint32(live.size()))];
            MPayment &p = m.fees[i].payments[j];
            const Reply r = http().patch(run.building + "/fees/" + m.fees[i].id + "/payments/" + p.id + "/void", {},
                                         m_admin);
            run.log << QStringLiteral("void the payment of %1 on fee #%2").arg(soles(p.amount)).arg(i + 1);
            if (r.status != 200)
                return failed(error, QStringLiteral("void answered %1 %2").arg(r.status).arg(QString::fromUtf8(r.body)));
            // After the void, the fee's own total and the unit's pool both drop, which can reopen
            // fees the credit had paid.
            p.voided = true;
            return true;
        }
        case Kind::Surcharge: {
            const Reply r = http().post(run.building + "/fees/apply-surcharges", {}, m_admin);
            run.log << QStringLiteral("apply surcharges (%1 on each overdue fee)").arg(soles(m.surchargeRule));
            if (r.status != 200)
                return failed(error, QStringLiteral("surcharges answered %1 %2").arg(r.status).arg(QString::fromUtf8(r.body)));
            // Uses the statuses from before the step. Only fees already OVERDUE get the rule
            // amount, and setting it again on a fee surcharged earlier changes nothing.
            for (MFee &f : m.fees) {
                if (fees.value(f.id).status == "OVERDUE")
                    f.surcharge = m.surchargeRule;
            }
            return true;
        }
        case Kind::Instalment: {
            QList<int> open;
            for (int i = 0; i < m.instalments.size(); ++i) {
                if (!m.instalments[i].paid)
                    open.append(i);
            }
            if (open.isEmpty()) {
                run.log << "instalment: none left";
                return true;
            }
            // Only unpaid instalments can be picked; paying one moves its whole amount into the
            // unit's credit.
            MInstalment &in = m.instalments[open[int(s.pick % quint32(open.size()))]];
            const Reply r = http().post(run.building + "/collections/commitments/installments/" + in.id + "/pay",
                                        {{"paymentDate", day(0)}, {"method", "YAPE"}}, m_admin);
            run.log << QStringLiteral("pay an instalment of %1 for unit %2").arg(soles(in.amount), run.unitNumbers[in.unit]);
            if (r.status != 200)
                return failed(error, QStringLiteral("instalment answered %1 %2").arg(r.status).arg(QString::fromUtf8(r.body)));
            in.paid = true;
            return true;
        }
        case Kind::Split: {
            // Incremented before any request, so a failed split still uses up its period.
            const int period = ++run.periods;
            // Period 1 gives month 2 of 2040, and period 12 gives month 1 of 2041, so no two
            // splits in a building share a month and year.
            const QJsonObject body{{"totalAmount", double(s.amount) / 100.0}, {"month", 1 + period % 12},
                                   {"year", 2040 + period / 12}, {"dueDate", day(s.days)}};
            run.log << QStringLiteral("split %1 among the units, due %2 days from today").arg(soles(s.amount)).arg(s.days);
            const Reply preview = http().post(run.building + "/services/" + run.service + "/preview", body, m_admin);
            if (preview.status != 200)
                return failed(error, QStringLiteral("preview answered %1 %2").arg(preview.status).arg(QString::fromUtf8(preview.body)));
            QHash<QString, qint64> shares;
            qint64 sum = 0;
            for (const QJsonValue &v : preview.json().value("lines").toArray()) {
                const qint64 share = cents(v.toObject().value("amount").toDouble());
                // Less than a cent away from a third of the total.
                if (share < 0 || std::abs(double(share * kUnits - s.amount)) >= kUnits)
                    return failed(error, QStringLiteral("share %1 of %2").arg(soles(share), soles(s.amount)));
                shares.insert(v.toObject().value("unitId").toString(), share);
                sum += share;
            }
            // The preview must have one line per unit, and the lines must add to the total
            // exactly, so rounding leftovers land on some unit.
            if (shares.size() != kUnits || sum != s.amount)
                return failed(error, QStringLiteral("the shares add up to %1, not %2").arg(soles(sum), soles(s.amount)));
            // Sends the same body as the preview, so the fees made should match the preview lines.
            const Reply r = http().post(run.building + "/services/" + run.service + "/generate", body, m_admin);
            if (r.status != 201)
                return failed(error, QStringLiteral("generate answered %1 %2").arg(r.status).arg(QString::fromUtf8(r.body)));
            // The new fees, as they were made (the list shows the newest first).
            QSet<QString> known;
            // Fees already in the model; anything else in the list must come from this generate.
            for (const MFee &f : m.fees)
                known.insert(f.id);
            const QJsonArray listed = array(http().get(run.building + "/fees", m_admin));
            // Walks the list from its end so the new fees enter the model in creation order, which
            // matters for ties in due date.
            for (qsizetype k = listed.size() - 1; k >= 0; --k) {
                const QJsonObject f = listed[k].toObject();
                if (known.contains(f.value("id").toString()))
                    continue;
                const QString unitId = f.value("unitId").toString();
                // Gives kUnits when the unitId is not one of this building's units.
                const int u = int(std::find(run.unitIds, run.unitIds + kUnits, unitId) - run.unitIds);
                if (u == kUnits || cents(f.value("amount").toDouble()) != shares.value(unitId))
                    return failed(error, "a generated fee is not a line of the preview");
                // The model stores the previewed share rather than the listed amount; the two were
                // just checked to be equal.
                m.fees.append({f.value("id").toString(), u, shares.value(unitId), 0, day(s.days), {}});
            }
            return true;
        }
        }
        return true;
    }

    // Everything the server says about the building agrees with the model.
    bool check(Run &run, QString *error)
    {
        QHash<QString, FeeView> fees;
        UnitView units[kUnits];
        // Computed once, so every report is checked against the same date and the same credit
        // spread.
        run.model.view(fees, units);
        auto fail = [&](const QString &what) { return failed(error, what); };

        // The fee list, and the resident's own fees of unit 0.
        const QJsonArray listed = array(http().get(run.building + "/fees", m_admin));
        // Equal counts plus the lookup by id below mean every model fee must be listed; extra fees
        // could only appear by replacing missing ones.
        if (listed.size() != run.model.fees.size())
            return fail(QStringLiteral("the building lists %1 fees, not %2").arg(listed.size()).arg(run.model.fees.size()));
        QHash<QString, QJsonObject> byId;
        for (const QJsonValue &v : listed)
            byId.insert(v.toObject().value("id").toString(), v.toObject());
        QHash<QString, QJsonObject> mine;
        for (const QJsonValue &v : array(http().get("/me/fees", m_resident)))
            mine.insert(v.toObject().value("id").toString(), v.toObject());
        for (int i = 0; i < run.model.fees.size(); ++i) {
            const MFee &f = run.model.fees[i];
            const FeeView v = fees.value(f.id);
            // A fee missing from a listing reads as an empty object, whose empty status never
            // matches a model status.
            QList<QJsonObject> seen{byId.value(f.id)};
            if (f.unit == 0)
                seen << mine.value(f.id);
            for (int k = 0; k < seen.size(); ++k) {
                const QJsonObject &o = seen[k];
                qint64 paid = 0;
                // The listed payments must add to the model's paid figure, which includes credit
                // applied from the pool and excludes overpayment beyond the bill.
                for (const QJsonValue &p : o.value("payments").toArray()) {
                    // A listed payment of zero or less fails at once, even if the totals would
                    // still agree.
                    if (cents(p.toObject().value("amount").toDouble()) <= 0)
                        return fail(QStringLiteral("fee #%1 lists a payment of nothing").arg(i + 1));
                    paid += cents(p.toObject().value("amount").toDouble());
                }
                const QString where = k == 0 ? QStringLiteral("the fee list") : QStringLiteral("the resident's fees");
                if (cents(o.value("amount").toDouble()) != f.amount || cents(o.value("surcharge").toDouble()) != f.surcharge)
                    return fail(QStringLiteral("fee #%1 in %2 bills %3 + %4, not %5 + %6")
                                    .arg(i + 1)
                                    .arg(where, soles(cents(o.value("amount").toDouble())),
                                         soles(cents(o.value("surcharge").toDouble())), soles(f.amount),
                                         soles(f.surcharge)));
                if (o.value("status").toString() != v.status || paid != v.paid)
                    return fail(QStringLiteral("fee #%1 in %2 is %3 with %4 paid, not %5 with %6")
                                    .arg(i + 1)
                                    .arg(where, o.value("status").toString(), soles(paid), v.status, soles(v.paid)));
            }
        }

        // The account statement.
        const QJsonObject statement = http().get(run.building + "/fees/account-statement", m_admin).json();
        QHash<QString, QJsonObject> lines;
        for (const QJsonValue &v : statement.value("statements").toArray())
            lines.insert(v.toObject().value("unit").toObject().value("id").toString(), v.toObject());
        qint64 invoiced = 0, paid = 0, balance = 0;
        for (int u = 0; u < kUnits; ++u) {
            const UnitView &w = units[u];
            const QJsonObject line = lines.value(run.unitIds[u]);
            // A unit must have a statement line exactly when the model says it has fees or money.
            if (line.isEmpty() != !w.present)
                return fail(QStringLiteral("unit %1 is %2 the statement").arg(run.unitNumbers[u], w.present ? "missing from" : "in"));
            if (!w.present)
                continue;
            const qint64 sInvoiced = cents(line.value("totalInvoiced").toDouble());
            const qint64 sPaid = cents(line.value("totalPaid").toDouble());
            const qint64 sCredit = cents(line.value("credit").toDouble());
            const qint64 sBalance = cents(line.value("balance").toDouble());
            // The statement must be consistent with itself before being compared with the model.
            if (sInvoiced - sPaid + sCredit != sBalance)
                return fail(QStringLiteral("unit %1: billed %2 - paid %3 + credit %4 is not the balance %5")
                                .arg(run.unitNumbers[u], soles(sInvoiced), soles(sPaid), soles(sCredit), soles(sBalance)));
            const QList<qint64> got{sInvoiced, sPaid, sCredit, sBalance, cents(line.value("overdueBalance").toDouble()),
                                    cents(line.value("upcomingBalance").toDouble())};
            // Same order as got: billed, received, credit, balance, overdue, upcoming.
            const QList<qint64> want{w.billed, w.received, w.credit, w.balance, w.overdue, w.upcoming};
            if (got != want) {
                QStringList g, e;
                for (int k = 0; k < got.size(); ++k) {
                    g << soles(got[k]);
                    e << soles(want[k]);
                }
                return fail(QStringLiteral("unit %1's statement (billed, paid, credit, balance, overdue, upcoming) "
                                           "is %2, not %3")
                                .arg(run.unitNumbers[u], g.join(", "), e.join(", ")));
            }
            // In the model, credit is what remains after paying every fee, so credit alongside a
            // balance means the two were not netted.
            if (w.credit < 0 || (w.credit > 0 && w.balance > 0))
                return fail(QStringLiteral("unit %1 holds credit %2 while owing %3")
                                .arg(run.unitNumbers[u], soles(w.credit), soles(w.balance)));
            // Units absent from the statement add nothing here, matching a summary over listed
            // units.
            invoiced += w.billed;
            paid += w.received;
            balance += w.balance;
        }
        const QJsonObject summary = statement.value("summary").toObject();
        if (cents(summary.value("totalInvoiced").toDouble()) != invoiced || cents(summary.value("totalPaid").toDouble()) != paid
            || cents(summary.value("totalBalance").toDouble()) != balance)
            return fail("the statement's totals do not add up its units");

        // The delinquency report.
        const QJsonObject report = http().get(run.building + "/fees/delinquency", m_admin).json();
        QHash<QString, QJsonObject> late;
        for (const QJsonValue &v : report.value("delinquents").toArray())
            late.insert(v.toObject().value("unit").toObject().value("number").toString(), v.toObject());
        int lateUnits = 0;
        for (int u = 0; u < kUnits; ++u) {
            const UnitView &w = units[u];
            const QJsonObject row = late.value(run.unitNumbers[u]);
            // A unit is in the report exactly when it has at least one overdue fee.
            if (row.isEmpty() != (w.overdueFees == 0))
                return fail(QStringLiteral("unit %1 is %2 the delinquency report")
                                .arg(run.unitNumbers[u], w.overdueFees ? "missing from" : "in"));
            if (row.isEmpty())
                continue;
            ++lateUnits;
            // Days from the oldest overdue due date to today; with due offsets of at least -60
            // this is from 1 to 60 days.
            const qint64 days = QDate::fromString(w.oldestOverdue, Qt::ISODate).daysTo(limaToday());
            if (row.value("feeCount").toInt() != w.overdueFees || cents(row.value("totalOwed").toDouble()) != w.overdue
                || row.value("oldestDueDays").toInt() != days || row.value("bracket").toString() != bracketFor(days))
                return fail(QStringLiteral("unit %1 in the report: %2 fees, %3 owed, %4 days, %5; the model: %6, %7, %8, %9")
                                .arg(run.unitNumbers[u])
                                .arg(row.value("feeCount").toInt())
                                .arg(soles(cents(row.value("totalOwed").toDouble())))
                                .arg(row.value("oldestDueDays").toInt())
                                .arg(row.value("bracket").toString())
                                .arg(w.overdueFees)
                                .arg(soles(w.overdue))
                                .arg(days)
                                .arg(bracketFor(days)));
        }
        // The summary must count exactly the units found in the report.
        if (report.value("summary").toObject().value("totalUnits").toInt() != lateUnits)
            return fail("the report's summary counts other units");
        return true;
    }

    // Runs the steps on a new building; the failure, or an empty text.
    QString run(const QList<Step> &steps, quint32 seed, QStringList *log)
    {
        Run r;
        QString error;
        if (!setUp(r, seed, &error))
            return "setting up: " + error;
        for (int i = 0; i < steps.size(); ++i) {
            // The check runs even after a step that was skipped, so it also catches state changing
            // with no request made.
            if (!apply(r, steps[i], &error) || !check(r, &error)) {
                *log = r.log;
                return QStringLiteral("after step %1: %2").arg(i + 1).arg(error);
            }
        }
        *log = r.log;
        return {};
    }

    // Numbers the log lines from 1 for the failure message.
    static QString describe(const QStringList &log)
    {
        QString out;
        for (int i = 0; i < log.size(); ++i)
            out += QStringLiteral("  %1. %2\n").arg(i + 1).arg(log[i]);
        return out;
    }

private slots:
    // One server process and one login per role serve every sequence; each sequence still gets its
    // own building.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_http = std::make_unique<ServerClient>(m_server->port());
        // Only the access token is filled; the second field of Auth is left empty.
        m_admin = {http().login(kAdmin, kPassword).accessToken, {}};
        m_resident = {http().login(kResidentEmail, kPassword).accessToken, {}};
        QVERIFY(!m_admin.accessToken.isEmpty() && !m_resident.accessToken.isEmpty());
    }

    // Stops the server process after the last test.
    void cleanupTestCase() { m_server.reset(); }

    void ledgerAgreesWithTheModel()
    {
        // With no variable set, the fixed default seed makes every run try the same sequences
        // first.
        const quint32 seed = qEnvironmentVariableIsSet("KAVELO_LEDGER_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("KAVELO_LEDGER_SEED"))
                                 : 20250417u;
        const int seconds = qEnvironmentVariableIsSet("KAVELO_LEDGER_SECONDS")
                                ? qEnvironmentVariableIntValue("KAVELO_LEDGER_SECONDS")
                                : 20;
        qInfo("ledger model: seed %u, %d s", seed, seconds);
        QRandomGenerator rng(seed);
        QElapsedTimer clock;
        clock.start();
        int runs = 0, steps = 0;
        // At least one sequence always runs, even with zero seconds.
        while (runs == 0 || clock.elapsed() < qint64(seconds) * 1000) {
            // Each sequence has its own seed, used for its steps and for setUp. Shrinking reruns
            // with this seed so setup amounts stay the same.
            const quint32 runSeed = rng.generate();
            QRandomGenerator stepRng(runSeed);
            QList<Step> sequence;
            // Sequences have 10 to 39 steps.
            for (int n = 10 + int(stepRng.bounded(30)); n > 0; --n)
                sequence << randomStep(stepRng);
            QStringList log;
            const QString failure = run(sequence, runSeed, &log);
            // A setup failure is an error of its own and is reported at once, without shrinking.
            QVERIFY2(!failure.startsWith(QLatin1String("setting up")), qPrintable(failure));
            ++runs;
            steps += sequence.size();
            if (failure.isEmpty())
                continue;

            // Leave steps out while the sequence still fails, larger chunks first.
            QList<Step> shortest = sequence;
            QString shortestFailure = failure;
            QStringList shortestLog = log;
            QElapsedTimer shrinking;
            shrinking.start();
            // Chunk size starts at half the length and halves down to 1. For 20 steps, chunks of
            // 10, 5, 2 and 1 are tried, all within a 60 second budget.
            for (int chunk = std::max<int>(1, int(shortest.size()) / 2); chunk >= 1 && shrinking.elapsed() < 60000;
                 chunk /= 2) {
                // When a removal still fails, the shorter sequence is kept and the same position
                // is tried again; otherwise the scan moves past that chunk.
                for (int at = 0; at < shortest.size() && shrinking.elapsed() < 60000;) {
                    QList<Step> candidate = shortest;
                    // The chunk is clipped at the end, so the last removal of a pass may take
                    // fewer steps.
                    candidate.remove(at, std::min<int>(chunk, int(candidate.size()) - at));
                    QStringList candidateLog;
                    const QString f = run(candidate, runSeed, &candidateLog);
                    if (!f.isEmpty()) {
                        shortest = candidate;
                        shortestFailure = f;
                        shortestLog = candidateLog;
                    } else {
                        at += chunk;
                    }
                }
            }
            // Reports the shortest sequence found and the original, each with its own failure and
            // log; QFAIL ends the test at the first failing sequence.
            QFAIL(qPrintable(QStringLiteral("the ledger disagrees with the model (seed %1, sequence %2)\n"
                                            "shortest failing sequence, %3 steps: %4\n%5"
                                            "as found, %6 steps: %7\n%8")
                                 .arg(seed)
                                 .arg(runs)
                                 .arg(shortest.size())
                                 .arg(shortestFailure, describe(shortestLog))
                                 .arg(sequence.size())
                                 .arg(failure, describe(log))));
        }
        // Reached only when every sequence tried agreed with the model.
        qInfo("ledger model: %d sequences, %d steps, all agree", runs, steps);
    }
};

KAVELO_TEST_MAIN(TestServerLedger)
#include "tst_server_ledger.moc"
