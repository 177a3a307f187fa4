// The building's audit log (values, labels, paging, the kind filter, a failed
// page keeping the last entries) and the administrator's configuration
// (profile, password rule, biometric switch, version footer, the feedback
// form that reaches the console's inbox), against kavelo-server with the
// demo data.
#include "AppFixture.h"
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "AppContext.h"
#include "models/ChipOption.h"
#include "models/settings/AuditEntry.h"
#include "session/AppPrefs.h"
#include "screens/settings/AdminAuditoriaScreen.h"
#include "screens/Navigator.h"
#include "screens/console/SuperAdminFeedbackScreen.h"
#include "screens/settings/AdminConfiguracionScreen.h"
#include "screens/settings/FeedbackForm.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// The demo company administrator's address. It is used for every sign-in except the platform
// administrator's, as the expected profile email, and as the suffix of the feedback reporter's
// text.
const QString kAdmin = QStringLiteral("empresa@torres-del-sol.pe");

// Runs the event loop until the condition holds, for at most 10000 ms, and returns false on
// timeout. Callers wrap it in QVERIFY, so a reply that never arrives fails the test instead of
// hanging it.
bool settled(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, 10000);
}

// Turns an object into a one-line JSON body, so that queueFault can replay it as the server's
// answer.
QByteArray compactJson(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

// One server process and one signed-in fixture are shared by every test function. They are created
// in initTestCase, and m_fx is swapped out and back in by feedback_reachesTheConsoleInbox.
class TestSettingsScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Replaced by a fresh fixture when the test must act as another user; fx() always returns the
    // current one.
    std::unique_ptr<AppFixture> m_fx;

    // Dereferences without a check. It is valid only between initTestCase and cleanupTestCase.
    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }

    // What the server last stored for the demo company admin.
    QJsonObject storedProfile()
    {
        // Reads the profile back through the session's own API client and waits for the reply. A
        // failed call yields an empty object, so later field checks fail on empty values rather
        // than crash.
        return await(fx().session().apiClient().get(QStringLiteral("/users/me"))).value.value_or(QJsonValue()).toObject();
    }

    // Starts the load and waits for two things: the profile request to finish, and the footer to
    // stop ending in an em dash. Tests that read the footer right after it then see a settled
    // value.
    void loadConfig(AdminConfiguracionScreen &screen)
    {
        screen.load();
        QVERIFY(settled([&] { return !screen.loadingProfile() && !screen.footerText().endsWith(QStringLiteral("—")); }));
    }

private slots:
    void initTestCase()
    {
        // The server is started first. If it failed to run, its error text becomes the failure
        // message.
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // The fixture points at the server's base URL. It links the torres-del-sol tenant before
        // signing in; every other test relies on that signed-in session.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(fx().signIn(kAdmin));
    }

    // Runs before each test function and each data row, so a fault queued but not consumed cannot
    // answer a later request.
    void init() { QVERIFY(server().clearFaults()); }

    void cleanupTestCase()
    {
        // The fixture is destroyed while the server process still exists, then the server is
        // stopped.
        m_fx.reset();
        m_server.reset();
    }

    // ---- the audit entry ----

    void auditValues_data()
    {
        // valueText turns both null and a missing value into the em dash and booleans into Sí/No.
        // Whole numbers print without a decimal part (120, not 120.0), and objects print as
        // compact JSON: {"a":1}.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QStringLiteral("—");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QStringLiteral("—");
        QTest::newRow("true") << QJsonValue(true) << QStringLiteral("Sí");
        QTest::newRow("false") << QJsonValue(false) << QStringLiteral("No");
        QTest::newRow("text") << QJsonValue(QStringLiteral("Agua")) << QStringLiteral("Agua");
        QTest::newRow("whole number") << QJsonValue(120) << QStringLiteral("120");
        QTest::newRow("decimal") << QJsonValue(12.5) << QStringLiteral("12.5");
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << QStringLiteral("{\"a\":1}");
    }

    void auditValues()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, text);
        QCOMPARE(AuditEntry::valueText(value), text);
    }

    void auditEntry_labelsAuthorAndChanges()
    {
        // A PenaltyRule UPDATE whose single change has a null old value, used to check labels, the
        // meta line and the change lines together.
        const AuditEntry e = AuditEntry::fromJson(QJsonObject{
            {"id", "a1"}, {"entityType", "PenaltyRule"}, {"entityId", "r1"}, {"action", "UPDATE"},
            {"changes", QJsonObject{{"isActive", QJsonObject{{"old", QJsonValue::Null}, {"new", true}}}}},
            {"createdAt", "2026-03-05T15:04:00.000Z"}});
        QCOMPARE(e.kindLabel(), QStringLiteral("Regla de multa"));
        QCOMPARE(e.actionLabel(), QStringLiteral("Edición"));
        // Without a user the line starts with the separator; 15:04 UTC is 10:04 in Lima.
        QCOMPARE(e.metaText(), QStringLiteral(" · 05/03/2026 10:04"));
        // changeLines() gives one map per changed field, with the keys field, oldText and newText,
        // each value already run through valueText.
        const QVariantMap line = e.changeLines().at(0).toMap();
        QCOMPARE(line.value("field").toString(), QStringLiteral("isActive"));
        QCOMPARE(line.value("oldText").toString(), QStringLiteral("—"));
        QCOMPARE(line.value("newText").toString(), QStringLiteral("Sí"));

        // A kind or action with no label of its own is shown as its raw code. Booking stays
        // Booking and RESTORE stays RESTORE.
        QCOMPARE(AuditEntry::kindLabelOf(QStringLiteral("Booking")), QStringLiteral("Booking"));
        QCOMPARE(AuditEntry::actionLabelOf(QStringLiteral("CREATE")), QStringLiteral("Creación"));
        QCOMPARE(AuditEntry::actionLabelOf(QStringLiteral("VOID")), QStringLiteral("Anulación"));
        QCOMPARE(AuditEntry::actionLabelOf(QStringLiteral("RESTORE")), QStringLiteral("RESTORE"));
        // CREATE is green and VOID red. RESTORE, which has no label of its own, gets #1D4ED8.
        QCOMPARE(AuditEntry::actionColorOf(QStringLiteral("CREATE")), QColor("#15803D"));
        QCOMPARE(AuditEntry::actionColorOf(QStringLiteral("VOID")), QColor("#B91C1C"));
        QCOMPARE(AuditEntry::actionColorOf(QStringLiteral("RESTORE")), QColor("#1D4ED8"));

        // The author is name plus lastName, changes is null, and createdAt cannot be parsed.
        const AuditEntry withUser = AuditEntry::fromJson(QJsonObject{
            {"id", "a2"}, {"entityType", "Fee"}, {"entityId", "f"}, {"action", "CREATE"}, {"changes", QJsonValue::Null},
            {"user", QJsonObject{{"name", "Carmen"}, {"lastName", "Rojas"}}}, {"createdAt", "no es fecha"}});
        // The author's full name comes first, before the separator and the date.
        QVERIFY(withUser.metaText().startsWith(QStringLiteral("Carmen Rojas · ")));
        QVERIFY(withUser.changeLines().isEmpty());
        // An unparseable createdAt is replaced by the current time, so it lies within a minute of
        // now.
        QVERIFY(qAbs(withUser.createdAt.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }

    // ---- the audit page ----

    void audit_pagesAndKinds()
    {
        AdminAuditoriaScreen screen;
        // The screen is already in its loading state before load() is called, so the page never
        // flashes its empty state first.
        QVERIFY(screen.loading()); // opens on its loading state
        // buildingId selects the /buildings/bld-tds-1/audit-log path that the later fault patterns
        // match.
        screen.setProperty("buildingId", QStringLiteral("bld-tds-1"));
        screen.load();
        QVERIFY(settled([&] { return !screen.loading(); }));
        QVERIFY(!screen.hasError());
        // The demo data fill a whole first page, PageSize entries, so paging is on and there is no
        // page before it.
        QCOMPARE(screen.entries().size(), AdminAuditoriaScreen::PageSize);
        QVERIFY(screen.paged());
        QVERIFY(!screen.canGoBack());
        // The page text is "page / total". With 3 pages, the first page reads "1 / 3".
        QCOMPARE(screen.pageText(), QStringLiteral("1 / %1").arg(screen.totalPages()));
        const QString firstId = screen.entries().first().id;

        // nextPage reloads. Once settled, page is 2, going back is allowed, and the entries differ
        // from page 1.
        screen.nextPage();
        QVERIFY(settled([&] { return !screen.loading(); }));
        QCOMPARE(screen.page(), 2);
        QVERIFY(screen.canGoBack());
        QVERIFY(screen.entries().first().id != firstId);

        // Choosing a kind resets the page to 1 at once, before the reload finishes.
        screen.chooseKind(QStringLiteral("Payment"));
        QCOMPARE(screen.page(), 1);
        QVERIFY(settled([&] { return !screen.loading(); }));
        QVERIFY(!screen.entries().isEmpty());
        for (const AuditEntry &e : screen.entries())
            QCOMPARE(e.entityType, QStringLiteral("Payment"));
        const QVariantList chips = screen.kindChips();
        QCOMPARE(chips.size(), 6);
        QCOMPARE(chips.at(0).value<ChipOption>().label, QStringLiteral("Todos"));
        QVERIFY(!chips.at(0).value<ChipOption>().selected);
        QVERIFY(chips.at(4).value<ChipOption>().selected);
        QCOMPARE(chips.at(4).value<ChipOption>().label, QStringLiteral("Pago"));
        QCOMPARE(screen.kindIndex(), 4);
    }

    void audit_failuresKeepTheEntries_data()
    {
        // Three bad answers that must all count as a failed load: a 500 with no body, a 200 that
        // is not JSON, and a 200 whose only entry has no id.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray();
        QTest::newRow("not json") << 200 << QByteArray("<html>");
        QTest::newRow("entry without id") << 200
                                          << compactJson({{"data", QJsonArray{QJsonObject{{"entityType", "Fee"},
                                                                                  {"entityId", "x"},
                                                                                  {"action", "CREATE"}}}}});
    }

    void audit_failuresKeepTheEntries()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        AdminAuditoriaScreen screen;
        screen.setProperty("buildingId", QStringLiteral("bld-tds-1"));
        screen.load();
        QVERIFY(settled([&] { return !screen.loading(); }));
        const auto before = screen.entries();
        QVERIFY(!before.isEmpty());

        // The trailing * lets the pattern match the path whatever query string follows it.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), status, body));
        screen.load();
        QVERIFY(settled([&] { return !screen.loading(); }));
        // The screen reports LoadError but keeps the previous page's entries, so it does not fall
        // into its empty state.
        QCOMPARE(screen.error(), AdminAuditoriaScreen::LoadError);
        QCOMPARE(screen.entries(), before);
        QVERIFY(!screen.empty());
    }

    void audit_withoutTotalPagesHasNoPaging()
    {
        // An answer with data but no totalPages field.
        QVERIFY(server().queueFault(
            QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 200,
            compactJson({{"data", QJsonArray{QJsonObject{{"id", "a"}, {"entityType", "Fee"}, {"entityId", "f"},
                                                  {"action", "CREATE"}}}}})));
        AdminAuditoriaScreen screen;
        screen.setProperty("buildingId", QStringLiteral("bld-tds-1"));
        screen.load();
        QVERIFY(settled([&] { return !screen.loading(); }));
        QCOMPARE(screen.entries().size(), 1);
        // Without totalPages the screen turns paging off, even though it shows entries.
        QVERIFY(!screen.paged());

        // An empty kind shows the empty state.
        screen.chooseKind(QStringLiteral("MeterReading"));
        // Data is an empty array and totalPages is null. empty() must then be true, with no error
        // shown.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 200,
                                    compactJson({{"data", QJsonArray{}}, {"totalPages", QJsonValue::Null}})));
        screen.load();
        QVERIFY(settled([&] { return !screen.loading(); }));
        QVERIFY(screen.empty());
    }

    // Each entry's changes come in the order the answer lists them, not in
    // key order: whatever the keys hold (escapes, braces inside texts, nested
    // values), and with a key given twice counted once, at its last place.
    void audit_changesInTheOrderReceived()
    {
        // Written out by hand, keys out of order (moc reads this file: no raw
        // string literal).
        const QByteArray answer =
            "{\"totalPages\": 1, \"data\": ["
            " {\"id\": \"a1\", \"entityType\": \"Fee\", \"entityId\": \"f1\", \"action\": \"UPDATE\","
            "  \"changes\": {\"status\": {\"old\": \"PENDING\", \"new\": \"PAID\"},"
            "               \"amount\": {\"old\": {\"cents\": [1, 2]}, \"new\": \"}\\\"{\"},"
            "               \"d\\u00eda\": {\"old\": null, \"new\": \"2026-03-01\"},"
            "               \"balance\": {\"old\": 10, \"new\": 0}}},"
            " {\"id\": \"a2\", \"entityType\": \"Fee\", \"entityId\": \"f2\", \"action\": \"CREATE\","
            "  \"changes\": null},"
            " {\"id\": \"a3\", \"entityType\": \"Payment\", \"entityId\": \"p1\", \"action\": \"VOID\","
            "  \"changes\": {\"voided\": {\"old\": false, \"new\": true}, \"amount\": {\"old\": 1, \"new\": 2},"
            "               \"voided\": {\"old\": false, \"new\": true}}}"
            "]}";
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 200,
                                    answer));
        AdminAuditoriaScreen screen;
        screen.setProperty("buildingId", QStringLiteral("bld-tds-1"));
        screen.load();
        QVERIFY(settled([&] { return !screen.loading(); }));
        // On failure the message prints the error text the screen holds.
        QVERIFY2(!screen.hasError(), qPrintable(screen.error()));
        // Collects the field names of one entry's change lines, in the order the screen keeps
        // them.
        const auto fields = [&](int entry) {
            QStringList out;
            for (const QVariant &line : screen.entries().at(entry).changeLines())
                out << line.toMap().value("field").toString();
            return out;
        };
        QCOMPARE(screen.entries().size(), 3);
        QCOMPARE(fields(0), (QStringList{"status", "amount", QStringLiteral("día"), "balance"}));
        // The amount change's new value is the string }"{. Braces and a quote inside a string
        // neither end the object nor shift the fields.
        QCOMPARE(screen.entries().at(0).changeLines().at(1).toMap().value("newText").toString(), QStringLiteral("}\"{"));
        QVERIFY(fields(1).isEmpty());
        // The keys voided, amount, voided yield amount, voided. The repeated key appears once, at
        // its second position.
        QCOMPARE(fields(2), (QStringList{"amount", "voided"}));
    }

    // ---- the configuration page ----

    void config_loadsProfileAndSavesIt()
    {
        AdminConfiguracionScreen screen;
        // The profile counts as loading from construction, before load() is called.
        QVERIFY(screen.loadingProfile());
        loadConfig(screen);
        // Demo profile: Carmen, with role label "Admin de empresa". BUILDING_ADMIN has its own
        // label, and an unknown role such as RESIDENT is shown raw.
        QCOMPARE(screen.name(), QStringLiteral("Carmen"));
        QCOMPARE(screen.email(), kAdmin);
        QCOMPARE(screen.roleLabel(), QStringLiteral("Admin de empresa"));
        QCOMPARE(AdminConfiguracionScreen::roleLabelOf(QStringLiteral("BUILDING_ADMIN")), QStringLiteral("Admin de edificio"));
        QCOMPARE(AdminConfiguracionScreen::roleLabelOf(QStringLiteral("RESIDENT")), QStringLiteral("RESIDENT"));
        // The demo profile has a phone, so the later null check shows the save removed it.
        QVERIFY(!screen.phone().isEmpty());

        // Trimmed, and an empty phone is not sent (the profile is replaced
        // as a whole, so the stored phone goes).
        QSignalSpy messages(&screen, &ScreenBase::message);
        screen.setProperty("name", QStringLiteral("  Carmen Rosa "));
        screen.setProperty("phone", QStringLiteral("   "));
        screen.saveProfile();
        // Saving is set as soon as saveProfile is called, before the reply arrives.
        QVERIFY(screen.saving());
        QVERIFY(settled([&] { return !screen.saving(); }));
        QCOMPARE(screen.profileError(), QString());
        // Exactly one message, ProfileSaved, per successful save.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), AdminConfiguracionScreen::ProfileSaved);
        QCOMPARE(storedProfile().value("name").toString(), QStringLiteral("Carmen Rosa"));
        QVERIFY(storedProfile().value("phone").isNull());

        // Only this PUT fails. The retry below succeeds, which shows the queued fault answered
        // just one request.
        QVERIFY(server().queueFault(QStringLiteral("PUT"), QStringLiteral("/users/me"), 500));
        screen.setProperty("name", QStringLiteral("Carmen"));
        screen.saveProfile();
        QVERIFY(settled([&] { return !screen.saving(); }));
        QCOMPARE(screen.profileError(), AdminConfiguracionScreen::ProfileSaveError);
        QCOMPARE(screen.name(), QStringLiteral("Carmen")); // the form keeps what was typed
        screen.saveProfile();
        QVERIFY(settled([&] { return !screen.saving(); }));
        // A successful retry clears the earlier ProfileSaveError.
        QCOMPARE(screen.profileError(), QString());
    }

    void config_profileFailureStillShowsTheForm()
    {
        // The profile read fails. loadConfig still settles, because loadingProfile ends whether or
        // not the read succeeded.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/users/me"), 500));
        AdminConfiguracionScreen screen;
        loadConfig(screen);
        QCOMPARE(screen.profileError(), AdminConfiguracionScreen::ProfileLoadError);
        // The form stays usable, with an empty name, next to ProfileLoadError.
        QCOMPARE(screen.name(), QString());
    }

    void config_passwordRule_data()
    {
        // In each row, the new password is tried against the current one, and one of error or
        // success is expected, never both.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("success");
        // Seven characters are rejected on the screen itself with PasswordTooShort. The next two
        // rows show the server deciding: a wrong current gives PasswordError, and the demo
        // password gives PasswordChanged.
        QTest::newRow("7 characters, refused here") << QStringLiteral("kavelo-demo") << QStringLiteral("1234567")
                                                    << AdminConfiguracionScreen::PasswordTooShort << QString();
        QTest::newRow("8 characters, wrong current") << QStringLiteral("equivocada") << QStringLiteral("12345678")
                                                     << AdminConfiguracionScreen::PasswordError << QString();
        QTest::newRow("8 characters, right current") << QStringLiteral("kavelo-demo") << QStringLiteral("kavelo-demo2")
                                                     << QString() << AdminConfiguracionScreen::PasswordChanged;
    }

    void config_passwordRule()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, error);
        QFETCH(QString, success);
        AdminConfiguracionScreen screen;
        screen.setProperty("currentPassword", current);
        screen.setProperty("newPassword", next);
        screen.changePassword();
        QVERIFY(settled([&] { return !screen.changingPassword(); }));
        QCOMPARE(screen.passwordError(), error);
        QCOMPARE(screen.passwordSuccess(), success);
        // Cleared only after a change went through.
        QCOMPARE(screen.newPassword().isEmpty(), !success.isEmpty());
        if (success.isEmpty())
            return;
        // The new password signs in; put the demo one back for the rest.
        screen.setProperty("currentPassword", next);
        screen.setProperty("newPassword", QStringLiteral("kavelo-demo"));
        screen.changePassword();
        QVERIFY(settled([&] { return !screen.changingPassword(); }));
        QCOMPARE(screen.passwordSuccess(), AdminConfiguracionScreen::PasswordChanged);
    }

    void config_biometricSwitch()
    {
        // With the fake device reporting no support, biometricAvailable stays false.
        fx().localAuth->deviceSupported = false;
        AdminConfiguracionScreen absent;
        loadConfig(absent);
        QVERIFY(!absent.biometricAvailable());

        fx().localAuth->deviceSupported = true;
        AdminConfiguracionScreen screen;
        loadConfig(screen);
        // Availability is checked after the fake reports support, so the test waits for it rather
        // than reading it at once.
        QVERIFY(settled([&] { return screen.biometricAvailable(); }));
        QVERIFY(!screen.biometricEnabled());
        // The switch writes the preference straight away; the stored value follows each toggle
        // without a wait.
        screen.setBiometric(true);
        QVERIFY(screen.biometricEnabled());
        QVERIFY(fx().context->prefs().getBiometricEnabled());
        screen.setBiometric(false);
        QVERIFY(!fx().context->prefs().getBiometricEnabled());
    }

    void config_versionFooter()
    {
        AdminConfiguracionScreen screen;
        loadConfig(screen);
        // "Kavelo v" is 8 characters, so a length over 8 means a version follows the prefix.
        QVERIFY(screen.footerText().startsWith(QStringLiteral("Kavelo v")));
        QVERIFY(screen.footerText().size() > 8);

        // Without the backend's version: the installed one.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), 500));
        AdminConfiguracionScreen offline;
        loadConfig(offline);
        QCOMPARE(offline.footerText(), QStringLiteral("Kavelo v1.0.0"));
    }

    // "Enviar comentario": checked locally, kept on a failure, emptied once
    // sent; the platform's inbox then lists it first, from this administrator.
    void feedback_reachesTheConsoleInbox()
    {
        // The success notice goes through the navigator's messageRequested, not through the form,
        // so the spy watches the navigator.
        QSignalSpy bar(&fx().context->navigator(), &Navigator::messageRequested);
        FeedbackForm form;
        // A new form starts on the BUG kind.
        QCOMPARE(form.type(), QStringLiteral("BUG"));
        form.setType(QStringLiteral("PRAISE")); // not a kind: ignored
        form.setType(QStringLiteral("IMPROVEMENT"));
        // IMPROVEMENT is the chip at index 1, now selected.
        QCOMPARE(form.typeChips().at(1).value<ChipOption>().selected, true);
        form.setProperty("title", QStringLiteral("  Exportar cuotas "));
        form.setProperty("description", QStringLiteral("   "));
        // The description is blank once trimmed, so send stops locally with MissingFieldsError and
        // no request is started.
        form.send();
        QCOMPARE(form.error(), FeedbackForm::MissingFieldsError);
        QVERIFY(!form.loading());

        form.setProperty("description", QStringLiteral(" Un botón para bajar las cuotas del mes. "));
        // body() trims the title and the description and adds the chosen type.
        QCOMPARE(form.body(), QJsonObject({{"type", "IMPROVEMENT"}, {"title", "Exportar cuotas"},
                                           {"description", "Un botón para bajar las cuotas del mes."}}));
        // The POST fails. The form shows SendError and keeps the title exactly as typed, spaces
        // included.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/feedback"), 500));
        form.send();
        QVERIFY(settled([&] { return !form.loading(); }));
        QCOMPARE(form.error(), FeedbackForm::SendError);
        QCOMPARE(form.property("title").toString(), QStringLiteral("  Exportar cuotas "));

        // The spy is attached before the retry, so cleared is counted only for the successful
        // send.
        QSignalSpy cleared(&form, &FeedbackForm::cleared);
        form.send();
        QVERIFY(settled([&] { return !form.loading(); }));
        QVERIFY(!form.hasError());
        // One successful send emits cleared once, empties both fields and asks the navigator for
        // the Sent message once.
        QCOMPARE(cleared.count(), 1);
        QVERIFY(form.property("title").toString().isEmpty());
        QVERIFY(form.property("description").toString().isEmpty());
        QCOMPARE(bar.count(), 1);
        QCOMPARE(bar.at(0).at(0).toString(), FeedbackForm::Sent);

        // The platform administrator's inbox, newest first.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(fx().signIn(QStringLiteral("superadmin@kavelo.pe")));
        SuperAdminFeedbackScreen inbox;
        inbox.load();
        QVERIFY(settled([&] { return !inbox.loading(); }));
        // The first inbox item is the newest, so it must be the feedback just sent, still OPEN,
        // with a reporter text ending in kAdmin.
        const FeedbackItem newest = inbox.list().items().first();
        QCOMPARE(newest.title, QStringLiteral("Exportar cuotas"));
        QCOMPARE(newest.type, QStringLiteral("IMPROVEMENT"));
        QCOMPARE(newest.status, QStringLiteral("OPEN"));
        QVERIFY2(newest.reporterText().endsWith(kAdmin), qPrintable(newest.reporterText()));

        // The other tests of this file go on as the company administrator.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        // The company administrator's session is restored. cleanupTestCase later resets this
        // fixture too.
        fx().start();
        QVERIFY(fx().linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(fx().signIn(kAdmin));
    }
};

KAVELO_TEST_MAIN(TestSettingsScreens)
#include "tst_settings_screens.moc"
