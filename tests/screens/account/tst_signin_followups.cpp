// What follows each entry into the signed-in state, run by the session gate
// against kavelo-server: the onboarding guide once per installation for
// residents and administrators, then the biometric suggestion ("Ahora no"
// stores nothing), the update check on its own, and a sign-out in the middle
// stopping what is left.
#include "AppFixture.h"
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "NavigatorSpies.h"
#include "testmain.h"

#include "screens/Navigator.h"
#include "screens/account/SessionGate.h"
#include "session/AppPrefs.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace kavelo::test;

namespace {

QString viewOf(const SheetRequest *request)
{
    return request->url().fileName().chopped(4); // "…View.qml" → "…View"
}

QStringList viewsOf(const SheetSpy &spy)
{
    QStringList out;
    for (const SheetRequest *r : spy.requests)
        out << viewOf(r);
    return out;
}

QByteArray publishedBuild(int build, bool forced)
{
    return QJsonDocument(QJsonObject{{"version", "9.0.0"},
                                     {"buildNumber", build},
                                     {"iosUrl", "https://apps.example/kavelo"},
                                     {"androidUrl", "https://play.example/kavelo"},
                                     {"forceUpdate", forced}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

class TestSignInFollowUps : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    std::unique_ptr<AppFixture> m_fx;
    std::unique_ptr<SessionGate> m_gate;
    std::unique_ptr<SheetSpy> m_sheets;

    AppFixture &fx() { return *m_fx; }
    SheetSpy &sheets() { return *m_sheets; }

    // A new installation with the gate shown and the sign-in page up.
    void freshInstall()
    {
        m_sheets.reset();
        m_gate.reset();
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().linkTenant(QStringLiteral("torres-del-sol")));
        m_gate = std::make_unique<SessionGate>();
        m_sheets = std::make_unique<SheetSpy>(fx().context->navigator());
    }

    // Lets the follow-ups of a sign-in run as far as they go by themselves.
    static void settle() { QTest::qWait(300); }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void init() { QVERIFY(m_server->clearFaults()); }

    void cleanup()
    {
        m_sheets.reset();
        m_gate.reset();
        m_fx.reset();
    }

    void cleanupTestCase() { m_server.reset(); }

    void resident_guideOnceThenSuggestionUntilAccepted()
    {
        freshInstall();
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        settle();
        // The guide first, alone: the suggestion waits for it to close.
        QCOMPARE(viewsOf(sheets()), QStringList{"OnboardingGuideSheetView"});
        QVERIFY(!sheets().requests.at(0)->dismissible());
        QCOMPARE(sheets().requests.at(0)->shape(), SheetRequest::FullHeightSheet);
        QVERIFY(!fx().context->prefs().getOnboardingShown());
        sheets().requests.at(0)->finish(true);
        QVERIFY(fx().context->prefs().getOnboardingShown());
        QTRY_COMPARE(viewsOf(sheets()), (QStringList{"OnboardingGuideSheetView", "BiometricSetupSheetView"}));
        QVERIFY(sheets().requests.at(1)->dismissible());
        QCOMPARE(sheets().requests.at(1)->shape(), SheetRequest::RoundedSheet);

        // "Ahora no" stores nothing: the suggestion comes at the next sign-in,
        // the guide does not.
        sheets().requests.at(1)->finish(false);
        QVERIFY(!fx().context->prefs().getBiometricEnabled());
        QVERIFY(await(fx().session().logout()).ok());
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        QTRY_COMPARE(sheets().requests.size(), 3);
        settle();
        QCOMPARE(viewsOf(sheets()).mid(2), QStringList{"BiometricSetupSheetView"});

        // "Activar" turns the lock on; after that nothing follows a sign-in.
        sheets().requests.at(2)->finish(true);
        QVERIFY(fx().context->prefs().getBiometricEnabled());
        QVERIFY(await(fx().session().logout()).ok());
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        settle();
        QCOMPARE(sheets().requests.size(), 3);
    }

    // A tenant refresh or the access keys arriving keep the session signed
    // in: no second run.
    void stayingSignedIn_runsNothingAgain()
    {
        freshInstall();
        fx().prefs->setValue(AppPrefs::OnboardingShownKey, true);
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
        QTRY_COMPARE(sheets().requests.size(), 1);
        QVERIFY(await(fx().session().refreshTenantInfo()).ok());
        settle();
        QCOMPARE(sheets().requests.size(), 1);
    }

    void otherRoles_noGuideButSuggestionAndUpdate_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("reception") << QStringLiteral("recepcion@torres-del-sol.pe");
        QTest::newRow("provider") << QStringLiteral("proveedor@torres-del-sol.pe");
    }

    void otherRoles_noGuideButSuggestionAndUpdate()
    {
        QFETCH(QString, email);
        freshInstall();
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), 200, publishedBuild(58, true)));
        QVERIFY(fx().signIn(email));
        QTRY_COMPARE(sheets().requests.size(), 2);
        settle();
        QStringList views = viewsOf(sheets());
        views.sort();
        QCOMPARE(views, (QStringList{"BiometricSetupSheetView", "UpdateSheetView"}));
        for (const SheetRequest *r : sheets().requests) {
            if (viewOf(r) == QLatin1String("UpdateSheetView")) {
                QVERIFY(!r->dismissible()); // forced
                QCOMPARE(r->shape(), SheetRequest::RoundedSheet);
                QCOMPARE(r->properties().value("buildNumber").toInt(), 58);
            }
        }
        QVERIFY(!fx().context->prefs().getOnboardingShown());
    }

    void optionalUpdate_canBeDismissed()
    {
        freshInstall();
        fx().prefs->setValue(AppPrefs::OnboardingShownKey, true);
        fx().localAuth->deviceSupported = false; // no suggestion on this device
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), 200, publishedBuild(58, false)));
        QVERIFY(fx().signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        QTRY_COMPARE(viewsOf(sheets()), QStringList{"UpdateSheetView"});
        QVERIFY(sheets().requests.at(0)->dismissible());
    }

    // Signing out while the guide is open and the update check is under way
    // stops the rest: no suggestion after the guide closes, no update sheet.
    void signOutInTheMiddle_stopsTheRest()
    {
        freshInstall();
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), 200, publishedBuild(58, true),
                                     1500));
        QVERIFY(fx().signIn(QStringLiteral("empresa@torres-del-sol.pe")));
        QTRY_COMPARE(viewsOf(sheets()), QStringList{"OnboardingGuideSheetView"});
        QVERIFY(await(fx().session().logout()).ok());
        sheets().requests.at(0)->finish(true);
        QVERIFY(fx().context->prefs().getOnboardingShown()); // it was shown
        QTest::qWait(2000);
        QCOMPARE(sheets().requests.size(), 1);
    }

    // The gate gone (the window closed) opens nothing either.
    void gateGone_opensNothing()
    {
        freshInstall();
        fx().localAuth->deviceSupported = false; // only the delayed update check is left
        QVERIFY(m_server->queueFault(QStringLiteral("GET"), QStringLiteral("/app/version"), 200, publishedBuild(58, true),
                                     800));
        QVERIFY(fx().signIn(QStringLiteral("recepcion@torres-del-sol.pe")));
        m_gate.reset();
        QTest::qWait(1300);
        QCOMPARE(sheets().requests.size(), 0);
    }
};

KAVELO_TEST_MAIN(TestSignInFollowUps)
#include "tst_signin_followups.moc"
