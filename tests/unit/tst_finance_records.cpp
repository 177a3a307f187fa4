// The finance records: fees with their derived figures and status mappings,
// payments, payment methods, the distribution preview, the consumption
// summary, services and meter readings. Each decodes strictly.
#include "testmain.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/finance/ConsumptionSummary.h"
#include "models/finance/DistributionPreview.h"
#include "models/finance/Fee.h"
#include "models/finance/MeterReadingItem.h"
#include "models/finance/Payment.h"
#include "models/finance/PaymentMethod.h"
#include "models/finance/Service.h"
#include "variants.h"

#include <QJsonDocument>

namespace {

// Parses a fixture into an object. A fixture that is not a JSON object aborts the whole test run
// through qFatal instead of failing a single row.
QJsonObject obj(const QByteArray &json)
{
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject())
        qFatal("bad fixture: %s", json.constData());
    return doc.object();
}

// Returns true when T::fromJson returns and false when it throws DecodeError. The decoded value is
// thrown away, and any other exception escapes and fails the test.
template<typename T>
bool decodes(const QByteArray &json)
{
    try {
        T::fromJson(obj(json));
        return true;
    } catch (const DecodeError &) {
        return false;
    }
}

} // namespace

class TestFinanceRecords : public QObject
{
    Q_OBJECT

private slots:
    // Only the four exact upper-case codes map to their own label and variant. A status that is
    // absent, null, unknown or lower-case falls back to the pending pair instead of failing to
    // decode, so the match is case-sensitive and lenient.
    void feeStatus_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        // The enum is stored as int in this column, and feeStatus compares statusVariant() against
        // that int.
        QTest::addColumn<int>("variant");
        QTest::newRow("paid") << QByteArray(R"({"id":"f","status":"PAID"})") << "Pagado" << int(StatusVariant::Success);
        QTest::newRow("overdue") << QByteArray(R"({"id":"f","status":"OVERDUE"})") << "Vencido" << int(StatusVariant::Danger);
        QTest::newRow("partial") << QByteArray(R"({"id":"f","status":"PARTIAL"})") << "Parcial" << int(StatusVariant::Warning);
        QTest::newRow("pending") << QByteArray(R"({"id":"f","status":"PENDING"})") << "Pendiente" << int(StatusVariant::Neutral);
        QTest::newRow("missing") << QByteArray(R"({"id":"f"})") << "Pendiente" << int(StatusVariant::Neutral);
        QTest::newRow("null") << QByteArray(R"({"id":"f","status":null})") << "Pendiente" << int(StatusVariant::Neutral);
        QTest::newRow("unknown") << QByteArray(R"({"id":"f","status":"CANCELLED"})") << "Pendiente" << int(StatusVariant::Neutral);
        QTest::newRow("lower case") << QByteArray(R"({"id":"f","status":"paid"})") << "Pendiente" << int(StatusVariant::Neutral);
    }

    // An unrecognised status must still decode, unlike the mistyped fields in strictDecoding.
    void feeStatus()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, label);
        QFETCH(int, variant);
        const Fee fee = Fee::fromJson(obj(json));
        QCOMPARE(fee.statusLabel(), label);
        QCOMPARE(fee.statusVariant(), variant);
    }

    // totalPaid sums the payments' amounts. remainingBalance is amount plus surcharge minus that
    // sum, never below zero. For example, 350 + 17.5 − 0 = 367.5, and 320 − (120 + 50.25) =
    // 149.75. In the overpaid row, 100 + 5 − 130 = −25, which is held at 0.
    void feeFigures_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("remaining");
        QTest::newRow("nothing paid") << QByteArray(R"({"id":"f","amount":350,"surcharge":17.5})") << 0.0 << 367.5;
        QTest::newRow("part paid") << QByteArray(R"({"id":"f","amount":320,"payments":[{"amount":120},{"amount":50.25}]})")
                                   << 170.25 << 149.75;
        QTest::newRow("fully paid") << QByteArray(R"({"id":"f","amount":100,"payments":[{"amount":100}]})") << 100.0 << 0.0;
        QTest::newRow("overpaid stays at zero")
            << QByteArray(R"({"id":"f","amount":100,"surcharge":5,"payments":[{"amount":90},{"amount":40}]})") << 130.0 << 0.0;
        // A null amount and a null payments list both count as nothing, so both figures are 0
        // rather than a decode error.
        QTest::newRow("no amount") << QByteArray(R"({"id":"f","amount":null,"payments":null})") << 0.0 << 0.0;
    }

    // QCOMPARE on doubles is a fuzzy comparison, so sums such as 170.25 need not match bit for
    // bit.
    void feeFigures()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, paid);
        QFETCH(double, remaining);
        const Fee fee = Fee::fromJson(obj(json));
        QCOMPARE(fee.totalPaid(), paid);
        QCOMPARE(fee.remainingBalance(), remaining);
    }

    // adminSummary joins the unit prefix, the total due (amount plus surcharge, two decimals) and
    // the due date. residentSummary shows the amount and the surcharge separately instead.
    // paidText is built from totalPaid, and hasPayments and isPartial come from the payments and
    // status keys.
    void feeTexts()
    {
        // The due date is midnight UTC, yet the summaries show that UTC day, not the Lima evening
        // before it.
        const Fee full = Fee::fromJson(obj(R"({"id":"f1","description":"Mantenimiento","amount":350,"surcharge":17.5,
            "status":"PARTIAL","dueDate":"2026-03-05T00:00:00.000Z","unit":{"number":"A-301"},
            "receipt":"x.pe/r.png","payments":[{"amount":120}]})"));
        QCOMPARE(full.adminSummary(), QStringLiteral("Unidad A-301 · S/ 367.50 · vence 05/03/2026"));
        QCOMPARE(full.residentSummary(), QStringLiteral("S/ 350.00 + S/ 17.50 recargo · vence 05/03/2026"));
        QCOMPARE(full.paidText(), QStringLiteral("S/ 120.00 pagado"));
        QVERIFY(full.hasReceipt());
        QVERIFY(full.hasPayments());
        QVERIFY(full.isPartial());

        // No unit: no prefix; no surcharge: no "recargo"; a date alone is not shifted.
        const Fee bare = Fee::fromJson(obj(R"({"id":"f2","amount":1234.5,"dueDate":"2026-12-31","unit":null})"));
        // 1234.5 is printed with two decimals and no thousands separator.
        QCOMPARE(bare.adminSummary(), QStringLiteral("S/ 1234.50 · vence 31/12/2026"));
        QCOMPARE(bare.residentSummary(), QStringLiteral("S/ 1234.50 · vence 31/12/2026"));
        QVERIFY(!bare.hasReceipt());
        QVERIFY(!bare.hasPayments());

        // A unit object without a number is like no unit.
        QCOMPARE(Fee::fromJson(obj(R"({"id":"f3","unit":{}})")).unitPrefix(), QString());
    }

    // A due date that is absent, null or unparsable does not throw; in all three rows the fee
    // falls back to the current moment.
    void feeWithoutDueDateIsDueToday_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("absent") << QByteArray(R"({"id":"f"})");
        QTest::newRow("null") << QByteArray(R"({"id":"f","dueDate":null})");
        QTest::newRow("unparsable") << QByteArray(R"({"id":"f","dueDate":"mañana"})");
    }

    // Today is Lima's today, also from 19:00 to midnight there, when the UTC
    // date is already the next day.
    void feeWithoutDueDateIsDueToday()
    {
        QFETCH(QByteArray, json);
        // Two clock reads with one second of slack on each side bracket the decode, so the
        // fallback must be "now" taken during fromJson.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const Fee fee = Fee::fromJson(obj(json));
        QVERIFY(fee.dueDate >= before.addSecs(-1) && fee.dueDate <= QDateTime::currentDateTimeUtc().addSecs(1));
        // The fallback carries the fixed Lima offset rather than UTC or the machine's local time.
        QCOMPARE(fee.dueDate.offsetFromUtc(), kLimaOffsetSeconds);
        QCOMPARE(fee.dueDateText(), formatLimaDate(QDateTime::currentDateTimeUtc()));
    }

    // The record type is named as text so one table covers seven types, and ok says whether
    // fromJson must accept the object. Required keys must be present and have the right JSON type.
    // A number sent as a string, or a string id sent as a number, is refused rather than
    // converted.
    void strictDecoding_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("ok");
        QTest::newRow("fee without id") << QByteArray(R"({"amount":1})") << "Fee" << false;
        QTest::newRow("fee amount as text") << QByteArray(R"({"id":"f","amount":"350"})") << "Fee" << false;
        QTest::newRow("fee payment without amount") << QByteArray(R"({"id":"f","payments":[{"method":"YAPE"}]})") << "Fee" << false;
        QTest::newRow("fee payment amount as text") << QByteArray(R"({"id":"f","payments":[{"amount":"10"}]})") << "Fee" << false;
        QTest::newRow("payment without amount") << QByteArray(R"({"id":"p"})") << "Payment" << false;
        QTest::newRow("payment without id") << QByteArray(R"({"amount":10})") << "Payment" << false;
        QTest::newRow("payment minimal") << QByteArray(R"({"id":"p","amount":10})") << "Payment" << true;
        // PaymentMethod and ConsumptionSummary accept an empty object, so none of their keys are
        // required. A key that is present with the wrong type still fails.
        QTest::newRow("method empty object") << QByteArray(R"({})") << "PaymentMethod" << true;
        QTest::newRow("method active as text") << QByteArray(R"({"isActive":"yes"})") << "PaymentMethod" << false;
        QTest::newRow("preview without lines") << QByteArray(R"({"roundingAdjustment":0})") << "DistributionPreview" << false;
        // Each preview line needs unitId as a string, plus unitNumber and amount. An entry of
        // missingCoefficientUnits needs unitNumber, even though unitId may be left out there.
        QTest::newRow("line without unit number") << QByteArray(R"({"lines":[{"unitId":"u","amount":1}]})") << "DistributionPreview" << false;
        QTest::newRow("line unit id a number") << QByteArray(R"({"lines":[{"unitId":7,"unitNumber":"1","amount":1}]})") << "DistributionPreview" << false;
        QTest::newRow("line amount missing") << QByteArray(R"({"lines":[{"unitId":"u","unitNumber":"1"}]})") << "DistributionPreview" << false;
        QTest::newRow("missing unit without number") << QByteArray(R"({"lines":[],"missingCoefficientUnits":[{"unitId":"u"}]})") << "DistributionPreview" << false;
        QTest::newRow("summary empty") << QByteArray(R"({})") << "ConsumptionSummary" << true;
        // A service with an id and a name but no distributionMethod is refused, so that key is
        // required.
        QTest::newRow("service without method") << QByteArray(R"({"id":"s","name":"Agua"})") << "Service" << false;
        // Found by fuzz_records_finance: a year no int can hold.
        QTest::newRow("reading year beyond int") << QByteArray(R"({"id":"r","month":12,"year":2024444444444444444444444444444446,"previousReading":1,"currentReading":2,"consumption":1})") << "MeterReadingItem" << false;
        // consumption is required; it is not worked out from previousReading and currentReading
        // when absent.
        QTest::newRow("reading without consumption") << QByteArray(R"({"id":"r","month":1,"year":2026,"previousReading":1,"currentReading":2})") << "MeterReadingItem" << false;
    }

    // Any record name not matched by the earlier branches falls through to MeterReadingItem, so a
    // misspelt name in the table would test the wrong type.
    void strictDecoding()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, record);
        QFETCH(bool, ok);
        bool decoded = false;
        if (record == "Fee")
            decoded = decodes<Fee>(json);
        else if (record == "Payment")
            decoded = decodes<Payment>(json);
        else if (record == "PaymentMethod")
            decoded = decodes<PaymentMethod>(json);
        else if (record == "DistributionPreview")
            decoded = decodes<DistributionPreview>(json);
        else if (record == "ConsumptionSummary")
            decoded = decodes<ConsumptionSummary>(json);
        else if (record == "Service")
            decoded = decodes<Service>(json);
        else
            decoded = decodes<MeterReadingItem>(json);
        QCOMPARE(decoded, ok);
    }

    // detailLine joins three parts: the method label, an "Op." part only when operationNumber is
    // present, and "Registrado por" with the registrar's first and last name. Known codes get a
    // Spanish label, an unknown code such as CHEQUE is shown raw, and a missing method becomes
    // "Otro". A missing or null registeredBy leaves the prefix with an empty name and a trailing
    // blank.
    void payment_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("detail");
        QTest::newRow("complete") << QByteArray(R"({"id":"p","amount":120,"method":"TRANSFER","operationNumber":"778899",
            "registeredBy":{"name":"Ana","lastName":"Ruiz"}})") << "Transferencia · Op. 778899 · Registrado por Ana Ruiz";
        QTest::newRow("code without label") << QByteArray(R"({"id":"p","amount":1,"method":"CHEQUE","registeredBy":{"name":"Ana","lastName":"Ruiz"}})")
                                            << "CHEQUE · Registrado por Ana Ruiz";
        QTest::newRow("no method") << QByteArray(R"({"id":"p","amount":1,"registeredBy":{"name":"Ana","lastName":"Ruiz"}})")
                                   << "Otro · Registrado por Ana Ruiz";
        QTest::newRow("no registeredBy") << QByteArray(R"({"id":"p","amount":1,"method":"CASH"})") << "Efectivo · Registrado por ";
        QTest::newRow("deposit") << QByteArray(R"({"id":"p","amount":1,"method":"DEPOSIT","registeredBy":null})") << "Depósito · Registrado por ";
    }

    void payment()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, detail);
        QCOMPARE(Payment::fromJson(obj(json)).detailLine(), detail);
    }

    // amountText adds the currency prefix and two decimals, and a date-only paymentDate shows its
    // own day. voided is false when the key is absent.
    void paymentFields()
    {
        const Payment p = Payment::fromJson(obj(R"({"id":"p","amount":99.5,"paymentDate":"2026-02-28","voided":true,
            "evidenceUrl":"x.pe/e.png"})"));
        QCOMPARE(p.amountText(), QStringLiteral("S/ 99.50"));
        QCOMPARE(p.dateText(), QStringLiteral("28/02/2026"));
        QVERIFY(p.voided);
        QVERIFY(p.hasEvidence());
        QVERIFY(!Payment::fromJson(obj(R"({"id":"p","amount":1})")).voided);
    }

    // detailLine is the type label, followed by accountInfo only when that is non-empty. CASH is
    // kept raw here, while Payment labels it, so the two records use different label tables.
    // isActive defaults to true when absent.
    void paymentMethod_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("active");
        QTest::newRow("yape with phone") << QByteArray(R"({"id":"m","type":"YAPE","name":"Yape","accountInfo":"999 888 777"})")
                                         << "Yape · 999 888 777" << true;
        QTest::newRow("plin") << QByteArray(R"({"type":"PLIN"})") << "Plin" << true;
        QTest::newRow("transfer inactive") << QByteArray(R"({"type":"TRANSFER","isActive":false})") << "Transferencia" << false;
        QTest::newRow("cash kept raw") << QByteArray(R"({"type":"CASH"})") << "CASH" << true;
        QTest::newRow("no type") << QByteArray(R"({})") << "Otro" << true;
        QTest::newRow("blank account") << QByteArray(R"({"type":"YAPE","accountInfo":""})") << "Yape" << true;
    }

    void paymentMethod()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, detail);
        QFETCH(bool, active);
        const PaymentMethod m = PaymentMethod::fromJson(obj(json));
        QCOMPARE(m.detailLine(), detail);
        QCOMPARE(m.isActive, active);
        // toggleLabel offers the opposite action: "Desactivar" for an active method and "Activar"
        // for an inactive one.
        QCOMPARE(m.toggleLabel(), active ? QStringLiteral("Desactivar") : QStringLiteral("Activar"));
    }

    // coefficientSumOff is true only when a sum is present and lies more than about half a point
    // from 100. Sums of 100.4 and 99.5 pass, while 100.6, 99.4 and 0 are flagged. An absent or
    // null sum is never flagged.
    void coefficientSum_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("off");
        QTest::newRow("absent") << QByteArray(R"({"lines":[]})") << false;
        QTest::newRow("null") << QByteArray(R"({"lines":[],"coefficientSum":null})") << false;
        QTest::newRow("100") << QByteArray(R"({"lines":[],"coefficientSum":100})") << false;
        QTest::newRow("100.4") << QByteArray(R"({"lines":[],"coefficientSum":100.4})") << false;
        QTest::newRow("99.5") << QByteArray(R"({"lines":[],"coefficientSum":99.5})") << false;
        QTest::newRow("100.6") << QByteArray(R"({"lines":[],"coefficientSum":100.6})") << true;
        QTest::newRow("99.4") << QByteArray(R"({"lines":[],"coefficientSum":99.4})") << true;
        QTest::newRow("0") << QByteArray(R"({"lines":[],"coefficientSum":0})") << true;
    }

    void coefficientSum()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, off);
        QCOMPARE(DistributionPreview::fromJson(obj(json)).coefficientSumOff(), off);
    }

    // A line's label is "Unidad " plus unitNumber, with consumption appended to two decimals only
    // when it is a number; null and absent consumption both leave the label bare.
    // missingCoefficientUnits is reduced to unit numbers and includes the entry that has no
    // unitId. A null missingConsumptionUnits list becomes empty, and an absent coefficientSum
    // stays an empty optional.
    void preview()
    {
        const DistributionPreview p = DistributionPreview::fromJson(obj(R"({
            "lines":[{"unitId":"u1","unitNumber":"A-101","amount":33.34,"consumption":12.5},
                     {"unitId":"u2","unitNumber":"A-102","amount":33.33,"consumption":null},
                     {"unitId":"u3","unitNumber":"A-201","amount":33.33}],
            "roundingAdjustment":0.01,
            "missingCoefficientUnits":[{"unitId":"u4","unitNumber":"B-101"},{"unitNumber":"B-102"}],
            "missingConsumptionUnits":null})"));
        QCOMPARE(p.lines.size(), 3);
        QCOMPARE(p.lines[0].label(), QStringLiteral("Unidad A-101 · 12.50"));
        QCOMPARE(p.lines[0].amountText(), QStringLiteral("S/ 33.34"));
        QCOMPARE(p.lines[1].label(), QStringLiteral("Unidad A-102"));
        QCOMPARE(p.roundingAdjustment, 0.01);
        QCOMPARE(p.missingCoefficientUnits, (QStringList{"B-101", "B-102"}));
        QVERIFY(p.missingConsumptionUnits.isEmpty());
        QVERIFY(!p.coefficientSum);
    }

    // totalConsumption comes from the nested receipt object and is empty when receipt is null.
    // difference is optional as well. sumIndividualConsumption defaults to 0, and
    // unitsWithoutReading is reduced to unit numbers.
    void consumptionSummary()
    {
        const ConsumptionSummary full = ConsumptionSummary::fromJson(obj(R"({
            "receipt":{"totalConsumption":420.5,"totalAmount":350},"sumIndividualConsumption":400,
            "difference":20.5,"unitsWithoutReading":[{"unitNumber":"B-402"}]})"));
        QCOMPARE(full.totalConsumption, std::optional<double>(420.5));
        QCOMPARE(full.sumIndividualConsumption, 400.0);
        QCOMPARE(full.difference, std::optional<double>(20.5));
        QCOMPARE(full.unitsWithoutReading, QStringList{"B-402"});

        const ConsumptionSummary noBill = ConsumptionSummary::fromJson(obj(R"({"receipt":null})"));
        QVERIFY(!noBill.totalConsumption);
        QCOMPARE(noBill.sumIndividualConsumption, 0.0);
        QVERIFY(!noBill.difference);
    }

    // byConsumption is true only for BY_CONSUMPTION. participantScope defaults to "ALL" when
    // absent. participantCount is the length of the participants array whatever its entries hold,
    // and feeCount is read from the nested _count.fees.
    void service()
    {
        const Service s = Service::fromJson(obj(R"({"id":"s","name":"Agua","distributionMethod":"BY_CONSUMPTION",
            "participants":[{},{}],"_count":{"fees":7}})"));
        QVERIFY(s.byConsumption());
        QCOMPARE(s.participantScope, QStringLiteral("ALL"));
        QCOMPARE(s.participantCount, 2);
        QCOMPARE(s.feeCount, 7);
        QVERIFY(!Service::fromJson(obj(R"({"id":"s","name":"Luz","distributionMethod":"PERCENTAGE"})")).byConsumption());
    }

    // title joins the service name, a separator, the three-letter month abbreviation and the year;
    // months 1 and 12 are the ends of the range. In detail, a whole reading gets one decimal (1500
    // becomes 1500.0) and other readings keep their digits, while consumption always has two
    // decimals. A missing unit or service leaves an empty name in place, with no placeholder.
    void meterReading_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("january, whole readings")
            << QByteArray(R"({"id":"r","month":1,"year":2026,"previousReading":1500,"currentReading":1512.25,
                "consumption":12.25,"unit":{"number":"A-301"},"service":{"name":"Agua"}})")
            << "Agua · Ene 2026" << "Unidad A-301 · 1500.0 → 1512.25 · 12.25 consumidos";
        QTest::newRow("december, no unit or service")
            << QByteArray(R"({"id":"r","month":12,"year":2025,"previousReading":0,"currentReading":7.1,"consumption":7.1})")
            << " · Dic 2025" << "Unidad  · 0.0 → 7.1 · 7.10 consumidos";
    }

    void meterReading()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        const MeterReadingItem r = MeterReadingItem::fromJson(obj(json));
        QCOMPARE(r.title(), title);
        QCOMPARE(r.detail(), detail);
    }
};

KAVELO_TEST_MAIN(TestFinanceRecords)
#include "tst_finance_records.moc"
