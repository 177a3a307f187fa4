// Signs in against the real kavelo-server with the desktop facilities (the
// keychain, or its in-memory fallback, and the INI preferences), goes through
// a token refresh and a sign-out, then looks for the tokens and the password
// in every file the App wrote and in everything it logged.
#include "CoroTest.h"
#include "KaveloServerProcess.h"
#include "AppContext.h"
#include "platform/SecureStore.h"
#include "session/SessionController.h"
#include "testmain.h"

#include <QDirIterator>
#include <QMutex>
#include <QStandardPaths>

using namespace kavelo::test;

namespace {
// Qt may call the message handler from whichever thread logs, so this mutex serializes appends to
// capturedLog and is held again while the final scan reads it.
QMutex logMutex;
QStringList capturedLog;

// Keeps only the message text, dropping its type and context, and does not pass it on to any
// earlier handler, so nothing is printed while this handler is installed.
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QMutexLocker lock(&logMutex);
    capturedLog.append(message);
}
} // namespace

class TestTokenHygiene : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Five secrets are gathered: the demo password, the first access and refresh tokens, and the
    // pair stored after the forced refresh; every file under the three writable roots and every
    // captured message must be free of all five.
    void noSecretInFilesOrLog()
    {
        KaveloServerProcess server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
        // Installed before the context exists, so messages from bootstrap, linking, sign-in,
        // refresh and sign-out are all captured.
        qInstallMessageHandler(captureMessages);

        QStringList secrets{KaveloServerProcess::demoPassword()};
        {
            // The block ends the context's lifetime before the handler is removed and the files
            // are read, so messages logged while it is destroyed are also captured and scanned.
            AppContext context(PlatformServices::desktop(), server.baseUrl());
            SessionController &session = context.session();
            QVERIFY(await(session.bootstrap()).ok());
            const auto linked = await(session.linkTenant("torres-del-sol"));
            QVERIFY2(linked.ok(), qPrintable(linked.errorText));
            const auto signedIn = await(session.login("residente@torres-del-sol.pe", KaveloServerProcess::demoPassword()));
            QVERIFY2(signedIn.ok(), qPrintable(signedIn.errorText));
            QCOMPARE(session.state().status, SessionStatus::Authenticated);

            SecureStore &store = *context.platform().secureStore;
            // Read right after sign-in, this is the first token pair; each key must hold a value.
            for (const char *key : {"access_token", "refresh_token"}) {
                const auto value = await(store.read(QString::fromLatin1(key)));
                QVERIFY(value.ok() && value.value->has_value());
                secrets.append(**value.value);
            }

            // A refresh brings new tokens; a failing request logs its error.
            QVERIFY(server.expireAccessTokens());
            // With the access tokens expired on the server, this request can only succeed after a
            // refresh, so the store then holds the second pair.
            QVERIFY(await(session.apiClient().get("/users/me")).ok());
            for (const char *key : {"access_token", "refresh_token"})
                secrets.append(**await(store.read(QString::fromLatin1(key))).value);
            // The 500 queued for this path makes the sign-out run through its error logging,
            // putting that output under the log scan.
            QVERIFY(server.queueFault("GET", "/me/access", 500));
            QVERIFY(await(session.logout()).ok());
            QCOMPARE(session.state().status, SessionStatus::NeedsLogin);
        }
        qInstallMessageHandler(nullptr);

        // One password plus two pairs of tokens: 1 + 2 + 2 = 5.
        QCOMPARE(secrets.size(), 5);
        const QStringList roots{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)};
        int files = 0;
        for (const QString &root : roots) {
            // Hidden is included so dot files are scanned too, and Subdirectories makes the walk
            // recursive.
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                // A file that cannot be opened fails the test rather than being skipped unscanned.
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray content = file.readAll();
                ++files;
                for (const QString &secret : secrets)
                    QVERIFY2(!content.contains(secret.toUtf8()), qPrintable(file.fileName()));
            }
        }
        QVERIFY(files > 0);  // at least the preferences file
        // The lock is taken for the read even though the handler is already removed.
        QMutexLocker lock(&logMutex);
        for (const QString &line : capturedLog) {
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
    }
};

KAVELO_TEST_MAIN(TestTokenHygiene)
#include "tst_tokenhygiene.moc"
