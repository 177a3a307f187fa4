// Large JSON answers decoded a slice at a time: the same values and records
// as decoding in one go, failures anywhere in the text, the event loop
// turning between slices, and work that stops once it is no longer wanted.
#include "CoroTest.h"
#include "core/Json.h"
#include "core/SlicedJson.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

// `count` rows as the server writes them; the text of row `broken` (when
// given) replaced by `brokenText`.
QByteArray rowsText(int count, int broken = -1, const QByteArray &brokenText = {})
{
    QByteArray out = "[";
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ',';
        out += i == broken ? brokenText
                           : QByteArray("{\"id\":\"row-") + QByteArray::number(i) + "\",\"note\":\"a \\\"quoted\\\" [x]{y}\","
                                 + "\"amount\":" + QByteArray::number(i) + "}";
    }
    return out + "]";
}

// Runs `task` while a zero-time timer counts the event-loop turns.
template<typename T>
std::pair<Outcome<T>, int> awaitCountingTurns(QCoro::Task<T> task)
{
    int turns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
    ticker.start(0);
    Outcome<T> outcome = await(std::move(task));
    ticker.stop();
    return {outcome, turns};
}

} // namespace

class TestSlicedJson : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every text is parsed in slices (threshold 0) and in one go: both agree,
    // on the value or on the failure.
    void agreesWithWholeParse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("list of objects") << QByteArray("[{\"a\":1},{\"b\":[1,2,{\"c\":null}]}]") << true;
        QTest::newRow("scalars") << QByteArray("[1, -2.5e3, true, false, null, \"x\"]") << true;
        QTest::newRow("brackets and quotes in strings")
            << QByteArray("[{\"t\":\"]},{[\"},\"\\\"]\",\"\\\\\",\"\\\\\\\"\",\"a\\\\\\\\\"]") << true;
        QTest::newRow("unicode") << QByteArray("[\"ñandú \\u00e1 €\", {\"k\":\"Perú\"}]") << true;
        QTest::newRow("white space") << QByteArray(" \n[ {\"a\" : 1} ,\t[ ] , { } ]\r\n ") << true;
        QTest::newRow("empty list") << QByteArray("[]") << true;
        QTest::newRow("empty object") << QByteArray("{ }") << true;
        QTest::newRow("paged answer")
            << QByteArray("{\"data\":[{\"id\":\"1\"},{\"id\":\"2\"}],\"totalPages\":3,\"meta\":{\"x\":[1]}}") << true;
        QTest::newRow("nested lists") << QByteArray("[[1,[2,[3]]],[]]") << true;
        QTest::newRow("trailing comma") << QByteArray("[1,]") << false;
        QTest::newRow("missing comma") << QByteArray("[1 2]") << false;
        QTest::newRow("object trailing comma") << QByteArray("{\"a\":1,}") << false;
        QTest::newRow("mismatched bracket") << QByteArray("[{\"a\":1]]") << false;
        QTest::newRow("unterminated list") << QByteArray("[{\"a\":1}") << false;
        QTest::newRow("unterminated string") << QByteArray("[\"abc]") << false;
        QTest::newRow("garbage after") << QByteArray("[1] x") << false;
        QTest::newRow("bad element") << QByteArray("[{\"a\":1},{\"a\":tru},{\"a\":2}]") << false;
        QTest::newRow("key not a string") << QByteArray("{1:2}") << false;
        QTest::newRow("missing colon") << QByteArray("{\"a\" 2}") << false;
    }

    void agreesWithWholeParse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        const std::optional<QJsonValue> whole = json::parse(text);
        const auto sliced = await(json::parseSliced(text, {}, 0));
        QVERIFY(sliced.ok());
        QCOMPARE(whole.has_value(), valid);
        QCOMPARE(sliced.value->has_value(), valid);
        if (valid)
            QCOMPARE(**sliced.value, *whole);
    }

    // A large list goes back to the event loop many times and still gives
    // exactly what QJsonDocument reads, in order.
    void largeListYieldsAndKeepsOrder()
    {
        const QByteArray text = rowsText(40000);
        QVERIFY(text.size() > json::SlicedFrom);
        const auto [outcome, turns] = awaitCountingTurns(json::parseSliced(text));
        QVERIFY(outcome.ok());
        QVERIFY(outcome.value->has_value());
        QCOMPARE((*outcome.value)->toArray(), QJsonDocument::fromJson(text).array());
        QVERIFY2(turns >= 3, qPrintable(QStringLiteral("%1 event-loop turns").arg(turns)));

        const auto [rows, decodeTurns] = awaitCountingTurns(json::decodeListSliced<Row>(**outcome.value));
        QVERIFY(rows.ok());
        QCOMPARE(rows.value->size(), 40000);
        for (int i : {0, 1, 20000, 39999}) {
            QCOMPARE(rows.value->at(i).id, QStringLiteral("row-%1").arg(i));
            QCOMPARE(rows.value->at(i).amount, i);
        }
        QVERIFY(decodeTurns >= 1);
    }

    // One bad element far into a large list fails the whole text; one record
    // without a required key fails the whole list, naming the key.
    void failureMidwayFailsTheWhole()
    {
        const auto parsed = await(json::parseSliced(rowsText(20000, 15000, "{\"id\":\"x\",amount:1}")));
        QVERIFY(parsed.ok());
        QVERIFY(!parsed.value->has_value());

        const QJsonArray rows = QJsonDocument::fromJson(rowsText(20000, 15000, "{\"id\":\"row-x\"}")).array();
        QCOMPARE(rows.size(), 20000);
        const auto decoded = await(json::decodeListSliced<Row>(rows));
        const std::optional<DecodeError> error = errorAs<DecodeError>(decoded);
        QVERIFY(error);
        QVERIFY2(error->message().contains(QLatin1String("Row.amount")), qPrintable(error->message()));

        const auto paged = await(json::decodeListSliced<Row>(QJsonObject{{"data", 5}}));
        QVERIFY(errorAs<DecodeError>(paged));
    }

    // Once nobody wants the answer, the work ends at the next turn.
    void stopsWhenNoLongerWanted()
    {
        auto *screen = new QObject;
        QTimer::singleShot(0, [screen] { delete screen; });
        int asked = 0;
        const auto whileAlive = json::whileAlive(screen);
        const auto outcome = await(json::parseSliced(rowsText(40000), [&asked, whileAlive] {
            ++asked;
            return whileAlive();
        }));
        QVERIFY(errorAs<SliceBudget::Abandoned>(outcome));
        QVERIFY2(asked <= 2, qPrintable(QString::number(asked)));

        const QJsonArray rows = QJsonDocument::fromJson(rowsText(40000)).array();
        const auto records = await(json::decodeListSliced<Row>(rows, [] { return false; }));
        QVERIFY(errorAs<SliceBudget::Abandoned>(records));
    }
};

KAVELO_TEST_MAIN(TestSlicedJson)
#include "tst_sliced_json.moc"
