// Large answers from a scripted server through the API client and a
// screen's list load: decoded while the event loop goes on, the records in
// order with the loading state on meanwhile, a failure anywhere reported as
// the load failure, and nothing applied once the screen has closed.
#include "SessionFixture.h"
#include "core/Json.h"
#include "screens/ScreenBase.h"
#include "session/ApiError.h"
#include "testmain.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QTimer>

using namespace kavelo::test;

namespace {

struct Row
{
    QString id;
    int amount = 0;

    static Row fromJson(const QJsonObject &o)
    {
        json::Scope scope("Row");
        return {json::req<QString>(o, QStringLiteral("id")), json::req<int>(o, QStringLiteral("amount"))};
    }
};

// `count` rows (about 800 KB for 6,000); row `broken`, when given, without
// its amount.
QByteArray rowsText(int count, int broken = -1)
{
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += "{\"id\":\"row-" + QByteArray::number(i) + "\",\"description\":\"Cuota de mantenimiento "
            + QByteArray::number(i) + "\",\"status\":\"PENDING\",\"dueDate\":\"2026-12-31T05:00:00.000Z\"";
        if (i != broken)
            out += ",\"amount\":" + QByteArray::number(i);
        out += '}';
    }
    return out + "]";
}

const QString LoadError = QStringLiteral("No se pudieron cargar las filas");

} // namespace

// A list screen as every one loads its list.
class RowsScreen : public ScreenBase
{
    Q_OBJECT
public:
    explicit RowsScreen(int *stores)
        : m_stores(stores)
    {
    }

    void load()
    {
        loadList<Row>(
            QStringLiteral("/rows"), {},
            [this](QList<Row> rows) {
                m_rows = std::move(rows);
                ++*m_stores;
            },
            LoadError);
    }

    const QList<Row> &rows() const { return m_rows; }

private:
    int *m_stores;
    QList<Row> m_rows;
};

class TestSlicedAnswers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listLoadsBetweenTurns()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/rows", {200, rowsText(6000)});
        int stores = 0;
        RowsScreen screen(&stores);

        // Event-loop turns counted from the moment the whole answer arrived.
        bool arrived = false;
        int turnsWhileDecoding = 0;
        QObject::connect(&f.context->network(), &QNetworkAccessManager::finished, [&arrived] { arrived = true; });
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (arrived && screen.loading())
                ++turnsWhileDecoding;
        });
        ticker.start(0);

        screen.load();
        QVERIFY(screen.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!screen.loading(), 30000);
        QCOMPARE(stores, 1);
        QVERIFY(!screen.hasError());
        QCOMPARE(screen.rows().size(), 6000);
        for (int i : {0, 1, 3000, 5999}) {
            QCOMPARE(screen.rows().at(i).id, QStringLiteral("row-%1").arg(i));
            QCOMPARE(screen.rows().at(i).amount, i);
        }
        QVERIFY2(turnsWhileDecoding >= 3, qPrintable(QString::number(turnsWhileDecoding)));
    }

    // A record without a required key, far into the list, fails the whole
    // load; a body broken there is not JSON at all.
    void failureMidwayIsTheLoadFailure()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/rows", {200, rowsText(6000, 4000)});
        int stores = 0;
        RowsScreen screen(&stores);
        screen.load();
        QTRY_VERIFY_WITH_TIMEOUT(!screen.loading(), 30000);
        QCOMPARE(screen.error(), LoadError);
        QCOMPARE(stores, 0);

        // An element closed twice, in the middle of the list.
        QByteArray broken = rowsText(6000);
        broken.insert(broken.indexOf("},{", broken.size() / 2) + 1, "}");
        f.server.enqueue("GET", "/rows", {200, broken});
        const auto error = errorAs<ApiError>(await(f.api().get(QStringLiteral("/rows"))));
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Kind::Decode);
    }

    // The screen closes once the answer has arrived, while it is decoded:
    // the request ends as canceled and nothing is stored.
    void closedWhileDecodingDropsTheAnswer()
    {
        SessionFixture f;
        f.signIn();
        f.server.enqueue("GET", "/rows", {200, rowsText(6000)});
        f.server.enqueue("GET", "/rows", {200, rowsText(6000)});

        // At the first event-loop turn after the answer arrived (the
        // manager's signal comes before the request's own).
        auto *context = new QObject;
        auto closeOnArrival = QObject::connect(&f.context->network(), &QNetworkAccessManager::finished, [&context] {
            QTimer::singleShot(0, [&context] { delete std::exchange(context, nullptr); });
        });
        const auto error = errorAs<ApiError>(await(f.api().get(QStringLiteral("/rows"), {}, context)));
        QObject::disconnect(closeOnArrival);
        QVERIFY(!context);
        QVERIFY(error);
        QCOMPARE(error->kind(), ApiError::Kind::Canceled);

        int stores = 0;
        auto *screen = new RowsScreen(&stores);
        bool closed = false;
        QObject::connect(&f.context->network(), &QNetworkAccessManager::finished, [&] {
            QTimer::singleShot(0, [&] {
                delete screen;
                closed = true;
            });
        });
        screen->load();
        QTRY_VERIFY_WITH_TIMEOUT(closed, 30000);
        // Time for the rest of the decoding, were it still going on.
        QTest::qWait(500);
        QCOMPARE(stores, 0);
    }
};

KAVELO_TEST_MAIN(TestSlicedAnswers)
#include "tst_sliced_answers.moc"
