// Residents, staff users and the bulk import, driven through their screen
// classes against kavelo-server with the demo data.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "NavigatorSpies.h"
#include "SheetFiles.h"
#include "testmain.h"

#include "platform/MemoryFilePicker.h"
#include "platform/MemoryShareSheet.h"
#include "screens/Navigator.h"
#include "screens/people/AdminResidentesScreen.h"
#include "screens/people/AdminUsuariosScreen.h"
#include "screens/people/BulkImportSheet.h"
#include "screens/people/CreateResidentSheet.h"
#include "screens/people/CreateUserSheet.h"
#include "session/ApiClient.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kavelo::test;

namespace {

// Staff account that init() signs in with for every test. The resident-creation test also submits
// it as a resident e-mail, to check that the backend refuses a staff address.
const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
const QString SanIsidro = QStringLiteral("bld-tds-1");  // 6 residents
const QString Miraflores = QStringLiteral("bld-tds-2"); // 2 residents
// Because Surco starts empty, the filter test knows that the only residents there are the two it
// imports.
const QString Surco = QStringLiteral("bld-tds-3");      // nothing inside

// A unit row of the import sheet, with an owner when `email` is given.
sheets::Row unitRow(const QString &floor, const QString &unit, const QString &email = {},
                    const QString &type = QStringLiteral("Propietario"))
{
    // Without an e-mail, the row holds only its empty first cell, the floor and the unit. The
    // import then makes a unit with no resident, which the bulk-import summary counts as a unit
    // but not as a resident.
    if (email.isEmpty())
        return {QString(), floor, unit};
    // With an owner, a fixed name, surname and nine-digit phone fill the remaining cells. `type`
    // defaults to the owner label, and the empty cells hold columns these tests leave blank.
    return {QString(), floor, unit, QString(), QString(), QStringLiteral("Ana"), QStringLiteral("Prueba"), email,
            QStringLiteral("987654321"), type};
}

// Collects, in display order, the titles of the residents that the list currently shows. Tests use
// it to compare the first page before and after loading more or refreshing.
QStringList titles(const AdminResidentesScreen &screen)
{
    QStringList out;
    for (const Resident &r : screen.residentList().visibleItems())
        out << r.title();
    return out;
}

} // namespace

// Runs one kavelo-server for the whole case and a fresh signed-in AppFixture for each test. Faults
// queued on the server are cleared after every test, so one left unused cannot reach the next
// test.
class TestPeopleScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Rebuilt in init() and destroyed in cleanup(), so each test's screens see a newly started,
    // newly signed-in context.
    std::unique_ptr<AppFixture> m_fx;
    // Scratch directory that sheets::workbook writes into while it builds .xlsx bytes.
    // initTestCase() checks that it is valid before any test runs.
    QTemporaryDir m_files;

    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }
    Navigator &navigator() { return fx().context->navigator(); }
    // The static casts require the fixture's platform to hold the in-memory picker and share
    // sheet. Tests set the picker's `next` and read its `requests` and the sheet's `shares` to
    // play the user's part.
    MemoryFilePicker &filePicker() { return static_cast<MemoryFilePicker &>(*fx().context->platform().filePicker); }
    MemoryShareSheet &shareSheet() { return static_cast<MemoryShareSheet &>(*fx().context->platform().shareSheet); }

    // Imports rows straight through the API (test set-up, not the sheet).
    bool importRows(const QString &buildingId, const std::vector<sheets::Row> &rows)
    {
        // Builds the workbook from the rows and posts it as the multipart field `file`, with the
        // same MIME type BulkImportSheet uses. Test data thus goes in without driving the sheet
        // itself.
        const std::string bytes = sheets::workbook(m_files.path(), rows);
        const QList<MultipartField> fields{{QStringLiteral("file"), QByteArray::fromStdString(bytes),
                                            QStringLiteral("carga.xlsx"), BulkImportSheet::TemplateMime}};
        const auto outcome = await(fx().context->session().apiClient().postMultipart(
            QStringLiteral("/buildings/%1/bulk-import").arg(buildingId), fields));
        // True only when the request succeeded and the JSON body has `success` true. An import
        // that is answered but reports row errors still returns false.
        return outcome.ok() && outcome.value->toObject().value(QStringLiteral("success")).toBool();
    }

    // Wraps workbook bytes as a picked file. BulkImportSheet later shows `name` as its file text.
    PickedFile xlsx(const QString &name, const std::vector<sheets::Row> &rows)
    {
        return {name, QByteArray::fromStdString(sheets::workbook(m_files.path(), rows))};
    }

    // Waits up to 10 seconds for loading() to turn false. It returns true at once when nothing is
    // loading, so tests first check that loading started wherever that matters.
    static bool loaded(const ScreenBase &screen) { return QTest::qWaitFor([&] { return !screen.loading(); }, 10000); }

private slots:
    void initTestCase()
    {
        // Stops the whole case early if the scratch directory or the server process is unusable.
        // The server's own error string is printed in the second case.
        QVERIFY(m_files.isValid());
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // Every test gets a new fixture pointing at the shared server, started and signed in as
        // Admin before the test body runs.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().signIn(Admin));
    }

    void cleanup()
    {
        // The fixture is dropped first, then the faults are cleared. clearFaults() must succeed,
        // because a fault queued with repeats, as in the filter test, may still be pending.
        m_fx.reset();
        QVERIFY(server().clearFaults());
    }

    // Stops the server process once every test has run.
    void cleanupTestCase() { m_server.reset(); }

    // ---- AdminResidentesScreen ----

    void residents_loadMoreAppendsThenRefreshAndSheetSuccessStartAgain()
    {
        // 6 demo residents + 16 imported: pages of 20 and 2.
        std::vector<sheets::Row> rows;
        // Sixteen owners on floor #9 with units padded to two digits, P-01 to P-16, each with its
        // own e-mail. With the 6 demo residents that makes 22, which is one full page of 20 plus
        // 2.
        for (int i = 1; i <= 16; ++i)
            rows.push_back(unitRow(QStringLiteral("#9"), QStringLiteral("P-%1").arg(i, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("pagina%1@correo.pe").arg(i)));
        QVERIFY(importRows(SanIsidro, rows));

        AdminResidentesScreen screen;
        screen.setBuildingId(SanIsidro);
        screen.load();
        // Right after load(), nothing is held yet, so the full-page loading state shows. Compare
        // this with loadMore() below, which keeps the list on screen.
        QVERIFY(screen.showLoadingState());
        QVERIFY(loaded(screen));
        // The first page holds 20 of the 22: page 1 of 2, so Load more is offered.
        QCOMPARE(screen.residentList().loadedCount(), 20);
        QCOMPARE(screen.residentList().page(), 1);
        QCOMPARE(screen.residentList().totalPages(), 2);
        QVERIFY(screen.showLoadMore());
        const QStringList firstPage = titles(screen);

        // loadMore() asks for page 2 to append it. The Load more button hides while that request
        // runs.
        screen.loadMore();
        QVERIFY(screen.refreshing()); // residents held: no full-page loading state
        QVERIFY(!screen.showLoadingState());
        QVERIFY(!screen.showLoadMore());
        QVERIFY(loaded(screen));
        // 22 = 20 held + 2 from page 2. The first 20 titles must be unchanged, which shows that
        // the new page was appended rather than replacing the old one.
        QCOMPARE(screen.residentList().loadedCount(), 22);
        QCOMPARE(titles(screen).mid(0, 20), firstPage);
        QCOMPARE(screen.residentList().page(), 2);
        QVERIFY(!screen.showLoadMore());
        screen.loadMore(); // nothing beyond the last page
        // On the last page loadMore() starts no request, so loading stays false without any wait.
        QVERIFY(!screen.loading());

        // refresh() drops the appended page and reloads page 1 only, giving back exactly the first
        // 20 titles.
        screen.refresh();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.residentList().loadedCount(), 20);
        QCOMPARE(screen.residentList().page(), 1);
        QCOMPARE(titles(screen), firstPage);

        // A sheet that closes with success reloads page 1; a cancelled one does not.
        SheetSpy sheets(navigator());
        // Goes back to page 2, so that a later return to page 1 can only come from a reload.
        screen.loadMore();
        QVERIFY(loaded(screen));
        // The navigator receives one sheet request for the create-resident view, with the screen's
        // building id passed as a property.
        screen.openCreateResident();
        QCOMPARE(sheets.requests.size(), 1);
        QCOMPARE(sheets.requests[0]->url(), Navigator::viewUrl(QStringLiteral("CreateResidentSheetView")));
        QCOMPARE(sheets.requests[0]->properties().value(QStringLiteral("buildingId")).toString(), SanIsidro);
        // A cancelled sheet starts no load and leaves page 2 in place.
        sheets.requests[0]->cancel();
        QVERIFY(!screen.loading());
        QCOMPARE(screen.residentList().page(), 2);

        screen.openBulkImport();
        QCOMPARE(sheets.requests.size(), 2);
        QCOMPARE(sheets.requests[1]->url(), Navigator::viewUrl(QStringLiteral("BulkImportSheetView")));
        QVERIFY(!sheets.requests[1]->dismissible());
        // Unlike the create sheet, the import sheet is requested as not dismissible. finish(true)
        // makes the screen reload at once, ending on page 1 with 20 loaded.
        sheets.requests[1]->finish(true);
        QVERIFY(screen.loading());
        QVERIFY(loaded(screen));
        QCOMPARE(screen.residentList().page(), 1);
        QCOMPARE(screen.residentList().loadedCount(), 20);
    }

    void residents_typeFilterWorksOnWhatIsHeldWithoutARequest()
    {
        // Two owners in the empty Surco building, so the held list is exactly two owners and no
        // tenants.
        QVERIFY(importRows(Surco, {unitRow(QStringLiteral("#1"), QStringLiteral("101"), QStringLiteral("duena1@correo.pe")),
                                   unitRow(QStringLiteral("#1"), QStringLiteral("102"), QStringLiteral("duena2@correo.pe"))}));
        AdminResidentesScreen screen;
        screen.setBuildingId(Surco);
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.residentList().count(), 2);
        QVERIFY(!screen.showEmpty());

        // Any request from here on fails, and loading would show.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/residents"), 500, {}, 0, false, 5));
        // Counts loadingChanged emissions. Any request started by a filter change would flip
        // loading and show up here.
        QSignalSpy loading(&screen, &ScreenBase::loadingChanged);
        // Index 2 maps to TENANT. With only owners held, count() drops to 0 while loadedCount()
        // stays 2: the filter hides rows locally rather than discarding them.
        screen.setFilterIndex(2); // "Inquilino"
        QCOMPARE(screen.typeFilter(), QStringLiteral("TENANT"));
        QCOMPARE(screen.residentList().count(), 0);
        QCOMPARE(screen.residentList().loadedCount(), 2);
        // showEmpty follows the filtered count, not the number of residents held.
        QVERIFY(screen.showEmpty());
        screen.setFilterIndex(1); // "Propietario"
        QCOMPARE(screen.residentList().count(), 2);
        screen.setFilterIndex(0); // "Todos"
        // Index 0 clears the type filter, reported as an empty string, and both owners show again.
        QCOMPARE(screen.typeFilter(), QString());
        QCOMPARE(screen.residentList().count(), 2);
        // Gives any stray request time to start, so a zero count of loading changes and no error
        // really mean no request was made.
        QTest::qWait(100);
        QCOMPARE(loading.count(), 0);
        QVERIFY(!screen.hasError());
        // The label order is what gives indexes 1 and 2 their owner and tenant meanings above.
        QCOMPARE(screen.filterLabels(), QStringList({"Todos", "Propietario", "Inquilino", "Familiar"}));
    }

    void residents_failedLoadKeepsWhatIsHeld()
    {
        AdminResidentesScreen screen;
        screen.setBuildingId(Miraflores);
        screen.load();
        QVERIFY(loaded(screen));
        // Miraflores holds at least its 2 demo residents. Both failing refreshes below must leave
        // this count untouched.
        const int held = screen.residentList().loadedCount();
        QVERIFY(held >= 2);

        // One queued 500 on the residents list, used up by the next refresh.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/residents"), 500));
        screen.refresh();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminResidentesScreen::LoadError);
        // The error is set, yet the held residents stay and the empty state stays hidden, so a
        // failure never blanks the list.
        QCOMPARE(screen.residentList().loadedCount(), held);
        QVERIFY(!screen.showEmpty());

        // Malformed data is a load failure too.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/residents"), 200,
                                    R"({"data":[{"type":"OWNER"}],"totalPages":1})"));
        screen.refresh();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminResidentesScreen::LoadError);
        QCOMPARE(screen.residentList().loadedCount(), held);

        screen.refresh(); // the retry
        QVERIFY(loaded(screen));
        // With no fault left, a plain refresh succeeds and clears the error.
        QVERIFY(!screen.hasError());
    }

    // ---- CreateResidentSheet ----

    void createResident_checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("unit");
        QTest::addColumn<QString>("error");

        // Missing fields are checked before the phone. A row with both a blank field and a bad
        // phone therefore gets the missing-fields error.
        const QString missing = CreateResidentSheet::MissingFieldsError;
        const QString phone = CreateResidentSheet::PhoneError;
        QTest::newRow("all empty") << "" << "" << "" << "" << true << missing;
        // Whitespace-only values count as blank, so three spaces is a missing name.
        QTest::newRow("blank name") << "   " << "Paz" << "a@b.pe" << "987654321" << true << missing;
        QTest::newRow("blank last name, bad phone") << "Ana" << " " << "a@b.pe" << "98765" << true << missing;
        QTest::newRow("blank e-mail") << "Ana" << "Paz" << "  " << "987654321" << true << missing;
        // `unit` false clears the unit choice, which also counts as a missing field.
        QTest::newRow("no unit") << "Ana" << "Paz" << "a@b.pe" << "987654321" << false << missing;
        // Eight digits is refused while the nine-digit numbers elsewhere pass. An empty phone is
        // not treated as missing; it gets the phone error instead.
        QTest::newRow("eight digits") << "Ana" << "Paz" << "a@b.pe" << "98765432" << true << phone;
        QTest::newRow("no phone") << "Ana" << "Paz" << "a@b.pe" << "" << true << phone;
    }

    void createResident_checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, lastName);
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(bool, unit);
        QFETCH(QString, error);

        CreateResidentSheet sheet;
        sheet.setBuildingId(Miraflores);
        sheet.loadUnits();
        // unitsLoading is true right after loadUnits(), so the wait below really waits for the
        // unit list.
        QVERIFY(sheet.unitsLoading());
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.unitIndex(), 0); // the first unit is chosen
        // Miraflores has at least 12 unit numbers. The later tests pick 202 and 401 from this
        // list.
        QVERIFY(sheet.unitNumbers().size() >= 12);
        if (!unit)
            sheet.setUnitIndex(-1);
        sheet.setName(name);
        sheet.setLastName(lastName);
        sheet.setEmail(email);
        sheet.setPhone(phone);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        // Validation runs synchronously inside submit(). The error is set at once, nothing is
        // sent, and finished never fires.
        sheet.submit();
        QCOMPARE(sheet.error(), error);
        QVERIFY(!sheet.sending());
        QCOMPARE(finished.count(), 0);
    }

    void createResident_unitsFailToLoad()
    {
        // The units request fails, so the sheet shows the units error and leaves no unit chosen.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/units"), 500));
        CreateResidentSheet sheet;
        sheet.setBuildingId(Miraflores);
        sheet.loadUnits();
        QVERIFY(loaded(sheet));
        QCOMPARE(sheet.error(), CreateResidentSheet::UnitsError);
        QCOMPARE(sheet.unitIndex(), -1);
        sheet.setName(QStringLiteral("Ana"));
        sheet.setLastName(QStringLiteral("Paz"));
        sheet.setEmail(QStringLiteral("ana@correo.pe"));
        sheet.setPhone(QStringLiteral("987654321"));
        // With no unit, an otherwise complete form still gets the missing-fields error, which
        // replaces the units error.
        sheet.submit();
        QCOMPARE(sheet.error(), CreateResidentSheet::MissingFieldsError);
    }

    void createResident_newAccountShowsItsTemporaryPasswordOnce()
    {
        SheetSpy sheets(navigator());
        CreateResidentSheet sheet;
        sheet.setBuildingId(Miraflores);
        sheet.loadUnits();
        QVERIFY(loaded(sheet));
        // Looks unit 202 up by its number. indexOf gives -1 when it is absent, and the next check
        // rejects that.
        const int unit = int(sheet.unitNumbers().indexOf(QStringLiteral("202")));
        QVERIFY(unit >= 0);
        sheet.setUnitIndex(unit);
        sheet.setTypeIndex(1); // "Inquilino"
        // The padding in name, surname and e-mail is there to check trimming: the dialog and the
        // saved resident carry them without spaces.
        sheet.setName(QStringLiteral("  Rosa "));
        sheet.setLastName(QStringLiteral(" Huamán  "));
        sheet.setEmail(QStringLiteral("  rosa.huaman@correo.pe "));
        sheet.setPhone(QStringLiteral("912345678"));
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // submit() returns with sending true; the create request completes asynchronously.
        QVERIFY(sheet.sending());
        QTRY_COMPARE(finished.count(), 1);
        // finished carries true when the resident was created.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!sheet.sending());

        QCOMPARE(sheets.requests.size(), 1);
        const SheetRequest *dialog = sheets.requests[0];
        // Creating a new account makes the sheet request the credentials dialog. The dialog
        // receives the trimmed e-mail and a non-empty temporary password.
        QCOMPARE(dialog->url(), Navigator::viewUrl(QStringLiteral("ResidentCredentialsDialog")));
        QCOMPARE(dialog->properties().value(QStringLiteral("email")).toString(), QStringLiteral("rosa.huaman@correo.pe"));
        const QString password = dialog->properties().value(QStringLiteral("password")).toString();
        QVERIFY(!password.isEmpty());

        // The resident was saved as typed...
        AdminResidentesScreen list;
        // A separate list screen reads back what the server stored for Miraflores.
        list.setBuildingId(Miraflores);
        list.load();
        QVERIFY(loaded(list));
        const QList<Resident> held = list.residentList().items();
        const auto it = std::find_if(held.begin(), held.end(),
                                     [](const Resident &r) { return r.email == QLatin1String("rosa.huaman@correo.pe"); });
        QVERIFY(it != held.end());
        QCOMPARE(it->displayName(), QStringLiteral("Rosa Huamán"));
        // The nine-digit phone is stored with +51 in front.
        QCOMPARE(it->phone, QStringLiteral("+51912345678"));
        // Type index 1 was saved as TENANT.
        QCOMPARE(it->type, QStringLiteral("TENANT"));
        QCOMPARE(it->unitText(), QStringLiteral("202"));

        // ...and the password is the new account's. (Last: the newest
        // context is the one screens use.)
        AppFixture resident(server().baseUrl());
        resident.start();
        // Signing in with the dialog's password proves that the password belongs to the account
        // just created.
        QVERIFY(resident.signIn(QStringLiteral("rosa.huaman@correo.pe"), password));
    }

    void createResident_existingAccountClosesWithoutDialog_failureKeepsEntries()
    {
        SheetSpy sheets(navigator());
        CreateResidentSheet sheet;
        sheet.setBuildingId(Miraflores);
        sheet.loadUnits();
        QVERIFY(loaded(sheet));
        // If 401 were missing, indexOf would give -1, leaving no unit; the submit would then fail
        // with missing fields instead.
        sheet.setUnitIndex(int(sheet.unitNumbers().indexOf(QStringLiteral("401"))));
        sheet.setName(QStringLiteral("María"));
        sheet.setLastName(QStringLiteral("Quispe"));
        sheet.setPhone(QStringLiteral("987654321"));

        // A staff address is refused by the backend: the form stays as typed.
        sheet.setEmail(Admin);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // QTRY waits for the asynchronous refusal. The error is set only after the server answers.
        QTRY_COMPARE(sheet.error(), CreateResidentSheet::CreateError);
        QVERIFY(!sheet.sending());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(sheet.name(), QStringLiteral("María"));
        // The refused form keeps name and e-mail as typed, so the user can change one field and
        // send again.
        QCOMPARE(sheet.email(), Admin);

        // An existing resident of the company: linked, no new password.
        sheet.setEmail(QStringLiteral("maria.quispe@correo.pe"));
        sheet.submit();
        QVERIFY(sheet.error().isEmpty()); // cleared when sending starts
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // The account already existed, so no credentials dialog is requested.
        QVERIFY(sheets.requests.isEmpty());
    }

    // ---- CreateUserSheet ----

    void createUser_checksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("error");

        // Seven characters count as a missing password, and that check runs before the phone.
        // Eight spaces pass, so only then is the eight-digit phone refused.
        const QString missing = CreateUserSheet::MissingFieldsError;
        QTest::newRow("seven characters") << "Ana" << "a@b.pe" << "1234567" << "987654321" << missing;
        QTest::newRow("seven, bad phone too") << "Ana" << "a@b.pe" << "1234567" << "9" << missing;
        QTest::newRow("blank name") << " " << "a@b.pe" << "12345678" << "987654321" << missing;
        QTest::newRow("blank e-mail") << "Ana" << "" << "12345678" << "987654321" << missing;
        QTest::newRow("eight spaces pass, phone refused") << "Ana" << "a@b.pe" << "        " << "98765432"
                                                         << CreateUserSheet::PhoneError;
    }

    void createUser_checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, phone);
        QFETCH(QString, error);

        CreateUserSheet sheet;
        sheet.setName(name);
        // The surname is always valid here, so each row exercises one rule.
        sheet.setLastName(QStringLiteral("Paz"));
        sheet.setEmail(email);
        sheet.setPassword(password);
        sheet.setPhone(phone);
        // As with residents, validation is synchronous: the error is set during submit() and
        // nothing is sent.
        sheet.submit();
        QCOMPARE(sheet.error(), error);
        QVERIFY(!sheet.sending());
    }

    void createUser_passwordIsSentAsTyped_roleAsChosen()
    {
        CreateUserSheet sheet;
        // The role starts at index 0, the first label.
        QCOMPARE(sheet.roleIndex(), 0);
        QCOMPARE(sheet.roleLabels(),
                 QStringList({"Recepción", "Admin de edificio", "Admin de empresa", "Proveedor externo"}));
        sheet.setName(QStringLiteral(" Gas "));
        sheet.setLastName(QStringLiteral("Lima"));
        sheet.setEmail(QStringLiteral(" gas.lima@proveedor.pe "));
        sheet.setPhone(QStringLiteral("955555555"));
        // Index 3 is the fourth label; the final check shows it stored as PROVIDER.
        sheet.setRoleIndex(3);
        sheet.setPassword(QStringLiteral("        ")); // eight spaces
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.submit();
        // Eight spaces pass validation, so the sheet starts sending.
        QVERIFY(sheet.sending());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);

        // The address is now in use.
        CreateUserSheet again;
        again.setName(QStringLiteral("Otro"));
        again.setLastName(QStringLiteral("Gas"));
        // The same address as the trimmed one just created, so the server refuses it.
        again.setEmail(QStringLiteral("gas.lima@proveedor.pe"));
        again.setPhone(QStringLiteral("955555556"));
        again.setPassword(QStringLiteral("una-clave-larga"));
        QSignalSpy refused(&again, &ScreenBase::finished);
        again.submit();
        QTRY_COMPARE(again.error(), CreateUserSheet::CreateError);
        QVERIFY(!again.sending());
        QCOMPARE(refused.count(), 0);
        // After a refusal the typed password stays, ready for another try.
        QCOMPARE(again.password(), QStringLiteral("una-clave-larga"));

        // The account signs in with the eight spaces. (Last: the newest
        // context is the one screens use.)
        AppFixture provider(server().baseUrl());
        provider.start();
        QVERIFY(provider.signIn(QStringLiteral("gas.lima@proveedor.pe"), QStringLiteral("        ")));
        // The new account's role is the one chosen with index 3.
        QCOMPARE(provider.state().user->role, QStringLiteral("PROVIDER"));
    }

    // ---- AdminUsuariosScreen ----

    void users_toggleSendsAtOnceThenReloads()
    {
        AdminUsuariosScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        // Returns the first row with that e-mail, or a default row with an empty id when none
        // matches.
        auto find = [&](const QString &email) {
            for (const AppUserRow &u : screen.userList()) {
                if (u.email == email)
                    return u;
            }
            return AppUserRow();
        };
        // The demo data has this account inactive. A non-empty id confirms that the lookup found
        // it.
        const AppUserRow before = find(QStringLiteral("ex.recepcion@torres-del-sol.pe"));
        QVERIFY(!before.id.isEmpty());
        QVERIFY(!before.isActive);
        QVERIFY(!screen.showEmpty());

        screen.toggle(before.id);
        // togglingId is set at once to the row being sent and cleared when the request ends. A
        // successful toggle then reloads the list.
        QCOMPARE(screen.togglingId(), before.id);
        QTRY_VERIFY(screen.togglingId().isEmpty());
        QVERIFY(loaded(screen));
        // The reload shows the account active.
        QVERIFY(find(before.email).isActive);

        // A failed toggle: the message bar, and the list as it was.
        QVERIFY(server().queueFault(QStringLiteral("PATCH"), QStringLiteral("/users/*/toggle"), 500));
        QSignalSpy messages(&navigator(), &Navigator::messageRequested);
        QSignalSpy loading(&screen, &ScreenBase::loadingChanged);
        screen.toggle(before.id);
        QTRY_COMPARE(messages.count(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), AdminUsuariosScreen::ToggleError);
        QVERIFY(screen.togglingId().isEmpty());
        // A failed toggle reports ToggleError through the navigator's message bar, clears
        // togglingId, starts no reload and leaves the row as it was.
        QCOMPARE(loading.count(), 0);
        QVERIFY(find(before.email).isActive);

        screen.toggle(before.id); // back as the demo had it
        QTRY_VERIFY(screen.togglingId().isEmpty());
        QVERIFY(loaded(screen));
        // Toggling back restores the demo state, with the account inactive again.
        QVERIFY(!find(before.email).isActive);
    }

    void users_failedLoadKeepsWhatIsHeld_sheetSuccessReloads()
    {
        AdminUsuariosScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        // At least one user row is held before the failing load.
        const qsizetype held = screen.userList().size();
        QVERIFY(held > 0);

        // Only the next GET /users fails. The second load() then sets LoadError but keeps the rows
        // it held.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/users"), 500));
        screen.load();
        QVERIFY(loaded(screen));
        QCOMPARE(screen.error(), AdminUsuariosScreen::LoadError);
        QCOMPARE(screen.userList().size(), held);
        QVERIFY(!screen.showEmpty());

        SheetSpy sheets(navigator());
        screen.openCreateUser();
        QCOMPARE(sheets.requests.size(), 1);
        QCOMPARE(sheets.requests[0]->url(), Navigator::viewUrl(QStringLiteral("CreateUserSheetView")));
        // A create-user sheet that finishes with success makes the screen reload at once, and that
        // load clears the earlier error.
        sheets.requests[0]->finish(true);
        QVERIFY(screen.loading());
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
    }

    // ---- BulkImportSheet ----

    void bulkImport_templateGoesToTheShareSheet()
    {
        BulkImportSheet sheet;
        sheet.setBuildingId(Miraflores);
        sheet.downloadTemplate();
        // downloadTemplate() fetches the template for the building and hands it to the share
        // sheet. downloading stays true until that is done.
        QVERIFY(sheet.downloading());
        QTRY_COMPARE(shareSheet().shares.size(), 1);
        QTRY_VERIFY(!sheet.downloading());
        const MemoryShareSheet::Share share = shareSheet().shares.constFirst();
        QVERIFY(share.file.data.startsWith("PK")); // an .xlsx is a zip
        // The shared file keeps the template MIME type, the same one importRows posts with.
        QCOMPARE(share.file.mimeType, BulkImportSheet::TemplateMime);
        QCOMPARE(share.subject, QStringLiteral("Plantilla de carga masiva — Kavelo"));
        QVERIFY(!sheet.hasError());

        // A failed template request sets DownloadError and shares nothing, so the share count
        // stays at 1.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/bulk-import/template"), 500));
        sheet.downloadTemplate();
        QTRY_VERIFY(!sheet.downloading());
        QCOMPARE(sheet.error(), BulkImportSheet::DownloadError);
        QCOMPARE(shareSheet().shares.size(), 1);
    }

    void bulkImport_rejectedThenAccepted()
    {
        BulkImportSheet sheet;
        sheet.setBuildingId(Miraflores);
        // With no file chosen, upload is unavailable, the file line shows the hint and the close
        // button reads Cerrar.
        QVERIFY(!sheet.canUpload());
        QCOMPARE(sheet.fileText(), BulkImportSheet::FileHint);
        QCOMPARE(sheet.closeText(), QStringLiteral("Cerrar"));

        // Cancelling the picker changes nothing.
        filePicker().next.reset();
        // `next` is empty, so the picker answers as if cancelled. The one request it received
        // asked only for xlsx files.
        sheet.chooseFile();
        QTRY_COMPARE(filePicker().requests.size(), 1);
        QCOMPARE(filePicker().requests[0], QStringList({"xlsx"}));
        QVERIFY(!sheet.hasFile());

        // Row 3 has no floor: nothing is saved.
        filePicker().next = xlsx(QStringLiteral("carga-con-errores.xlsx"),
                                 {unitRow(QStringLiteral("#5"), QStringLiteral("501")), unitRow(QString(), QStringLiteral("502"))});
        // Choosing a file shows its name as the file text and enables upload.
        sheet.chooseFile();
        QTRY_VERIFY(sheet.hasFile());
        QCOMPARE(sheet.fileText(), QStringLiteral("carga-con-errores.xlsx"));
        QVERIFY(sheet.canUpload());

        // A failed request keeps the file.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/buildings/*/bulk-import"), 500));
        sheet.upload();
        QVERIFY(sheet.uploading());
        // canUpload is false while an upload runs, so a second upload cannot start meanwhile.
        QVERIFY(!sheet.canUpload());
        QTRY_VERIFY(!sheet.uploading());
        QCOMPARE(sheet.error(), BulkImportSheet::UploadError);
        // The request failed, so the upload error is set and the file is still chosen for a retry.
        QVERIFY(sheet.hasFile());

        sheet.upload();
        // Retrying clears the old error at once. This time the server answers but rejects the
        // sheet.
        QVERIFY(sheet.error().isEmpty());
        QTRY_VERIFY(!sheet.uploading());
        QVERIFY(sheet.rejected());
        QVERIFY(!sheet.succeeded());
        const QStringList lines = sheet.result().errorLines();
        QCOMPARE(lines.size(), 1);
        // Exactly one error line, prefixed with the row number the server reported.
        QVERIFY2(lines[0].startsWith(QStringLiteral("Fila 3: ")), qPrintable(lines[0]));
        QVERIFY(sheet.hasFile());
        // A rejected file stays chosen, and since nothing was saved the close button still reads
        // Cerrar.
        QCOMPARE(sheet.closeText(), QStringLiteral("Cerrar"));

        // Choosing a new file clears the red box.
        filePicker().next = xlsx(QStringLiteral("carga.xlsx"),
                                 {unitRow(QStringLiteral("#5"), QStringLiteral("501")),
                                  unitRow(QStringLiteral("#5"), QStringLiteral("502"), QStringLiteral("nueva.vecina@correo.pe"))});
        sheet.chooseFile();
        QTRY_COMPARE(sheet.fileText(), QStringLiteral("carga.xlsx"));
        QVERIFY(!sheet.rejected());

        // Both rows make units, and only the one with an e-mail makes a resident. That gives 2
        // units, 1 resident and 2 rows in the summary.
        sheet.upload();
        QTRY_VERIFY(!sheet.uploading());
        QVERIFY(sheet.succeeded());
        QCOMPARE(sheet.result().summary(),
                 QStringLiteral("¡Listo! 2 unidad(es) y 1 residente(s) creados de 2 fila(s)."));
        QVERIFY(!sheet.hasFile()); // forgotten once saved
        QVERIFY(!sheet.canUpload());
        // After success the close button reads Listo.
        QCOMPARE(sheet.closeText(), QStringLiteral("Listo"));

        QSignalSpy finished(&sheet, &ScreenBase::finished);
        sheet.close();
        QCOMPARE(finished.count(), 1);
        // close() after a successful import emits finished once, with true.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
    }

    void bulkImport_closeWithoutSuccess()
    {
        BulkImportSheet sheet;
        sheet.setBuildingId(Miraflores);
        QSignalSpy finished(&sheet, &ScreenBase::finished);
        // Closing before any successful import emits finished once, with false.
        sheet.close();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }
};

KAVELO_TEST_MAIN(TestPeopleScreens)
#include "tst_people_screens.moc"
