// Demo collections of "Torres del Sol - San Isidro" (bld-tds-1): overdue
// fees that fill every bracket of the delinquency report beside the demo
// resident's (A-301, 40 days: "MOROSO"): B-102 3 days, A-202 12 days and
// B-201 22 days with a surcharge ("MORA_TEMPRANA"), and A-502, without
// residents, 95 and 120 days ("CRITICO"); penalty and reminder rules, one of
// each switched off; and one payment commitment in every status (the active
// one with nothing overdue, or the daily run would break it). Dates are
// relative to the day the database is made.
#include "Seed.h"

#include "Clock.h"
#include "Database.h"
#include "DocumentStore.h"
#include "Fees.h"
#include "Records.h"
#include "SeedHelpers.h"

#include <optional>

namespace kavelo::server::seed {

namespace {

using nlohmann::json;

// Every fee and commitment below goes to this company and building through scope().
constexpr const char *kCompany = "cmp-tds";
constexpr const char *kBuilding = "bld-tds-1";

DocumentScope scope()
{
    return documentScope(kCompany, kBuilding);
}

// Creates one fee for a unit; dueInDays is an offset from today in Lima, negative for a past date,
// so -22 gives a fee due 22 days ago.
void overdueFee(DocumentStore &docs, const std::string &id, const std::string &unitId, const std::string &number,
                const std::string &description, double amount, double surcharge, int dueInDays)
{
    // The unit is stored twice, as unitId and as an embedded id/number pair; the fee starts with a
    // null receipt and an empty payments array.
    json data = {{"unitId", unitId}, {"unit", {{"id", unitId}, {"number", number}}},
                 {"description", description}, {"amount", amount}, {"surcharge", surcharge},
                 {"dueDate", limaDay(dueInDays)}, {"receipt", nullptr}, {"payments", json::array()}};
    // Status is not passed in but computed by fees::statusOf from the fee's own fields and today's
    // Lima date, so it depends on the day the seed runs.
    data["status"] = fees::statusOf(data, clock::limaToday());
    docs.create(records::kFees, scope(), std::move(data), "fee", id);
}

// Unit and user data of a resident asking for a payment commitment; commitment copies it into the
// unit and requestedBy fields.
struct Requester {
    const char *unitId;
    const char *unitNumber;
    const char *userId;
    const char *name;
    const char *lastName;
};

const Requester kLuis{"unt-tds-1-a-301", "A-301", "usr-tds-residente", "Luis", "García Torres"};
const Requester kMaria{"unt-tds-1-a-102", "A-102", "usr-tds-maria", "María", "Quispe Mamani"};
const Requester kCarlos{"unt-tds-1-b-201", "B-201", "usr-tds-carlos", "Carlos", "Ramírez Vega"};
const Requester kPedro{"unt-tds-1-b-102", "B-102", "usr-tds-pedro", "Pedro", "Salas Núñez"};
const Requester kElena{"unt-tds-1-a-202", "A-202", "usr-tds-elena", "Elena", "Ríos Castro"};

// An instalment due `dueInDays` from today; paid `paidDaysAgo` days ago when set.
json installment(const std::string &id, int no, double amount, int dueInDays, std::optional<int> paidDaysAgo = {})
{
    // Status is PAID exactly when paidDaysAgo is set; otherwise PENDING, with no paymentDate or
    // method.
    json i = {{"id", id}, {"installmentNo", no}, {"amount", amount}, {"dueDate", limaDay(dueInDays)},
              {"status", paidDaysAgo ? "PAID" : "PENDING"}};
    if (paidDaysAgo) {
        // Negated so a positive "days ago" becomes a past offset for limaDay; every paid
        // instalment is recorded as YAPE.
        i["paymentDate"] = limaDay(-*paidDaysAgo);
        i["method"] = "YAPE";
    }
    return i;
}

// totalAmount is derived from the instalments rather than passed in; rejectionReason is stored as
// JSON null unless given.
void commitment(DocumentStore &docs, const std::string &id, const Requester &r, const std::string &status,
                json installments, const char *rejectionReason = nullptr)
{
    double total = 0;
    // An instalment without amount adds 0; the rounded sum for cmt-tds-1 is 350.0 + 367.5 = 717.5.
    for (const json &i : installments)
        total += i.value("amount", 0.0);
    docs.create(records::kCommitments, scope(),
                {{"unitId", r.unitId},
                 {"unit", {{"id", r.unitId}, {"number", r.unitNumber}}},
                 {"requestedBy", {{"id", r.userId}, {"name", r.name}, {"lastName", r.lastName}}},
                 {"status", status},
                 {"totalAmount", fees::roundCents(total)},
                 {"rejectionReason", rejectionReason ? json(rejectionReason) : json(nullptr)},
                 {"installments", std::move(installments)}},
                "cmt", id);
}

} // namespace

// Seeds five overdue fees, two penalty rules, two reminder rules and six commitments, each with a
// fixed id.
void demoCollections(Database &db)
{
    DocumentStore docs(db);

    // The last argument is the due offset: -3, -12, -22, -120 and -95 days; only B-201 and the two
    // A-502 fees carry a surcharge.
    overdueFee(docs, "fee-tds-9", "unt-tds-1-b-102", "B-102", "Cuota extraordinaria - ascensor", 250.0, 0.0, -3);
    overdueFee(docs, "fee-tds-10", "unt-tds-1-a-202", "A-202", "Mantenimiento - mes anterior", 380.0, 0.0, -12);
    overdueFee(docs, "fee-tds-11", "unt-tds-1-b-201", "B-201", "Mantenimiento - mes anterior", 300.0, 20.0, -22);
    overdueFee(docs, "fee-tds-12", "unt-tds-1-a-502", "A-502", "Mantenimiento - hace cuatro meses", 1250.0, 45.5, -120);
    overdueFee(docs, "fee-tds-13", "unt-tds-1-a-502", "A-502", "Mantenimiento - hace tres meses", 1250.0, 20.0, -95);

    // Oldest first: lists show the newest first.
    docs.create(records::kPenaltyRules, scope(),
                {{"name", "Interés moratorio"}, {"calculationType", "PERCENTAGE"}, {"amount", 1.5},
                 {"graceDays", 30}, {"frequency", "MONTHLY"}, {"isActive", false}},
                "pnr", "pnr-tds-1");
    // Only this penalty rule is active: a fixed 20.0 charged once after 10 grace days; the
    // percentage rule above is off.
    docs.create(records::kPenaltyRules, scope(),
                {{"name", "Multa por mora"}, {"calculationType", "FIXED"}, {"amount", 20.0}, {"graceDays", 10},
                 {"frequency", "ONCE"}, {"isActive", true}},
                "pnr", "pnr-tds-2");

    docs.create(records::kReminderRules, scope(),
                {{"name", "Aviso de mora"}, {"trigger", "AFTER_DUE"}, {"offsetDays", 3},
                 {"channels", json::array({"IN_APP"})},
                 {"messageTemplate", "Tu cuota de {{amount}} venció el {{dueDate}}."}, {"isActive", false}},
                "rmr", "rmr-tds-1");
    // The active reminder is BEFORE_DUE with a 5-day offset on two channels; the AFTER_DUE rule
    // above is switched off.
    docs.create(records::kReminderRules, scope(),
                {{"name", "Recordatorio de vencimiento"}, {"trigger", "BEFORE_DUE"}, {"offsetDays", 5},
                 {"channels", json::array({"IN_APP", "EMAIL"})},
                 {"messageTemplate", "Tu cuota de {{amount}} vence el {{dueDate}}."}, {"isActive", true}},
                "rmr", "rmr-tds-2");

    // Created from cmt-tds-6 down to cmt-tds-1; this cancelled commitment has two unpaid
    // instalments, both already past due.
    commitment(docs, "cmt-tds-6", kLuis, "CANCELLED",
               json::array({installment("ins-tds-6-1", 1, 350.0, -60), installment("ins-tds-6-2", 2, 350.0, -30)}));
    // The only commitment with a non-null rejectionReason; its instalments lie 20 and 50 days
    // ahead.
    commitment(docs, "cmt-tds-5", kMaria, "REJECTED",
               json::array({installment("ins-tds-5-1", 1, 160.0, 20), installment("ins-tds-5-2", 2, 160.0, 50)}),
               "El plazo propuesto excede los 6 meses permitidos");
    // Each instalment was paid before its due date: due 50 days ago and paid 52 days ago, due 20
    // and paid 21.
    commitment(docs, "cmt-tds-4", kPedro, "FULFILLED",
               json::array({installment("ins-tds-4-1", 1, 200.0, -50, 52), installment("ins-tds-4-2", 2, 200.0, -20, 21)}));
    // Two unpaid instalments, due 40 and 10 days ago, for a total of 380.0.
    commitment(docs, "cmt-tds-3", kElena, "BREACHED",
               json::array({installment("ins-tds-3-1", 1, 190.0, -40), installment("ins-tds-3-2", 2, 190.0, -10)}));
    // The first instalment was due 30 days ago and paid 31 days ago; the others fall due in 2 and
    // 28 days. Total 110 + 105 + 105 = 320.
    commitment(docs, "cmt-tds-2", kCarlos, "ACTIVE",
               json::array({installment("ins-tds-2-1", 1, 110.0, -30, 31), installment("ins-tds-2-2", 2, 105.0, 2),
                            installment("ins-tds-2-3", 3, 105.0, 28)}));
    commitment(docs, "cmt-tds-1", kLuis, "PENDING",
               json::array({installment("ins-tds-1-1", 1, 350.0, 10), installment("ins-tds-1-2", 2, 367.5, 40)}));
}

} // namespace kavelo::server::seed
