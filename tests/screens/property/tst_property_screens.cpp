// The building structure screens against kavelo-server: buildings list and
// creation, the building dashboard, and the units tab with its towers,
// floors, filter, sheets and deletions.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/ChipOption.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"
#include "screens/property/AddFloorSheet.h"
#include "screens/property/AdminEdificiosScreen.h"
#include "screens/property/AdminUnidadesScreen.h"
#include "screens/property/BuildingDashboard.h"
#include "screens/property/BuildingStatCard.h"
#include "screens/property/CreateBuildingSheet.h"
#include "screens/property/CreateUnitSheet.h"
#include "session/ApiClient.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace kavelo::test;

namespace {

// These must match the seed data of the server process. The tests below assume one building has 2
// towers, 9 floors and 18 units.
const QString Company = QStringLiteral("torres-del-sol");
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString SanIsidro = QStringLiteral("bld-tds-1");
const QString Miraflores = QStringLiteral("bld-tds-2");
const QString Surco = QStringLiteral("bld-tds-3"); // no units

// Loads the screen and waits for the end of the load.
template<typename S>
bool loaded(S &screen)
{
    // `qWaitFor` spins the event loop until `loading()` turns false or 10 s pass, and returns
    // false only on timeout. A failed load still returns true, so callers check `error()`
    // themselves. If `load()` left `loading()` false, the wait would end at once.
    screen.load();
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Reads `visibleUnits()`, so the result reflects the current tower filter.
QStringList unitNumbers(const AdminUnidadesScreen &screen)
{
    QStringList out;
    for (const Unit &u : screen.visibleUnits())
        out << u.number;
    return out;
}

} // namespace

// Drives the real screens against one server process shared by all tests. State created on the
// server persists between tests, so tests that add rows delete them again.
class TestPropertyScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Recreated in `init` and destroyed in `cleanup`, so each test starts with a fresh, signed-in
    // app.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    // The spies for pushes, sheets and messages all attach to this navigator.
    Navigator &navigator() { return fx().context->navigator(); }

    // What the server holds now, read through the signed-in session.
    QJsonValue fetch(const QString &path, const QUrlQuery &query = {})
    {
        // Any failed request collapses to a null QJsonValue. Callers then see empty objects and
        // arrays, and their comparisons fail instead of throwing.
        const auto outcome = await(fx().session().apiClient().get(path, query));
        return outcome.value.value_or(QJsonValue());
    }

    QJsonArray unitsOnServer(const QString &buildingId)
    {
        QUrlQuery query;
        // Asks for up to 200 units so that one page holds the seed units plus any a test adds.
        query.addQueryItem(QStringLiteral("limit"), QStringLiteral("200"));
        return fetch(QStringLiteral("/buildings/%1/units").arg(buildingId), query).toObject().value("data").toArray();
    }

    // Returns the first unit with that number, or an empty object when none exists; an empty
    // result is how a test proves nothing was created.
    QJsonObject unitOnServer(const QString &buildingId, const QString &number)
    {
        for (const QJsonValue &v : unitsOnServer(buildingId)) {
            if (v.toObject().value("number").toString() == number)
                return v.toObject();
        }
        return {};
    }

    // The one sheet opened during `action`.
    SheetRequest *sheetOpenedBy(const std::function<void()> &action)
    {
        // The spy is attached before `action` runs, so a sheet requested synchronously is caught.
        // The result is null unless exactly one sheet was requested.
        QSignalSpy spy(&navigator(), &Navigator::sheetRequested);
        action();
        return spy.size() == 1 ? spy.at(0).at(0).value<SheetRequest *>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        // On failure, the process's error text is shown.
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Each test begins with the company linked and the admin signed in.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().linkTenant(Company));
        QVERIFY(fx().signIn(Admin));
    }

    void cleanup()
    {
        // The fixture goes first. `clearFaults` then drops any fault a test queued but did not
        // trigger, so it cannot fail the next test's request.
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- AdminEdificiosScreen ----

    void buildings_loadShowsTheCompanysBuildings()
    {
        AdminEdificiosScreen screen;
        QVERIFY(loaded(screen));
        QVERIFY(screen.error().isEmpty());
        // At least 3, not exactly 3, because `createBuilding_*` tests add buildings on the same
        // server. The subtitle must follow whatever count was loaded.
        QVERIFY(screen.buildings().size() >= 3);
        QCOMPARE(screen.subtitle(), QStringLiteral("%1 edificios registrados").arg(screen.buildings().size()));
        const auto it = std::find_if(screen.buildings().cbegin(), screen.buildings().cend(),
                                     [](const Building &b) { return b.id == SanIsidro; });
        QVERIFY(it != screen.buildings().cend());
        // The subtitle joins the address and district with " · ".
        QCOMPARE(it->subtitle(), QStringLiteral("Av. Javier Prado Este 1450 · San Isidro"));
        QCOMPARE(it->towers, 2);
        QCOMPARE(it->units, 18);
        QVERIFY(!screen.empty());
    }

    void buildings_failureKeepsTheListAndSetsTheError()
    {
        AdminEdificiosScreen screen;
        QVERIFY(loaded(screen));
        const qsizetype before = screen.buildings().size();
        // The fault answers the next GET of /buildings with a 500; the earlier list must survive
        // it.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 500));
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminEdificiosScreen::LoadError);
        QCOMPARE(screen.buildings().size(), before);
        // An answer that does not decode is the same failure.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings"), 200,
                                    R"({"data":[{"id":"b","name":7}]})"));
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminEdificiosScreen::LoadError);
        // Retry clears it.
        QVERIFY(loaded(screen));
        QVERIFY(screen.error().isEmpty());
    }

    void buildings_cardOpensTheDetailPage()
    {
        AdminEdificiosScreen screen;
        QVERIFY(loaded(screen));
        QSignalSpy pushed(&navigator(), &Navigator::pushRequested);
        // The pushed view receives both the id and the name, taken from the loaded list.
        screen.open(Miraflores);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.at(0).at(0).toUrl(), Navigator::viewUrl(QStringLiteral("BuildingDetailScreenView")));
        const QVariantMap props = pushed.at(0).at(1).toMap();
        QCOMPARE(props.value("buildingId").toString(), Miraflores);
        QCOMPARE(props.value("buildingName").toString(), QStringLiteral("Torres del Sol - Miraflores"));
    }

    void buildings_sheetSuccessReloadsTheList()
    {
        AdminEdificiosScreen screen;
        QVERIFY(loaded(screen));
        SheetRequest *sheet = sheetOpenedBy([&] { screen.create(); });
        QVERIFY(sheet);
        QCOMPARE(sheet->url(), Navigator::viewUrl(QStringLiteral("CreateBuildingSheetView")));
        QSignalSpy changed(&screen, &AdminEdificiosScreen::buildingsChanged);
        // A successful sheet starts a reload synchronously, so `loading()` is already true on the
        // next line, and `buildingsChanged` fires once when the reload ends.
        sheet->finish(true);
        QVERIFY(screen.loading());
        QTRY_VERIFY(!screen.loading());
        QCOMPARE(changed.size(), 1);

        // A cancelled sheet changes nothing.
        SheetRequest *cancelled = sheetOpenedBy([&] { screen.create(); });
        cancelled->finish(false);
        QVERIFY(!screen.loading());
    }

    // ---- CreateBuildingSheet ----

    void createBuilding_requiresNameAndAddress()
    {
        CreateBuildingSheet sheet;
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        // Covers an empty name, a blank address, and both blank. Each is rejected before any
        // request starts, so `loading()` never turns true and `finished` never fires.
        for (const auto &[name, address] : {std::pair{"", "Av. 1"}, std::pair{"Torre", "   "}, std::pair{" ", ""}}) {
            sheet.setProperty("name", QString::fromUtf8(name));
            sheet.setProperty("address", QString::fromUtf8(address));
            sheet.submit();
            QCOMPARE(sheet.error(), CreateBuildingSheet::MissingFieldsError);
            QVERIFY(!sheet.loading());
        }
        QCOMPARE(finished.size(), 0);
    }

    void createBuilding_sendsTheTrimmedFieldsAndCloses()
    {
        CreateBuildingSheet sheet;
        // The city starts as "Lima", so it is sent even when the user leaves it untouched.
        QCOMPARE(sheet.property("city").toString(), QStringLiteral("Lima"));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.setProperty("name", QStringLiteral("  Edificio Nuevo Norte "));
        sheet.setProperty("address", QStringLiteral(" Jr. Los Pinos 12 "));
        sheet.setProperty("district", QStringLiteral(" Lince "));
        sheet.setProperty("totalFloors", QStringLiteral(" 9 "));
        sheet.submit();
        // The POST is asynchronous: `loading()` is true until the answer arrives.
        QVERIFY(sheet.loading());
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!sheet.loading());

        // The created building is read back from the server to check the trimmed values. If its
        // name is not found, `created` stays empty and the comparisons fail.
        const QJsonArray list = fetch(QStringLiteral("/buildings")).toObject().value("data").toArray();
        QJsonObject created;
        for (const QJsonValue &v : list) {
            if (v.toObject().value("name").toString() == QStringLiteral("Edificio Nuevo Norte"))
                created = v.toObject();
        }
        QCOMPARE(created.value("address").toString(), QStringLiteral("Jr. Los Pinos 12"));
        QCOMPARE(created.value("district").toString(), QStringLiteral("Lince"));
        QCOMPARE(created.value("totalFloors").toInt(), 9);
    }

    // Floors that are not a whole number go as null; a refusal keeps the
    // entries and shows the fixed message.
    void createBuilding_failureKeepsTheEntries()
    {
        CreateBuildingSheet sheet;
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.setProperty("name", QStringLiteral("Edificio Fallido"));
        sheet.setProperty("address", QStringLiteral("Av. 2"));
        // A 500 on the POST shows CreateError, keeps the typed entries and does not close the
        // sheet.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings"), 500));
        sheet.submit();
        QTRY_VERIFY(!sheet.loading());
        QCOMPARE(sheet.error(), CreateBuildingSheet::CreateError);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(sheet.property("name").toString(), QStringLiteral("Edificio Fallido"));

        // The server refuses 500 floors; the message stays the fixed one.
        sheet.setProperty("totalFloors", QStringLiteral("500"));
        sheet.submit();
        // Submitting clears the previous error before the request goes out.
        QVERIFY(sheet.error().isEmpty());
        QTRY_VERIFY(!sheet.loading());
        QCOMPARE(sheet.error(), CreateBuildingSheet::CreateError);

        // "pisos" is sent as null, which the server takes as no figure.
        sheet.setProperty("totalFloors", QStringLiteral("pisos"));
        sheet.submit();
        // The sheet closes only when the server accepts the body.
        QTRY_COMPARE(finished.size(), 1);
    }

    // ---- BuildingDashboard ----

    void dashboard_fourCardsInOrder()
    {
        BuildingDashboard screen;
        // The id must be set before `load()`, which builds its request from it.
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        QVERIFY(screen.error().isEmpty());
        const QVariantList cards = screen.cardsVariant();
        QCOMPARE(cards.size(), 4);
        const QStringList labels = {QStringLiteral("Residentes"), QStringLiteral("Visitas hoy"),
                                    QStringLiteral("Reclamos abiertos"), QStringLiteral("Cuotas pendientes")};
        // By matching the fixed fills from the records test, the cards are Highlighted, Info,
        // Warning and Danger in that order.
        const QList<QColor> fills = {QColor("#FFE17C"), QColor("#DBEAFE"), BuildingStatCard({{}, 0, BuildingStatCard::Kind::Warning}).fill(),
                                     QColor("#FEE2E2")};
        for (int i = 0; i < 4; ++i) {
            const auto card = cards[i].value<BuildingStatCard>();
            QCOMPARE(card.label, labels[i]);
            QCOMPARE(card.fill(), fills[i]);
        }
        QCOMPARE(cards[0].value<BuildingStatCard>().count, screen.stats().residents);
        QVERIFY(screen.stats().residents > 0);

        // The `*` in the path lets the fault match the dashboard of any building.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/dashboard"), 500));
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), BuildingDashboard::LoadError);
    }

    // ---- AdminUnidadesScreen ----

    void units_loadsTowersFloorsAndUnits()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        QVERIFY(screen.error().isEmpty());
        // Seed figures: "Torre A" holds 10 of the 18 units, and the Torre B filter below shows 8.
        QCOMPARE(screen.towers().size(), 2);
        QCOMPARE(screen.towers().first().chipLabel(), QStringLiteral("Torre A (10)"));
        QCOMPARE(screen.floors().size(), 9);
        QCOMPARE(screen.allUnits().size(), 18);
        // With no filter, every unit is visible.
        QVERIFY(screen.allTowers());
        QCOMPARE(screen.visibleUnits().size(), 18);
        // A-301 has two residents in Torre A, and Luis's two vehicles.
        const auto it = std::find_if(screen.allUnits().cbegin(), screen.allUnits().cend(),
                                     [](const Unit &u) { return u.number == QStringLiteral("A-301"); });
        QVERIFY(it != screen.allUnits().cend());
        QCOMPARE(it->subtitle(), QStringLiteral("Torre A · Piso 3 · 2 residente(s) · 2 vehículo(s)"));
        QCOMPARE(it->statusLabel(), QStringLiteral("Ocupada"));
    }

    // Any of the three requests failing fails the load; what was shown stays.
    void units_oneFailedRequestFailsTheLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("towers") << "/buildings/bld-tds-1/towers";
        QTest::newRow("floors") << "/buildings/bld-tds-1/floors";
        QTest::newRow("units") << "/buildings/bld-tds-1/units";
    }

    // The lists are snapshotted before the fault. Equal lists afterwards show that a failed load
    // applies none of the three answers, not even those that succeeded.
    void units_oneFailedRequestFailsTheLoad()
    {
        QFETCH(QString, path);
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        const auto towers = screen.towers();
        const auto floors = screen.floors();
        const auto units = screen.allUnits();
        QVERIFY(server().queueFault(QStringLiteral("GET"), path, 500));
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminUnidadesScreen::LoadError);
        QCOMPARE(screen.towers(), towers);
        QCOMPARE(screen.floors(), floors);
        QCOMPARE(screen.allUnits(), units);
    }

    void units_towerFilter()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        // Relies on the server listing "Torre B" second.
        const Tower b = screen.towers().at(1);
        QCOMPARE(b.name, QStringLiteral("Torre B"));
        screen.selectTower(b.id);
        QCOMPARE(screen.filterTowerId(), b.id);
        QVERIFY(!screen.allTowers());
        const QStringList shown = unitNumbers(screen);
        QCOMPARE(shown.size(), 8);
        for (const QString &n : shown)
            QVERIFY2(n.startsWith(QStringLiteral("B-")), qPrintable(n));
        // The chip of the filter is the selected one.
        const QVariantList chips = screen.towerChips();
        QVERIFY(!chips[0].value<ChipOption>().selected && chips[1].value<ChipOption>().selected);

        // An id that matches no loaded tower is ignored and the current filter stays.
        screen.selectTower(QStringLiteral("no-such-tower"));
        QCOMPARE(screen.filterTowerId(), b.id);
        screen.clearFilter();
        QCOMPARE(screen.visibleUnits().size(), 18);
    }

    // A tower with no units of its own filters everything out, including
    // units without a tower: the empty state shows.
    void units_filterOnATowerWithoutUnitsIsEmpty()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        // A floor and unit outside any tower, and an empty tower.
        screen.createFloor(QStringLiteral("40"), QString());
        QTRY_VERIFY(std::any_of(screen.floors().cbegin(), screen.floors().cend(),
                                [](const Floor &f) { return f.number == 40 && !f.towerId; }));
        QTRY_VERIFY(!screen.loading());
        // The loose floor is the only one handed to the unit sheet, so the sheet's default floor
        // index 0 picks it.
        const Floor loose = *std::find_if(screen.floors().cbegin(), screen.floors().cend(),
                                          [](const Floor &f) { return f.number == 40; });
        CreateUnitSheet unitSheet;
        unitSheet.setProperty("buildingId", SanIsidro);
        unitSheet.setFloors(QList<Floor>{loose});
        unitSheet.setProperty("number", QStringLiteral("S-4001"));
        // The sheet posts on its own and the screen does not reload. The unit only enters
        // `allUnits()` through the reload that `createTower` triggers, which is why the count is
        // 19 there.
        unitSheet.submit();
        QTRY_VERIFY(!unitSheet.loading());
        QVERIFY(unitSheet.error().isEmpty());

        screen.createTower(QStringLiteral("Torre Vacía"));
        QTRY_COMPARE(screen.towers().size(), 3);
        QTRY_VERIFY(!screen.loading());
        QVERIFY(screen.allUnits().size() == 19);
        const Tower empty = *std::find_if(screen.towers().cbegin(), screen.towers().cend(),
                                          [](const Tower &t) { return t.units == 0; });
        screen.selectTower(empty.id);
        // The new unit, which has no tower, is hidden as well, because the filter keeps only units
        // of the chosen tower.
        QVERIFY(screen.unitsEmpty());
        QVERIFY(unitNumbers(screen).isEmpty());

        // Deleting the tower used as filter clears the filter.
        screen.deleteTower(empty.id);
        QTRY_VERIFY(screen.allTowers());
        QTRY_VERIFY(!screen.loading());
        QCOMPARE(screen.towers().size(), 2);
        QVERIFY(unitNumbers(screen).contains(QStringLiteral("S-4001")));

        // Tidy up for the other tests.
        const QString unitId = unitOnServer(SanIsidro, QStringLiteral("S-4001")).value("id").toString();
        screen.deleteUnit(unitId);
        QTRY_COMPARE(screen.allUnits().size(), 18);
        QTRY_VERIFY(!screen.loading());
        screen.deleteFloor(loose.id);
        QTRY_COMPARE(screen.floors().size(), 9);
    }

    // A filter tower deleted elsewhere is dropped at the next load.
    void units_vanishedFilterTowerIsCleared()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        screen.createTower(QStringLiteral("Torre Efímera"));
        QTRY_COMPARE(screen.towers().size(), 3);
        QTRY_VERIFY(!screen.loading());
        const Tower gone = *std::find_if(screen.towers().cbegin(), screen.towers().cend(),
                                         [](const Tower &t) { return t.name == QStringLiteral("Torre Efímera"); });
        // The filter points at a tower that a second screen deletes; this screen is not told until
        // its next load.
        screen.selectTower(gone.id);

        AdminUnidadesScreen other;
        other.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(other));
        other.deleteTower(gone.id);
        QTRY_COMPARE(other.towers().size(), 2);

        QVERIFY(loaded(screen));
        QVERIFY(screen.error().isEmpty());
        QVERIFY(screen.allTowers());
        QCOMPARE(screen.visibleUnits().size(), screen.allUnits().size());
    }

    // Only a name that is not blank once trimmed is sent.
    void units_towerPrompt()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", Miraflores);
        QVERIFY(loaded(screen));
        // This building starts with no towers.
        QVERIFY(!screen.hasTowers());
        screen.addTower();
        QVERIFY(screen.towerPromptOpen());
        screen.closeTowerPrompt(QStringLiteral("   "));
        QVERIFY(!screen.towerPromptOpen());
        QVERIFY(!screen.loading()); // nothing sent, nothing reloaded
        // Gives any stray request time to land before checking that no tower was created.
        QTest::qWait(200);
        QVERIFY(!screen.hasTowers());

        screen.addTower();
        screen.closeTowerPrompt(QStringLiteral("  Torre Norte "));
        QTRY_VERIFY(screen.hasTowers());
        QCOMPARE(screen.towers().first().name, QStringLiteral("Torre Norte"));

        // The server refuses a second tower of the same name.
        QSignalSpy messages(&navigator(), &Navigator::messageRequested);
        screen.createTower(QStringLiteral("Torre Norte"));
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), AdminUnidadesScreen::TowerCreateError);

        // Removes the tower so the building is left with no towers again.
        screen.deleteTower(screen.towers().first().id);
        QTRY_VERIFY(!screen.hasTowers());
    }

    // The sheet hands its trimmed text and tower to the screen, which
    // creates the floor in that tower.
    void units_addFloorSheetCreatesTheFloor()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        // The request carries the towers and the opening screen as properties. The test builds its
        // own AddFloorSheet from them, in place of the view.
        SheetRequest *request = sheetOpenedBy([&] { screen.addFloor(); });
        QVERIFY(request);
        QCOMPARE(request->url(), Navigator::viewUrl(QStringLiteral("AddFloorSheetView")));

        AddFloorSheet sheet;
        sheet.setTowers(request->properties().value("towers").toList());
        sheet.setOpener(qobject_cast<AdminUnidadesScreen *>(request->properties().value("opener").value<QObject *>()));
        QCOMPARE(sheet.towerNames(), (QStringList{QStringLiteral("Torre A"), QStringLiteral("Torre B")}));
        // No tower is preselected. Index 1 then picks the second tower, whose id is "twr-tds-1-b".
        QCOMPARE(sheet.towerIndex(), -1);
        sheet.setProperty("number", QStringLiteral(" 6 "));
        sheet.setTowerIndex(1);
        QSignalSpy submitted(&sheet, &AddFloorSheet::submitted);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // `submitted` carries the trimmed number and the tower id. The sheet then finishes at
        // once, and the opener creates the floor, bringing the list to 10.
        QCOMPARE(submitted.size(), 1);
        QCOMPARE(submitted.at(0).at(0).toString(), QStringLiteral("6"));
        QCOMPARE(submitted.at(0).at(1).toString(), QStringLiteral("twr-tds-1-b"));
        QCOMPARE(finished.size(), 1);
        QTRY_COMPARE(screen.floors().size(), 10);
        const auto floor = std::find_if(screen.floors().cbegin(), screen.floors().cend(), [](const Floor &f) {
            return f.number == 6 && f.towerId == QStringLiteral("twr-tds-1-b");
        });
        QVERIFY(floor != screen.floors().cend());

        // The same number in the same tower is refused with the fixed text;
        // so is a number that is not one (sent as null).
        QSignalSpy messages(&navigator(), &Navigator::messageRequested);
        screen.createFloor(QStringLiteral("6"), QStringLiteral("twr-tds-1-b"));
        QTRY_COMPARE(messages.size(), 1);
        // "abc" goes out as a null number and the server refuses it; both refusals show
        // FloorCreateError.
        screen.createFloor(QStringLiteral("abc"), QString());
        QTRY_COMPARE(messages.size(), 2);
        for (const auto &m : messages)
            QCOMPARE(m.at(0).toString(), AdminUnidadesScreen::FloorCreateError);

        // Restores the seed's 9 floors.
        screen.deleteFloor(floor->id);
        QTRY_COMPARE(screen.floors().size(), 9);
    }

    void units_deletionRefusalsShowTheirMessages_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("message");
        // Each seed row is still in use (units in the tower and on the floor, residents in the
        // unit), so the server refuses every deletion.
        QTest::newRow("tower with units") << "tower" << "twr-tds-1-a" << AdminUnidadesScreen::TowerDeleteError;
        QTest::newRow("floor with units") << "floor" << "flr-tds-1-a-1" << AdminUnidadesScreen::FloorDeleteError;
        QTest::newRow("unit with residents") << "unit" << "unt-tds-1-a-301" << AdminUnidadesScreen::UnitDeleteError;
    }

    void units_deletionRefusalsShowTheirMessages()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, message);
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        // The filter is set first so the test can show that a refused deletion leaves it in place.
        screen.selectTower(QStringLiteral("twr-tds-1-a"));
        QSignalSpy messages(&navigator(), &Navigator::messageRequested);
        if (kind == QLatin1String("tower"))
            screen.deleteTower(id);
        else if (kind == QLatin1String("floor"))
            screen.deleteFloor(id);
        else
            screen.deleteUnit(id);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        QCOMPARE(screen.filterTowerId(), QStringLiteral("twr-tds-1-a")); // filter unchanged
        QCOMPARE(screen.allUnits().size(), 18);
    }

    // Without floors the floating button only tells why; with floors it
    // opens the sheet, and the sheet's success reloads the tab.
    void units_newUnitNeedsAFloor()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", Surco);
        QVERIFY(loaded(screen));
        // Here addUnit only shows NoFloorsMessage and never requests a sheet.
        QVERIFY(!screen.hasFloors() && !screen.hasTowers() && screen.unitsEmpty());
        QSignalSpy messages(&navigator(), &Navigator::messageRequested);
        QSignalSpy sheets(&navigator(), &Navigator::sheetRequested);
        screen.addUnit();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), AdminUnidadesScreen::NoFloorsMessage);
        QCOMPARE(sheets.size(), 0);

        AdminUnidadesScreen withFloors;
        withFloors.setProperty("buildingId", Miraflores);
        QVERIFY(loaded(withFloors));
        SheetRequest *request = sheetOpenedBy([&] { withFloors.addUnit(); });
        QVERIFY(request);
        // The sheet request carries the building id and all of the screen's floors.
        QCOMPARE(request->properties().value("buildingId").toString(), Miraflores);
        QCOMPARE(request->properties().value("floors").toList().size(), withFloors.floors().size());
        // A successful sheet starts a reload synchronously, as on the buildings screen.
        request->finish(true);
        QVERIFY(withFloors.loading());
        QTRY_VERIFY(!withFloors.loading());
    }

    // ---- CreateUnitSheet ----

    void createUnit_validationAndDefaults()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        CreateUnitSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        // Defaults: floor index 0 (the first floor, "Piso 1"), type APARTMENT and status
        // AVAILABLE.
        sheet.setFloors(screen.floorsVariant());
        QCOMPARE(sheet.floorIndex(), 0);
        QCOMPARE(sheet.floorLabels().first(), QStringLiteral("Piso 1"));
        QCOMPARE(sheet.type(), QStringLiteral("APARTMENT"));
        QCOMPARE(sheet.status(), QStringLiteral("AVAILABLE"));
        QStringList statusLabels;
        for (const QVariant &v : sheet.statusChips())
            statusLabels << v.value<ChipOption>().label;
        // The status chips use the same labels that Unit shows for each status.
        QCOMPARE(statusLabels, (QStringList{"Disponible", "Ocupada", "En venta", "En alquiler"}));
        // A type outside the known set is ignored and APARTMENT stays.
        sheet.chooseType(QStringLiteral("CASTLE"));
        QCOMPARE(sheet.type(), QStringLiteral("APARTMENT"));

        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.setProperty("number", QStringLiteral("   "));
        sheet.submit();
        QCOMPARE(sheet.error(), CreateUnitSheet::MissingNumberError);
        QVERIFY(!sheet.loading());

        // A decimal comma fails with the creation message, nothing sent.
        sheet.setProperty("number", QStringLiteral("A-999"));
        sheet.setProperty("sqMeters", QStringLiteral("12,5"));
        sheet.submit();
        QCOMPARE(sheet.error(), CreateUnitSheet::CreateError);
        QVERIFY(!sheet.loading());
        QVERIFY(unitOnServer(SanIsidro, QStringLiteral("A-999")).isEmpty());
        QCOMPARE(finished.size(), 0);

        // A duplicate number is refused by the server: same message.
        sheet.setProperty("sqMeters", QString());
        sheet.setProperty("number", QStringLiteral("A-101"));
        sheet.submit();
        QTRY_VERIFY(!sheet.loading());
        QCOMPARE(sheet.error(), CreateUnitSheet::CreateError);
        QCOMPARE(finished.size(), 0);
    }

    // On a tower's floor the unit lands in that tower; the choices and the
    // square metres reach the server.
    void createUnit_onATowerFloor()
    {
        AdminUnidadesScreen screen;
        screen.setProperty("buildingId", SanIsidro);
        QVERIFY(loaded(screen));
        // The index is taken from `floors()`, and `setFloorIndex` indexes the list given by
        // `floorsVariant()`, so both must list floors in the same order.
        const int index = int(std::find_if(screen.floors().cbegin(), screen.floors().cend(),
                                           [](const Floor &f) { return f.id == QStringLiteral("flr-tds-1-b-2"); })
                              - screen.floors().cbegin());
        CreateUnitSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setFloors(screen.floorsVariant());
        sheet.setFloorIndex(index);
        sheet.setProperty("number", QStringLiteral(" B-299 "));
        sheet.setProperty("sqMeters", QStringLiteral("12.5"));
        sheet.chooseType(QStringLiteral("OFFICE"));
        sheet.chooseStatus(QStringLiteral("FOR_SALE"));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).toBool());

        // The server answer nests the tower and floor. The tower comes from the chosen floor's
        // `towerId`, which the body sends.
        const QJsonObject unit = unitOnServer(SanIsidro, QStringLiteral("B-299"));
        QCOMPARE(unit.value("tower").toObject().value("name").toString(), QStringLiteral("Torre B"));
        QCOMPARE(unit.value("floor").toObject().value("number").toInt(), 2);
        QCOMPARE(unit.value("sqMeters").toDouble(), 12.5);
        QCOMPARE(unit.value("type").toString(), QStringLiteral("OFFICE"));
        QCOMPARE(unit.value("status").toString(), QStringLiteral("FOR_SALE"));

        // A unit without residents is deleted at once.
        QVERIFY(loaded(screen));
        screen.deleteUnit(unit.value("id").toString());
        QTRY_COMPARE(screen.allUnits().size(), 18);
    }
};

KAVELO_TEST_MAIN(TestPropertyScreens)
#include "tst_property_screens.moc"
