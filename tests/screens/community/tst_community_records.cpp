// Records of common areas, bookings and claims: decoding defaults and
// strictness, and the texts and badges the cards show.
#include "testmain.h"

#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/community/Booking.h"
#include "models/community/Claim.h"
#include "models/community/ClaimVocabulary.h"
#include "models/community/CommonArea.h"
#include "models/community/ProviderOption.h"
#include "models/community/ResidentBooking.h"
#include "models/community/ResidentClaim.h"
#include "variants.h"

#include <QJsonDocument>

namespace {

// Malformed text does not throw here: QJsonDocument yields a null document and object() then gives
// an empty object.
QJsonObject obj(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Turns each badge into "text/variant", in the order badges() gives them, so a whole list can be
// checked with one QCOMPARE and a mismatch prints readably.
QStringList badgeTexts(const CommonArea &a)
{
    QStringList out;
    for (const BadgeText &b : a.badges())
        out << b.text + QLatin1Char('/') + QString::number(b.variant);
    return out;
}

// Builds the expected side in the same "text/variant" form as badgeTexts; the two must stay in
// step.
QString badge(const char *text, int variant)
{
    return QString::fromUtf8(text) + QLatin1Char('/') + QString::number(variant);
}

} // namespace

// Data-only tests: each record is decoded from inline JSON and its display texts are compared,
// with no server involved.
class TestCommunityRecords : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a JSON record, the badges expected in order, and the info line. The order
    // seen here is capacity badge, cost badge, then either the approval warning or "Automática".
    void areaBadgesAndInfoLine_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("badges");
        QTest::addColumn<QString>("infoLine");
        // A missing requiresApproval counts as true, so the warning badge and the admin line
        // appear.
        QTest::newRow("approval missing counts as required")
            << R"({"id":"a","name":"Piscina"})" << QStringList{badge("Requiere aprobación", StatusVariant::Warning)}
            << "Requiere aprobación del admin";
        // Explicit nulls behave like missing keys: no capacity or cost badge, and approval is
        // still required.
        QTest::newRow("nulls everywhere")
            << R"({"id":"a","name":"P","description":null,"capacity":null,"bookingCost":null,"requiresApproval":null})"
            << QStringList{badge("Requiere aprobación", StatusVariant::Warning)} << "Requiere aprobación del admin";
        // A cost of 0 gives no cost badge and no "Costo" part. With approval off, the info line is
        // empty.
        QTest::newRow("cost 0 shows no cost")
            << R"({"id":"a","name":"P","bookingCost":0,"requiresApproval":false})"
            << QStringList{badge("Automática", StatusVariant::Success)} << "";
        // With every part present, the info line joins the approval text and the cost with " · ".
        // Cost 25 is shown as "S/ 25.0".
        QTest::newRow("cost 25 and capacity")
            << R"({"id":"a","name":"P","capacity":30,"bookingCost":25,"requiresApproval":true})"
            << QStringList{badge("30 personas", StatusVariant::Info), badge("S/ 25.0", StatusVariant::Neutral),
                           badge("Requiere aprobación", StatusVariant::Warning)}
            << "Requiere aprobación del admin · Costo: S/ 25.0";
        // A fractional cost keeps its own decimals; without approval, the cost alone forms the
        // info line.
        QTest::newRow("fractional cost, automatic")
            << R"({"id":"a","name":"P","bookingCost":12.5,"requiresApproval":false})"
            << QStringList{badge("S/ 12.5", StatusVariant::Neutral), badge("Automática", StatusVariant::Success)}
            << "Costo: S/ 12.5";
    }

    void areaBadgesAndInfoLine()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, badges);
        QFETCH(QString, infoLine);
        // Decoding must not throw for any of these rows; strictness is covered in strictDecoding.
        const CommonArea a = CommonArea::fromJson(obj(json));
        QCOMPARE(badgeTexts(a), badges);
        QCOMPARE(a.infoLine(), infoLine);
    }

    // Whole numbers get one decimal (50 → "50.0"). Other values keep the digits they have (1234.75
    // stays "1234.75"), so this is not a fixed number of decimals.
    void decimalText()
    {
        QCOMPARE(CommonArea::decimalText(50), QStringLiteral("50.0"));
        QCOMPARE(CommonArea::decimalText(12.5), QStringLiteral("12.5"));
        QCOMPARE(CommonArea::decimalText(0.1), QStringLiteral("0.1"));
        QCOMPARE(CommonArea::decimalText(1234.75), QStringLiteral("1234.75"));
    }

    // A key of the wrong type fails the whole record.
    void strictDecoding_data()
    {
        // "record" selects which decoder the row feeds. The ResidentBooking and ResidentClaim rows
        // carry no id because those decoders accept records without one, as bookingTexts and
        // residentClaim show.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("json");
        QTest::newRow("area without id") << "area" << R"({"name":"P"})";
        QTest::newRow("area capacity as text") << "area" << R"({"id":"a","name":"P","capacity":"10"})";
        QTest::newRow("area cost as text") << "area" << R"({"id":"a","name":"P","bookingCost":"25"})";
        QTest::newRow("area approval as text") << "area" << R"({"id":"a","name":"P","requiresApproval":"yes"})";
        QTest::newRow("booking without id") << "booking" << R"({"status":"PENDING"})";
        // A date must be a string; a number fails even though a string that is not a date is
        // accepted.
        QTest::newRow("booking date as number") << "booking" << R"({"id":"b","date":5})";
        // "area" must be an object (or null); a plain name string fails.
        QTest::newRow("booking area as text") << "booking" << R"({"id":"b","area":"Piscina"})";
        QTest::newRow("resident booking start as number") << "residentBooking" << R"({"startTime":10})";
        QTest::newRow("claim without id") << "claim" << R"({"title":"T"})";
        // Every element of photoUrls must be a string.
        QTest::newRow("claim photos not strings") << "claim" << R"({"id":"c","photoUrls":[1]})";
        QTest::newRow("claim priority as number") << "claim" << R"({"id":"c","priority":1})";
        // "updates" must be an array (or null), not an object.
        QTest::newRow("resident claim updates as object") << "residentClaim" << R"({"updates":{}})";
        // Strictness reaches into the nested update records as well.
        QTest::newRow("resident claim update status as number")
            << "residentClaim" << R"({"updates":[{"status":1}]})";
    }

    // The final else serves "residentClaim", the only remaining name in the data; any other name
    // would also land there.
    void strictDecoding()
    {
        QFETCH(QString, record);
        QFETCH(QString, json);
        const QJsonObject o = obj(json);
        if (record == u"area")
            QVERIFY_THROWS_EXCEPTION(DecodeError, CommonArea::fromJson(o));
        else if (record == u"booking")
            QVERIFY_THROWS_EXCEPTION(DecodeError, Booking::fromJson(o));
        else if (record == u"residentBooking")
            QVERIFY_THROWS_EXCEPTION(DecodeError, ResidentBooking::fromJson(o));
        else if (record == u"claim")
            QVERIFY_THROWS_EXCEPTION(DecodeError, Claim::fromJson(o));
        else
            QVERIFY_THROWS_EXCEPTION(DecodeError, ResidentClaim::fromJson(o));
    }

    // Only PENDING or a missing status counts as pending. An unknown status is shown verbatim with
    // the Neutral variant.
    void bookingStatuses_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("pending");
        // A null QString marks "leave the key out", as opposed to sending an empty status.
        QTest::newRow("missing") << QString() << "Pendiente" << int(StatusVariant::Warning) << true;
        QTest::newRow("PENDING") << "PENDING" << "Pendiente" << int(StatusVariant::Warning) << true;
        QTest::newRow("APPROVED") << "APPROVED" << "Aprobada" << int(StatusVariant::Success) << false;
        QTest::newRow("REJECTED") << "REJECTED" << "Rechazada" << int(StatusVariant::Danger) << false;
        QTest::newRow("CANCELLED") << "CANCELLED" << "Cancelada" << int(StatusVariant::Danger) << false;
        QTest::newRow("COMPLETED") << "COMPLETED" << "Completada" << int(StatusVariant::Success) << false;
        QTest::newRow("other value raw") << "NO_SHOW" << "NO_SHOW" << int(StatusVariant::Neutral) << false;
    }

    void bookingStatuses()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(int, variant);
        QFETCH(bool, pending);
        // The object is built in code so the missing-status row can omit the key entirely.
        QJsonObject o{{"id", "b"}};
        // isNull, not isEmpty: an empty string would still be inserted as a status value.
        if (!status.isNull())
            o.insert("status", status);
        const Booking b = Booking::fromJson(o);
        QCOMPARE(b.statusLabel(), label);
        QCOMPARE(b.statusVariant(), variant);
        QCOMPARE(b.pending(), pending);
    }

    void bookingTexts()
    {
        // "area" null is listed as "—"; a date with a zone is converted to
        // Lima time, one without (as the App sends it) is Lima time already.
        const Booking b = Booking::fromJson(obj(R"({"id":"b","area":null,"date":"2026-03-05T15:30:00Z"})"));
        // A null area is shown as a dash.
        QCOMPARE(b.areaName, QStringLiteral("—"));
        // 15:30 UTC becomes 10:30 in Lima, five hours behind. dateText formats as dd/MM/yyyy
        // HH:mm.
        QCOMPARE(b.dateText(), QStringLiteral("05/03/2026 10:30"));
        // An area object whose name is null also gives the dash. A -05:00 offset equals Lima's, so
        // the clock time is unchanged.
        const Booking named = Booking::fromJson(obj(R"({"id":"b","area":{"name":null},"date":"2026-01-01T00:00:00-05:00"})"));
        QCOMPARE(named.areaName, QStringLiteral("—"));
        QCOMPARE(named.dateText(), QStringLiteral("01/01/2026 00:00"));
        // Without a zone, the time is kept as given; trailing milliseconds are accepted.
        QCOMPARE(Booking::fromJson(obj(R"({"id":"b","date":"2026-03-05T00:00:00.000"})")).dateText(),
                 QStringLiteral("05/03/2026 00:00"));
        QCOMPARE(Booking::fromJson(obj(R"({"id":"b","date":"2026-03-05T19:00:00"})")).dateText(),
                 QStringLiteral("05/03/2026 19:00"));
        // A date-only string is read as midnight.
        QCOMPARE(Booking::fromJson(obj(R"({"id":"b","date":"2026-03-05"})")).dateText(),
                 QStringLiteral("05/03/2026 00:00"));

        const ResidentBooking r = ResidentBooking::fromJson(
            obj(R"({"area":{"name":"Piscina"},"date":"2026-01-01T00:00:00-05:00","startTime":"10:00","endTime":"12:00","status":"APPROVED"})"));
        QCOMPARE(r.areaName, QStringLiteral("Piscina"));
        // whenText is the date, " · ", then start and end joined by an en dash.
        QCOMPARE(r.whenText(), QStringLiteral("01/01/2026 · 10:00–12:00"));
        QCOMPARE(r.statusLabel(), QStringLiteral("Aprobada"));

        // A date that is not a date becomes now.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const ResidentBooking odd = ResidentBooking::fromJson(obj(R"({"date":"mañana"})"));
        QVERIFY(odd.date >= before);
        // With no start and end times, the span part is a lone "–".
        QCOMPARE(odd.whenText(), formatLimaDate(QDateTime::currentDateTimeUtc()) + QStringLiteral(" · –"));
    }

    void claimDecoding()
    {
        // A bare record gets status "OPEN".
        const Claim bare = Claim::fromJson(obj(R"({"id":"c"})"));
        QCOMPARE(bare.status, QStringLiteral("OPEN"));
        // A missing priority is "MEDIUM".
        QCOMPARE(bare.priorityLabel(), QStringLiteral("Media"));
        QCOMPARE(bare.priorityVariant(), int(StatusVariant::Warning));
        // No unit and no user: an empty subtitle.
        QCOMPARE(bare.subtitle(), QString());
        QCOMPARE(bare.unitText(), QString());
        // No assignee object leaves assigneeId unset.
        QVERIFY(!bare.assigneeId);

        const Claim full = Claim::fromJson(obj(
            R"({"id":"c","title":"Fuga","status":"IN_PROGRESS","priority":"URGENT","unit":{"number":"A-301"},)"
            R"("user":{"name":" Luis","lastName":null},"assignee":{"id":"p1"},"photoUrls":["u1"],"evidencePhotoUrls":["e1","e2"]})"));
        // The subtitle joins "Unidad <number>" and the reporter's name with " · ". The name is
        // trimmed (" Luis" → "Luis") and a null lastName adds nothing.
        QCOMPARE(full.subtitle(), QStringLiteral("Unidad A-301 · Luis"));
        QCOMPARE(full.statusLabel(), QStringLiteral("En progreso"));
        // Providers see a different word for IN_PROGRESS than admins and residents do.
        QCOMPARE(full.providerStatusLabel(), QStringLiteral("En proceso"));
        QCOMPARE(full.priorityLabel(), QStringLiteral("Urgente"));
        // An assignee given only by id is shown as that id.
        QCOMPARE(full.assigneeText(), QStringLiteral("p1"));
        QCOMPARE(full.evidencePhotoUrls, (QStringList{"e1", "e2"}));
        // IN_PROGRESS is not done; only the RESOLVED and CLOSED cases below are shown as done.
        QVERIFY(!full.done());

        // With a null unit and an empty first name, the subtitle is just the last name, with no
        // separator.
        const Claim reporterOnly = Claim::fromJson(obj(R"({"id":"c","unit":null,"user":{"name":"","lastName":"Rojas"}})"));
        QCOMPARE(reporterOnly.subtitle(), QStringLiteral("Rojas"));
        QVERIFY(Claim::fromJson(obj(R"({"id":"c","status":"CLOSED"})")).done());
        QVERIFY(Claim::fromJson(obj(R"({"id":"c","status":"RESOLVED"})")).done());
    }

    void claimWords_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("resident");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<int>("variant");
        QTest::newRow("OPEN") << "OPEN" << "Abierto" << "Abierto" << "Abierto" << int(StatusVariant::Warning);
        QTest::newRow("IN_PROGRESS") << "IN_PROGRESS" << "En progreso" << "En progreso" << "En proceso"
                                     << int(StatusVariant::Info);
        QTest::newRow("RESOLVED") << "RESOLVED" << "Resuelto" << "Resuelto" << "Resuelto" << int(StatusVariant::Success);
        QTest::newRow("CLOSED") << "CLOSED" << "Cerrado" << "Cerrado" << "Cerrado" << int(StatusVariant::Success);
        QTest::newRow("other") << "ESCALATED" << "Todos" << "ESCALATED" << "ESCALATED" << int(StatusVariant::Neutral);
        QTest::newRow("all filter") << QString() << "Todos" << "" << "" << int(StatusVariant::Neutral);
    }

    void claimWords()
    {
        QFETCH(QString, status);
        QFETCH(QString, admin);
        QFETCH(QString, resident);
        QFETCH(QString, provider);
        QFETCH(int, variant);
        QCOMPARE(claimwords::adminStatusLabel(status), admin);
        QCOMPARE(claimwords::residentStatusLabel(status), resident);
        QCOMPARE(claimwords::providerStatusLabel(status), provider);
        QCOMPARE(claimwords::statusVariant(status), variant);
    }

    // LOW is Neutral; HIGH and URGENT are both Danger. A null or unknown priority is labelled
    // "Todas".
    void priorityAndTypeWords()
    {
        QCOMPARE(claimwords::priorityLabel(QStringLiteral("LOW")), QStringLiteral("Baja"));
        QCOMPARE(claimwords::priorityVariant(QStringLiteral("LOW")), int(StatusVariant::Neutral));
        QCOMPARE(claimwords::priorityLabel(QStringLiteral("HIGH")), QStringLiteral("Alta"));
        QCOMPARE(claimwords::priorityVariant(QStringLiteral("HIGH")), int(StatusVariant::Danger));
        QCOMPARE(claimwords::priorityVariant(QStringLiteral("URGENT")), int(StatusVariant::Danger));
        QCOMPARE(claimwords::priorityLabel(QString()), QStringLiteral("Todas"));
        QCOMPARE(claimwords::priorityLabel(QStringLiteral("CRITICAL")), QStringLiteral("Todas"));

        // types() yields pairs whose second member is the label; the list order is checked too.
        QStringList labels;
        for (const auto &t : claimwords::types())
            labels << t.second;
        QCOMPARE(labels, (QStringList{"Agua", "Luz", "Ascensor", "Seguridad", "Ruido", "Limpieza", "Pagos y cuotas",
                                      "Otro"}));
        // A type outside that list is shown as its raw code.
        QCOMPARE(claimwords::typeLabel(QStringLiteral("PARKING")), QStringLiteral("PARKING"));

        const QList<ChipOption> chips
            = claimwords::chips(claimwords::statuses(), QStringLiteral("RESOLVED"), true, claimwords::adminStatusLabel);
        QCOMPARE(chips.size(), 5);
        QCOMPARE(chips.first().label, QStringLiteral("Todos"));
        QVERIFY(!chips.first().selected);
        QVERIFY(chips.at(3).selected);
        QCOMPARE(chips.at(3).label, QStringLiteral("Resuelto"));
    }

    void residentClaim()
    {
        const ResidentClaim c = ResidentClaim::fromJson(obj(
            R"({"title":"Cochera","type":"PARKING","updates":[{"message":"Recibido"},{"message":"Escalado","status":"ESCALATED"},)"
            R"({"message":"Listo","status":"RESOLVED"}]})"));
        // PARKING is not among types(), so its code is shown raw.
        QCOMPARE(c.typeLabel(), QStringLiteral("PARKING"));
        // A claim with no status is treated as open.
        QCOMPARE(c.statusLabel(), QStringLiteral("Abierto"));
        QCOMPARE(c.updates.size(), 3);
        // Updates follow the same rules: no status reads "Abierto", an unknown one is raw and
        // Neutral, RESOLVED is Success.
        QCOMPARE(c.updates.at(0).statusLabel(), QStringLiteral("Abierto"));
        QCOMPARE(c.updates.at(1).statusLabel(), QStringLiteral("ESCALATED"));
        QCOMPARE(c.updates.at(1).statusVariant(), int(StatusVariant::Neutral));
        QCOMPARE(c.updates.at(2).statusVariant(), int(StatusVariant::Success));
        // A null type falls back to "Otro", unlike an unknown type, which stays raw.
        QCOMPARE(ResidentClaim::fromJson(obj(R"({"type":null})")).typeLabel(), QStringLiteral("Otro"));
        // A null updates array decodes to no updates rather than failing.
        QVERIFY(!ResidentClaim::fromJson(obj(R"({"updates":null})")).hasUpdates());
    }

    void providerOptions()
    {
        const QJsonObject user = obj(R"({"id":"u1","name":" Miguel ","lastName":"Chávez","role":"PROVIDER"})");
        QVERIFY(ProviderOption::isProvider(user));
        // Name and lastName are joined with one space and only the ends are trimmed: " Miguel " +
        // " " + "Chávez" → "Miguel  Chávez", keeping two inner spaces.
        QCOMPARE(ProviderOption::fromJson(user).name, QStringLiteral("Miguel  Chávez"));
        QVERIFY(!ProviderOption::isProvider(obj(R"({"id":"u2","role":"RECEPTION"})")));
        // Without a lastName, no trailing space is added.
        QCOMPARE(ProviderOption::fromJson(obj(R"({"id":"u3","name":"Raúl"})")).name, QStringLiteral("Raúl"));
    }
};

KAVELO_TEST_MAIN(TestCommunityRecords)
#include "tst_community_records.moc"
