// Visits, vehicles and the front desk, driven through their screen classes
// against kavelo-server with the demo data. Each test function works on
// records of its own (or restores what it changes), so the order of the
// functions does not matter.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "NavigatorSpies.h"
#include "QrCodes.h"
#include "testmain.h"

#include "core/Json.h"
#include "models/ChipOption.h"
#include "platform/MemoryBarcodeScanner.h"
#include "platform/MemoryPrinter.h"
#include "platform/MemoryShareSheet.h"
#include "platform/MemoryWidgetBridge.h"
#include "screens/Navigator.h"
#include "screens/access/AdminVehiculosScreen.h"
#include "screens/access/AdminVisitasScreen.h"
#include "screens/access/CreateVehicleSheet.h"
#include "screens/access/CreateVisitScreen.h"
#include "screens/access/QrScannerScreen.h"
#include "screens/access/ReceptionHomeScreen.h"
#include "screens/access/ResidentVehiculosScreen.h"
#include "screens/access/ResidentVisitasScreen.h"
#include "screens/access/VehicleQrActions.h"
#include "screens/access/VehicleQrSheet.h"
#include "screens/shell/ShellNavigation.h"
#include "session/ApiClient.h"

#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Demo accounts and buildings from the server's seed data. The trailing notes give each account's
// unit or building. Surco has no records, so tests that need an exact count of records start
// there.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // A-301 in bld-tds-1
const QString Maria = QStringLiteral("maria.quispe@correo.pe");         // A-102 in bld-tds-1
const QString Desk = QStringLiteral("recepcion@torres-del-sol.pe");     // assigned to bld-tds-1
const QString SanIsidro = QStringLiteral("bld-tds-1");
const QString Surco = QStringLiteral("bld-tds-3"); // no records

// Processes events while polling the loading flag for up to ten seconds. A false result means the
// request did not finish in time, so callers wrap it in QVERIFY.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Keeps list order, so tests can check whether a name is present without depending on positions.
QStringList visitorNames(const QList<Visit> &visits)
{
    QStringList out;
    for (const Visit &v : visits)
        out << v.visitorName;
    return out;
}

// Returns the first visit in the screen's current list whose name matches exactly, or null when
// there is none.
const Visit *visitNamed(const AdminVisitasScreen &screen, const QString &name)
{
    for (const Visit &v : screen.visitList().items())
        if (v.visitorName == name)
            return &v;
    return nullptr;
}

// Uses plateText, the display form. The vehicle test shows it upper-cased, while the plate field
// keeps the case that was typed.
QStringList plates(const QList<Vehicle> &vehicles)
{
    QStringList out;
    for (const Vehicle &v : vehicles)
        out << v.plateText();
    return out;
}

// The token inside a QR image given as a data URL.
QString tokenOf(const QString &dataUrl)
{
    // Reads the QR text, parses it as JSON and returns its token field. An unreadable image, text
    // that is not JSON, or a missing or non-string token each give an empty string.
    const auto text = readQrDataUrl(dataUrl);
    return text ? QJsonDocument::fromJson(text->toUtf8()).object().value("token").toString() : QString();
}

} // namespace

// One server process serves the whole test case. A new AppFixture is built on every sign-in, so
// switching accounts in the middle of a test replaces the context and the platform fakes reached
// through it.
class TestAccessScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Replaced by every signInAs and reset in cleanup. Each function therefore starts from the
    // administrator fixture that init builds.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }
    // These accessors cast the current context's platform services to the in-memory fakes. They
    // assume the fixture builds its context on those fakes, and they must be called again after a
    // new sign-in.
    MemoryShareSheet &shareSheet() { return static_cast<MemoryShareSheet &>(*fx().context->platform().shareSheet); }
    MemoryPrinter &printer() { return static_cast<MemoryPrinter &>(*fx().context->platform().printer); }
    MemoryBarcodeScanner &camera()
    {
        return static_cast<MemoryBarcodeScanner &>(*fx().context->platform().barcodeScanner);
    }
    MemoryWidgetBridge &widget() { return static_cast<MemoryWidgetBridge &>(*fx().context->platform().widgetBridge); }

    // GET through the signed-in account's API client.
    QJsonValue get(const QString &path)
    {
        // A failed request gives a null QJsonValue rather than an error, so callers end up
        // comparing against empty objects and zeros.
        return await(fx().session().apiClient().get(path)).value.value_or(QJsonValue());
    }

    // The token in the QR of a vehicle of San Isidro, as the administrator
    // fetches it; the fixture is signed in as the administrator afterwards.
    QString vehicleToken(const QString &vehicleId)
    {
        // Signing in replaces the fixture. Callers must take the token before openDesk, which
        // signs in again as the reception account and drops this administrator session.
        if (!signInAs(Admin))
            return {};
        return tokenOf(get(QStringLiteral("/buildings/bld-tds-1/vehicles/%1/qr").arg(vehicleId))
                           .toObject()
                           .value("qrDataUrl")
                           .toString());
    }

    // A desk signed in as the reception account, loaded.
    std::unique_ptr<ReceptionHomeScreen> openDesk()
    {
        // Waits only for the building list. The day's figures arrive later, which is why tests
        // poll hasStats separately.
        if (!signInAs(Desk))
            return nullptr;
        auto desk = std::make_unique<ReceptionHomeScreen>();
        desk->load();
        if (!QTest::qWaitFor([&] { return !desk->loadingBuildings(); }, 10000))
            return nullptr;
        return desk;
    }

    static bool idle(const ReceptionHomeScreen &desk)
    {
        return QTest::qWaitFor([&] { return !desk.busy(); }, 10000);
    }

    // Each call throws away the previous fixture and its session, then starts a fresh one against
    // the same server.
    bool signInAs(const QString &email)
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        return fx().signIn(email);
    }

    // Announces a visit through the form; the QR data URL, empty on failure.
    QString createVisit(const QString &name, const QString &buildingId = {})
    {
        // An empty buildingId sends the resident's request, as the failure rows pass no building
        // for the resident's creation. The data URL is returned only when the submit finished
        // without an error.
        CreateVisitScreen form;
        form.setProperty("buildingId", buildingId);
        form.setProperty("visitorName", name);
        form.submit();
        if (!loaded(form) || form.hasError())
            return {};
        return form.qrDataUrl();
    }

private slots:
    // A failure here stops the whole run, since every function needs the server.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Functions that need another role sign in again and replace this fixture.
    void init() { QVERIFY(signInAs(Admin)); }

    // Clears any fault a test queued but did not trigger, so it cannot hit the next function's
    // request.
    void cleanup()
    {
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // The shells' entries open these screens, not the placeholder.
    void shellsOpenTheAccessScreens()
    {
        // Finds the admin entry with this key and reads the page URL the shell passes as a
        // property. An unknown key gives an empty URL, so the comparison fails.
        const auto adminPage = [](const QString &key) {
            for (const NavEntry &e : adminNavItems())
                if (e.key == key)
                    return pageFor(e, key).properties.value(QStringLiteral("pageUrl")).toUrl();
            return QUrl();
        };
        QCOMPARE(adminPage(QStringLiteral("visits")), Navigator::viewUrl(QStringLiteral("AdminVisitasScreenView")));
        QCOMPARE(adminPage(QStringLiteral("vehicles")), Navigator::viewUrl(QStringLiteral("AdminVehiculosScreenView")));
        QStringList residentViews;
        // Resident entries are checked by the page's own URL across both the main tabs and the
        // overflow list, since either may hold these screens.
        for (const NavEntry &e : residentMainTabs() + residentMoreItems())
            residentViews << pageFor(e, e.label).url.toString();
        QVERIFY(residentViews.contains(Navigator::viewUrl(QStringLiteral("ResidentVisitasScreenView")).toString()));
        QVERIFY(residentViews.contains(Navigator::viewUrl(QStringLiteral("ResidentVehiculosScreenView")).toString()));
    }

    // ---- visits ----

    void visits_residentFormShowsTheQrSharesItAndReloadsTheList()
    {
        // The resident's list loads first, and its size is kept to check that finishing the form
        // adds exactly one visit.
        QVERIFY(signInAs(Resident));
        ResidentVisitasScreen list;
        list.load();
        QVERIFY(loaded(list));
        QVERIFY(!list.hasError());
        QVERIFY(visitorNames(list.visits()).contains(QStringLiteral("Andrea Paredes")));
        QCOMPARE(list.visits().first().statusLabel(), QStringLiteral("Pendiente"));
        const int before = list.visits().size();

        // PageSpy captures the navigation request instead of opening a page. The test attaches its
        // own form through a SheetView, so the request's finished signal fires as it would from a
        // real page.
        PageSpy pages(navigator());
        list.openCreate();
        QCOMPARE(pages.requests.size(), 1);
        QCOMPARE(pages.requests.first()->url(), Navigator::viewUrl(QStringLiteral("CreateVisitScreenView")));
        CreateVisitScreen form;
        SheetView view(&form);
        pages.requests.first()->attachPage(&view);
        QSignalSpy ended(pages.requests.first(), &SheetRequest::finished);

        QVERIFY(!form.adminForm());
        QCOMPARE(form.property("hoursValid").toString(), QStringLiteral("24"));
        // A padded name, a blank purpose and non-numeric hours. The administrator check at the end
        // shows the name was trimmed, the purpose was dropped and the hours fell back to 24.
        form.setProperty("visitorName", QStringLiteral("  Ana Flores  "));
        form.setProperty("purpose", QStringLiteral("   "));
        form.setProperty("hoursValid", QStringLiteral("tres"));
        form.submit();
        QVERIFY(loaded(form));
        QVERIFY(!form.hasError());
        QVERIFY(form.hasQr());
        // The image the form shows holds the visit's token.
        const QString token = tokenOf(form.qrImage());
        // The image the form shows and the data URL it shares carry the same token, and that token
        // is later found stored on the created visit.
        QCOMPARE(token, tokenOf(form.qrDataUrl()));
        QVERIFY(token.size() >= 40);

        form.share();
        QTRY_COMPARE(shareSheet().shares.size(), 1);
        QCOMPARE(shareSheet().shares.first().text, QStringLiteral("Código QR de acceso para Ana Flores"));
        QCOMPARE(shareSheet().shares.first().subject, QStringLiteral("QR de visita — Kavelo"));

        // done finishes the request with true, and that is what makes the list reload. The next
        // test shows that leaving the form gives false and no reload.
        form.done();
        QCOMPARE(ended.count(), 1);
        QVERIFY(ended.at(0).at(0).toBool());
        QTRY_COMPARE(list.visits().size(), before + 1);
        QVERIFY(loaded(list));
        QCOMPARE(list.visits().first().visitorName, QStringLiteral("Ana Flores")); // newest first
        QCOMPARE(list.visits().first().status, QStringLiteral("PENDING"));

        // Sent with 24 hours and without the blank purpose: the history says so.
        QVERIFY(signInAs(Admin));
        // The stored fields are read from the administrator's building history, where the first
        // entry is the newest, i.e. the visit just created.
        const QJsonObject page = json::object(
            await(fx().session().apiClient().get(QStringLiteral("/buildings/bld-tds-1/visits"))).value.value_or(QJsonValue()), "page");
        const QJsonObject created = page.value("data").toArray().first().toObject();
        QCOMPARE(created.value("visitorName").toString(), QStringLiteral("Ana Flores"));
        QCOMPARE(created.value("hoursValid").toInt(), 24);
        QVERIFY(created.value("purpose").isNull());
        QCOMPARE(created.value("qrToken").toString(), token);
    }

    void visits_leavingTheFormReturnsNoResult()
    {
        QVERIFY(signInAs(Resident));
        ResidentVisitasScreen list;
        list.load();
        QVERIFY(loaded(list));
        PageSpy pages(navigator());
        QSignalSpy loads(&list, &ScreenBase::loadingChanged);
        list.openCreate();
        QSignalSpy ended(pages.requests.first(), &SheetRequest::finished);
        {
            CreateVisitScreen form;
            auto *view = new SheetView(&form);
            pages.requests.first()->attachPage(view);
            delete view; // the page is popped with the back arrow
        }
        // The request finishes with false when its page is destroyed before a result. The 50 ms
        // wait gives a stray reload time to show up in the loadingChanged spy.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!ended.at(0).at(0).toBool());
        QTest::qWait(50);
        QCOMPARE(loads.count(), 0);
    }

    // Hours that do not parse as a whole number, such as "2.5" or empty text, fall back to 24. A
    // trimmed integer is kept, and zero and negatives are passed through without clamping.
    void visits_formBody_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<int>("sent");
        QTest::newRow("letters") << "veinte" << 24;
        QTest::newRow("nothing") << "" << 24;
        QTest::newRow("decimal") << "2.5" << 24;
        QTest::newRow("spaces around") << " 12 " << 12;
        QTest::newRow("zero as is") << "0" << 0;
        QTest::newRow("negative as is") << "-3" << -3;
    }

    // The expected objects show which argument becomes which field: second visitorDni, third
    // purpose, fourth destinationUnit. Values are trimmed, and blanks are left out. The resident
    // body leaves out the unit, and the administrator body with an empty purpose has no purpose
    // key.
    void visits_formBody()
    {
        QFETCH(QString, hours);
        QFETCH(int, sent);
        const QJsonObject resident = CreateVisitScreen::body(QStringLiteral(" Ana "), QStringLiteral("  "),
                                                             QStringLiteral(" Cena "), QStringLiteral("A-1"), hours,
                                                             false);
        QCOMPARE(resident, (QJsonObject{{"visitorName", "Ana"}, {"purpose", "Cena"}, {"hoursValid", sent}}));
        const QJsonObject admin = CreateVisitScreen::body(QStringLiteral("Ana"), QStringLiteral(" 4567 "), QString(),
                                                          QStringLiteral(" B-201 "), hours, true);
        QCOMPARE(admin, (QJsonObject{{"visitorName", "Ana"}, {"visitorDni", "4567"}, {"destinationUnit", "B-201"},
                                     {"hoursValid", sent}}));
        // A unit that is blank after trimming is left out of the administrator's body rather than
        // sent empty.
        QVERIFY(!CreateVisitScreen::body("A", "", "", "   ", hours, true).contains("destinationUnit"));
    }

    void visits_historyPagesAndReloads()
    {
        // 41 visits in an empty building: pages of 20, 20 and 1.
        for (int i = 1; i <= 41; ++i)
            QVERIFY(!createVisit(QStringLiteral("Visita %1").arg(i, 2, 10, QLatin1Char('0')), Surco).isEmpty());
        // The names are zero-padded ("Visita 01" to "Visita 41"), so the newest one heads the
        // first page as "Visita 41".
        AdminVisitasScreen screen;
        screen.setBuildingId(Surco);
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.visitList().loadedCount(), 20);
        QVERIFY(screen.showLoadMore());
        QCOMPARE(screen.visitList().items().first().visitorName, QStringLiteral("Visita 41"));
        screen.loadMore();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.visitList().loadedCount(), 40);
        QVERIFY(screen.showLoadMore());
        screen.loadMore();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.visitList().loadedCount(), 41);
        QVERIFY(!screen.showLoadMore());
        screen.loadMore(); // nothing beyond the last page
        QVERIFY(!screen.loading());
        screen.load(); // pull to refresh
        QVERIFY(loaded(screen));
        // A reload starts over at page one and drops the pages loaded before it.
        QCOMPARE(screen.visitList().loadedCount(), 20);
        QCOMPARE(screen.visitList().page(), 1);
    }

    void visits_checkInThenCheckOut()
    {
        // Created under init's administrator session, so the history's detail line names that
        // account as the one that announced the visit.
        QVERIFY(!createVisit(QStringLiteral("Invitado de prueba"), SanIsidro).isEmpty());
        AdminVisitasScreen screen;
        screen.setBuildingId(SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        const Visit *visit = visitNamed(screen, QStringLiteral("Invitado de prueba"));
        QVERIFY(visit);
        QVERIFY(visit->canCheckIn());
        QCOMPARE(visit->detailLine(), QStringLiteral("por Carmen Rojas Huamán"));
        const QString id = visit->id;

        screen.checkIn(id);
        // Each action is checked by polling until the screen's list shows the server's new status.
        // The visit is looked up again by name rather than through a pointer kept from earlier.
        QTRY_VERIFY(visitNamed(screen, QStringLiteral("Invitado de prueba"))->status == QLatin1String("INSIDE"));
        QVERIFY(loaded(screen));
        QVERIFY(visitNamed(screen, QStringLiteral("Invitado de prueba"))->canCheckOut());
        screen.checkOut(id);
        QTRY_VERIFY(visitNamed(screen, QStringLiteral("Invitado de prueba"))->status == QLatin1String("COMPLETED"));
        QCOMPARE(visitNamed(screen, QStringLiteral("Invitado de prueba"))->statusLabel(), QStringLiteral("Completada"));
    }

    // One row per message of the visit screens, each failure produced by the
    // server's test controls; a form keeps its input.
    void visits_failures_data()
    {
        // An empty method means no fault is queued, because the form refuses the blank name before
        // any request is made.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("resident load") << "residentLoad" << "GET" << "/me/visits" << ResidentVisitasScreen::LoadError;
        QTest::newRow("history load") << "adminLoad" << "GET" << "/buildings/*/visits" << AdminVisitasScreen::LoadError;
        QTest::newRow("check-in") << "checkIn" << "PATCH" << "/buildings/*/visits/*/check-in"
                                  << AdminVisitasScreen::CheckInError;
        QTest::newRow("check-out") << "checkOut" << "PATCH" << "/buildings/*/visits/*/check-out"
                                   << AdminVisitasScreen::CheckOutError;
        QTest::newRow("resident create") << "residentCreate" << "POST" << "/me/visits"
                                         << CreateVisitScreen::ResidentCreateError;
        QTest::newRow("admin create") << "adminCreate" << "POST" << "/buildings/*/visits"
                                      << CreateVisitScreen::AdminCreateError;
        QTest::newRow("blank name") << "blankName" << "" << "" << CreateVisitScreen::NameRequired;
    }

    void visits_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        // Rows whose action starts with "resident" switch to the resident account. The others keep
        // init's administrator.
        if (action.startsWith(QLatin1String("resident")))
            QVERIFY(signInAs(Resident));
        // Check-in and check-out failures go to the navigator's message bar rather than to the
        // screen's error text, so this spy catches them.
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);

        if (action == QLatin1String("residentLoad")) {
            // The fault affects only the next matching request, so the retry below reaches the
            // real server and succeeds.
            QVERIFY(server().queueFault(method, pattern, 500));
            ResidentVisitasScreen screen;
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            screen.load(); // the retry
            QVERIFY(loaded(screen));
            QVERIFY(!screen.hasError());
            QVERIFY(!screen.empty());
            return;
        }
        // Both create rows and the blank-name row go through the form. Only rows with a method
        // queue a server fault.
        if (action.endsWith(QLatin1String("Create")) || action == QLatin1String("blankName")) {
            if (!method.isEmpty())
                QVERIFY(server().queueFault(method, pattern, 500));
            CreateVisitScreen form;
            form.setProperty("buildingId", action == QLatin1String("residentCreate") ? QString() : SanIsidro);
            const QString name = action == QLatin1String("blankName") ? QStringLiteral("   ") : QStringLiteral("Ana");
            form.setProperty("visitorName", name);
            form.setProperty("purpose", QStringLiteral("Cena"));
            form.submit();
            QVERIFY(loaded(form));
            QCOMPARE(form.error(), message);
            QVERIFY(!form.hasQr());
            // The form keeps what was typed, untrimmed, so the person can correct it and send it
            // again.
            QCOMPARE(form.property("visitorName").toString(), name);
            QCOMPARE(form.property("purpose").toString(), QStringLiteral("Cena"));
            return;
        }

        AdminVisitasScreen screen;
        screen.setBuildingId(SanIsidro);
        if (action == QLatin1String("adminLoad")) {
            screen.load();
            QVERIFY(loaded(screen));
            // The count loaded before the failed reload must still be there afterwards.
            const int held = screen.visitList().loadedCount();
            QVERIFY(server().queueFault(method, pattern, 500));
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            QCOMPARE(screen.visitList().loadedCount(), held); // the cards stay
            return;
        }
        screen.load();
        QVERIFY(loaded(screen));
        // Each row picks a seed visit by name and saves its status, so the test can show the
        // failed action left the card unchanged.
        const Visit *target = visitNamed(screen, action == QLatin1String("checkIn") ? QStringLiteral("Andrea Paredes")
                                                                                     : QStringLiteral("Técnico de Cable Perú"));
        QVERIFY(target);
        const QString status = target->status;
        QVERIFY(server().queueFault(method, pattern, 500));
        if (action == QLatin1String("checkIn"))
            screen.checkIn(target->id);
        else
            screen.checkOut(target->id);
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), message);
        QCOMPARE(target->status, status);
    }

    // ---- vehicles ----

    void vehicles_registerShowsTheQrAndReloads()
    {
        // This resident has exactly one vehicle in the seed, so the count after registering is
        // two.
        QVERIFY(signInAs(Maria));
        ResidentVehiculosScreen list;
        list.load();
        QVERIFY(loaded(list));
        QCOMPARE(plates(list.vehicles()), QStringList{"BCD-456"});
        QCOMPARE(list.vehicles().first().residentLine(), QStringLiteral("Auto · Kia · Picanto"));

        SheetSpy sheets(navigator());
        list.openCreate();
        QCOMPARE(sheets.requests.size(), 1);
        CreateVehicleSheet sheet;
        SheetView view(&sheet);
        sheets.requests.first()->attach(&view);

        // Submitting with no plate is refused by the sheet before any request is made.
        sheet.submit();
        QCOMPARE(sheet.error(), CreateVehicleSheet::PlateRequired);
        // Choosing MOTORCYCLE selects the second chip and clears the first, so only one type is
        // selected at a time.
        sheet.chooseType(QStringLiteral("MOTORCYCLE"));
        QCOMPARE(sheet.typeOptions().at(1).value<ChipOption>().selected, true);
        QCOMPARE(sheet.typeOptions().at(0).value<ChipOption>().selected, false);
        // The registered plate is trimmed but keeps its lower case. The blank colour is dropped,
        // so the resident line shows only the type and brand.
        sheet.setProperty("plate", QStringLiteral("  moto-77 "));
        sheet.setProperty("brand", QStringLiteral(" Bajaj "));
        sheet.setProperty("color", QStringLiteral("   "));
        sheet.submit();
        QVERIFY(loaded(sheet));
        QVERIFY(!sheet.hasError());
        QVERIFY(sheet.hasQr());
        QCOMPARE(sheet.registeredPlate(), QStringLiteral("moto-77"));
        QVERIFY(!tokenOf(sheet.qrDataUrl()).isEmpty());

        sheet.done();
        QTRY_COMPARE(list.vehicles().size(), 2);
        QVERIFY(loaded(list));
        // The new vehicle is listed first, and plateText upper-cases the plate for display.
        QCOMPARE(list.vehicles().first().plateText(), QStringLiteral("MOTO-77"));
        QCOMPARE(list.vehicles().first().plate, QStringLiteral("moto-77")); // sent as typed
        QCOMPARE(list.vehicles().first().residentLine(), QStringLiteral("Moto · Bajaj"));

        // Deleted at once; the list reloads.
        list.remove(list.vehicles().first().id);
        QTRY_COMPARE(plates(list.vehicles()), QStringList{"BCD-456"});
    }

    void vehicles_sheetBody()
    {
        // The arguments map to plate, type, brand, model and colour. Values are trimmed and blanks
        // are left out, but the plate's case is kept; a call with only blanks after the type
        // yields just plate and type.
        QCOMPARE(CreateVehicleSheet::body(" abc-1 ", "TRUCK", " Volvo ", "", " Azul "),
                 (QJsonObject{{"plate", "abc-1"}, {"type", "TRUCK"}, {"brand", "Volvo"}, {"color", "Azul"}}));
        QCOMPARE(CreateVehicleSheet::body("x", "CAR", " ", " ", " "), (QJsonObject{{"plate", "x"}, {"type", "CAR"}}));
    }

    void vehicles_qrSheetSharesAndPrints()
    {
        // Init's administrator session fetches through the building route. The subtitle comes from
        // the brand, model and colour in the answer.
        VehicleQrSheet sheet;
        sheet.setProperty("qrPath", QStringLiteral("/buildings/bld-tds-1/vehicles/veh-tds-1/qr"));
        sheet.setProperty("plate", QStringLiteral("abc-123"));
        sheet.load();
        QVERIFY(loaded(sheet));
        QVERIFY(sheet.hasQr());
        QCOMPARE(sheet.subtitle(), QStringLiteral("Toyota · Corolla · Gris"));

        // The actions receive the sheet's data URL and texts instead of fetching them. Share and
        // print go to the in-memory fakes, and the print job is recognised as a PDF by its header.
        VehicleQrActions actions;
        actions.setQrDataUrl(sheet.qrDataUrl());
        actions.setProperty("plate", QStringLiteral("abc-123"));
        actions.setProperty("subtitle", sheet.subtitle());
        QCOMPARE(actions.plateText(), QStringLiteral("ABC-123"));
        QCOMPARE(tokenOf(actions.qrImage()), tokenOf(sheet.qrDataUrl()));
        actions.share();
        QTRY_COMPARE(shareSheet().shares.size(), 1);
        QCOMPARE(shareSheet().shares.first().text, QStringLiteral("Código QR de identificación — abc-123"));
        actions.print();
        QTRY_COMPARE(printer().jobs.size(), 1);
        QVERIFY(printer().jobs.first().pdf.startsWith("%PDF"));
    }

    // Only non-empty string fields are joined with " · ", in brand, model, colour order. Empty,
    // null, missing and non-string values such as the number 5 are skipped.
    void vehicles_qrSubtitle_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("all three") << QJsonObject{{"brand", "Kia"}, {"vehicleModel", "Rio"}, {"color", "Rojo"}}
                                   << "Kia · Rio · Rojo";
        QTest::newRow("empty and missing") << QJsonObject{{"brand", ""}, {"color", QJsonValue::Null}} << "";
        QTest::newRow("model only") << QJsonObject{{"vehicleModel", "Rio"}, {"brand", 5}} << "Rio";
    }

    void vehicles_qrSubtitle()
    {
        QFETCH(QJsonObject, answer);
        QTEST(VehicleQrSheet::subtitleOf(answer), "subtitle");
    }

    void vehicles_registerCountsAndSearch()
    {
        AdminVehiculosScreen screen;
        screen.setBuildingId(SanIsidro);
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.countOf("CAR"), 2);
        QCOMPARE(screen.countOf("MOTORCYCLE"), 1);
        QCOMPARE(screen.countOf("TRUCK"), 1);
        // The building holds four vehicles in three types, yet the summary has five entries, so it
        // also lists types with no vehicles, with the car first.
        QCOMPARE(screen.typeSummary().size(), 5);
        QCOMPARE(screen.typeSummary().first().toMap().value("label").toString(), QStringLiteral("Auto"));
        QCOMPARE(screen.shownVehicles().size(), 4);

        // Search text is trimmed and matched case-insensitively against the owner name and the
        // unit code. "unidad", which appears only in the ownerLine label, matches nothing, so the
        // search looks at the fields, not at the displayed line.
        screen.setSearch(QStringLiteral("  GARCÍA "));
        QCOMPARE(plates(screen.shownVehicles()), (QStringList{"M1-234", "ABC-123"}));
        QCOMPARE(screen.shownVehicles().last().ownerLine(), QStringLiteral("Luis García Torres · Unidad A-301"));
        screen.setSearch(QStringLiteral("unidad"));
        QVERIFY(screen.shownVehicles().isEmpty());
        QVERIFY(screen.showEmpty());
        screen.setSearch(QStringLiteral("b-201"));
        QCOMPARE(plates(screen.shownVehicles()), QStringList{"CDE-789"});
    }

    // One row per message of the vehicle screens.
    void vehicles_failures_data()
    {
        // An empty method, for the blank plate, means the sheet refuses the input itself and no
        // fault is queued.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("resident load") << "residentLoad" << "GET" << "/me/vehicles" << ResidentVehiculosScreen::LoadError;
        QTest::newRow("register load") << "adminLoad" << "GET" << "/buildings/*/vehicles" << AdminVehiculosScreen::LoadError;
        QTest::newRow("delete") << "delete" << "DELETE" << "/me/vehicles/*" << ResidentVehiculosScreen::DeleteError;
        QTest::newRow("register") << "create" << "POST" << "/me/vehicles" << CreateVehicleSheet::CreateError;
        QTest::newRow("blank plate") << "blankPlate" << "" << "" << CreateVehicleSheet::PlateRequired;
        QTest::newRow("QR") << "qr" << "GET" << "/me/vehicles/*/qr" << VehicleQrSheet::LoadError;
    }

    void vehicles_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        // Only the register load keeps init's administrator. Every other row works through the
        // resident's routes.
        if (action != QLatin1String("adminLoad"))
            QVERIFY(signInAs(Resident));
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);

        if (action == QLatin1String("adminLoad")) {
            QVERIFY(server().queueFault(method, pattern, 500));
            AdminVehiculosScreen screen;
            screen.setBuildingId(SanIsidro);
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            // After a failed load the screen does not report itself as empty, so the error is not
            // mistaken for a building without vehicles.
            QVERIFY(!screen.showEmpty());
            screen.load();
            QVERIFY(loaded(screen));
            QVERIFY(!screen.hasError());
        } else if (action == QLatin1String("residentLoad") || action == QLatin1String("delete")) {
            ResidentVehiculosScreen screen;
            if (action == QLatin1String("residentLoad"))
                QVERIFY(server().queueFault(method, pattern, 500));
            screen.load();
            QVERIFY(loaded(screen));
            if (action == QLatin1String("residentLoad")) {
                QCOMPARE(screen.error(), message);
                return;
            }
            // The list size before the failed delete must still hold afterwards, and the message
            // appears in the bar rather than in the screen's error.
            const int held = screen.vehicles().size();
            QVERIFY(server().queueFault(method, pattern, 500));
            screen.remove(screen.vehicles().first().id);
            QTRY_COMPARE(bar.count(), 1);
            QCOMPARE(bar.at(0).at(0).toString(), message);
            QCOMPARE(screen.vehicles().size(), held);
        } else if (action == QLatin1String("qr")) {
            QVERIFY(server().queueFault(method, pattern, 500));
            VehicleQrSheet sheet;
            // The resident's QR route, which the queued fault's pattern matches.
            sheet.setProperty("qrPath", QStringLiteral("/me/vehicles/veh-tds-1/qr"));
            sheet.load();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            QVERIFY(!sheet.hasQr());
            sheet.load(); // the retry
            QVERIFY(loaded(sheet));
            QVERIFY(!sheet.hasError());
            QVERIFY(sheet.hasQr());
        } else {
            if (!method.isEmpty())
                QVERIFY(server().queueFault(method, pattern, 500));
            CreateVehicleSheet sheet;
            // The blank-plate row sends two spaces, which the sheet refuses but keeps in the field
            // as typed.
            const QString plate = action == QLatin1String("blankPlate") ? QStringLiteral("  ") : QStringLiteral("Q-9");
            sheet.setProperty("plate", plate);
            sheet.setProperty("brand", QStringLiteral("Kia"));
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            QVERIFY(!sheet.hasQr());
            QCOMPARE(sheet.property("plate").toString(), plate);
            QCOMPARE(sheet.property("brand").toString(), QStringLiteral("Kia"));
        }
    }

    // ---- the front desk ----

    void desk_oneBuildingFiguresAndWidget()
    {
        // The reception account is assigned to one building, so the desk selects it and offers no
        // picker.
        auto desk = openDesk();
        QVERIFY(desk);
        QCOMPARE(desk->buildings().size(), 1);
        QVERIFY(!desk->showBuildingPicker());
        QCOMPARE(desk->selectedBuildingId(), std::optional<QString>(SanIsidro));
        QCOMPARE(desk->greeting(), QStringLiteral("Hola, Rosa"));
        QTRY_VERIFY(desk->hasStats());
        // The figures are compared with the dashboard answer fetched through the same session.
        const QJsonObject figures = get(QStringLiteral("/buildings/bld-tds-1/dashboard")).toObject();
        QCOMPARE(desk->visitsToday(), figures.value("visitsToday").toInt());
        QCOMPARE(desk->openClaims(), figures.value("openClaims").toInt());
        // Polled because the widget is published only after the figures arrive. Every published
        // value is a string, including the two counts.
        QTRY_COMPARE(widget().store().value("kavelo_role"), QStringLiteral("RECEPTION"));
        QCOMPARE(widget().store().value("kavelo_building"), QStringLiteral("Torres del Sol - San Isidro"));
        QCOMPARE(widget().store().value("kavelo_name"), QStringLiteral("Rosa"));
        QCOMPARE(widget().store().value("kavelo_visits"), QString::number(desk->visitsToday()));
        QCOMPARE(widget().store().value("kavelo_claims"), QString::number(desk->openClaims()));
    }

    void desk_severalBuildingsOfferTheDropDown()
    {
        // The company administrator may use the desk too: every building.
        ReceptionHomeScreen desk;
        // The administrator sees all three buildings, so the picker appears with the first one
        // selected.
        desk.load();
        QTRY_VERIFY(!desk.loadingBuildings());
        QCOMPARE(desk.buildings().size(), 3);
        QVERIFY(desk.showBuildingPicker());
        QCOMPARE(desk.buildingNames().size(), 3);
        QCOMPARE(desk.selectedIndex(), 0);
        QTRY_VERIFY(desk.hasStats());
        // An unknown code, validated against the building at index 0, ends in ValidateError once
        // the desk is idle.
        desk.validateScanned(QStringLiteral("desconocido"));
        QVERIFY(idle(desk));
        QCOMPARE(desk.error(), ReceptionHomeScreen::ValidateError);

        const BuildingOption other = desk.buildings().at(2);
        // Selecting another building reloads its figures and publishes its name to the widget.
        desk.selectBuilding(2);
        QCOMPARE(desk.selectedBuildingId(), std::optional<QString>(other.id));
        QCOMPARE(desk.selectedIndex(), 2);
        QTRY_COMPARE(widget().store().value("kavelo_building"), other.name);
        const QJsonObject figures = get(QStringLiteral("/buildings/%1/dashboard").arg(other.id)).toObject();
        QCOMPARE(desk.visitsToday(), figures.value("visitsToday").toInt());
        QCOMPARE(desk.error(), ReceptionHomeScreen::ValidateError); // the messages stay
    }

    void desk_visitQrFromTheAppValidatesAndChecksIn()
    {
        // The resident's visit, its QR read back from the image the form shows.
        QVERIFY(signInAs(Resident));
        // The form is sent without a building, i.e. the resident's request, and its image is
        // decoded to get the exact text a camera would read.
        CreateVisitScreen form;
        form.setProperty("visitorName", QStringLiteral("Lucía Ramos"));
        form.submit();
        QVERIFY(loaded(form));
        QVERIFY(form.hasQr());
        const auto decoded = readQrDataUrl(form.qrImage());
        QVERIFY(decoded);
        const QString token = QJsonDocument::fromJson(decoded->toUtf8()).object().value("token").toString();
        QVERIFY(!token.isEmpty());

        auto desk = openDesk();
        QVERIFY(desk);
        // The padding around the typed token is trimmed before it is sent, as validatedToken
        // shows.
        desk->setCode(QStringLiteral("  ") + token + QStringLiteral(" "));
        desk->validateTyped();
        // busy is already set on return from validateTyped, before the answer arrives.
        QVERIFY(desk->busy());
        QVERIFY(idle(*desk));
        QVERIFY(!desk->hasError());
        QVERIFY(desk->hasScannedVisit());
        QCOMPARE(desk->scannedVisit()->visitorLine(), QStringLiteral("Visitante: Lucía Ramos"));
        QCOMPARE(desk->scannedVisit()->unitLine(), QStringLiteral("Unidad destino: A-301"));
        QCOMPARE(desk->scannedVisit()->statusLine(), QStringLiteral("Estado: PENDING"));
        QCOMPARE(desk->validatedToken(), std::optional<QString>(token));

        // A successful entry clears the scanned visit, the token and the code field, so the next
        // visitor starts from an empty desk.
        desk->registerVisit();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->success(), ReceptionHomeScreen::VisitEntered);
        QVERIFY(!desk->hasScannedVisit());
        QVERIFY(!desk->validatedToken());
        QCOMPARE(desk->code(), QString());

        // The same code again, as the JSON the QR holds: the visit is inside.
        desk->setCode(*decoded);
        // The whole JSON text is typed this time. The desk takes its token, and the answer now
        // reports the visit inside.
        desk->validateTyped();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->scannedVisit()->statusLine(), QStringLiteral("Estado: INSIDE"));
        QVERIFY(!desk->hasSuccess()); // a validation clears the success text
    }

    void desk_failedEntryKeepsTheScanForRetry()
    {
        // The token is taken from the history list rather than from an image, then typed at the
        // desk.
        QVERIFY(!createVisit(QStringLiteral("Reintento"), SanIsidro).isEmpty());
        AdminVisitasScreen history;
        history.setBuildingId(SanIsidro);
        history.load();
        QVERIFY(loaded(history));
        const QString token = visitNamed(history, QStringLiteral("Reintento"))->qrToken;

        auto desk = openDesk();
        QVERIFY(desk);
        desk->setCode(token);
        desk->validateTyped();
        QVERIFY(idle(*desk));
        // Only the check-in fails. The scan, token and code are kept, so registerVisit can be
        // called again as it is.
        QVERIFY(server().queueFault("PATCH", "/buildings/*/visits/*/check-in", 500));
        desk->registerVisit();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->error(), ReceptionHomeScreen::EntryError);
        QVERIFY(desk->hasScannedVisit());
        QCOMPARE(desk->validatedToken(), std::optional<QString>(token));
        QCOMPARE(desk->code(), token);

        desk->registerVisit(); // the retry
        QVERIFY(idle(*desk));
        QCOMPARE(desk->success(), ReceptionHomeScreen::VisitEntered);
        QCOMPARE(desk->error(), ReceptionHomeScreen::EntryError); // a registration leaves the old error
    }

    void desk_vehicleInsideLeavesThenEnters()
    {
        const QString token = vehicleToken(QStringLiteral("veh-tds-1")); // inside
        QVERIFY(!token.isEmpty());
        auto desk = openDesk();
        QVERIFY(desk);
        desk->setMode(ReceptionHomeScreen::Vehicles);
        QCOMPARE(desk->cardTitle(), QStringLiteral("Validar QR de vehículo"));
        // The typed JSON object is reduced to its token. This vehicle is inside, so the action
        // offered is the exit.
        desk->setCode(QStringLiteral(R"({"token":"%1"})").arg(token));
        desk->validateTyped();
        QVERIFY(idle(*desk));
        QVERIFY(desk->hasScannedVehicle());
        QCOMPARE(desk->scannedVehicle()->plateLine(), QStringLiteral("Placa: ABC-123"));
        QCOMPARE(desk->scannedVehicle()->ownerLine(), QStringLiteral("Propietario: Luis García Torres"));
        QCOMPARE(desk->scannedVehicle()->statusLine(), QStringLiteral("Estado: dentro del edificio"));
        QCOMPARE(desk->scannedVehicle()->actionLabel(), QStringLiteral("Registrar salida"));

        // registerVehicle follows the state the validation reported. The exit is recorded first,
        // and a fresh validation then offers the entry.
        desk->registerVehicle();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->success(), ReceptionHomeScreen::VehicleLeft);
        QVERIFY(!desk->hasScannedVehicle());

        desk->setCode(token);
        desk->validateTyped();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->scannedVehicle()->actionLabel(), QStringLiteral("Registrar ingreso"));
        desk->registerVehicle();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->success(), ReceptionHomeScreen::VehicleEntered);
    }

    void desk_switchingModeClearsTheScanAndMessages()
    {
        // Taken before openDesk, because vehicleToken signs in as the administrator and openDesk
        // replaces that session.
        const QString token = vehicleToken(QStringLiteral("veh-tds-3"));
        auto desk = openDesk();
        QVERIFY(desk);
        desk->setMode(ReceptionHomeScreen::Vehicles);
        desk->setCode(token);
        desk->validateTyped();
        QVERIFY(idle(*desk));
        QVERIFY(desk->hasScannedVehicle());
        // The entry route fails, so this vehicle's registration goes to the entry.
        QVERIFY(server().queueFault("PATCH", "/buildings/*/vehicles/*/entry", 500));
        desk->registerVehicle();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->error(), ReceptionHomeScreen::EntryError);

        // Switching mode clears the scan, the token, the code and both messages, but not the
        // building's figures.
        desk->setMode(ReceptionHomeScreen::Visits);
        QVERIFY(!desk->hasScannedVehicle());
        QVERIFY(!desk->hasError());
        QVERIFY(!desk->hasSuccess());
        QVERIFY(!desk->validatedToken());
        QCOMPARE(desk->code(), QString());
        QCOMPARE(desk->cardTitle(), QStringLiteral("Validar QR de visitante"));
        QVERIFY(desk->hasStats()); // the figures stay
    }

    // The token taken from what was typed or scanned, and whether it is sent.
    void desk_tokenExtraction_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("sent"); // the validated token; empty = nothing sent
        // Typed text is trimmed, and a JSON object with a string token is replaced by that token;
        // other JSON is sent as typed. Camera text is sent exactly as read. An empty result sends
        // nothing.
        QTest::newRow("object with token") << R"({"token":"abc"})" << true << "abc";
        QTest::newRow("token not a string") << R"({"token":5})" << true << R"({"token":5})";
        QTest::newRow("array") << "[1,2]" << true << "[1,2]";
        QTest::newRow("empty token") << R"({"token":""})" << true << "";
        QTest::newRow("typed blanks") << "   " << true << "";
        QTest::newRow("camera blanks as read") << "   " << false << "   ";
        QTest::newRow("camera value untrimmed") << " abc " << false << " abc ";
    }

    void desk_tokenExtraction()
    {
        QFETCH(QString, value);
        QFETCH(bool, typed);
        QFETCH(QString, sent);
        auto desk = openDesk();
        QVERIFY(desk);
        if (typed) {
            desk->setCode(value);
            desk->validateTyped();
        } else {
            desk->validateScanned(value);
        }
        // When nothing is sent, the desk neither goes busy nor shows an error.
        if (sent.isEmpty()) {
            QVERIFY(!desk->busy());
            QVERIFY(!desk->validatedToken());
            QVERIFY(!desk->hasError());
            return;
        }
        // validatedToken is set when the request starts, before the answer arrives.
        QCOMPARE(desk->validatedToken(), std::optional<QString>(sent));
        QVERIFY(idle(*desk));
        // None of these is a code of the building.
        QCOMPARE(desk->error(), ReceptionHomeScreen::ValidateError);
        QVERIFY(!desk->hasScannedVisit());
        QCOMPARE(desk->mode(), int(ReceptionHomeScreen::Visits));
        QCOMPARE(desk->code(), typed ? value : QString()); // the code field stays
    }

    // One row per message of the desk, each failure produced by the server's
    // test controls.
    void desk_failures_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("validation") << "validate" << "POST" << "/buildings/*/visits/validate-qr"
                                    << ReceptionHomeScreen::ValidateError;
        // A 200 answer without a status field is treated as a failed validation, with the same
        // message as a server error.
        QTest::newRow("answer without a status") << "validateShape" << "POST" << "/buildings/*/visits/validate-qr"
                                                 << ReceptionHomeScreen::ValidateError;
        QTest::newRow("vehicle entry") << "entry" << "PATCH" << "/buildings/*/vehicles/*/entry"
                                       << ReceptionHomeScreen::EntryError;
        QTest::newRow("vehicle exit") << "exit" << "PATCH" << "/buildings/*/vehicles/*/exit"
                                      << ReceptionHomeScreen::ExitError;
    }

    void desk_failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        const bool vehicle = action == QLatin1String("entry") || action == QLatin1String("exit");
        // The exit row uses a vehicle that is inside, and the entry row uses another vehicle, so
        // each registration reaches the route that carries the fault.
        const QString token = vehicle ? vehicleToken(action == QLatin1String("exit") ? QStringLiteral("veh-tds-1")
                                                                                     : QStringLiteral("veh-tds-4"))
                                      : QStringLiteral("cualquiera");
        auto desk = openDesk();
        QVERIFY(desk);
        if (vehicle) {
            desk->setMode(ReceptionHomeScreen::Vehicles);
            desk->setCode(token);
            desk->validateTyped();
            QVERIFY(idle(*desk));
            QVERIFY(desk->hasScannedVehicle());
            QVERIFY(server().queueFault(method, pattern, 500));
            desk->registerVehicle();
            QVERIFY(idle(*desk));
            QCOMPARE(desk->error(), message);
            QVERIFY(desk->hasScannedVehicle());
            QCOMPARE(desk->validatedToken(), std::optional<QString>(token));
            return;
        }
        // The shape row queues a 200 answer with this body, which has no status. The other row
        // queues a plain 500.
        const QByteArray body = action == QLatin1String("validateShape")
                                    ? QByteArrayLiteral(R"({"id":"v","visitorName":"Ana"})")
                                    : QByteArray();
        QVERIFY(server().queueFault(method, pattern, body.isEmpty() ? 500 : 200, body));
        desk->setCode(token);
        desk->validateTyped();
        QVERIFY(idle(*desk));
        QCOMPARE(desk->error(), message);
        QVERIFY(!desk->hasScannedVisit());
        QCOMPARE(desk->code(), token);
    }

    void desk_withoutBuildingsOrFigures()
    {
        QVERIFY(signInAs(Desk));
        // With the building list failing, the desk shows no message and no figures. validateTyped
        // then does nothing, since no building is selected.
        QVERIFY(server().queueFault("GET", "/buildings", 500));
        ReceptionHomeScreen desk;
        desk.load();
        QTRY_VERIFY(!desk.loadingBuildings());
        QVERIFY(desk.buildings().isEmpty());
        QVERIFY(!desk.hasError()); // no message
        QVERIFY(!desk.hasStats());
        desk.setCode(QStringLiteral("abc"));
        desk.validateTyped();
        QVERIFY(!desk.busy());
        QVERIFY(!desk.validatedToken());

        // Here only the dashboard fails: one building loads but its figures do not arrive. The 200
        // ms wait gives a late figure or widget update time to appear, and the widget store stays
        // empty.
        QVERIFY(server().queueFault("GET", "/buildings/*/dashboard", 500));
        ReceptionHomeScreen noFigures;
        noFigures.load();
        QTRY_VERIFY(!noFigures.loadingBuildings());
        QCOMPARE(noFigures.buildings().size(), 1);
        QTest::qWait(200);
        QVERIFY(!noFigures.hasStats());
        QVERIFY(widget().store().isEmpty()); // nothing published
    }

    // ---- the camera scanner ----

    void scanner_firstCodeWithTextEndsThePage()
    {
        // The fake's camera flag decides hasCamera, and start opens the fake camera.
        camera().camera = true;
        QrScannerScreen scanner;
        QVERIFY(scanner.hasCamera());
        scanner.start(nullptr);
        QVERIFY(camera().active);
        QSignalSpy ended(&scanner, &ScreenBase::finished);

        // The torch follows the camera's state.
        QCOMPARE(scanner.torchIcon(), QStringLiteral("flash_off"));
        scanner.toggleTorch();
        QVERIFY(scanner.torchOn());
        QCOMPARE(scanner.torchIcon(), QStringLiteral("flash_on"));

        // Only the first code of a detection counts. An empty detection, or one whose first code
        // has no text, is ignored; the first code with text ends the page with true, and the codes
        // after it are ignored.
        camera().detect({});
        camera().detect({QString(), QStringLiteral("segundo")}); // the first code has no text
        QCOMPARE(ended.count(), 0);
        camera().detect({QStringLiteral("primero"), QStringLiteral("otro")});
        QCOMPARE(ended.count(), 1);
        QVERIFY(ended.at(0).at(0).toBool());
        QCOMPARE(scanner.result(), QStringLiteral("primero"));
        QVERIFY(!camera().active); // released
        // Detections after the page has finished change neither the signal count nor the result.
        camera().detect({QStringLiteral("tarde")});
        QCOMPARE(ended.count(), 1);
        QCOMPARE(scanner.result(), QStringLiteral("primero"));
    }

    void scanner_releasesTheCameraWhenLeft()
    {
        camera().camera = true;
        {
            QrScannerScreen scanner;
            scanner.start(nullptr);
            QVERIFY(camera().active);
        }
        // Destroying a started scanner stops the camera.
        QVERIFY(!camera().active);

        camera().camera = false;
        // Without a camera, start does not open one, so the start count stays at the first page's
        // single start.
        QrScannerScreen without;
        QVERIFY(!without.hasCamera());
        without.start(nullptr);
        QCOMPARE(camera().starts, 1); // only the first page opened the camera
    }

    void scanner_valueReachesTheDesk()
    {
        // Taken before openDesk, which signs in as the reception account.
        const QString token = vehicleToken(QStringLiteral("veh-tds-2"));
        auto desk = openDesk();
        QVERIFY(desk);
        camera().camera = true;
        desk->setMode(ReceptionHomeScreen::Vehicles);
        PageSpy pages(navigator());
        // scan opens the scanner page with a title for the current mode.
        desk->scan();
        QCOMPARE(pages.requests.size(), 1);
        QCOMPARE(pages.requests.first()->url(), Navigator::viewUrl(QStringLiteral("QrScannerScreenView")));
        QCOMPARE(pages.requests.first()->properties().value("title").toString(),
                 QStringLiteral("Escanear QR de vehículo"));
        QrScannerScreen scanner;
        SheetView view(&scanner);
        pages.requests.first()->attachPage(&view);
        scanner.start(nullptr);
        // The detected JSON reaches the desk through the page request and is validated at once.
        // The token is set right after detect, before the answer arrives.
        camera().detect({QStringLiteral(R"({"token":"%1"})").arg(token)});
        QCOMPARE(desk->validatedToken(), std::optional<QString>(token));
        QVERIFY(idle(*desk));
        QCOMPARE(desk->scannedVehicle()->plateLine(), QStringLiteral("Placa: M1-234"));

        // Leaving the scanner without a value changes nothing.
        desk->scan();
        QCOMPARE(pages.requests.size(), 2);
        {
            QrScannerScreen left;
            auto *page = new SheetView(&left);
            pages.requests.last()->attachPage(page);
            delete page;
        }
        // The earlier scan stays, and no validation starts.
        QVERIFY(desk->hasScannedVehicle());
        QVERIFY(!desk->busy());
    }
};

KAVELO_TEST_MAIN(TestAccessScreens)
#include "tst_access_screens.moc"
