// PushService against kavelo-server: initialisation, device registration with
// the user's bearer token and tenant, token changes and the failure lines.
#include "ServicesFixture.h"
#include "services/PushService.h"
#include "platform/DesktopPushMessaging.h"
#include "platform/MemoryPushMessaging.h"
#include "providers/ConnectivityNotifier.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace kavelo::test;

namespace {

// The stored registration of a device token, or an empty object.
QJsonObject registration(const QJsonArray &documents, const QString &token)
{
    // Returns the first document whose data.token equals the token.
    for (const QJsonValue &doc : documents) {
        if (doc[QStringLiteral("data")][QStringLiteral("token")].toString() == token)
            return doc.toObject();
    }
    // An empty object tells the caller the token was not stored.
    return {};
}

} // namespace

// Each test builds its own fixture, messaging fake and PushService over one shared server process.
// Device-token documents therefore pile up across tests, and each test uses its own token names so
// lookups stay apart.
class TestPushService : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    // Clears faults queued by earlier tests before each test.
    void init() { QVERIFY(m_server->clearFaults()); }

    void initializeRunsOnceAndLogsForegroundMessages()
    {
        DebugLog log;
        MemoryPushMessaging messaging;
        PushService push(messaging);
        QVERIFY(await(push.initialize()).ok());
        // A second initialize after success does nothing more: the service initialisation and the
        // permission request each run once.
        QVERIFY(await(push.initialize()).ok());
        QVERIFY(push.isInitialized());
        QCOMPARE(messaging.initializeCalls, 1);
        QCOMPARE(messaging.permissionRequests, 1);
        QVERIFY(messaging.config.has_value());
        // The bundle id handed to the messaging service comes from the build configuration.
        QCOMPARE(messaging.config->bundleId, PushClientConfig::fromBuild().bundleId);

        messaging.deliverForeground(QStringLiteral("Corte de agua"), QStringLiteral("Mañana de 9 a 12"));
        // A foreground message is logged as its title and body joined by a dash.
        QCOMPARE(log.lines(), QStringList{QStringLiteral("Push (foreground): Corte de agua — Mañana de 9 a 12")});
    }

    void failedInitializeLogsAndDisablesRegistration()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("proveedor@torres-del-sol.pe")));
        DebugLog log;
        MemoryPushMessaging messaging;
        messaging.failInitialize = true;
        messaging.token = QStringLiteral("token-of-failed-init");
        PushService push(messaging);
        // initialize resolves ok even when the service fails; the failure shows only in the log
        // and in isInitialized.
        QVERIFY(await(push.initialize()).ok());
        QVERIFY(!push.isInitialized());
        QCOMPARE(log.lines(),
                 QStringList{QStringLiteral("PushService.initialize failed: messaging service unavailable")});

        // Not initialised: registering does nothing, and a later token is not sent.
        QVERIFY(await(push.registerToken(f.api())).ok());
        messaging.changeToken(QStringLiteral("token-after-failed-init"));
        // Leaves time for any stray registration to reach the server before the check.
        QTest::qWait(200);
        const QJsonArray docs = f.documents(QStringLiteral("device-tokens"));
        QVERIFY(registration(docs, QStringLiteral("token-of-failed-init")).isEmpty());
        QVERIFY(registration(docs, QStringLiteral("token-after-failed-init")).isEmpty());

        // A failing permission request is an initialisation failure too.
        log.clear();
        messaging.failInitialize = false;
        messaging.failPermission = true;
        // initialize can be tried again after a failure; this time the permission step fails.
        QVERIFY(await(push.initialize()).ok());
        QVERIFY(!push.isInitialized());
        QCOMPARE(log.lines(), QStringList{QStringLiteral("PushService.initialize failed: permission request failed")});
    }

    void registerTokenSendsWithBearerAndTenant()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("residente@torres-del-sol.pe")));
        // Kept to compare with the ownerId the server records for the token.
        const QString userId = f.session().state().user->id;
        MemoryPushMessaging messaging;
        messaging.token = QStringLiteral("device-token-resident-1");
        PushService push(messaging);
        QVERIFY(await(push.initialize()).ok());
        DebugLog log;
        // The log is created just before registering, so only lines from registration could
        // appear.
        QVERIFY(await(push.registerToken(f.api())).ok());

        const QJsonObject stored =
            registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("device-token-resident-1"));
        QVERIFY2(!stored.isEmpty(), "the server has no registration for the token");
        // The stored registration records IOS as the platform.
        QCOMPARE(stored[QStringLiteral("data")][QStringLiteral("platform")].toString(), QStringLiteral("IOS"));
        // The owner comes from the bearer token, the company from the tenant.
        QCOMPARE(stored[QStringLiteral("ownerId")].toString(), userId);
        // cmp-tds is the company id the server stores for the tenant that signIn linked.
        QCOMPARE(stored[QStringLiteral("companyId")].toString(), QStringLiteral("cmp-tds"));
        QVERIFY(log.lines().isEmpty());

        // A new token from the service is sent the same way.
        messaging.changeToken(QStringLiteral("device-token-resident-2"));
        // Token changes are sent in the background, so the check polls until the registration
        // appears.
        QTRY_VERIFY(!registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("device-token-resident-2"))
                         .isEmpty());
    }

    void signingInAgainSendsTheTokenAgain()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("maria.quispe@correo.pe")));
        MemoryPushMessaging messaging;
        messaging.token = QStringLiteral("shared-device-token");
        PushService push(messaging);
        QVERIFY(await(push.initialize()).ok());
        QVERIFY(await(push.registerToken(f.api())).ok());
        const QString maria = f.session().state().user->id;
        QCOMPARE(registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("shared-device-token"))
                     [QStringLiteral("ownerId")].toString(),
                 maria);

        // Another user signs in on the same device: the registration moves to him.
        QVERIFY(await(f.session().logout()).ok());
        // The same PushService and token stay in place across logout and the next login.
        QVERIFY(await(f.session().login(QStringLiteral("carlos.ramirez@correo.pe"), KaveloServerProcess::demoPassword()))
                    .ok());
        const QString carlos = f.session().state().user->id;
        QVERIFY(carlos != maria);
        DebugLog log;
        // Registering for the second user reassigns the stored token's owner and logs nothing.
        QVERIFY(await(push.registerToken(f.api())).ok());
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join(u'\n')));
        QCOMPARE(registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("shared-device-token"))
                     [QStringLiteral("ownerId")].toString(),
                 carlos);
    }

    void failuresAreLoggedNotThrown()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("edificio@torres-del-sol.pe")));
        MemoryPushMessaging messaging;
        PushService push(messaging);
        QVERIFY(await(push.initialize()).ok());
        DebugLog log;

        // The backend refuses the registration.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/me/device-token"), 500));
        // The queued 500 fails the POST, yet registerToken still resolves ok and only logs the
        // failure.
        QVERIFY(await(push.registerToken(f.api())).ok());
        QCOMPARE(log.lines(), QStringList{QStringLiteral("PushService: failed to register device token: "
                                                         "Exception: Request failed with status code 500")});

        // However many sign-ins registered, a new token is sent once, and
        // its refusal logged once.
        log.clear();
        messaging.token = QStringLiteral("second-call-token");
        // Two registrations in a row stand for repeated sign-ins; a later token change must still
        // be sent and logged once.
        QVERIFY(await(push.registerToken(f.api())).ok());
        QVERIFY(await(push.registerToken(f.api())).ok());
        log.clear();
        // Queues a 503 refusal for the registration POST that the token change below triggers.
        QVERIFY(m_server->queueFault(QStringLiteral("POST"), QStringLiteral("/me/device-token"), 503, {}, 0, false, 3));
        messaging.changeToken(QStringLiteral("refused-token"));
        // Polls until one failure line appears, then waits to confirm no second one follows.
        QTRY_COMPARE(log.linesStartingWith(QStringLiteral("PushService: failed to register device token: ")).size(), 1);
        QTest::qWait(300);
        QCOMPARE(log.lines(), QStringList{QStringLiteral("PushService: failed to register device token: "
                                                         "Exception: Request failed with status code 503")});

        // The service cannot give a token.
        log.clear();
        // When the service cannot produce a token, registerToken logs a line of its own and still
        // resolves ok.
        messaging.failToken = true;
        QVERIFY(await(push.registerToken(f.api())).ok());
        QCOMPARE(log.lines(), QStringList{QStringLiteral("PushService.registerToken failed: no token service")});
    }

    void noTokenSendsNothingButFollowsChanges()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("sofia.torres@correo.pe")));
        MemoryPushMessaging messaging;
        // With no token yet, registering sends nothing but still follows later token changes.
        messaging.token = std::nullopt;
        PushService push(messaging);
        QVERIFY(await(push.initialize()).ok());
        const int before = f.documents(QStringLiteral("device-tokens")).size();
        QVERIFY(await(push.registerToken(f.api())).ok());
        // Counts documents instead of looking one up, since there is no token to search for.
        QCOMPARE(f.documents(QStringLiteral("device-tokens")).size(), before);
        messaging.changeToken(QStringLiteral("late-token"));
        // The token that arrives through changeToken is then sent.
        QTRY_VERIFY(!registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("late-token")).isEmpty());
    }

    void desktopTokenIsStableAndPersisted()
    {
        QTemporaryDir dir;
        QString first;
        {
            // Scoped so the first instance is destroyed before a new one reads the same directory.
            DesktopPushMessaging messaging(dir.path());
            QVERIFY(await(messaging.initialize(PushClientConfig::fromBuild())).ok());
            QVERIFY(*await(messaging.requestPermission()).value);
            const auto a = await(messaging.deviceToken());
            const auto b = await(messaging.deviceToken());
            // deviceToken yields an optional inside the outcome; both calls must produce a value.
            QVERIFY(a.value->has_value() && b.value->has_value());
            first = **a.value;
            QCOMPARE(first.size(), 43);  // 32 random bytes, base64url
            // Repeated calls on one instance return the same token.
            QCOMPARE(**b.value, first);
            const QFileDevice::Permissions permissions = QFile::permissions(messaging.tokenFile());
            QVERIFY(permissions & QFileDevice::ReadOwner);
            // The token file is readable by its owner, not by group or others.
            QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
        }
        // The next start reads the same token back.
        DesktopPushMessaging again(dir.path());
        QVERIFY(await(again.initialize(PushClientConfig::fromBuild())).ok());
        // A new instance on the same directory reads the stored token instead of making a new one.
        QCOMPARE(**await(again.deviceToken()).value, first);

        // A damaged file is replaced by a fresh token.
        QFile file(again.tokenFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Overwrites the file with text that is not a token, including a control byte.
        file.write("not a token\n\x01");
        file.close();
        DesktopPushMessaging repaired(dir.path());
        QVERIFY(await(repaired.initialize(PushClientConfig::fromBuild())).ok());
        const QString fresh = **await(repaired.deviceToken()).value;
        // The damaged file gives way to a new token of the usual length.
        QVERIFY(fresh != first);
        QCOMPARE(fresh.size(), 43);
    }

    void appStartInitialisesPush()
    {
        PlatformServices platform = PlatformServices::inMemory();
        auto *messaging = static_cast<MemoryPushMessaging *>(platform.pushMessaging.get());
        AppContext context(std::move(platform), m_server->baseUrl());
        // Constructing the context does not initialise push; start does it once, asynchronously.
        QVERIFY(!context.push().isInitialized());
        context.start();
        QTRY_VERIFY(context.push().isInitialized());
        QCOMPARE(messaging->initializeCalls, 1);
        // The session also leaves Loading as part of the same start.
        QTRY_VERIFY(context.session().state().status != SessionStatus::Loading);
    }

    // The App starts push messaging after its first page; the session
    // restore comes before, and a repeated start initialises once.
    void pushWaitsForTheFirstPage()
    {
        PlatformServices platform = PlatformServices::inMemory();
        auto *messaging = static_cast<MemoryPushMessaging *>(platform.pushMessaging.get());
        AppContext context(std::move(platform), m_server->baseUrl());
        context.startForFirstPage();
        QTRY_VERIFY(context.session().state().status != SessionStatus::Loading);
        QTest::qWait(50);
        // After the first-page start and the session restore, push messaging is still untouched.
        QCOMPARE(messaging->initializeCalls, 0);
        context.startAfterFirstPage();
        // The repeated call does not initialise a second time.
        context.startAfterFirstPage();
        QTRY_VERIFY(context.push().isInitialized());
        QCOMPARE(messaging->initializeCalls, 1);
    }

    // A restored session registers before the start-up initialises push
    // messaging: the start-up's call waits for the set-up under way, which
    // runs once.
    void restoredSessionInitialisesOnce()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("residente@torres-del-sol.pe")));
        MemoryPushMessaging messaging;
        messaging.token = QStringLiteral("token-of-restored-session");
        messaging.holdInitialize = true;
        PushService push(messaging);
        // Neither call is awaited: registration starts first, then initialize joins the set-up
        // already under way.
        push.registerToken(f.api());
        push.initialize();
        // Both stay suspended while holdInitialize keeps the messaging initialisation pending.
        QTest::qWait(50);
        messaging.releaseInitialize();
        // After release, the single initialisation serves both callers and the token reaches the
        // server.
        QTRY_VERIFY(!registration(f.documents(QStringLiteral("device-tokens")), messaging.token.value()).isEmpty());
        QVERIFY(push.isInitialized());
        QCOMPARE(messaging.initializeCalls, 1);
        QCOMPARE(messaging.permissionRequests, 1);
    }

    // Signing out ends the registration: a token issued while nobody is
    // signed in is not sent (it would go without a bearer, fail and sign
    // out again); the next user's registration sends it for him.
    void signOutUnsubscribes()
    {
        ServicesFixture f(*m_server);
        // Uses the context's own PushService and messaging fake, so the session's logout reaches
        // push.
        auto *messaging = static_cast<MemoryPushMessaging *>(f.context->platform().pushMessaging.get());
        messaging->token = QStringLiteral("token-before-sign-out");
        QVERIFY(f.signIn(QStringLiteral("maria.quispe@correo.pe")));
        PushService &push = f.context->push();
        QVERIFY(await(push.registerToken(f.api())).ok());
        QVERIFY(push.isRegistered());

        QVERIFY(await(f.session().logout()).ok());
        // Logout clears the registration state.
        QVERIFY(!push.isRegistered());
        DebugLog log;
        // A token issued while signed out must add no log line and leave the session at
        // NeedsLogin.
        messaging->changeToken(QStringLiteral("token-while-signed-out"));
        QTest::qWait(300);
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join(u'\n')));
        QCOMPARE(f.session().state().status, SessionStatus::NeedsLogin);
        QVERIFY(registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("token-while-signed-out"))
                    .isEmpty());

        QVERIFY(await(f.session().login(QStringLiteral("carlos.ramirez@correo.pe"), KaveloServerProcess::demoPassword()))
                    .ok());
        // The next user's registration sends the token issued while signed out, owned by that
        // user.
        QVERIFY(await(push.registerToken(f.api())).ok());
        QCOMPARE(registration(f.documents(QStringLiteral("device-tokens")), QStringLiteral("token-while-signed-out"))
                     [QStringLiteral("ownerId")].toString(),
                 f.session().state().user->id);
        QCOMPARE(f.session().state().status, SessionStatus::Authenticated);
    }

    // A registration still waiting for the device token when the user signs
    // out subscribes nothing.
    void registrationOutlivedBySignOutSubscribesNothing()
    {
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("sofia.torres@correo.pe")));
        MemoryPushMessaging messaging;
        messaging.holdInitialize = true;
        PushService push(messaging);
        std::optional<Outcome<void>> outcome;
        // start runs the task without awaiting it and stores its outcome when it finishes.
        start(push.registerToken(f.api()), &outcome);
        // Unregisters while registerToken is still waiting for the held initialisation.
        push.unregister();
        messaging.releaseInitialize();
        QTRY_VERIFY(outcome.has_value());
        QVERIFY(push.isInitialized());
        // Initialisation completes, but the registration left behind by unregister does not
        // register the service.
        QVERIFY(!push.isRegistered());
    }

    // A restored session signs in before push messaging has started: its
    // registration starts the initialisation, or waits for the one under
    // way, and the token is still sent, once initialised.
    void registrationAheadOfInitialisation_data()
    {
        QTest::addColumn<bool>("underWay");
        QTest::newRow("not started") << false;
        QTest::newRow("under way") << true;
    }
    void registrationAheadOfInitialisation()
    {
        QFETCH(bool, underWay);
        ServicesFixture f(*m_server);
        QVERIFY(f.signIn(QStringLiteral("residente@torres-del-sol.pe")));
        MemoryPushMessaging messaging;
        const QString token =
            underWay ? QStringLiteral("token-while-initialising") : QStringLiteral("token-before-initialising");
        messaging.token = token;
        messaging.holdInitialize = underWay;
        PushService push(messaging);
        // In the under-way row initialize is started first and held; in the other row
        // registerToken must start initialisation itself.
        if (underWay)
            push.initialize();
        push.registerToken(f.api());
        if (underWay) {
            QTest::qWait(100);
            // Nothing is sent while initialisation is held.
            QVERIFY(registration(f.documents(QStringLiteral("device-tokens")), token).isEmpty());
            messaging.releaseInitialize();
        }
        QTRY_VERIFY(!registration(f.documents(QStringLiteral("device-tokens")), token).isEmpty());
        QVERIFY(push.isInitialized());
        // In both rows the messaging service initialises once.
        QCOMPARE(messaging.initializeCalls, 1);
    }
};

KAVELO_TEST_MAIN(TestPushService)
#include "tst_push_service.moc"
