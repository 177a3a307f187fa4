// Every row of the fault matrix (FaultRow.h, rows/) against every kind of
// failure the server's test controls produce. In each case the screen shows
// its row's fixed message, keeps what was entered and goes on living; the
// session reacts to a refused refresh and to a block code as it must.
#include "AppFixture.h"
#include "FaultRow.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QJsonDocument>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

using namespace kavelo::test;
using namespace kavelo::test::fault;

namespace {

// The kinds of failure each row is run against; the last four need special handling in queueFault
// and in the session check.
enum class Fault { Timeout, ServerError, Malformed, MissingKey, RefusedRefresh, BlockedPayment, Maintenance, Suspended, Killed };

struct FaultKind
{
    Fault fault;
    const char *name;
};

// The index into this table is the "kind" column of matrix_data, and the name is the last part of
// each case's tag.
const FaultKind Kinds[] = {
    {Fault::Timeout, "time-out"},
    {Fault::ServerError, "500"},
    {Fault::Malformed, "malformed JSON"},
    {Fault::MissingKey, "missing key"},
    {Fault::RefusedRefresh, "401, refresh refused"},
    {Fault::BlockedPayment, "403 BLOCKED_PAYMENT"},
    {Fault::Maintenance, "403 MAINTENANCE"},
    {Fault::Suspended, "403 SUSPENDED"},
    {Fault::Killed, "server killed"},
};

// The App gives up on a request after this long in the time-out case; the
// server answers only after SlowAnswerMs.
constexpr int ShortTimeoutMs = 400;
// In the Killed case the same delay keeps the request pending long enough for the server to be
// killed first.
constexpr int SlowAnswerMs = 2500;

// Gives the block code for the three 403 block faults and an empty string for every other fault;
// matrix() uses the empty string to tell the block cases apart.
QString blockCode(Fault fault)
{
    switch (fault) {
    case Fault::BlockedPayment: return QStringLiteral("BLOCKED_PAYMENT");
    case Fault::Maintenance: return QStringLiteral("MAINTENANCE");
    case Fault::Suspended: return QStringLiteral("SUSPENDED");
    default: return {};
    }
}

// What the person entered: the screen's own writable properties.
QVariantMap inputOf(const ScreenBase &screen)
{
    QVariantMap input;
    const QMetaObject *meta = screen.metaObject();
    // Starting at ScreenBase's property count skips the base class's properties, so only the
    // concrete screen's own properties are read.
    for (int i = ScreenBase::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // Read-only properties are left out, so the snapshot holds only values the person could
        // have entered.
        if (p.isWritable())
            input.insert(QString::fromLatin1(p.name()), p.read(&screen));
    }
    return input;
}

bool invoke(ScreenBase &screen, const QString &method)
{
    // A direct connection runs the slot before this returns; the call returns false when the
    // screen has no method of that name, which the callers report with the step's name.
    return QMetaObject::invokeMethod(&screen, method.toLatin1().constData(), Qt::DirectConnection);
}

// Whether the screen shows `message`, under its content or in the message bar.
bool shows(const ScreenBase &screen, const QSignalSpy &bar, const QString &message)
{
    // The screen's own error property is checked first; the message bar is only searched when it
    // differs.
    if (screen.error() == message)
        return true;
    // Each recorded emission of messageRequested carries the shown text as its first argument.
    for (const QList<QVariant> &shown : bar) {
        if (shown.at(0).toString() == message)
            return true;
    }
    return false;
}

} // namespace

// Runs each fault row against each fault kind on a shared server process, replacing the server
// only after it has been killed or failed to start.
class TestFaultMatrix : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    QList<FaultRow> m_rows;

    // Queues on the server the answer that produces `fault` for the row's method and path, and
    // returns false if the server refuses a queued answer.
    bool queueFault(const FaultRow &row, Fault fault)
    {
        KaveloServerProcess &server = *m_server;
        switch (fault) {
        case Fault::Timeout:
        case Fault::Killed:
            // Both cases answer 500 only after SlowAnswerMs: with Timeout the App gives up first
            // after ShortTimeoutMs, and with Killed the server is killed before it can answer.
            return server.queueFault(row.method, row.path, 500, {}, SlowAnswerMs);
        case Fault::ServerError:
            return server.queueFault(row.method, row.path, 500);
        case Fault::Malformed:
            // A body cut off in the middle of an object, so parsing the 200 answer fails.
            return server.queueFault(row.method, row.path, 200, R"({"data": [{"id": "x",)");
        case Fault::MissingKey:
            return server.queueFault(row.method, row.path, 200, row.missingKey);
        case Fault::RefusedRefresh:
            // The row's request gets a 401 and the following refresh request gets a 401 too, so
            // the session cannot recover and must ask for a login.
            return server.queueFault(row.method, row.path, 401)
                && server.queueFault("POST", QStringLiteral("/auth/refresh"), 401);
        case Fault::BlockedPayment:
        case Fault::Maintenance:
        case Fault::Suspended: {
            // The block code travels as the "message" of a compact JSON body, e.g.
            // {"message":"MAINTENANCE"}.
            const QJsonObject body{{QStringLiteral("message"), blockCode(fault)}};
            return server.queueFault(row.method, row.path, 403, QJsonDocument(body).toJson(QJsonDocument::Compact));
        }
        }
        return false;
    }

private slots:
    // The rows are built once; matrix_data and matrix refer to them by index, so the list must not
    // change between the two.
    void initTestCase() { m_rows = allRows(); }

    void cleanupTestCase() { m_server.reset(); }

    // Produces one case per row and kind, tagged feature/name/kind, e.g. "parcels/mis
    // paquetes/500".
    void matrix_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        for (int r = 0; r < m_rows.size(); ++r) {
            const FaultRow &row = m_rows.at(r);
            for (int k = 0; k < int(std::size(Kinds)); ++k) {
                // A row with no missing-key body gets no MissingKey case.
                if (Kinds[k].fault == Fault::MissingKey && row.missingKey.isEmpty())
                    continue; // the answer's body is not read
                const QString tag = row.feature + QLatin1Char('/') + row.name + QLatin1Char('/')
                    + QLatin1String(Kinds[k].name);
                QTest::newRow(qPrintable(tag)) << r << k;
            }
        }
    }

    void matrix()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        const FaultRow &r = m_rows.at(row);
        const Fault fault = Kinds[kind].fault;

        // A killed server is replaced for the next case.
        if (!m_server || !m_server->isRunning()) {
            m_server = std::make_unique<KaveloServerProcess>();
            QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        }
        // Faults left unconsumed by an earlier case, such as the refresh answer, would otherwise
        // meet this case's requests.
        QVERIFY(m_server->clearFaults());

        AppFixture fx(m_server->baseUrl());
        fx.start();
        QVERIFY(fx.linkTenant(Tenant));
        QVERIFY(fx.signIn(r.email));
        // Only the time-out case shortens the client's timeout; in the Killed case the default
        // keeps the request waiting until the server dies.
        if (fault == Fault::Timeout)
            fx.session().apiClient().setTimeoutMs(ShortTimeoutMs);

        std::unique_ptr<ScreenBase> screen = r.open();
        // Preparation runs before any fault is queued, and each step must finish loading before
        // the next starts.
        for (const QString &step : r.prepare) {
            QVERIFY2(invoke(*screen, step), qPrintable(step));
            QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 10000);
        }
        // The screen must start without an error, otherwise the later check could pass on an old
        // message.
        QVERIFY2(!screen->hasError(), qPrintable(screen->error()));
        // The input snapshot is taken after preparation, so values set by prepare steps are part
        // of what must survive the fault.
        const QVariantMap input = inputOf(*screen);

        // The spy is attached before the act steps, so a message emitted at once is still
        // recorded.
        QSignalSpy bar(&fx.context->navigator(), &Navigator::messageRequested);
        QVERIFY(queueFault(r, fault));
        for (const QString &step : r.act)
            QVERIFY2(invoke(*screen, step), qPrintable(step));
        if (fault == Fault::Killed) {
            // The wait lets the request reach the server, which is holding its answer for
            // SlowAnswerMs, before the process is killed.
            QTest::qWait(300); // the request is with the server, which is waiting to answer
            m_server->kill();
        }

        QTRY_VERIFY2_WITH_TIMEOUT(shows(*screen, bar, r.message),
                                  qPrintable(QStringLiteral("shown: \"%1\"").arg(screen->error())), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 5000);
        // The failure must leave every writable property as it was before the act steps.
        QCOMPARE(inputOf(*screen), input);

        const SessionState &state = fx.state();
        if (fault == Fault::RefusedRefresh) {
            // The switch to NeedsLogin follows the refused refresh asynchronously, hence the
            // retrying compare.
            QTRY_COMPARE(fx.state().status, SessionStatus::NeedsLogin);
        } else if (!blockCode(fault).isEmpty()) {
            QCOMPARE(state.status, SessionStatus::Blocked);
            QCOMPARE(state.messageText(), blockCode(fault));
        } else {
            // Time-outs, 500s, bad bodies and a killed server must not end the session.
            QCOMPARE(state.status, SessionStatus::Authenticated);
        }
    }
};

KAVELO_TEST_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
