// Records of the building structure and the request bodies built from
// typed text: decoding defaults and strictness, card texts, the tower
// filter, and the building, floor and unit bodies.
#include "testmain.h"

#include "core/Json.h"
#include "models/property/Floor.h"
#include "models/property/Tower.h"
#include "models/property/Unit.h"
#include "screens/property/AdminUnidadesScreen.h"
#include "screens/property/BuildingStatCard.h"
#include "screens/property/CreateBuildingSheet.h"
#include "screens/property/CreateUnitSheet.h"

#include <QJsonDocument>

namespace {

// Parses JSON text into an object; text that fails to parse, or is not an object, gives an empty
// QJsonObject, because `QJsonDocument::fromJson` returns a null document and `object()` on it is
// empty.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Builds a bare unit with a fixed id and number. A null `tower` leaves `towerName` as a
// default-constructed Unit has it, which is how the filter test gets a unit outside any tower.
Unit unitIn(const char *tower)
{
    Unit u;
    u.id = QStringLiteral("u");
    u.number = QStringLiteral("1");
    if (tower)
        u.towerName = QString::fromUtf8(tower);
    return u;
}

} // namespace

// Tests that need no server: record decoding and labels, the tower filter, stat card colours, and
// the static builders of the building, floor and unit request bodies.
class TestPropertyRecords : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a unit's JSON and the label, variant and subtitle it must produce. A missing
    // field and an explicit null give the same defaults, and the tower name opens the subtitle
    // only when one decodes. For example, the "occupied in a tower" row has a two-element
    // `residents` array and `_count.vehicles` 1, so it reads "2 residente(s) · 1 vehículo(s)".
    void unitDecoding_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("statusLabel");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("subtitle");

        QTest::newRow("status and lists missing")
            << R"({"id":"u1","number":"5B"})" << "Disponible" << int(StatusVariant::Neutral)
            << "Piso 0 · 0 residente(s) · 0 vehículo(s)";
        QTest::newRow("nulls everywhere")
            << R"({"id":"u1","number":"5B","status":null,"tower":null,"floor":null,"residents":null,"_count":null})"
            << "Disponible" << int(StatusVariant::Neutral) << "Piso 0 · 0 residente(s) · 0 vehículo(s)";
        QTest::newRow("occupied in a tower")
            << R"({"id":"u1","number":"A-301","status":"OCCUPIED","tower":{"id":"t","name":"Torre A"},)"
               R"("floor":{"number":3},"residents":[{},{}],"_count":{"vehicles":1}})"
            << "Ocupada" << int(StatusVariant::Success) << "Torre A · Piso 3 · 2 residente(s) · 1 vehículo(s)";
        QTest::newRow("for sale") << R"({"id":"u1","number":"1","status":"FOR_SALE"})" << "En venta"
                                  << int(StatusVariant::Info) << "Piso 0 · 0 residente(s) · 0 vehículo(s)";
        QTest::newRow("for rent") << R"({"id":"u1","number":"1","status":"FOR_RENT"})" << "En alquiler"
                                  << int(StatusVariant::Info) << "Piso 0 · 0 residente(s) · 0 vehículo(s)";
        // An unknown status is shown as its raw text with the Info variant, the same variant as
        // FOR_SALE and FOR_RENT.
        QTest::newRow("unknown status shows raw")
            << R"({"id":"u1","number":"1","status":"RESERVED"})" << "RESERVED" << int(StatusVariant::Info)
            << "Piso 0 · 0 residente(s) · 0 vehículo(s)";
        // A null name inside `tower` is accepted here and the tower is left out of the subtitle,
        // while `Tower::fromJson` rejects a null name.
        QTest::newRow("tower without name, counts null")
            << R"({"id":"u1","number":"1","tower":{"name":null},"floor":{"number":null},"_count":{"vehicles":null}})"
            << "Disponible" << int(StatusVariant::Neutral) << "Piso 0 · 0 residente(s) · 0 vehículo(s)";
    }

    void unitDecoding()
    {
        QFETCH(QString, json);
        QFETCH(QString, statusLabel);
        QFETCH(int, variant);
        QFETCH(QString, subtitle);
        const Unit u = Unit::fromJson(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(u.statusLabel(), statusLabel);
        QCOMPARE(int(u.statusVariant()), variant);
        QCOMPARE(u.subtitle(), subtitle);
    }

    // Wrong JSON types are rejected, not coerced, although nulls are accepted. For example,
    // `"number":101` throws, while the string "5B" decodes.
    void unitDecoding_isStrict_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("no id") << R"({"number":"1"})";
        QTest::newRow("number as integer") << R"({"id":"u","number":101})";
        QTest::newRow("status as number") << R"({"id":"u","number":"1","status":3})";
        QTest::newRow("residents as object") << R"({"id":"u","number":"1","residents":{}})";
        QTest::newRow("tower name as number") << R"({"id":"u","number":"1","tower":{"name":1}})";
        QTest::newRow("vehicles as text") << R"({"id":"u","number":"1","_count":{"vehicles":"2"}})";
    }

    void unitDecoding_isStrict()
    {
        QFETCH(QString, json);
        // Passes only if decoding this row throws DecodeError.
        QVERIFY_THROWS_EXCEPTION(DecodeError, Unit::fromJson(QJsonDocument::fromJson(json.toUtf8()).object()));
    }

    // `chipLabel` is "name (count)", and a missing or null `_count` gives a count of 0. A floor
    // number may be negative, but it is required and must be a JSON number. A tower's name must
    // not be null.
    void towerAndFloor_countsDefaultToZero()
    {
        const Tower t = Tower::fromJson(obj(R"({"id":"t1","name":"Torre A"})"));
        QCOMPARE(t.chipLabel(), QStringLiteral("Torre A (0)"));
        QCOMPARE(Tower::fromJson(obj(R"({"id":"t1","name":"Torre A","_count":{"units":4}})")).chipLabel(),
                 QStringLiteral("Torre A (4)"));

        const Floor f = Floor::fromJson(obj(R"({"id":"f1","number":-1,"towerId":null,"_count":null})"));
        QCOMPARE(f.chipLabel(), QStringLiteral("Piso -1 (0)"));
        // A null `towerId` decodes to an empty value, tested here as false.
        QVERIFY(!f.towerId);
        QCOMPARE(Floor::fromJson(obj(R"({"id":"f1","number":2,"towerId":"t1"})")).towerId, QStringLiteral("t1"));
        QVERIFY_THROWS_EXCEPTION(DecodeError, Floor::fromJson(obj(R"({"id":"f1"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, Floor::fromJson(obj(R"({"id":"f1","number":"2"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, Tower::fromJson(obj(R"({"id":"t1","name":null})")));
    }

    // With a tower chosen, only units of a tower of that name remain: one of
    // another tower and one without tower are hidden.
    void towerFilter_comparesByName()
    {
        // Four units, two of them in "Torre A". With no tower chosen (nullopt) all four are kept.
        const QList<Unit> units = {unitIn("Torre A"), unitIn("Torre B"), unitIn(nullptr), unitIn("Torre A")};
        QCOMPARE(AdminUnidadesScreen::filterByTower(units, std::nullopt).size(), 4);
        const QList<Unit> a = AdminUnidadesScreen::filterByTower(units, QStringLiteral("Torre A"));
        QCOMPARE(a.size(), 2);
        QVERIFY(a[0].towerName == QStringLiteral("Torre A") && a[1].towerName == QStringLiteral("Torre A"));
        // A name no unit carries gives an empty list, not the full one.
        QVERIFY(AdminUnidadesScreen::filterByTower(units, QStringLiteral("Torre C")).isEmpty());
    }

    // The expected bodies list their keys alphabetically, because QJsonObject keeps its keys
    // sorted when serialising.
    void buildingBody_data()
    {
        QTest::addColumn<QStringList>("typed"); // name, address, district, city, floors
        QTest::addColumn<QString>("body");
        QTest::newRow("all fields trimmed")
            << QStringList{" Torre Sol ", " Av. Sol 1 ", " Surco ", " Lima ", " 12 "}
            << R"({"address":"Av. Sol 1","city":"Lima","district":"Surco","name":"Torre Sol","totalFloors":12})";
        // Blank text is trimmed and then left out. Empty floors text drops `totalFloors`
        // altogether, while non-numeric text ("doce") or a decimal ("3.5") sends it as an explicit
        // null.
        QTest::newRow("empty district and city left out, no floors")
            << QStringList{"A", "B", "  ", "", ""} << R"({"address":"B","name":"A"})";
        QTest::newRow("floors not a whole number is null")
            << QStringList{"A", "B", "", "Lima", "doce"} << R"({"address":"B","city":"Lima","name":"A","totalFloors":null})";
        QTest::newRow("floors with decimals is null")
            << QStringList{"A", "B", "", "", "3.5"} << R"({"address":"B","name":"A","totalFloors":null})";
    }

    void buildingBody()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, body);
        // The five typed fields go in column order: name, address, district, city, floors.
        const QJsonObject built = CreateBuildingSheet::body(typed[0], typed[1], typed[2], typed[3], typed[4]);
        QCOMPARE(QJsonDocument(built).toJson(QJsonDocument::Compact), body.toUtf8());
    }

    // Unlike the building body, an empty floor number is sent as `"number":null` instead of being
    // omitted. An empty tower id leaves out `towerId`, and "-1" parses as a basement.
    void floorBody_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("towerId");
        QTest::addColumn<QString>("body");
        QTest::newRow("number, no tower") << "7" << "" << R"({"number":7})";
        QTest::newRow("basement in a tower") << "-1" << "twr-1" << R"({"number":-1,"towerId":"twr-1"})";
        QTest::newRow("not a number is null") << "abc" << "" << R"({"number":null})";
        QTest::newRow("empty is null") << "" << "" << R"({"number":null})";
    }

    void floorBody()
    {
        QFETCH(QString, number);
        QFETCH(QString, towerId);
        QFETCH(QString, body);
        QCOMPARE(QJsonDocument(AdminUnidadesScreen::floorBody(number, towerId)).toJson(QJsonDocument::Compact),
                 body.toUtf8());
    }

    // Unlike the building body, an unparsable square-metre value makes the whole body fail instead
    // of becoming null. A blank value is simply omitted, and only a decimal point parses, so
    // "12,5" fails.
    void unitBody_data()
    {
        QTest::addColumn<QString>("towerId"); // of the chosen floor; "" = none
        QTest::addColumn<QString>("sqMeters");
        QTest::addColumn<QString>("body"); // "" = no body (creation fails)
        QTest::newRow("floor in a tower sends its tower")
            << "twr-a" << "" << R"({"floorId":"flr-1","number":"5B","status":"OCCUPIED","towerId":"twr-a","type":"OFFICE"})";
        QTest::newRow("floor without tower sends no towerId")
            << "" << "  " << R"({"floorId":"flr-1","number":"5B","status":"OCCUPIED","type":"OFFICE"})";
        QTest::newRow("decimal point")
            << "" << "12.5" << R"({"floorId":"flr-1","number":"5B","sqMeters":12.5,"status":"OCCUPIED","type":"OFFICE"})";
        QTest::newRow("decimal comma fails") << "" << "12,5" << "";
        QTest::newRow("words fail") << "" << "doce" << "";
    }

    void unitBody()
    {
        QFETCH(QString, towerId);
        QFETCH(QString, sqMeters);
        QFETCH(QString, body);
        // The floor carries only an id; `towerId` is set just for rows that give one. That tower
        // id is what lands in the body as `towerId`.
        Floor floor;
        floor.id = QStringLiteral("flr-1");
        if (!towerId.isEmpty())
            floor.towerId = towerId;
        // The number is passed with spaces, and every expected body has the trimmed "5B".
        const auto built = CreateUnitSheet::body(QStringLiteral(" 5B "), floor, sqMeters, QStringLiteral("OCCUPIED"),
                                                 QStringLiteral("OFFICE"));
        // Rows with an empty expected body only check that no body was built.
        if (body.isEmpty()) {
            QVERIFY(!built);
            return;
        }
        QVERIFY(built);
        QCOMPARE(QJsonDocument(*built).toJson(QJsonDocument::Compact), body.toUtf8());
    }

    // Four kinds have fixed fills, while Warning is mixed from an accent whose green and blue
    // components match the Highlighted fill.
    void statCards_fillByKind()
    {
        using Kind = BuildingStatCard::Kind;
        QCOMPARE(BuildingStatCard({{}, 0, Kind::Highlighted}).fill(), QColor("#FFE17C"));
        QCOMPARE(BuildingStatCard({{}, 0, Kind::Danger}).fill(), QColor("#FEE2E2"));
        QCOMPARE(BuildingStatCard({{}, 0, Kind::Info}).fill(), QColor("#DBEAFE"));
        QCOMPARE(BuildingStatCard({{}, 0, Kind::Plain}).fill(), QColor("#F5F5F0"));
        // The accent at 40 % over white.
        const QColor warning = BuildingStatCard({{}, 0, Kind::Warning}).fill();
        QCOMPARE(warning.red(), 255);
        QCOMPARE(warning.green(), qRound(0.4 * 0xE1 + 0.6 * 255));
        QCOMPARE(warning.blue(), qRound(0.4 * 0x7C + 0.6 * 255));
    }
};

KAVELO_TEST_MAIN(TestPropertyRecords)
#include "tst_property_records.moc"
