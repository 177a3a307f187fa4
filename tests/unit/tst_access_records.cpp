// The visit and vehicle records, what the front desk reads from a validation,
// and the token taken from a scanned or typed code.
#include "testmain.h"

#include "core/Json.h"
#include "models/access/QrToken.h"
#include "models/access/ScannedVehicle.h"
#include "models/access/ScannedVisit.h"
#include "models/access/TodayStats.h"
#include "models/access/Vehicle.h"
#include "models/access/Visit.h"
#include "variants.h"

#include <QJsonDocument>

namespace {

// Parses a fixture into an object and aborts the whole run on a parse error, printing the fixture.
// Without this, a typo in a literal would reach fromJson as an empty or partial object, and the
// tests that expect DecodeError could pass for the wrong reason. Valid JSON that is not an object,
// such as an array, still yields an empty object.
QJsonObject obj(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture: %s", json.constData());
    return doc.object();
}

} // namespace

// Each data-driven slot has a matching _data slot that fills a table of rows. QTest runs the body
// once per row, and QFETCH and QTEST find the columns by name. Column names and types must
// therefore match exactly between the two slots.
class TestAccessRecords : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin each listed status code to its label and a StatusVariant, stored as int in the
    // column. An unlisted code such as ON_HOLD is expected back unchanged as its own label, with
    // the Neutral variant. REJECTED and EXPIRED share Danger, so the variant alone does not tell
    // them apart.
    void visitStatus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("variant");
        QTest::newRow("pending") << "PENDING" << "Pendiente" << int(StatusVariant::Warning);
        QTest::newRow("approved") << "APPROVED" << "Aprobada" << int(StatusVariant::Neutral);
        QTest::newRow("rejected") << "REJECTED" << "Rechazada" << int(StatusVariant::Danger);
        QTest::newRow("inside") << "INSIDE" << "Dentro" << int(StatusVariant::Info);
        QTest::newRow("completed") << "COMPLETED" << "Completada" << int(StatusVariant::Success);
        QTest::newRow("expired") << "EXPIRED" << "Expirada" << int(StatusVariant::Danger);
        QTest::newRow("other code as is") << "ON_HOLD" << "ON_HOLD" << int(StatusVariant::Neutral);
    }

    // labelOf and variantOf are static and take the raw code, so the vocabulary is checked without
    // decoding a whole visit.
    void visitStatus()
    {
        QFETCH(QString, code);
        QTEST(Visit::labelOf(code), "label");
        QTEST(Visit::variantOf(code), "variant");
    }

    // The detail line joins "Unidad <unit>" and "por <creator full name>" with a middle dot and
    // drops whichever part is absent. A null unit, a null creator, or a creator whose names are
    // blank or null counts as absent, and both absent gives an empty string. A missing status
    // decodes as PENDING. The flags follow the status: PENDING allows check-in, INSIDE allows
    // check-out, and APPROVED allows neither in these rows.
    void visitCard_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("checkIn");
        QTest::addColumn<bool>("checkOut");

        QTest::newRow("unit and creator")
            << QByteArray(R"({"id":"v1","visitorName":"Ana","destinationUnit":"A-301","status":"INSIDE",
                "createdBy":{"name":"Luis","lastName":"García"}})")
            << "Unidad A-301 · por Luis García" << "INSIDE" << false << true;
        QTest::newRow("no status is pending, with check-in")
            << QByteArray(R"({"id":"v2","visitorName":"Ana","createdBy":{"name":"Luis"}})") << "por Luis"
            << "PENDING" << true << false;
        QTest::newRow("neither unit nor creator: empty line")
            << QByteArray(R"({"id":"v3","destinationUnit":null,"createdBy":null,"status":"APPROVED"})") << ""
            << "APPROVED" << false << false;
        QTest::newRow("blank creator is none")
            << QByteArray(R"({"id":"v4","destinationUnit":"B-1","createdBy":{"name":" ","lastName":null}})")
            << "Unidad B-1" << "PENDING" << true << false;
    }

    void visitCard()
    {
        QFETCH(QByteArray, json);
        // Decoding goes through obj, so a broken fixture stops the run instead of failing only
        // this row.
        const Visit v = Visit::fromJson(obj(json));
        QTEST(v.detailLine(), "detail");
        QTEST(v.status, "status");
        QTEST(v.canCheckIn(), "checkIn");
        QTEST(v.canCheckOut(), "checkOut");
    }

    void visitDates()
    {
        // dateText prints day/month/year, so the UTC time stamp of 1 March comes out under the
        // previous day.
        const Visit dated = Visit::fromResidentJson(obj(R"({"visitorName":"Ana","createdAt":"2026-03-01T03:30:00Z"})"));
        QCOMPARE(dated.dateText(), QStringLiteral("28/02/2026")); // 22:30 the evening before, in Lima
        QCOMPARE(dated.visitorName, QStringLiteral("Ana"));
        // An unparseable or missing createdAt is expected to fall back to the current time. The
        // reference is taken one second early, so a fallback stamped in the same second still
        // counts as not earlier.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const Visit undated = Visit::fromResidentJson(obj(R"({"visitorName":"Ana","createdAt":"ayer"})"));
        QVERIFY(undated.createdAt >= before);
        QVERIFY(Visit::fromResidentJson(obj(R"({})")).createdAt >= before);
    }

    void visitRejectsMistypedKeys()
    {
        // The history needs the id; the resident's list does not.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Visit::fromJson(obj(R"({"visitorName":"Ana"})")));
        // A numeric id throws even though the key is present, so the strict decoder checks the
        // JSON type, not just the key's presence.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Visit::fromJson(obj(R"({"id":5})")));
        // The resident variant tolerates the missing id and leaves it as a null QString.
        QCOMPARE(Visit::fromResidentJson(obj(R"({"visitorName":"Ana"})")).id, QString());
        // A status sent as a number and a creator sent as a plain string both throw. Only a string
        // status and an object creator are accepted.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Visit::fromJson(obj(R"({"id":"v","status":1})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, Visit::fromJson(obj(R"({"id":"v","createdBy":"Luis"})")));
    }

    // The plate is upper-cased. A missing type counts as CAR. An unknown type code is shown as
    // itself with the filled car icon, while OTHER gets its own label but shares that icon.
    // residentLine is the type label followed by brand, model and colour, skipping null or empty
    // parts. describeLine is the same without the type label. ownerLine joins the first resident's
    // full name with "Unidad <number>". A first resident without a user, or with blank names,
    // leaves only the unit part. No unit number gives an empty line.
    void vehicleCard_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("residentLine");
        QTest::addColumn<QString>("describeLine");
        QTest::addColumn<QString>("ownerLine");

        QTest::newRow("complete")
            << QByteArray(R"({"id":"c1","plate":"abc-123","brand":"Toyota","vehicleModel":"Yaris","color":"Rojo",
                "type":"CAR","unit":{"number":"A-301","residents":[{"user":{"name":"Luis","lastName":"García"}}]}})")
            << "ABC-123" << "Auto" << "directions_car" << "Auto · Toyota · Yaris · Rojo" << "Toyota · Yaris · Rojo"
            << "Luis García · Unidad A-301";
        QTest::newRow("no type is a car")
            << QByteArray(R"({"id":"c2","plate":"x1","brand":"Honda","vehicleModel":null,"color":""})") << "X1"
            << "Auto" << "directions_car" << "Auto · Honda" << "Honda" << "";
        QTest::newRow("unknown type: code and filled car")
            << QByteArray(R"({"id":"c3","plate":"Q","type":"SCOOTER"})") << "Q" << "SCOOTER"
            << "directions_car_filled" << "SCOOTER" << "" << "";
        QTest::newRow("first resident without user: unit only")
            << QByteArray(R"({"id":"c4","type":"MOTORCYCLE","unit":{"number":"B-2","residents":[{"id":"r"}]}})")
            << "" << "Moto" << "two_wheeler" << "Moto" << "" << "Unidad B-2";
        QTest::newRow("no residents, no unit number")
            << QByteArray(R"({"id":"c5","type":"TRUCK","unit":{"residents":[]}})") << "" << "Camión"
            << "local_shipping" << "Camión" << "" << "";
        QTest::newRow("bicycle, blank owner name")
            << QByteArray(R"({"id":"c6","type":"BICYCLE","unit":{"number":"3","residents":[{"user":{"name":"","lastName":""}}]}})")
            << "" << "Bicicleta" << "pedal_bike" << "Bicicleta" << "" << "Unidad 3";
        QTest::newRow("other") << QByteArray(R"({"id":"c7","type":"OTHER","plate":"z"})") << "Z" << "Otro"
                               << "directions_car_filled" << "Otro" << "" << "";
    }

    void vehicleCard()
    {
        QFETCH(QByteArray, json);
        const Vehicle v = Vehicle::fromJson(obj(json));
        QTEST(v.plateText(), "plate");
        QTEST(v.typeLabel(), "label");
        QTEST(v.typeIcon(), "icon");
        QTEST(v.residentLine(), "residentLine");
        QTEST(v.describeLine(), "describeLine");
        QTEST(v.ownerLine(), "ownerLine");
    }

    // Every needle is run against the one vehicle built in the slot body. Matching ignores case,
    // as the lower-case "abc" against plate ABC-123 shows. An empty needle matches everything.
    // "unidad" appears only in the formatted owner line, so its failure shows the search reads raw
    // fields, not display text. Colour is left out of the search.
    void vehicleSearch_data()
    {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("match");
        QTest::newRow("empty passes") << "" << true;
        QTest::newRow("plate, any case") << "abc" << true;
        QTest::newRow("brand") << "toyo" << true;
        QTest::newRow("owner's last name") << "garcía" << true;
        QTest::newRow("unit number") << "a-301" << true;
        QTest::newRow("the word unidad is not a field") << "unidad" << false;
        QTest::newRow("colour is not searched") << "rojo" << false;
    }

    void vehicleSearch()
    {
        const Vehicle v = Vehicle::fromJson(
            obj(R"({"id":"c1","plate":"ABC-123","brand":"Toyota","color":"Rojo",
                "unit":{"number":"A-301","residents":[{"user":{"name":"Luis","lastName":"García"}}]}})"));
        QFETCH(QString, needle);
        QTEST(v.matches(needle), "match");
        // Missing values count as empty.
        QVERIFY(!Vehicle::fromJson(obj(R"({"id":"c"})")).matches(QStringLiteral("a")));
    }

    void vehicleRejectsMistypedKeys()
    {
        // A missing id, a numeric brand, and a residents member that is an object instead of an
        // array each make decoding throw.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Vehicle::fromJson(obj(R"({"plate":"A"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, Vehicle::fromJson(obj(R"({"id":"c","brand":3})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, Vehicle::fromJson(obj(R"({"id":"c","unit":{"residents":{}}})")));
    }

    void scannedVisit()
    {
        const ScannedVisit v = ScannedVisit::fromJson(
            obj(R"({"id":"v","visitorName":"Ana","destinationUnit":"A-301","status":"PENDING"})"));
        QCOMPARE(v.visitorLine(), QStringLiteral("Visitante: Ana"));
        QCOMPARE(v.unitLine(), QStringLiteral("Unidad destino: A-301"));
        QCOMPARE(v.statusLine(), QStringLiteral("Estado: PENDING")); // the code, not a label
        // Without destinationUnit the unit line is empty rather than a bare "Unidad destino: "
        // prefix.
        QCOMPARE(ScannedVisit::fromJson(obj(R"({"id":"v","visitorName":"A","status":"X"})")).unitLine(), QString());
        // Each of id, visitorName and status is required here, and a null status throws too.
        // Visit::fromJson, by contrast, defaults a missing status to PENDING.
        for (const char *bad : {R"({"visitorName":"A","status":"X"})", R"({"id":"v","status":"X"})",
                                R"({"id":"v","visitorName":"A"})", R"({"id":"v","visitorName":"A","status":null})"})
            QVERIFY_THROWS_EXCEPTION(DecodeError, ScannedVisit::fromJson(obj(bad)));
    }

    // The plate line always carries its prefix, even for a null or missing plate. The model line
    // joins brand and model with a space and drops an empty or null part. showModelLine is true
    // only when at least one of the two is non-empty. A missing or null isInside reads as outside
    // and offers "Registrar ingreso"; true offers "Registrar salida". Blank owner names drop the
    // owner line but keep the unit line.
    void scannedVehicle_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<bool>("showModel");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("action");

        QTest::newRow("inside, complete")
            << QByteArray(R"({"id":"c","plate":"abc-123","brand":"Toyota","vehicleModel":"Yaris","isInside":true,
                "unit":{"number":"A-301","residents":[{"user":{"name":"Luis","lastName":"García"}}]}})")
            << "Placa: ABC-123" << true << "Toyota Yaris" << "Unidad: A-301" << "Propietario: Luis García"
            << "Estado: dentro del edificio" << "Registrar salida";
        QTest::newRow("no isInside is outside")
            << QByteArray(R"({"id":"c","plate":null})") << "Placa: " << false << "" << "" << ""
            << "Estado: fuera del edificio" << "Registrar ingreso";
        QTest::newRow("brand and null model")
            << QByteArray(R"({"id":"c","brand":"Kia","vehicleModel":null,"isInside":null})") << "Placa: " << true
            << "Kia" << "" << "" << "Estado: fuera del edificio" << "Registrar ingreso";
        QTest::newRow("empty brand and a model")
            << QByteArray(R"({"id":"c","brand":"","vehicleModel":"Rio"})") << "Placa: " << true << "Rio" << ""
            << "" << "Estado: fuera del edificio" << "Registrar ingreso";
        QTest::newRow("owner with empty names: no owner line")
            << QByteArray(R"({"id":"c","unit":{"number":"5","residents":[{"user":{"name":"","lastName":""}}]}})")
            << "Placa: " << false << "" << "Unidad: 5" << "" << "Estado: fuera del edificio" << "Registrar ingreso";
    }

    void scannedVehicle()
    {
        QFETCH(QByteArray, json);
        // The strict decoder throws on bad input, but every row here is valid, so any exception
        // fails the row.
        const ScannedVehicle v = ScannedVehicle::fromJson(obj(json));
        QTEST(v.plateLine(), "plate");
        QTEST(v.showModelLine(), "showModel");
        QTEST(v.modelLine(), "model");
        QTEST(v.unitLine(), "unit");
        QTEST(v.ownerLine(), "owner");
        QTEST(v.statusLine(), "status");
        QTEST(v.actionLabel(), "action");
    }

    void scannedVehicleNeedsItsId()
    {
        QVERIFY_THROWS_EXCEPTION(DecodeError, ScannedVehicle::fromJson(obj(R"({"plate":"A"})")));
        // isInside may be missing or null, but a string value throws. A JSON boolean is the only
        // accepted form.
        QVERIFY_THROWS_EXCEPTION(DecodeError, ScannedVehicle::fromJson(obj(R"({"id":"c","isInside":"yes"})")));
    }

    void todayStats()
    {
        // A null count reads as 0, and the extra residents key does not make decoding fail.
        const TodayStats s = TodayStats::fromJson(obj(R"({"visitsToday":3,"openClaims":null,"residents":9})"));
        QCOMPARE(s.visitsToday, 3);
        QCOMPARE(s.openClaims, 0);
        // A count sent as a string throws instead of being converted to a number.
        QVERIFY_THROWS_EXCEPTION(DecodeError, TodayStats::fromJson(obj(R"({"visitsToday":"3"})")));
    }

    // Only a JSON object whose token member is a string yields that string, even when the string
    // is empty. Every other input comes back exactly as given, untrimmed: a non-string token, an
    // object without token, an array, a top-level JSON string, broken JSON, blank text or a bare
    // token.
    void tokenExtraction_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("token");
        QTest::newRow("object with a string token") << R"({"token":"abc"})" << "abc";
        QTest::newRow("token of another type: unchanged") << R"({"token":5})" << R"({"token":5})";
        QTest::newRow("array: unchanged") << "[1,2]" << "[1,2]";
        QTest::newRow("empty token string") << R"({"token":""})" << "";
        QTest::newRow("object without token") << R"({"id":"x"})" << R"({"id":"x"})";
        QTest::newRow("bare token") << "Zm9vYmFy-_" << "Zm9vYmFy-_";
        QTest::newRow("JSON string: unchanged") << R"("abc")" << R"("abc")";
        QTest::newRow("blanks: unchanged") << "   " << "   ";
        QTest::newRow("broken JSON") << R"({"token":"abc")" << R"({"token":"abc")";
    }

    void tokenExtraction()
    {
        QFETCH(QString, code);
        QTEST(extractQrToken(code), "token");
    }
};

KAVELO_TEST_MAIN(TestAccessRecords)
#include "tst_access_records.moc"
