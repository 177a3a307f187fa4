/*
 * Checks how ThemeNotifier reads, changes and stores the light or dark choice through AppPrefs
 * over an in-memory preferences store. Each slot builds its own MemoryPreferences and AppPrefs, so
 * no state carries over between slots. The rows fix the key "theme_mode" and require that only the
 * exact text "dark" starts in dark mode. A change must be signalled before the new value is
 * written, setting the current value stays silent, and a later notifier over the same store sees
 * an earlier one's choice.
 */
#include "testmain.h"

#include "platform/MemoryPreferences.h"
#include "session/AppPrefs.h"
#include "providers/ThemeNotifier.h"

#include <QSignalSpy>

class TestThemeNotifier : public QObject
{
    Q_OBJECT

private slots:
    void startsFromStoredMode_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("dark");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("dark") << QVariant(QStringLiteral("dark")) << true;
        QTest::newRow("light") << QVariant(QStringLiteral("light")) << false;
        // Matching is case-sensitive: "DARK" starts light.
        QTest::newRow("upper-case") << QVariant(QStringLiteral("DARK")) << false;
        QTest::newRow("other text") << QVariant(QStringLiteral("system")) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
        // A value that is not text, here a bool, also starts light.
        QTest::newRow("not text") << QVariant(true) << false;
    }
    void startsFromStoredMode()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, dark);
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        // For the absent row the key is left unset instead of storing an invalid QVariant, so the
        // final comparison is an unset key against an invalid value.
        if (stored.isValid())
            prefs.setValue(QStringLiteral("theme_mode"), stored);
        ThemeNotifier notifier(appPrefs);
        QCOMPARE(notifier.isDark(), dark);
        // Reading never writes.
        QCOMPARE(prefs.value(QStringLiteral("theme_mode")), stored);
    }

    void togglePublishesThenStores()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        ThemeNotifier notifier(appPrefs);
        QSignalSpy changed(&notifier, &ThemeNotifier::changed);
        QSignalSpy notify(&notifier, &ThemeNotifier::isDarkChanged);
        // The stored value is written after the change is published.
        QString storedWhenPublished = QStringLiteral("unset");
        // The lambda reads the store at signal time; an empty string shows that nothing had been
        // written yet, since an unset value converts to an empty string.
        connect(&notifier, &ThemeNotifier::changed, this,
                [&] { storedWhenPublished = prefs.value(QStringLiteral("theme_mode")).toString(); });

        notifier.toggle();
        QVERIFY(notifier.isDark());
        QCOMPARE(changed.count(), 1);
        // changed carries the value before the switch.
        QCOMPARE(changed.at(0).at(0).toBool(), false); // previous value
        QCOMPARE(notify.count(), 1);
        QCOMPARE(storedWhenPublished, QString());
        QCOMPARE(prefs.value(QStringLiteral("theme_mode")).toString(), QStringLiteral("dark"));

        notifier.toggle();
        QVERIFY(!notifier.isDark());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), true);
        QCOMPARE(prefs.value(QStringLiteral("theme_mode")).toString(), QStringLiteral("light"));
    }

    void setDarkToCurrentValueChangesNothing()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        prefs.setValue(QStringLiteral("theme_mode"), QStringLiteral("dark"));
        ThemeNotifier notifier(appPrefs);
        QSignalSpy changed(&notifier, &ThemeNotifier::changed);
        notifier.setDark(true);
        QCOMPARE(changed.count(), 0);

        notifier.setDark(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(prefs.value(QStringLiteral("theme_mode")).toString(), QStringLiteral("light"));
    }

    void restartKeepsTheChoice()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        {
            ThemeNotifier first(appPrefs);
            first.toggle();
        }
        ThemeNotifier second(appPrefs);
        QVERIFY(second.isDark());
    }

    void isTheQmlSingleton()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        ThemeNotifier notifier(appPrefs);
        // Called with null engine arguments, create must hand back the notifier built in this
        // slot.
        QCOMPARE(ThemeNotifier::create(nullptr, nullptr), &notifier);
    }
};

KAVELO_TEST_MAIN(TestThemeNotifier)
#include "tst_theme_notifier.moc"
