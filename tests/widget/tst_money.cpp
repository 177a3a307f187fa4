/*
 * Checks the two money formatters against the same amounts. formatMoney writes the S/ prefix, a
 * space and the amount with two decimals and no grouping. formatMoneyGrouped adds comma thousands
 * separators. Amounts round to the nearest cent, and one that rounds to zero shows no minus sign.
 */
#include "core/Money.h"

#include "testmain.h"

class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    void formatMoney_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("two decimals") << 12.5 << "S/ 12.50" << "S/ 12.50";
        QTest::newRow("zero") << 0.0 << "S/ 0.00" << "S/ 0.00";
        QTest::newRow("rounds down to zero") << 0.004 << "S/ 0.00" << "S/ 0.00";
        QTest::newRow("rounds up") << 0.996 << "S/ 1.00" << "S/ 1.00";
        // −0.004 rounds to a negative zero, and the row expects 0.00 without a minus sign.
        QTest::newRow("no sign on a negative zero") << -0.004 << "S/ 0.00" << "S/ 0.00";
        QTest::newRow("three digits") << 999.0 << "S/ 999.00" << "S/ 999.00";
        QTest::newRow("thousands") << 1234.5 << "S/ 1234.50" << "S/ 1,234.50";
        // Rounding to two decimals comes before grouping: .891 becomes .89.
        QTest::newRow("millions") << 1234567.891 << "S/ 1234567.89" << "S/ 1,234,567.89";
        QTest::newRow("six digits") << 123456.0 << "S/ 123456.00" << "S/ 123,456.00";
        QTest::newRow("negative") << -1234.5 << "S/ -1234.50" << "S/ -1,234.50";
    }

    void formatMoney()
    {
        QFETCH(double, amount);
        QFETCH(QString, plain);
        QFETCH(QString, grouped);
        QCOMPARE(::formatMoney(amount), plain);
        QCOMPARE(::formatMoneyGrouped(amount), grouped);
    }
};

KAVELO_TEST_MAIN(TestMoney)
#include "tst_money.moc"
