// Parcels driven through their screen classes against kavelo-server with
// the demo data: the registration sheet's rules and body, the hand-over
// sheet's answers to every kind of code, the desk's list and figures (and
// the widget's), the resident's list and home line, and the
// administrator's filters.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "NavigatorSpies.h"
#include "testmain.h"

#include "models/ChipOption.h"
#include "models/parcels/Parcel.h"
#include "models/parcels/PickupCode.h"
#include "platform/MemoryImagePicker.h"
#include "platform/MemoryWidgetBridge.h"
#include "screens/Navigator.h"
#include "screens/access/ReceptionHomeScreen.h"
#include "screens/home/ResidentHomeScreen.h"
#include "screens/parcels/AdminPaquetesScreen.h"
#include "screens/parcels/ParcelPickupSheet.h"
#include "screens/parcels/ReceptionPaquetesScreen.h"
#include "screens/parcels/RegisterParcelSheet.h"
#include "screens/parcels/ResidentPaquetesScreen.h"
#include "session/ApiClient.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Tests the parcel screens and the Parcel model against a shared test server and its demo data,
// and checks the pure helpers (code extraction, durations, decoding) without it. Every signInAs
// builds a new AppFixture, so switching user means switching to a whole new app context, session
// and in-memory platform. cleanup drops the fixture and clears queued faults. newParcel registers
// a parcel through the desk's sheet, then signs in as the resident to learn its id and pickup
// code. The tests then drive the hand-over sheet, the desk list and its figures, the resident's
// list and the admin filters against that data.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // A-301 in bld-tds-1
const QString Sofia = QStringLiteral("sofia.torres@correo.pe");         // 301 in bld-tds-2
const QString Desk = QStringLiteral("recepcion@torres-del-sol.pe");     // bld-tds-1
// The building the desk works in, which holds unit A-301.
const QString SanIsidro = QStringLiteral("bld-tds-1");

// Returns false on a 10 s timeout instead of failing the test, so each caller decides what a
// timeout means. The hand-over lambda ignores it and relies on the error it then checks.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// An 8×8 single-colour image encoded as PNG in memory, used as the bytes of a picked photo so the
// real upload runs.
QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Carrier names in list order. The tests only call contains, so the order does not matter to them.
QStringList carriers(const QList<Parcel> &parcels)
{
    QStringList out;
    for (const Parcel &p : parcels)
        out << p.carrier;
    return out;
}

} // namespace

class TestParcelScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Built by signInAs rather than by an init slot, and dropped in cleanup.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    MemoryWidgetBridge &widget() { return static_cast<MemoryWidgetBridge &>(*fx().context->platform().widgetBridge); }
    // Like widget(), this assumes the fixture installs the in-memory picker. Its next field
    // scripts what the next pick returns, and its requests field records each pick.
    MemoryImagePicker &picker() { return static_cast<MemoryImagePicker &>(*fx().context->platform().imagePicker); }

    // Replacing the fixture drops the previous session. Unlike the home tests, no company is
    // linked first.
    bool signInAs(const QString &email)
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        return fx().signIn(email);
    }

    // Registers a parcel for A-301 through the sheet; its id from the
    // resident's list, with the code he is shown (the fixture is left
    // signed in as the desk).
    std::pair<QString, QString> newParcel(const QString &carrier)
    {
        // Every failed step returns an empty pair, so callers check that the code is not empty.
        if (!signInAs(Desk))
            return {};
        RegisterParcelSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.open();
        if (!QTest::qWaitFor([&] { return !sheet.unitsLoading(); }, 10000))
            return {};
        sheet.setUnitIndex(sheet.unitNumbers().indexOf("A-301"));
        sheet.chooseCarrier(carrier);
        QSignalSpy done(&sheet, &ScreenBase::finished);
        sheet.submit();
        // finished carries a bool as its first argument, and true means the sheet saved the
        // parcel.
        if (!done.wait(10000) || !done.first().first().toBool())
            return {};
        if (!signInAs(Resident))
            return {};
        ResidentPaquetesScreen mine;
        mine.load();
        if (!loaded(mine) || mine.parcels().isEmpty())
            return {};
        // Assumes the resident's list starts with the newest parcel, the one just registered.
        const Parcel newest = mine.parcels().first();
        signInAs(Desk);
        return {newest.id, newest.pickupCode.value_or(QString())};
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void cleanup()
    {
        m_fx.reset();
        QVERIFY(m_server->clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    void pickupCodesAreReadFromWhatTheDeskGets_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        // Spaces are removed wherever they appear, and a QR's JSON yields its pickupCode. Anything
        // else comes back unchanged, and only exactly six ASCII digits are accepted as a code.
        QTest::newRow("typed") << "481027" << "481027" << true;
        QTest::newRow("read aloud") << " 481 027 " << "481027" << true;
        QTest::newRow("the QR") << R"({"pickupCode":"004512"})" << "004512" << true;
        QTest::newRow("QR of a visit") << R"({"token":"abc"})" << R"({"token":"abc"})" << false;
        QTest::newRow("five digits") << "48102" << "48102" << false;
        QTest::newRow("letters") << "48a027" << "48a027" << false;
        // Full-width digits are kept as typed and rejected, since they are not ASCII digits.
        QTest::newRow("other digits") << "４８１０２７" << "４８１０２７" << false;
    }

    void pickupCodesAreReadFromWhatTheDeskGets()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(extractPickupCode(text), code);
        QCOMPARE(isPickupCode(extractPickupCode(text)), valid);
    }

    void waitedTimes_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("instant") << qint64(30) << "menos de 1 min";
        // Minutes are cut off, not rounded: 45 min 59 s gives "45 min".
        QTest::newRow("minutes") << qint64(45 * 60 + 59) << "45 min";
        QTest::newRow("one hour") << qint64(3600) << "1 h";
        // Zero minutes are dropped ("1 h"), while other minutes are shown after the hours.
        QTest::newRow("hours") << qint64(2 * 3600 + 15 * 60) << "2 h 15 min";
        QTest::newRow("one day") << qint64(24 * 3600) << "1 d";
        // From a day up, only days and hours are shown, so 59 leftover minutes disappear: "3 d 4
        // h".
        QTest::newRow("days") << qint64(3 * 24 * 3600 + 4 * 3600 + 59 * 60) << "3 d 4 h";
    }

    void waitedTimes()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Parcel::durationText(seconds), text);
    }

    void parcelDecodesAndTellsItsLines()
    {
        const QJsonObject o{{"id", "prc-1"},
                            {"unit", QJsonObject{{"id", "u"}, {"number", "A-301"}}},
                            {"carrier", "Olva Courier"},
                            {"description", QJsonValue::Null},
                            {"photoUrl", QJsonValue::Null},
                            {"status", "DELIVERED"},
                            {"arrivedAt", "2026-03-05T14:00:00.000Z"},
                            {"deliveredAt", "2026-03-06T16:30:00.000Z"},
                            {"receivedBy", QJsonValue::Null},
                            {"deliveredWith", "CODE"}};
        // Times are shifted to UTC-5: 14:00Z shows as 09:00 and 16:30Z as 11:30. The 26 h 30 min
        // wait gives "1 d 2 h".
        const Parcel p = Parcel::fromJson(o);
        QCOMPARE(p.unitLine(), QStringLiteral("Unidad A-301"));
        QCOMPARE(p.statusLabel(), QStringLiteral("Entregado"));
        // Lima is UTC-5.
        QCOMPARE(p.arrivedText(), QStringLiteral("Llegó el 05/03 09:00"));
        QCOMPARE(p.deliveredText(), QStringLiteral("Entregado el 06/03 11:30 con código"));
        QCOMPARE(p.waitedText, QStringLiteral("1 d 2 h"));
        QVERIFY(!p.hasCode());
        QCOMPARE(p.spokenCode(), QString());

        QJsonObject waiting = o;
        waiting["status"] = "WAITING";
        waiting.remove("deliveredAt");
        waiting["pickupCode"] = "481027";
        // A waiting parcel measures from a given now: 14:00Z to 14:45Z gives 45 min. The code is
        // spoken one digit at a time.
        const Parcel w = Parcel::fromJson(waiting, QDateTime(QDate(2026, 3, 5), QTime(14, 45), Qt::UTC));
        QCOMPARE(w.waitedText, QStringLiteral("45 min"));
        QCOMPARE(w.deliveredText(), QString());
        QCOMPARE(w.spokenCode(), QStringLiteral("Código de retiro: 4 8 1 0 2 7"));

        // Each of these five keys is required, and removing any one throws DecodeError. The null
        // description, photo and receiver decode fine.
        for (const char *key : {"id", "unit", "carrier", "status", "arrivedAt"}) {
            QJsonObject broken = o;
            broken.remove(QLatin1String(key));
            QVERIFY_THROWS_EXCEPTION(DecodeError, Parcel::fromJson(broken));
        }
    }

    void registrationSheetChecksAndSends()
    {
        QVERIFY(signInAs(Desk));
        RegisterParcelSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.open();
        QTRY_VERIFY(!sheet.unitsLoading());
        // The demo building has 18 units, and the first one is selected on opening.
        QCOMPARE(sheet.unitNumbers().size(), 18);
        QCOMPARE(sheet.unitIndex(), 0);

        // No carrier, then "Otro" left blank: refused before any request.
        QSignalSpy done(&sheet, &ScreenBase::finished);
        sheet.submit();
        // These checks happen before any request, so finished is never emitted.
        QCOMPARE(sheet.error(), RegisterParcelSheet::NoCarrierError);
        sheet.chooseCarrier(RegisterParcelSheet::Other);
        QVERIFY(sheet.showOtherCarrier());
        sheet.setProperty("otherCarrier", QStringLiteral("   "));
        sheet.submit();
        QCOMPARE(sheet.error(), RegisterParcelSheet::NoCarrierError);
        QCOMPARE(done.count(), 0);
        sheet.chooseCarrier(QStringLiteral("Correos de Marte"));
        // A label that is not one of the chips is ignored and leaves the carrier empty.
        QCOMPARE(sheet.carrierText(), QString()); // not a chip: ignored

        // The chips: the carriers in order, "Otro" last, the chosen one set.
        sheet.chooseCarrier(QStringLiteral("Serpost"));
        const QVariantList chips = sheet.carrierOptions();
        // One chip per entry of carriers(), with Other last and exactly one chip selected.
        QCOMPARE(chips.size(), RegisterParcelSheet::carriers().size());
        QCOMPARE(chips.last().value<ChipOption>().label, RegisterParcelSheet::Other);
        int selected = 0;
        for (const QVariant &c : chips)
            selected += c.value<ChipOption>().selected ? 1 : 0;
        QCOMPARE(selected, 1);

        // body trims the carrier and description. It leaves out a blank description and an empty
        // photo URL instead of sending empty fields.
        QCOMPARE(RegisterParcelSheet::body("u1", " DHL ", "  ", QString()),
                 (QJsonObject{{"unitId", "u1"}, {"carrier", "DHL"}}));
        QCOMPARE(RegisterParcelSheet::body("u1", "DHL", " Caja ", "https://x/p.png"),
                 (QJsonObject{{"unitId", "u1"}, {"carrier", "DHL"}, {"description", "Caja"},
                              {"photoUrl", "https://x/p.png"}}));

        // A refusal keeps the sheet open with its message.
        QVERIFY(m_server->queueFault("POST", "/buildings/*/parcels", 500));
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), RegisterParcelSheet::SaveError);
        QCOMPARE(done.count(), 0);
        sheet.submit();
        QVERIFY(done.wait(10000));
        QVERIFY(done.first().first().toBool());
    }

    // The photo goes through the image upload and reaches the resident.
    void registrationWithAPhoto()
    {
        QVERIFY(signInAs(Desk));
        RegisterParcelSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.open();
        QTRY_VERIFY(!sheet.unitsLoading());
        sheet.setUnitIndex(sheet.unitNumbers().indexOf("A-301"));
        sheet.chooseCarrier(QStringLiteral("DHL"));
        sheet.setProperty("description", QStringLiteral("Caja con foto"));

        // A cancelled pick leaves the sheet without a photo and uploads nothing.
        picker().next = std::nullopt; // cancelled: nothing changes
        sheet.pickPhoto();
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasPhoto());
        picker().next = PickedImage{pngBytes(), QStringLiteral("paquete.png"), QStringLiteral("image/png")};
        sheet.pickPhoto();
        // Checked right after pickPhoto: the upload has already started.
        QVERIFY(sheet.uploading());
        QVERIFY(loaded(sheet));
        QVERIFY2(sheet.photoUrl().contains("/uploads/parcels/"), qPrintable(sheet.photoUrl()));
        // The picker was asked for the camera.
        QCOMPARE(picker().requests.last().source, ImageSource::Camera);

        QSignalSpy done(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(done.wait(10000));
        QVERIFY(signInAs(Resident));
        ResidentPaquetesScreen mine;
        mine.load();
        QVERIFY(loaded(mine));
        const Parcel newest = mine.parcels().first();
        QCOMPARE(newest.descriptionText(), QStringLiteral("Caja con foto"));
        // The resident gets back the description and the uploaded URL the sheet sent.
        QCOMPARE(newest.photoUrlText(), sheet.photoUrl());
    }

    // Every kind of code gets its own message and hands nothing over.
    void pickupSheetAnswersEveryCode()
    {
        // The parcel belongs to A-301 in the desk's building. Its code is the only one that hands
        // it over.
        const auto [id, code] = newParcel(QStringLiteral("Amazon"));
        QVERIFY(!code.isEmpty());
        if (!signInAs(Sofia))
            QFAIL("no sign-in");
        ResidentPaquetesScreen sofia;
        sofia.load();
        QVERIFY(loaded(sofia));
        // A real code from a parcel in another building, used to get the other-building error.
        const QString otherBuilding = sofia.parcels().first().pickupCode.value_or(QString());
        QVERIFY(signInAs(Admin));

        // Each try uses a new sheet so no error or state carries over. The unique_ptr keeps the
        // sheet alive while its error is read.
        const auto attempt = [&](const QString &typed) {
            auto sheet = std::make_unique<ParcelPickupSheet>();
            sheet->setProperty("buildingId", SanIsidro);
            sheet->setProperty("code", typed);
            sheet->submitCode();
            loaded(*sheet);
            return sheet;
        };
        QCOMPARE(attempt(QStringLiteral("12345"))->error(), ParcelPickupSheet::MalformedCode);
        QCOMPARE(attempt(otherBuilding)->error(), ParcelPickupSheet::OtherBuildingCode);
        // Makes sure the "unknown" code can never be the real one.
        QString unknown = QStringLiteral("000000");
        if (unknown == code)
            unknown = QStringLiteral("000001");
        QCOMPARE(attempt(unknown)->error(), ParcelPickupSheet::UnknownCode);
        // With this fault the right code fails to hand over, so the parcel is still waiting for
        // the QR try below.
        QVERIFY(m_server->queueFault("POST", "/buildings/*/parcels/pickup", 500));
        QCOMPARE(attempt(code)->error(), ParcelPickupSheet::HandOverError);

        // The right code, read from the QR.
        auto sheet = std::make_unique<ParcelPickupSheet>();
        sheet->setProperty("buildingId", SanIsidro);
        QSignalSpy delivered(sheet.get(), &ParcelPickupSheet::deliveredChanged);
        sheet->setProperty("code", QStringLiteral(R"({"pickupCode":"%1"})").arg(code));
        sheet->submitCode();
        QVERIFY(delivered.wait(10000));
        QCOMPARE(sheet->parcel()->id, id);
        QCOMPARE(sheet->parcel()->statusLabel(), QStringLiteral("Entregado"));
        // Nothing more goes from a sheet that delivered.
        sheet->submitCode();
        QVERIFY(!sheet->loading());
        // A fresh sheet sending the same code now gets the used-code answer.
        QCOMPARE(attempt(code)->error(), ParcelPickupSheet::UsedCode);

        // The name needs a parcel and a name.
        auto byName = std::make_unique<ParcelPickupSheet>();
        byName->setProperty("buildingId", SanIsidro);
        byName->setProperty("receivedBy", QStringLiteral("Luis"));
        // Without a parcelId, submitName does nothing: no request and no error.
        byName->submitName();
        QVERIFY(!byName->loading() && !byName->hasError());
        byName->setProperty("parcelId", id);
        byName->setProperty("receivedBy", QStringLiteral("  "));
        byName->submitName();
        QCOMPARE(byName->error(), ParcelPickupSheet::NoReceiver);
        byName->setProperty("receivedBy", QStringLiteral("Luis"));
        byName->submitName();
        QVERIFY(loaded(*byName));
        // The parcel was already delivered by code, so a hand-over by name gets the used-code
        // answer.
        QCOMPARE(byName->error(), ParcelPickupSheet::UsedCode);
    }

    // The desk's list, its figures and the widget follow a registration
    // and a hand-over.
    void deskListFiguresAndWidget()
    {
        QVERIFY(signInAs(Desk));
        ReceptionHomeScreen desk;
        desk.load();
        QTRY_VERIFY(desk.hasStats());
        const int before = desk.parcelsWaiting();
        QVERIFY(before >= 1);
        // The widget's parcel figure matches the desk's waiting count.
        QTRY_COMPARE(widget().store().value("kavelo_parcels"), QString::number(before));
        desk.setMode(ReceptionHomeScreen::Parcels);
        QCOMPARE(desk.mode(), int(ReceptionHomeScreen::Parcels));
        // A code typed in this mode validates nothing.
        desk.setCode(QStringLiteral("123456"));
        desk.validateTyped();
        // In Parcels mode, validateTyped starts nothing, so the desk is not busy.
        QVERIFY(!desk.busy());

        ReceptionPaquetesScreen list;
        list.setBuildingId(desk.buildingIdText());
        list.load();
        QVERIFY(loaded(list));
        QCOMPARE(list.parcels().size(), before);
        QCOMPARE(list.countText(), ReceptionPaquetesScreen::countText(before));
        for (const Parcel &p : list.parcels()) {
            QVERIFY(p.waiting());
            // Pickup codes are hidden from the desk: it lists only waiting parcels, none with a
            // code.
            QVERIFY(!p.hasCode());
        }

        // A registration through the desk's sheet: the list and the figures reload.
        SheetSpy sheets(fx().context->navigator());
        QSignalSpy changed(&list, &ReceptionPaquetesScreen::parcelsChanged);
        list.openRegister();
        QCOMPARE(sheets.requests.size(), 1);
        SheetRequest *request = sheets.requests.first();
        QCOMPARE(request->url(), Navigator::viewUrl("RegisterParcelSheetView"));
        QCOMPARE(request->properties().value("buildingId").toString(), SanIsidro);
        // A parcel's own hand-over names it.
        list.openHandOver(list.parcels().first().id);
        QCOMPARE(sheets.requests.size(), 2);
        QCOMPARE(sheets.requests.last()->properties().value("parcelId").toString(), list.parcels().first().id);
        sheets.requests.last()->finish(false);
        // A sheet finished with false does not reload the list.
        QCOMPARE(changed.count(), 0);
        // Fakes an empty first page, so the reload after a saved registration shows the empty
        // state.
        QVERIFY(m_server->queueFault("GET", "/buildings/*/parcels", 200, R"({"data":[],"totalPages":1})"));
        request->finish(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(loaded(list));
        QVERIFY(list.showEmpty());
        QCOMPARE(list.countText(), QStringLiteral("Sin paquetes por entregar"));
        desk.reloadStats();
        // Nothing was really registered, so after the stats reload the widget figure is unchanged.
        QTRY_COMPARE(widget().store().value("kavelo_parcels"), QString::number(before));

        // A failed load says so.
        QVERIFY(m_server->queueFault("GET", "/buildings/*/parcels", 500));
        list.load();
        QVERIFY(loaded(list));
        QCOMPARE(list.error(), ReceptionPaquetesScreen::LoadError);
        // A failed load shows its error rather than the empty state.
        QVERIFY(!list.showEmpty());
    }

    void residentListAndHomeLine()
    {
        QVERIFY(signInAs(Resident));
        ResidentPaquetesScreen mine;
        mine.load();
        QVERIFY(loaded(mine));
        QVERIFY(mine.hasWaiting());
        const int start = mine.historyStart();
        QVERIFY(start > 0);
        // Waiting parcels come first and each shows its code. historyStart is where the delivered
        // ones begin.
        for (int i = 0; i < mine.parcels().size(); ++i) {
            QCOMPARE(mine.parcels().at(i).waiting(), i < start);
            QCOMPARE(mine.parcels().at(i).hasCode(), i < start);
        }

        ResidentHomeScreen home;
        home.load();
        QVERIFY(loaded(home));
        // The home line counts the same waiting parcels as the list.
        QCOMPARE(home.parcelsLine(), QStringLiteral("Tienes %1 paquetes en recepción").arg(start));

        // Off with "visitas": no request, no line.
        QVERIFY(m_server->setCompanyFeatures("torres-del-sol", QJsonObject{{"visitas", false}}));
        QVERIFY(signInAs(Resident));
        ResidentHomeScreen without;
        without.load();
        QVERIFY(loaded(without));
        // Turned back on before the compare, so later tests see the feature on even if the compare
        // fails.
        QVERIFY(m_server->setCompanyFeatures("torres-del-sol", QJsonObject{{"visitas", true}}));
        QCOMPARE(without.parcelsLine(), QString());
    }

    void adminFilters()
    {
        QVERIFY(signInAs(Admin));
        AdminPaquetesScreen screen;
        screen.setBuildingId(SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        // The list opens filtered to waiting parcels.
        QCOMPARE(screen.statusFilter(), QStringLiteral("WAITING"));
        for (const Parcel &p : screen.parcelList().items())
            QVERIFY(p.waiting());
        QVERIFY(carriers(screen.parcelList().items()).contains("Serpost"));

        // Index 1 lists only delivered parcels, each with its waited time.
        screen.setFilterIndex(1);
        QVERIFY(loaded(screen));
        QVERIFY(!screen.parcelList().items().isEmpty());
        for (const Parcel &p : screen.parcelList().items()) {
            QVERIFY(!p.waiting());
            QVERIFY(!p.waitedText.isEmpty());
        }
        QVERIFY(carriers(screen.parcelList().items()).contains("DHL")); // 45 days ago: still listed here

        // Index 2 lists both waiting and delivered parcels.
        screen.setFilterIndex(2);
        QVERIFY(loaded(screen));
        QVERIFY(carriers(screen.parcelList().items()).contains("Serpost"));
        QVERIFY(carriers(screen.parcelList().items()).contains("DHL"));

        // Changing the building reloads the list by itself. This building has no parcels, so the
        // empty message is shown.
        screen.setBuildingId(QStringLiteral("bld-tds-3"));
        QVERIFY(loaded(screen));
        QVERIFY(screen.showEmpty());
        QCOMPARE(screen.emptyMessage(), QStringLiteral("Todavía no se han registrado paquetes."));
    }
};

// The .moc include after this is needed because the Q_OBJECT test class is declared in this source
// file.
KAVELO_TEST_MAIN(TestParcelScreens)
#include "tst_parcel_screens.moc"
