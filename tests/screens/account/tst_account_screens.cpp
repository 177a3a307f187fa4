// The account pages the gate shows around a sign-in: forced password
// change, company choice, biometric lock and setup, blocked company.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "screens/account/BiometricLockScreen.h"
#include "screens/account/BiometricSetupSheet.h"
#include "screens/account/BlockedScreen.h"
#include "screens/account/ChangePasswordScreen.h"
#include "screens/account/CompanySelectionScreen.h"
#include "screens/account/CompanyTile.h"
#include "session/AppPrefs.h"

#include <QSignalSpy>

using namespace kavelo::test;

namespace {

// Copies the screen's QVariantList of tiles into CompanyTile values, in the order the screen gives
// them; an entry that does not hold a CompanyTile comes out as a default-constructed tile.
QList<CompanyTile> tilesOf(const CompanySelectionScreen &screen)
{
    QList<CompanyTile> out;
    const QVariantList tiles = screen.tiles();
    for (const QVariant &v : tiles)
        out.append(v.value<CompanyTile>());
    return out;
}

// Linear search by id that returns the first match, so with duplicate ids only the earliest tile
// is seen.
CompanyTile tileNamed(const CompanySelectionScreen &screen, const QString &id)
{
    const QList<CompanyTile> tiles = tilesOf(screen);
    for (const CompanyTile &t : tiles) {
        if (t.id == id)
            return t;
    }
    // No tile has that id: a default tile comes back instead of a failure, so the caller's later
    // field checks are what fail.
    return {};
}

} // namespace

// One server process serves every test function, while each test gets a fresh app fixture.
// Server-side changes a test makes, such as company statuses and queued faults, outlive the
// fixture and are undone in cleanup.
class TestAccountScreens : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Created by init before each test function and destroyed by cleanup; a test may reset it
    // early when it runs against its own server.
    std::unique_ptr<AppFixture> m_fx;

    // Dereferences without a check, so it is only valid between init and cleanup, and not after a
    // test has reset m_fx.
    AppFixture &fx() { return *m_fx; }
    // Valid from initTestCase until cleanupTestCase.
    KaveloServerProcess &server() { return *m_server; }

private slots:
    // QVERIFY2 in initTestCase aborts the whole test case with the server's own error text when
    // the process did not start.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init()
    {
        // A new fixture per test means no session, prefs or stored keys carry over, even though
        // the server is the same one.
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
    }

    // Links the company, signs in and waits for the access keys, so that the
    // session is settled when the test goes on.
    bool signInTo(const QString &subdomain, const QString &email)
    {
        // Short-circuits: no sign-in is attempted when linking the company fails.
        if (!fx().linkTenant(subdomain) || !fx().signIn(email))
            return false;
        // Polls while running the event loop for up to 5000 ms; a timeout returns false, which the
        // caller's QVERIFY turns into a failure.
        return QTest::qWaitFor([&] { return fx().state().accessKeys.has_value(); }, 5000);
    }

    void cleanup()
    {
        // The app goes first, so server state is reset while no fixture of this test is left.
        m_fx.reset();
        // Drops faults a test queued but never consumed, such as the trip-wires that must stay
        // unused, so they cannot hit the next test.
        QVERIFY(server().clearFaults());
        // Only the two companies tests switch to other statuses are set back to ACTIVE; any other
        // company keeps its status.
        for (const char *subdomain : {"torres-del-sol", "mirador"})
            QVERIFY(server().setCompanyStatus(QString::fromLatin1(subdomain), QStringLiteral("ACTIVE")));
    }

    // Stops the shared server after the last test function.
    void cleanupTestCase() { m_server.reset(); }

    // ---- ChangePasswordScreen ----

    void changePassword_shortPasswordIsRefusedLocally_sixCharactersAreSent()
    {
        // This account signs in with the forced-change mark set; the whole test starts from that.
        QVERIFY(fx().signIn(QStringLiteral("nuevo@torres-del-sol.pe")));
        QVERIFY(fx().state().user->mustChangePassword);
        // Built after the sign-in, so the page starts from a session whose user must change the
        // password.
        ChangePasswordScreen screen;
        screen.setCurrentPassword(KaveloServerProcess::demoPassword());

        // The next change request fails. A refused short password must not
        // consume it; the first request that reaches the server does.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/users/me/change-password"), 500));
        // "🔑🔑🔑" is three characters in six UTF-16 units.
        for (const QString &tooShort : {QString(), QStringLiteral("12345"), QStringLiteral("🔑🔑🔑")}) {
            // Empty, five characters, and three characters that take six UTF-16 units: all must be
            // refused, so the length is counted in characters, not in UTF-16 units.
            screen.setNewPassword(tooShort);
            screen.save();
            // The refusal is synchronous: the error is there right after save, with no event loop
            // run.
            QCOMPARE(screen.error(), ChangePasswordScreen::TooShortError);
            // Loading never turned on, so no request went out and the queued 500 is still waiting.
            QVERIFY(!screen.loading());
        }
        // Six characters is the shortest password that passes the local check.
        screen.setNewPassword(QStringLiteral("123456"));
        screen.save();
        // Loading turns on synchronously, before any reply.
        QVERIFY(screen.loading());
        // Starting a request clears the earlier local error.
        QVERIFY(screen.error().isEmpty());
        QTRY_VERIFY(!screen.loading());
        // This request consumed the queued 500; a server failure is worded as SaveFailedError, not
        // as a length problem.
        QCOMPARE(screen.error(), ChangePasswordScreen::SaveFailedError);

        // A wrong current password is the same failure; the mark stays.
        screen.setCurrentPassword(QStringLiteral("no-es-la-actual"));
        // This time the server refuses the current password; the page reports it with the same
        // error as the 500.
        screen.save();
        QTRY_COMPARE(screen.error(), ChangePasswordScreen::SaveFailedError);
        QTRY_VERIFY(!screen.loading());
        // A failed change leaves the user's forced-change mark as it was and does not sign out.
        QVERIFY(fx().state().user->mustChangePassword);
        QCOMPARE(fx().state().status, SessionStatus::Authenticated);

        // Back to the right current password with the same six-character new one: this request
        // succeeds.
        screen.setCurrentPassword(KaveloServerProcess::demoPassword());
        screen.save();
        // Success clears the mark in the session state, which the gate then uses to switch pages.
        QTRY_VERIFY(!fx().state().user->mustChangePassword);
        QVERIFY(screen.error().isEmpty());
        // On success loading is left on, so the button cannot fire again while the page is still
        // shown.
        QVERIFY(screen.loading()); // stays busy until the gate replaces the page

        // The server took the new password as typed.
        AppFixture again(server().baseUrl());
        // A second app against the same server, with no shared local state, so the next sign-in
        // proves the change reached the server.
        again.start();
        // Signs in with the new password typed exactly as it was sent.
        QVERIFY(again.signIn(QStringLiteral("nuevo@torres-del-sol.pe"), QStringLiteral("123456")));
        // The server cleared the forced-change mark together with the password.
        QVERIFY(!again.state().user->mustChangePassword);
    }

    // The server takes the new password but this device cannot store the
    // cleared mark: the page does not blame the current password, and saving
    // again retries only the local step.
    void changePassword_localStepFailureRetriesOnlyLocally()
    {
        // The shared fixture is dropped because this test runs its own app; cleanup then finds
        // m_fx empty and its reset does nothing.
        m_fx.reset();
        KaveloServerProcess own; // the password really changes on this one
        // Aborts this test with the process's error text if the private server did not start.
        QVERIFY2(own.isRunning(), qPrintable(own.errorString()));
        // Declared after own, so it is destroyed before the server it talks to when the function
        // returns.
        AppFixture app(own.baseUrl());
        app.start();
        QVERIFY(app.linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(app.signIn(QStringLiteral("nuevo@torres-del-sol.pe")));
        // The private server starts with the mark set for this account, like the shared one.
        QVERIFY(app.state().user->mustChangePassword);

        ChangePasswordScreen screen;
        screen.setCurrentPassword(KaveloServerProcess::demoPassword());
        screen.setNewPassword(QStringLiteral("nueva-clave-1"));
        // Makes every write to the fake secure store fail with this text, so the server accepts
        // the change but the cleared mark cannot be stored.
        app.secure->failWritesWith = QStringLiteral("keychain locked");
        screen.save();
        QTRY_VERIFY(!screen.loading());
        // A distinct error, so the page does not tell the user the current password was wrong.
        QCOMPARE(screen.error(), ChangePasswordScreen::LocalStepFailedError);
        // The session keeps the mark because storing the cleared state failed.
        QVERIFY(app.state().user->mustChangePassword);

        // Saving again sends nothing: a second change would now fail, since
        // the current password typed is no longer the current one.
        QVERIFY(own.queueFault(QStringLiteral("POST"), QStringLiteral("/users/me/change-password"), 500));
        // Writes succeed again from here on.
        app.secure->failWritesWith.reset();
        screen.save();
        // The mark clears through the local step alone; the queued fault stays unused and cleanup
        // drops it.
        QTRY_VERIFY(!app.state().user->mustChangePassword);
        QVERIFY(screen.error().isEmpty());

        // A fresh app on the private server confirms the first request really changed the
        // password.
        AppFixture again(own.baseUrl());
        again.start();
        QVERIFY(again.linkTenant(QStringLiteral("torres-del-sol")));
        QVERIFY(again.signIn(QStringLiteral("nuevo@torres-del-sol.pe"), QStringLiteral("nueva-clave-1")));
    }

    // ---- CompanySelectionScreen ----

    void companySelection_tilesFollowTheSessionCompanies()
    {
        // This account has several companies, so the session stops at the company choice instead
        // of signing in.
        QVERIFY(fx().signIn(QStringLiteral("multi@kavelo.pe")));
        QCOMPARE(fx().state().status, SessionStatus::NeedsCompanySelection);
        CompanySelectionScreen screen;
        const QList<CompanyTile> tiles = tilesOf(screen);
        // Three companies, all shown, active or not.
        QCOMPARE(tiles.size(), 3);

        // Active tile: name and web address come from the session's company data.
        const CompanyTile active = tileNamed(screen, QStringLiteral("cmp-tds"));
        QCOMPARE(active.name, QStringLiteral("Torres del Sol"));
        QCOMPARE(active.webAddress, QStringLiteral("torres-del-sol.kavelo.pe"));
        // An active tile reacts to taps and shows a shadow and a chevron; nothing is being
        // selected yet, so it is neither selecting nor faded.
        QVERIFY(active.active && active.tappable && active.showShadow() && active.showChevron());
        QVERIFY(!active.faded && !active.selecting);

        // This company is already blocked on the test server when the list arrives.
        const CompanyTile blocked = tileNamed(screen, QStringLiteral("cmp-pag"));
        // A blocked tile shows no shadow or chevron and ignores taps.
        QVERIFY(!blocked.active && !blocked.tappable && !blocked.showShadow() && !blocked.showChevron());
        // At least one active tile is enough for this to be true.
        QVERIFY(screen.hasActiveCompany());

        // An inactive tile does not react.
        screen.select(QStringLiteral("cmp-pag"));
        // No selection started: select on an inactive tile returns without sending a request.
        QVERIFY(!screen.selecting());
        QCOMPARE(fx().state().status, SessionStatus::NeedsCompanySelection);
    }

    void companySelection_whileSelectingOthersFadeAndNothingReacts()
    {
        QVERIFY(fx().signIn(QStringLiteral("multi@kavelo.pe")));
        CompanySelectionScreen screen;
        // Status 0 injects no failure; the 800 ms delay only holds the reply back, leaving time to
        // look at the tiles mid-request.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/auth/select-tenant"), 0, {}, 800));
        screen.select(QStringLiteral("cmp-tds"));
        // The chosen id is recorded synchronously, before any reply.
        QCOMPARE(screen.selectingId(), QStringLiteral("cmp-tds"));

        const CompanyTile chosen = tileNamed(screen, QStringLiteral("cmp-tds"));
        // The chosen tile shows progress: no chevron, no shadow, and it cannot be tapped again.
        QVERIFY(chosen.selecting && !chosen.faded && !chosen.showChevron() && !chosen.tappable && !chosen.showShadow());
        const CompanyTile other = tileNamed(screen, QStringLiteral("cmp-mir"));
        // Every other tile fades and stops reacting but keeps its chevron.
        QVERIFY(other.faded && !other.selecting && !other.tappable && !other.showShadow() && other.showChevron());

        screen.select(QStringLiteral("cmp-mir")); // ignored while the first runs
        // A second select while one runs is dropped: the first id stays.
        QCOMPARE(screen.selectingId(), QStringLiteral("cmp-tds"));

        // Once the delayed reply arrives, the session signs in to the chosen company.
        QTRY_COMPARE(fx().state().status, SessionStatus::Authenticated);
        QCOMPARE(fx().state().tenant->subdomain, QStringLiteral("torres-del-sol"));
        // A successful selection leaves no error text.
        QVERIFY(screen.error().isEmpty());
    }

    // Three block codes map to fixed messages; any other refusal shows the request's own failure
    // text.
    void companySelection_blockedCompanyMessage_data()
    {
        // Company status set on the server after the list was loaded.
        QTest::addColumn<QString>("status");
        // Exact text the screen must show for that status.
        QTest::addColumn<QString>("message");
        QTest::newRow("payment") << "BLOCKED_PAYMENT" << "Acceso bloqueado: pago pendiente.";
        QTest::newRow("maintenance") << "MAINTENANCE" << "Acceso bloqueado: mantenimiento en curso. Intenta más tarde.";
        QTest::newRow("suspended") << "SUSPENDED" << "Acceso bloqueado: cuenta suspendida.";
        // Not a block code: the request's own failure, without "Exception: ".
        QTest::newRow("other") << "INACTIVE" << "Request failed with status code 403";
    }

    // Covers a company that is active when the list arrives and is blocked before the tap, so only
    // the select request sees the block.
    void companySelection_blockedCompanyMessage()
    {
        QFETCH(QString, status);
        QFETCH(QString, message);
        QVERIFY(fx().signIn(QStringLiteral("multi@kavelo.pe")));
        CompanySelectionScreen screen;
        // The company was active when the list came and is blocked now.
        QVERIFY(server().setCompanyStatus(QStringLiteral("mirador"), status));
        screen.select(QStringLiteral("cmp-mir"));
        // Waits for the selection to end with the refusal.
        QTRY_VERIFY(!screen.selecting());
        QCOMPARE(screen.error(), message);
        // A refused selection keeps the user on the choice page.
        QCOMPARE(fx().state().status, SessionStatus::NeedsCompanySelection);
        // The tile still follows the list as it came, so it stays tappable and the user can try
        // again.
        QVERIFY(tileNamed(screen, QStringLiteral("cmp-mir")).tappable);
    }

    // A static mapping with no request; a code it does not know falls back to a generic blocked
    // text.
    void companySelection_blockedMessageForUnknownCode()
    {
        QCOMPARE(CompanySelectionScreen::blockedMessage(QStringLiteral("OTRO")), QStringLiteral("Acceso bloqueado."));
    }

    void companySelection_allInactiveLeavesOnlyBack()
    {
        // Both companies that were active are blocked before sign-in, so the list arrives with no
        // active company at all.
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("SUSPENDED")));
        QVERIFY(server().setCompanyStatus(QStringLiteral("mirador"), QStringLiteral("MAINTENANCE")));
        QVERIFY(fx().signIn(QStringLiteral("multi@kavelo.pe")));
        QCOMPARE(fx().state().status, SessionStatus::NeedsCompanySelection);

        CompanySelectionScreen screen;
        // No active tile: the page can only go back.
        QVERIFY(!screen.hasActiveCompany());
        const QList<CompanyTile> tiles = tilesOf(screen);
        QCOMPARE(tiles.size(), 3);
        // Each of the three tiles is checked and tapped; none may start a selection.
        for (const CompanyTile &tile : tiles) {
            QVERIFY2(!tile.active && !tile.tappable && !tile.showChevron(), qPrintable(tile.id));
            screen.select(tile.id);
            QVERIFY(!screen.selecting());
        }

        // Back leaves the company choice and returns the session to the sign-in page.
        screen.back();
        QTRY_COMPARE(fx().state().status, SessionStatus::NeedsLogin);
    }

    // A server failure that carries no block code shows the request's own text.
    void companySelection_otherFailureShowsItsText()
    {
        QVERIFY(fx().signIn(QStringLiteral("multi@kavelo.pe")));
        CompanySelectionScreen screen;
        // Only the next select request fails; the retry below goes through.
        QVERIFY(server().queueFault(QStringLiteral("POST"), QStringLiteral("/auth/select-tenant"), 500));
        screen.select(QStringLiteral("cmp-tds"));
        QTRY_VERIFY(!screen.selecting());
        QCOMPARE(screen.error(), QStringLiteral("Request failed with status code 500"));

        // A new attempt clears the error and goes through.
        screen.select(QStringLiteral("cmp-tds"));
        // A new attempt clears the previous error synchronously, before its reply.
        QVERIFY(screen.error().isEmpty());
        QTRY_COMPARE(fx().state().status, SessionStatus::Authenticated);
    }

    // ---- BiometricLockScreen ----

    void biometricLock_cancelledPromptThenRetryThenUnlock()
    {
        // The fake local-auth object drives every prompt in these tests: biometrics says the
        // device has them, confirm sets the prompt's answer, reasons records each prompt and
        // throwOnAuthenticate makes the prompt throw.
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        fx().localAuth->biometrics = true;
        // Turning the lock on and then bootstrapping again acts as the next app start, which must
        // stop at the lock.
        fx().session().enableBiometric();
        await(fx().session().bootstrap()); // the next start: the lock
        QCOMPARE(fx().state().status, SessionStatus::NeedsBiometricAuth);

        BiometricLockScreen screen;
        // The greeting is built from the signed-in user's name.
        QVERIFY(screen.title().startsWith(QStringLiteral("Hola, ")));
        QCOMPARE(screen.title(), QStringLiteral("Hola, ") + fx().state().user->name);
        QCOMPARE(screen.buttonText(), QStringLiteral("Acceder con biometría"));

        // The prompt will be cancelled.
        fx().localAuth->confirm = false;
        screen.startOnce();
        QTRY_VERIFY(!screen.checking());
        // A cancelled prompt gives FailedError and the lock stays.
        QCOMPARE(screen.error(), BiometricLockScreen::FailedError);
        // Exactly one prompt was shown.
        QCOMPARE(fx().localAuth->reasons.size(), 1);
        QCOMPARE(fx().state().status, SessionStatus::NeedsBiometricAuth);

        // Showing the page again does not ask again; the button does.
        screen.startOnce();
        // startOnce does not prompt a second time on the same screen; only the button asks again.
        QCOMPARE(fx().localAuth->reasons.size(), 1);
        fx().localAuth->throwOnAuthenticate = true;
        // A prompt that throws is treated like a cancelled one.
        screen.authenticate();
        // The button really prompted: a second reason is recorded.
        QTRY_COMPARE(fx().localAuth->reasons.size(), 2);
        QTRY_VERIFY(!screen.checking());
        QCOMPARE(screen.error(), BiometricLockScreen::FailedError);

        fx().localAuth->throwOnAuthenticate = false;
        fx().localAuth->confirm = true;
        // Prompt answers yes this time.
        screen.authenticate();
        // Starting a new attempt clears the previous error at once.
        QVERIFY(screen.error().isEmpty());
        // A confirmed prompt unlocks the stored session.
        QTRY_COMPARE(fx().state().status, SessionStatus::Authenticated);
    }

    void biometricLock_busyLabelAndUsePassword()
    {
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        fx().localAuth->biometrics = true;
        fx().session().enableBiometric();
        await(fx().session().bootstrap());
        BiometricLockScreen screen;
        // Going to the password page ends the stored session instead of unlocking it.
        screen.usePassword();
        QTRY_COMPARE(fx().state().status, SessionStatus::NeedsLogin);
        // With no user left, the title drops the personal greeting.
        QCOMPARE(screen.title(), QStringLiteral("Bienvenido"));
    }

    // ---- BiometricSetupSheet ----

    void biometricSetup_reportsTheChoiceOnce()
    {
        // Spies on all three signals; each counts emissions that happen synchronously inside the
        // calls below, with no event loop run.
        BiometricSetupSheet sheet;
        QSignalSpy activate(&sheet, &BiometricSetupSheet::activateChosen);
        QSignalSpy notNow(&sheet, &BiometricSetupSheet::notNowChosen);
        QSignalSpy finished(&sheet, &BiometricSetupSheet::finished);
        // The first choice wins; the later notNow and activate calls emit nothing.
        sheet.activate();
        sheet.notNow();
        sheet.activate();
        QCOMPARE(activate.size(), 1);
        QCOMPARE(notNow.size(), 0);
        QCOMPARE(finished.size(), 1);
        // finished carries true for activation.
        QCOMPARE(finished.first().first().toBool(), true);

        // A second sheet, to see the other answer on a first choice.
        BiometricSetupSheet other;
        QSignalSpy otherFinished(&other, &BiometricSetupSheet::finished);
        other.notNow();
        QCOMPARE(otherFinished.size(), 1);
        // finished carries false for not now.
        QCOMPARE(otherFinished.first().first().toBool(), false);
    }

    // ---- BlockedScreen ----

    void blocked_pagePerCode_data()
    {
        // Per status code: the company's note, then the icon name, colour, title, text and whether
        // retry is allowed that the page must show.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canRetry");
        QTest::newRow("payment") << "BLOCKED_PAYMENT" << QString() << "credit_card_off" << QColor(0xD32F2F)
                                 << "Acceso bloqueado por pago"
                                 << "Esta empresa tiene pagos pendientes. El administrador debe regularizar el acceso. "
                                    "Contacta a soporte para más información."
                                 << false;
        // For maintenance, a company's note replaces the standard text.
        QTest::newRow("maintenance with note")
            << "MAINTENANCE" << "Volvemos a las 18:00." << "construction" << QColor(0xF57C00) << "En mantenimiento"
            << "Volvemos a las 18:00." << true;
        // Without a note, maintenance falls back to the standard text.
        QTest::newRow("maintenance without note")
            << "MAINTENANCE" << QString() << "construction" << QColor(0xF57C00) << "En mantenimiento"
            << "El sistema está en mantenimiento temporal. Intenta nuevamente en unos minutos." << true;
        // Shared by the suspended row and the fallback row.
        const QString suspended =
            "Esta empresa ha sido suspendida. Contacta a soporte para obtener más información sobre tu cuenta.";
        QTest::newRow("suspended") << "SUSPENDED" << QString() << "block" << QColor(0x757575) << "Acceso suspendido"
                                   << suspended << false;
        // A status that is not a known block code gets the suspended page.
        QTest::newRow("another status") << "INACTIVE" << QString() << "block" << QColor(0x757575)
                                        << "Acceso suspendido" << suspended << false;
    }

    // The session is settled before the status changes, so the tenant refresh below is the one
    // that blocks it.
    void blocked_pagePerCode()
    {
        QFETCH(QString, status);
        QFETCH(QString, note);
        QVERIFY(signInTo(QStringLiteral("torres-del-sol"), QStringLiteral("empresa@torres-del-sol.pe")));
        // Sets the status and the optional note on the server; an empty note means none.
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), status, note));
        // The refresh is what moves the session to Blocked.
        await(fx().session().refreshTenantInfo());
        QCOMPARE(fx().state().status, SessionStatus::Blocked);
        // The session's message carries the raw status code, which the page reads as its code.
        QCOMPARE(fx().state().message.value_or(QString()), status);

        BlockedScreen screen;
        QCOMPARE(screen.code(), status);
        // QTEST compares with the row's column of the same name.
        QTEST(screen.icon(), "icon");
        QTEST(screen.color(), "color");
        QTEST(screen.title(), "title");
        QTEST(screen.text(), "text");
        QTEST(screen.canRetry(), "canRetry");
        QCOMPARE(screen.supportEmail(), QStringLiteral("soporte@kavelo.pe"));
        // The tint is the page colour with only the alpha changed.
        QCOMPARE(screen.tint().rgb(), screen.color().rgb());
        // The alpha must be about 0.12; the 0.005 margin allows for how QColor rounds a stored
        // alpha.
        QVERIFY(qAbs(screen.tint().alphaF() - 0.12) < 0.005);
    }

    void blocked_retryStaysWhileInMaintenanceAndSignsBackInWhenActive()
    {
        QVERIFY(signInTo(QStringLiteral("torres-del-sol"), QStringLiteral("empresa@torres-del-sol.pe")));
        // Copied now, to check that returning from the block brings back the same user.
        const AppUser user = *fx().state().user;
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("MAINTENANCE")));
        await(fx().session().refreshTenantInfo());
        QCOMPARE(fx().state().status, SessionStatus::Blocked);

        BlockedScreen screen;
        QSignalSpy changed(&screen, &BlockedScreen::changed);
        // Plain maintenance shows the standard text.
        QCOMPARE(screen.text(),
                 QStringLiteral("El sistema está en mantenimiento temporal. Intenta nuevamente en unos minutos."));

        // Still in maintenance, now with a note: the page stays and shows it.
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("MAINTENANCE"),
                                          QStringLiteral("Volvemos pronto.")));
        // Retry refreshes the company from the server.
        screen.retry();
        // Busy is set synchronously, before the refresh returns.
        QVERIFY(screen.retrying());
        QTRY_VERIFY(!screen.retrying());
        // Still in maintenance, so the page stays.
        QCOMPARE(fx().state().status, SessionStatus::Blocked);
        // The refreshed note replaces the standard text without a new page.
        QCOMPARE(screen.text(), QStringLiteral("Volvemos pronto."));
        // The page signals the change so a view bound to it redraws.
        QVERIFY(changed.size() > 0);

        // A failed refresh changes nothing and ends the busy state.
        QVERIFY(server().queueFault(QStringLiteral("GET"), QStringLiteral("/tenant/*"), 500));
        screen.retry();
        QTRY_VERIFY(!screen.retrying());
        // A failed refresh keeps the block and still ends the busy state.
        QCOMPARE(fx().state().status, SessionStatus::Blocked);

        // The company is open again on the server.
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("ACTIVE")));
        screen.retry();
        QTRY_COMPARE(fx().state().status, SessionStatus::Authenticated);
        // Coming back from the block restores the same signed-in user, with no new sign-in.
        QCOMPARE(*fx().state().user, user);
    }

    void blocked_onlyMaintenanceRetries_logoutSignsOut()
    {
        QVERIFY(signInTo(QStringLiteral("torres-del-sol"), QStringLiteral("empresa@torres-del-sol.pe")));
        // Blocks the session with a suspension.
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("SUSPENDED")));
        await(fx().session().refreshTenantInfo());
        // The server is open again, but the page must not find out on its own.
        QVERIFY(server().setCompanyStatus(QStringLiteral("torres-del-sol"), QStringLiteral("ACTIVE")));

        BlockedScreen screen;
        // Retry does nothing for a code other than maintenance.
        screen.retry(); // no retry for a suspension
        // No busy state at all, so no refresh started.
        QVERIFY(!screen.retrying());
        // Gives any request that had started time to change the status before the check.
        QTest::qWait(100);
        // Still blocked even though the server says active.
        QCOMPARE(fx().state().status, SessionStatus::Blocked);

        screen.logout();
        // Logout signs out of the blocked session.
        QTRY_COMPARE(fx().state().status, SessionStatus::NeedsLogin);
        // Signing out keeps the linked company, so the next sign-in goes to the same one.
        QVERIFY(fx().state().tenant.has_value()); // the linked company stays
    }
};

// Entry point that runs this test class.
KAVELO_TEST_MAIN(TestAccountScreens)
#include "tst_account_screens.moc"
