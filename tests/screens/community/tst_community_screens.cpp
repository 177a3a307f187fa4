// Common areas and bookings, driven through their screen classes against
// kavelo-server with the demo data. Each test function works on records of
// its own (days of its own for bookings), so the order does not matter.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "models/community/Booking.h"
#include "models/community/CommonArea.h"
#include "models/community/ResidentBooking.h"
#include "screens/Navigator.h"
#include "screens/community/AdminReservasScreen.h"
#include "screens/community/AreaFormSheet.h"
#include "screens/community/AreasTab.h"
#include "screens/community/BookingsTab.h"
#include "screens/community/CreateBookingSheet.h"
#include "screens/community/ResidentReservasScreen.h"

#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Accounts from the server's demo data. The administrator manages the building in SanIsidro; the
// other two are residents.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // lives in bld-tds-1
const QString Maria = QStringLiteral("maria.quispe@correo.pe");         // lives in bld-tds-1
const QString SanIsidro = QStringLiteral("bld-tds-1");

// Waits, processing events so replies arrive, until loading clears. Returns false if that takes
// more than 10 s, and true at once if the screen never started loading.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Returns null when no booking has that id; callers dereference the result right after the lookup.
const Booking *bookingWithId(const BookingsTab &tab, const QString &id)
{
    for (const Booking &b : tab.bookings())
        if (b.id == id)
            return &b;
    return nullptr;
}

// Returns the first area with that exact name, or null.
const CommonArea *areaNamed(const AreasTab &tab, const QString &name)
{
    for (const CommonArea &a : tab.areas())
        if (a.name == name)
            return &a;
    return nullptr;
}

// The sheet takes its areas as a QVariantList, the same shape a QML binding would pass.
QVariantList areaList(const QList<CommonArea> &areas)
{
    QVariantList out;
    for (const CommonArea &a : areas)
        out << QVariant::fromValue(a);
    return out;
}

// The sheet's choice of area by name.
void chooseArea(CreateBookingSheet &sheet, const QString &name)
{
    // An unknown name gives indexOf -1, which is passed on unchanged.
    sheet.setAreaIndex(int(sheet.areaNames().indexOf(name)));
}

} // namespace

// A single server process serves the whole case. Each test starts signed in as the administrator
// (init), and cleanup drops the fixture and any faults still queued on the server.
class TestCommunityScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Replaced on every sign-in, so anything taken from an earlier fixture, such as navigator(),
    // refers to the old one.
    std::unique_ptr<AppFixture> m_fx;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    // Spies on this object must be created after the last signInAs the test relies on.
    Navigator &navigator() { return fx().context->navigator(); }

    // A new fixture is built against the same server, dropping the previous one and its session.
    // The result is whether the sign-in succeeded.
    bool signInAs(const QString &email)
    {
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        return fx().signIn(email);
    }

    // The resident's areas, loaded through his screen.
    QList<CommonArea> residentAreas()
    {
        ResidentReservasScreen screen;
        screen.load();
        if (!loaded(screen))
            return {};
        return screen.areas();
    }

    // Books through the sheet, as the signed-in resident; true on success.
    bool book(const QString &area, QDate day, QTime start, QTime end, CreateBookingSheet *into = nullptr)
    {
        CreateBookingSheet own;
        CreateBookingSheet &sheet = into ? *into : own;
        sheet.setAreas(areaList(residentAreas()));
        chooseArea(sheet, area);
        sheet.chooseDay(day);
        sheet.chooseStart(start.hour(), start.minute());
        sheet.chooseEnd(end.hour(), end.minute());
        // The spy is attached before submit so the finished signal cannot be missed.
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // Success needs loading to finish, exactly one finished signal, and true as that signal's
        // first argument. Any other outcome, such as a refusal, yields false.
        return loaded(sheet) && finished.count() == 1 && finished.at(0).at(0).toBool();
    }

    // The resident books "Salón de eventos" on `day` for two hours from each
    // start; then the administrator's tab holds both, pending, at its top
    // (the newest first).
    bool twoPendingBookings(QDate day, QTime firstStart, QTime secondStart, BookingsTab &tab)
    {
        const QString room = QStringLiteral("Salón de eventos");
        if (!signInAs(Resident) || !book(room, day, firstStart, firstStart.addSecs(2 * 3600))
            || !book(room, day, secondStart, secondStart.addSecs(2 * 3600)) || !signInAs(Admin))
            return false;
        // buildingId is set before load because the tab's requests go to that building's paths.
        tab.setProperty("buildingId", SanIsidro);
        tab.load();
        // Relies on the tab listing the newest booking first, so index 0 is the second one booked.
        return loaded(tab) && tab.bookings().size() >= 2 && tab.bookings().at(0).pending()
            && tab.bookings().at(1).pending();
    }

private slots:
    // A server that fails to start aborts the case and reports its error text.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { QVERIFY(signInAs(Admin)); }

    // The fixture goes first. Clearing the faults afterwards stops an unused fault from reaching
    // the next test.
    void cleanup()
    {
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    void cleanupTestCase() { m_server.reset(); }

    // ---- the booking sheet on its own ----

    void bookingSheet_defaultsAndBody()
    {
        // Opened on 31 December: the next day, at the same time of day.
        CreateBookingSheet sheet(nullptr, QDateTime(QDate(2025, 12, 31), QTime(15, 20, 5)));
        // The default day is the next day, which here rolls into the following year.
        QCOMPARE(sheet.day(), QDate(2026, 1, 1));
        QCOMPARE(sheet.dayText(), QStringLiteral("1/1/2026"));
        // The default slot is 10:00–12:00, whatever the time of opening.
        QCOMPARE(sheet.startText(), QStringLiteral("10:00"));
        QCOMPARE(sheet.endText(), QStringLiteral("12:00"));
        // The first allowed day is the opening day; the last is a fixed far date.
        QCOMPARE(sheet.firstDay(), QDate(2025, 12, 31));
        QCOMPARE(sheet.lastDay(), QDate(2100, 1, 1));
        // A day before today or after the last one is not taken.
        sheet.chooseDay(QDate(2025, 12, 30));
        sheet.chooseDay(QDate(2100, 1, 2));
        // Both out-of-range choices were ignored, so the default day stands.
        QCOMPARE(sheet.day(), QDate(2026, 1, 1));
        sheet.chooseDay(QDate(2026, 3, 5));
        // dayText is d/M/yyyy without leading zeros.
        QCOMPARE(sheet.dayText(), QStringLiteral("5/3/2026"));

        // The date is sent as a zone-less ISO time with milliseconds, and times as HH:mm. An end
        // before the start is sent unchanged, and blank notes leave the key out.
        QCOMPARE(CreateBookingSheet::body(QStringLiteral("a1"), QDateTime(QDate(2026, 1, 1), QTime(15, 20, 5)),
                                          QTime(9, 30), QTime(9, 0), QStringLiteral("  ")),
                 QJsonObject({{"areaId", "a1"}, {"date", "2026-01-01T15:20:05.000"}, {"startTime", "09:30"},
                              {"endTime", "09:00"}}));
        // Notes are trimmed before being sent.
        QCOMPARE(CreateBookingSheet::body(QStringLiteral("a1"), QDateTime(QDate(2026, 3, 5), QTime(0, 0)), QTime(10, 0),
                                          QTime(12, 0), QStringLiteral(" Cumpleaños ")),
                 QJsonObject({{"areaId", "a1"}, {"date", "2026-03-05T00:00:00.000"}, {"startTime", "10:00"},
                              {"endTime", "12:00"}, {"notes", "Cumpleaños"}}));

        // The information line follows the chosen area; the first is chosen.
        const QList<CommonArea> areas{
            CommonArea::fromJson({{"id", "a"}, {"name", "Parrilla"}, {"bookingCost", 0}, {"requiresApproval", false}}),
            CommonArea::fromJson({{"id", "b"}, {"name", "Salón"}, {"bookingCost", 25}})};
        sheet.setAreas(areaList(areas));
        // Setting areas selects the first one.
        QCOMPARE(sheet.areaIndex(), 0);
        // The first area costs 0 and needs no approval, so its info line is empty.
        QCOMPARE(sheet.infoLine(), QString());
        sheet.setAreaIndex(1);
        // The second area omits requiresApproval, which counts as required.
        QCOMPARE(sheet.infoLine(), QStringLiteral("Requiere aprobación del admin · Costo: S/ 25.0"));
    }

    void areaForm_body()
    {
        // The result can be empty, hence the dereference. The name is trimmed, and a blank
        // description or an empty capacity or cost is left out.
        QCOMPARE(*AreaFormSheet::body(QStringLiteral(" Piscina "), QStringLiteral("  "), QStringLiteral(""),
                                      QStringLiteral(""), true),
                 QJsonObject({{"name", "Piscina"}, {"requiresApproval", true}}));
        // A capacity that is not a number is sent as null, while " 12.5 " is trimmed and sent as
        // 12.5.
        QCOMPARE(*AreaFormSheet::body(QStringLiteral("P"), QStringLiteral(" Techada "), QStringLiteral("abc"),
                                      QStringLiteral(" 12.5 "), false),
                 QJsonObject({{"name", "P"}, {"description", "Techada"}, {"capacity", QJsonValue()},
                              {"bookingCost", 12.5}, {"requiresApproval", false}}));
        QCOMPARE(AreaFormSheet::body(QStringLiteral("P"), {}, QStringLiteral(" 20 "), {}, true)->value("capacity"),
                 QJsonValue(20));
        // A cost that is not a number gives no body at all, unlike a bad capacity.
        QVERIFY(!AreaFormSheet::body(QStringLiteral("P"), {}, {}, QStringLiteral("diez"), true));
    }

    void areaForm_fillsFromTheArea()
    {
        AreaFormSheet sheet;
        // Without an area, the form is in create mode with approval switched on.
        QCOMPARE(sheet.title(), QStringLiteral("Nueva área común"));
        QVERIFY(sheet.property("requiresApproval").toBool());
        // "requiresApproval" missing: the switch is on; 50 is shown as 50.0.
        sheet.setArea(QVariant::fromValue(
            CommonArea::fromJson({{"id", "a"}, {"name", "Salón"}, {"capacity", 40}, {"bookingCost", 50}})));
        QCOMPARE(sheet.title(), QStringLiteral("Editar área"));
        QCOMPARE(sheet.property("name").toString(), QStringLiteral("Salón"));
        // Numbers come back as text for the form fields, and the cost goes through decimalText (50
        // → "50.0").
        QCOMPARE(sheet.property("capacity").toString(), QStringLiteral("40"));
        QCOMPARE(sheet.property("cost").toString(), QStringLiteral("50.0"));
        QVERIFY(sheet.property("requiresApproval").toBool());
    }

    // ---- against the server ----

    void areas_createEditAndDelete()
    {
        // Fields are set as strings through properties, as the QML form would set them.
        AreaFormSheet create;
        create.setProperty("buildingId", SanIsidro);
        create.setProperty("name", QStringLiteral("Sala de cine"));
        create.setProperty("description", QStringLiteral("Proyector y sillones"));
        create.setProperty("capacity", QStringLiteral("15"));
        create.setProperty("cost", QStringLiteral("30"));
        create.setProperty("requiresApproval", false);
        QSignalSpy created(&create, &ScreenBase::finished);
        create.submit();
        QVERIFY(loaded(create));
        QCOMPARE(created.count(), 1);
        QVERIFY(created.at(0).at(0).toBool());

        // The tab is loaded to read back what the server stored.
        AreasTab tab;
        tab.setProperty("buildingId", SanIsidro);
        tab.load();
        QVERIFY(loaded(tab));
        const CommonArea *area = areaNamed(tab, QStringLiteral("Sala de cine"));
        QVERIFY(area);
        QCOMPARE(area->capacity, 15);
        // The text "30" is stored as 30.0.
        QCOMPARE(area->bookingCost, 30.0);
        QVERIFY(!area->requiresApproval);

        // Edited with the description cleared: the area keeps none.
        AreaFormSheet edit;
        edit.setProperty("buildingId", SanIsidro);
        // setArea puts the form into edit mode for this area, with its values filled in.
        edit.setArea(QVariant::fromValue(*area));
        edit.setProperty("description", QString());
        // The cost is cleared too, so the stored area ends up with no cost.
        edit.setProperty("cost", QString());
        QSignalSpy edited(&edit, &ScreenBase::finished);
        edit.submit();
        QVERIFY(loaded(edit));
        QCOMPARE(edited.count(), 1);
        tab.load();
        QVERIFY(loaded(tab));
        area = areaNamed(tab, QStringLiteral("Sala de cine"));
        // Cleared fields come back absent, while the untouched capacity stays 15.
        QVERIFY(area && !area->description && !area->bookingCost);
        QCOMPARE(area->capacity, 15);

        // No bookings: it goes at once.
        const int before = int(tab.areas().size());
        tab.remove(area->id);
        // QTRY polls until the tab has dropped the area.
        QTRY_COMPARE(tab.areas().size(), before - 1);
        QVERIFY(loaded(tab));
    }

    // Both failures are caught by the form itself, before any request is made.
    void areas_formValidations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank name") << "   " << "" << AreaFormSheet::NameRequired;
        QTest::newRow("cost not a number") << "Terraza" << "diez soles" << AreaFormSheet::CostNotANumber;
    }

    void areas_formValidations()
    {
        QFETCH(QString, name);
        QFETCH(QString, cost);
        QFETCH(QString, error);
        AreaFormSheet sheet;
        sheet.setProperty("buildingId", SanIsidro);
        sheet.setProperty("name", name);
        sheet.setProperty("cost", cost);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        QSignalSpy loadingSpy(&sheet, &ScreenBase::loadingChanged);
        sheet.submit();
        // The error is set synchronously inside submit.
        QCOMPARE(sheet.error(), error);
        // Nothing was sent and the form stays editable with its input.
        QVERIFY(!sheet.loading());
        QCOMPARE(loadingSpy.count(), 0);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.property("name").toString(), name);
        QCOMPARE(sheet.property("cost").toString(), cost);
    }

    // The demo area "area-tds-salon" cannot be removed. The refusal reaches the user through the
    // navigator's message bar, and the area stays listed.
    void areas_withBookingsAreKept()
    {
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        AreasTab tab;
        tab.setProperty("buildingId", SanIsidro);
        tab.load();
        QVERIFY(loaded(tab));
        tab.remove(QStringLiteral("area-tds-salon"));
        QTRY_COMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), AreasTab::DeleteError);
        QVERIFY(areaNamed(tab, QStringLiteral("Salón de eventos")));
    }

    void bookings_overlapIsRefused()
    {
        QVERIFY(signInAs(Resident));
        // Each test books days of its own, here 25 days ahead, so their slots never clash.
        const QDate day = QDate::currentDate().addDays(25);
        QVERIFY(book(QStringLiteral("Piscina"), day, QTime(10, 0), QTime(12, 0)));

        // A second resident tries 11:00–13:00, which overlaps the first booking's 10:00–12:00.
        QVERIFY(signInAs(Maria));
        CreateBookingSheet sheet;
        sheet.setProperty("notes", QStringLiteral("Clase de natación"));
        QVERIFY(!book(QStringLiteral("Piscina"), day, QTime(11, 0), QTime(13, 0), &sheet));
        QCOMPARE(sheet.error(), CreateBookingSheet::BookingError);
        // The entries stay for another try, which succeeds after the slot.
        QCOMPARE(sheet.property("notes").toString(), QStringLiteral("Clase de natación"));
        QCOMPARE(sheet.startText(), QStringLiteral("11:00"));
        QCOMPARE(sheet.day(), day);
        // Moving the start to 12:00 makes the slot 12:00–13:00, which begins where the first one
        // ends and is accepted.
        sheet.chooseStart(12, 0);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        QVERIFY(loaded(sheet));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!sheet.hasError());

        // An end before the start is sent as chosen; the refusal shows the same message.
        QVERIFY(!book(QStringLiteral("Piscina"), day, QTime(10, 0), QTime(9, 0), &sheet));
        QCOMPARE(sheet.error(), CreateBookingSheet::BookingError);

        // Still signed in as the second resident, the newest booking is the 12:00 one, already
        // "Aprobada" without an admin step.
        ResidentReservasScreen mine;
        mine.load();
        QVERIFY(loaded(mine));
        QCOMPARE(mine.bookings().first().areaName, QStringLiteral("Piscina"));
        QCOMPARE(mine.bookings().first().startTime, QStringLiteral("12:00"));
        QCOMPARE(mine.bookings().first().statusLabel(), QStringLiteral("Aprobada"));
    }

    void bookings_approveAndReject()
    {
        // Day 26 ahead, distinct from the other tests' days.
        const QDate day = QDate::currentDate().addDays(26);
        BookingsTab tab;
        QVERIFY(twoPendingBookings(day, QTime(10, 0), QTime(14, 0), tab));
        // Newest first: index 0 is the 14:00 booking and index 1 the 10:00 one.
        const Booking second = tab.bookings().at(0), first = tab.bookings().at(1);
        QCOMPARE(first.dateText(), day.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 10:00"));

        tab.approve(first.id);
        // QTRY waits for the answer and the tab's refreshed entry; the lookup assumes the booking
        // is still listed.
        QTRY_VERIFY(!bookingWithId(tab, first.id)->pending());
        QVERIFY(loaded(tab));
        QCOMPARE(bookingWithId(tab, first.id)->statusLabel(), QStringLiteral("Aprobada"));
        tab.reject(second.id);
        QTRY_COMPARE(bookingWithId(tab, second.id)->statusLabel(), QStringLiteral("Rechazada"));
        QVERIFY(!bookingWithId(tab, second.id)->pending());

        // The rejection must also be visible from the resident's side.
        QVERIFY(signInAs(Resident));
        ResidentReservasScreen mine;
        mine.load();
        QVERIFY(loaded(mine));
        QStringList statuses;
        for (const ResidentBooking &b : mine.bookings())
            statuses << b.statusLabel();
        QVERIFY(statuses.contains(QStringLiteral("Rechazada")));
    }

    // Each booking waits for its own answer: while one change is on its way,
    // another booking's buttons still send theirs, and the same booking's
    // second tap is ignored.
    void bookings_changesOfTwoBookingsRunSideBySide()
    {
        BookingsTab tab;
        QVERIFY(twoPendingBookings(QDate::currentDate().addDays(33), QTime(9, 0), QTime(18, 0), tab));
        // Newest first, so "late" is the 18:00 booking and "early" the 09:00 one.
        const QString late = tab.bookings().at(0).id, early = tab.bookings().at(1).id;

        // The first answer is held back for a while.
        QVERIFY(server().queueFault(QStringLiteral("PATCH"), QStringLiteral("/buildings/*/bookings/%1/status").arg(early),
                                    0, {}, 1500));
        tab.approve(early);
        tab.reject(late);
        tab.reject(early); // on its way already: ignored
        // Ids in flight are listed in the order they were sent; the repeated tap on the early
        // booking adds nothing.
        QCOMPARE(tab.updatingIds(), (QStringList{early, late}));
        // The late booking's answer arrives first, even though it was sent after the early one.
        QTRY_COMPARE(bookingWithId(tab, late)->statusLabel(), QStringLiteral("Rechazada"));
        // The longer timeout leaves room for the held-back answer.
        QTRY_VERIFY_WITH_TIMEOUT(tab.updatingIds().isEmpty(), 10000);
        QVERIFY(loaded(tab));
        // The approval went through and the ignored rejection had no effect.
        QCOMPARE(bookingWithId(tab, early)->statusLabel(), QStringLiteral("Aprobada"));
    }

    void resident_plusWithoutAreas()
    {
        QVERIFY(signInAs(Resident));
        // The server answers the areas request with 200 and an empty array, which is an empty list
        // rather than a failure.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/me/areas"), 200, "[]"));
        QSignalSpy sheets(&navigator(), &Navigator::sheetRequested);
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);
        ResidentReservasScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        // With no areas, create shows a message instead of opening the booking sheet.
        screen.create();
        QCOMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), ResidentReservasScreen::NoAreas);
        QCOMPARE(sheets.count(), 0);
    }

    void adminTabs()
    {
        AdminReservasScreen screen;
        QCOMPARE(screen.tabs(), (QStringList{"RESERVAS", "ÁREAS COMUNES"}));
        QVERIFY(!screen.areasShown());
        screen.selectTab(1);
        QCOMPARE(screen.currentTab(), 1);
        QVERIFY(screen.areasShown());
        screen.selectTab(0);
        // The areas tab stays built once it has been shown.
        QVERIFY(screen.areasShown()); // built once, kept
    }

    // One row per message of the booking screens, each failure produced by
    // the server's test controls.
    void failures_data()
    {
        // Each row names the screen action, the request to fail, and the message expected. Two
        // rows share residentLoad because a failure of either resident request gives the same
        // LoadError.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        QTest::newRow("bookings load") << "bookingsLoad" << "GET" << "/buildings/*/bookings" << BookingsTab::LoadError;
        QTest::newRow("status change") << "approve" << "PATCH" << "/buildings/*/bookings/*/status" << BookingsTab::UpdateError;
        QTest::newRow("areas load") << "areasLoad" << "GET" << "/buildings/*/bookings/areas" << AreasTab::LoadError;
        QTest::newRow("area delete") << "areaDelete" << "DELETE" << "/buildings/*/bookings/areas/*" << AreasTab::DeleteError;
        QTest::newRow("area save") << "areaSave" << "POST" << "/buildings/*/bookings/areas" << AreaFormSheet::SaveError;
        QTest::newRow("resident bookings load") << "residentLoad" << "GET" << "/me/bookings" << ResidentReservasScreen::LoadError;
        QTest::newRow("resident areas load") << "residentLoad" << "GET" << "/me/areas" << ResidentReservasScreen::LoadError;
        QTest::newRow("booking fails") << "book" << "POST" << "/me/bookings" << CreateBookingSheet::BookingError;
    }

    void failures()
    {
        QFETCH(QString, action);
        QFETCH(QString, method);
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        QSignalSpy bar(&navigator(), &Navigator::messageRequested);

        // The screen loads successfully first and its list is kept. Only then is the next request
        // made to fail with a 500.
        if (action == u"bookingsLoad" || action == u"approve") {
            BookingsTab tab;
            tab.setProperty("buildingId", SanIsidro);
            tab.load();
            QVERIFY(loaded(tab));
            const QList<Booking> held = tab.bookings();
            QVERIFY(server().queueFault(method, pattern, 500));
            if (action == u"bookingsLoad") {
                tab.load();
                QVERIFY(loaded(tab));
                QCOMPARE(tab.error(), message);
            } else {
                // "bkg-tds-4" is a booking id from the demo data.
                tab.approve(QStringLiteral("bkg-tds-4"));
                QTRY_COMPARE(bar.count(), 1);
                QCOMPARE(bar.at(0).at(0).toString(), message);
                // A failed change leaves nothing marked as in flight.
                QVERIFY(tab.updatingIds().isEmpty());
            }
            // The list held before the failure stays unchanged.
            QCOMPARE(tab.bookings(), held); // what was held stays
        } else if (action == u"areasLoad" || action == u"areaDelete") {
            AreasTab tab;
            tab.setProperty("buildingId", SanIsidro);
            tab.load();
            QVERIFY(loaded(tab));
            const QList<CommonArea> held = tab.areas();
            QVERIFY(server().queueFault(method, pattern, 500));
            if (action == u"areasLoad") {
                tab.load();
                QVERIFY(loaded(tab));
                QCOMPARE(tab.error(), message);
            } else {
                tab.remove(QStringLiteral("area-tds-piscina"));
                QTRY_COMPARE(bar.count(), 1);
                QCOMPARE(bar.at(0).at(0).toString(), message);
            }
            QCOMPARE(tab.areas(), held);
        } else if (action == u"areaSave") {
            // The fault is queued before submit so the save request hits it.
            QVERIFY(server().queueFault(method, pattern, 500));
            AreaFormSheet sheet;
            sheet.setProperty("buildingId", SanIsidro);
            sheet.setProperty("name", QStringLiteral("Gimnasio"));
            sheet.setProperty("capacity", QStringLiteral("8"));
            QSignalSpy finished(&sheet, &ScreenBase::finished);
            sheet.submit();
            QVERIFY(loaded(sheet));
            QCOMPARE(sheet.error(), message);
            // On failure, finished is not emitted and the entered values stay for another try.
            QCOMPARE(finished.count(), 0);
            QCOMPARE(sheet.property("name").toString(), QStringLiteral("Gimnasio"));
            QCOMPARE(sheet.property("capacity").toString(), QStringLiteral("8"));
        } else if (action == u"residentLoad") {
            QVERIFY(signInAs(Resident));
            ResidentReservasScreen screen;
            screen.load();
            QVERIFY(loaded(screen));
            const QList<ResidentBooking> held = screen.bookings();
            // The list must be non-empty for the comparison after the failure to prove anything.
            QVERIFY(!held.isEmpty());
            QVERIFY(server().queueFault(method, pattern, 500));
            screen.load();
            QVERIFY(loaded(screen));
            QCOMPARE(screen.error(), message);
            QCOMPARE(screen.bookings(), held);
            // The queued fault was used up by the failed load, so a retry succeeds and clears the
            // error.
            screen.load(); // the retry
            QVERIFY(loaded(screen));
            QVERIFY(!screen.hasError());
        } else {
            QVERIFY(signInAs(Resident));
            QVERIFY(server().queueFault(method, pattern, 500));
            CreateBookingSheet sheet;
            sheet.setProperty("notes", QStringLiteral("Parrillada"));
            // Day 27 ahead, so this booking does not collide with the other tests' days.
            QVERIFY(!book(QStringLiteral("Zona de parrillas"), QDate::currentDate().addDays(27), QTime(12, 0),
                          QTime(14, 0), &sheet));
            QCOMPARE(sheet.error(), message);
            QCOMPARE(sheet.property("notes").toString(), QStringLiteral("Parrillada"));
            // The chosen area is kept along with the notes.
            QCOMPARE(sheet.areaNames().at(sheet.areaIndex()), QStringLiteral("Zona de parrillas"));
        }
    }
};

KAVELO_TEST_MAIN(TestCommunityScreens)
#include "tst_community_screens.moc"
