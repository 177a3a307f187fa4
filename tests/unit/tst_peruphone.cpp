/*
 * Checks two parts of Peruvian mobile-number handling. toPeruPhone turns typed text into the
 * stored form with the +51 prefix, or into no value. PeruPhoneValidator strips everything but
 * digits from an edit and moves the cursor along with them. Each check is table-driven: the _data
 * slot fills rows and QtTest runs the matching slot once per row. A null expected string marks a
 * row where no value, or an Invalid verdict, is wanted.
 */
#include "core/PeruPhone.h"
#include "core/PeruPhoneValidator.h"
#include "testmain.h"

#include <QTest>

class TestPeruPhone : public QObject
{
    Q_OBJECT

private slots:
    void toPeruPhone_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // null: none

        QTest::newRow("nine digits") << "987654321" << "+51987654321";
        QTest::newRow("blanks around") << "  987654321\t" << "+51987654321";
        QTest::newRow("eight digits") << "98765432" << QString();
        QTest::newRow("ten digits") << "9876543210" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("only blanks") << "         " << QString();
        // Only bare digits are taken: text that already carries +51 gives no value rather than a
        // doubled prefix.
        QTest::newRow("prefix already typed") << "+51987654321" << QString();
    }

    void toPeruPhone()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::optional<QString> stored = ::toPeruPhone(text);
        // has_value must match whether the row expects a value. The strings are compared only when
        // one exists, so a null row checks just the absence.
        QCOMPARE(stored.has_value(), !expected.isNull());
        if (stored)
            QCOMPARE(*stored, expected);
    }

    void validatorKeepsDigits_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");

        QTest::newRow("digits pass") << "98765" << 5 << "98765" << 5;
        QTest::newRow("letter typed at the end") << "987a" << 4 << "987" << 3;
        // The cursor at 3 sits after "98a". Dropping the letter before it pulls it back to 2,
        // since the cursor counts the digits kept to its left.
        QTest::newRow("letter typed in the middle") << "98a7" << 3 << "987" << 2;
        QTest::newRow("pasted with blanks and dashes") << "987 654-321" << 11 << "987654321" << 9;
        // The 5 and 1 of the prefix are not kept: the row expects only the nine local digits, with
        // the cursor at 9.
        QTest::newRow("pasted with the country prefix") << "+51 987 654 321" << 15 << "987654321" << 9;
        // The cursor at 6 is after "98765x". Five digits precede it, so it lands at 5.
        QTest::newRow("nine digits and a letter") << "98765x4321" << 6 << "987654321" << 5;
        QTest::newRow("empty") << "" << 0 << "" << 0;
        // More than nine digits: the edit is refused, nothing is cut.
        QTest::newRow("tenth digit at the end") << "9876543210" << 10 << QString() << 0;
        QTest::newRow("tenth digit at the start") << "5987654321" << 1 << QString() << 0;
        QTest::newRow("long paste") << "12345678901" << 11 << QString() << 0;
        QTest::newRow("prefix and ten digits") << "+51 9876543210" << 14 << QString() << 0;
    }

    void validatorKeepsDigits()
    {
        QFETCH(QString, input);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        PeruPhoneValidator validator;
        // Copies are taken before validate, which can rewrite input and cursor through its
        // reference parameters, so a refused edit can be shown to leave both untouched.
        const QString typed = input;
        const int typedCursor = cursor;
        if (kept.isNull()) {
            QCOMPARE(validator.validate(input, cursor), QValidator::Invalid);
            QCOMPARE(input, typed);
            QCOMPARE(cursor, typedCursor);
            return;
        }
        QCOMPARE(validator.validate(input, cursor), QValidator::Acceptable);
        QCOMPARE(input, kept);
        QCOMPARE(cursor, keptCursor);
    }
};

KAVELO_TEST_MAIN(TestPeruPhone)
#include "tst_peruphone.moc"
