/*
 * Checks that LocaleNotifier takes its starting language from AppPrefs over a preferences backend
 * and cycles through the fixed order es, en, zh, pt and back to es. It also checks that codes
 * outside that set are ignored and that changed is emitted before the new code is written to the
 * "locale" preference. Most tests use MemoryPreferences, and the restart test uses
 * SettingsPreferences over an ini file in a temporary directory. A QML component checks that
 * bindings to LocaleNotifier re-evaluate when the language switches.
 */
#include "platform/MemoryPreferences.h"
#include "platform/SettingsPreferences.h"
#include "providers/LocaleNotifier.h"
#include "session/AppPrefs.h"
#include "testmain.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestLocaleNotifier : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. The pattern matches any message, so every warning,
    // including a QML binding error, fails the current test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    // Only the four exact lower-case codes are taken from storage. Anything else, including
    // another language, a region variant, an empty string or a non-text value, falls back to "es"
    // without a warning.
    void startsFromStoredPreference_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing stored") << QVariant() << "es";
        QTest::newRow("es") << QVariant(QStringLiteral("es")) << "es";
        QTest::newRow("en") << QVariant(QStringLiteral("en")) << "en";
        QTest::newRow("zh") << QVariant(QStringLiteral("zh")) << "zh";
        QTest::newRow("pt") << QVariant(QStringLiteral("pt")) << "pt";
        QTest::newRow("other language ignored") << QVariant(QStringLiteral("fr")) << "es";
        QTest::newRow("upper case ignored") << QVariant(QStringLiteral("EN")) << "es";
        QTest::newRow("region variant ignored") << QVariant(QStringLiteral("pt-BR")) << "es";
        QTest::newRow("empty ignored") << QVariant(QString()) << "es";
        QTest::newRow("not a text") << QVariant(3) << "es";
    }

    // The value is stored before the notifier is built, so this checks what the constructor reads.
    // The code and the language of strings() must agree.
    void startsFromStoredPreference()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        if (stored.isValid())
            prefs.setValue(QStringLiteral("locale"), stored);
        LocaleNotifier notifier(appPrefs);
        QCOMPARE(notifier.code(), expected);
        QCOMPARE(notifier.strings().language(), expected);
    }

    // Starting from the default "es", four cycles visit en, zh and pt and then return to es. Each
    // step emits changed exactly once and writes the new code. The signal's LocaleState argument
    // carries the code from before the step, not the new one.
    void cycleVisitsEveryLanguageAndWraps()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        LocaleNotifier notifier(appPrefs);
        QSignalSpy changed(&notifier, &LocaleNotifier::changed);
        const QStringList expected = {QStringLiteral("en"), QStringLiteral("zh"), QStringLiteral("pt"),
                                      QStringLiteral("es")};
        QString previous = notifier.code();
        for (const QString &code : expected) {
            notifier.cycle();
            QCOMPARE(notifier.code(), code);
            QCOMPARE(notifier.state().strings().language(), code);
            QCOMPARE(prefs.value(QStringLiteral("locale")).toString(), code);
            QCOMPARE(changed.count(), 1);
            QCOMPARE(changed.takeFirst().at(0).value<LocaleState>().code(), previous);
            previous = code;
        }
    }

    // nextCode is static. It returns "es" for any code outside the list, so an unknown current
    // code restarts the cycle.
    void nextCode_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::newRow("es") << "es" << "en";
        QTest::newRow("en") << "en" << "zh";
        QTest::newRow("zh") << "zh" << "pt";
        QTest::newRow("pt wraps") << "pt" << "es";
        QTest::newRow("unknown") << "fr" << "es";
    }

    void nextCode()
    {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QCOMPARE(LocaleNotifier::nextCode(current), next);
    }

    // The slot reads the preference at the moment changed is emitted. It sees the empty value of
    // an empty store, which shows the signal comes before the write. Once setLocale returns, the
    // new code is stored.
    void setLocalePublishesBeforeStoring()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        LocaleNotifier notifier(appPrefs);
        // The sentinel tells apart a slot that never ran from a slot that ran and saw nothing
        // stored.
        QString storedWhenPublished = QStringLiteral("unset");
        connect(&notifier, &LocaleNotifier::changed, this, [&] {
            storedWhenPublished = prefs.value(QStringLiteral("locale")).toString();
        });
        notifier.setLocale(QStringLiteral("zh"));
        QCOMPARE(notifier.code(), QStringLiteral("zh"));
        QCOMPARE(storedWhenPublished, QString()); // published first ...
        QCOMPARE(prefs.value(QStringLiteral("locale")).toString(), QStringLiteral("zh")); // ... then stored
    }

    // Unknown, empty and upper-case codes are all dropped: there is no signal and no write, so the
    // stored "en" stays as it was.
    void setLocaleIgnoresUnknownCodes()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        prefs.setValue(QStringLiteral("locale"), QStringLiteral("en"));
        LocaleNotifier notifier(appPrefs);
        QSignalSpy changed(&notifier, &LocaleNotifier::changed);
        for (const QString &code : {QStringLiteral("fr"), QString(), QStringLiteral("ZH")})
            notifier.setLocale(code);
        QCOMPARE(notifier.code(), QStringLiteral("en"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(prefs.value(QStringLiteral("locale")).toString(), QStringLiteral("en"));
    }

    // Setting the code already in use emits nothing, yet the preference reads "es" afterwards even
    // though no change was signalled.
    void sameLocaleIsNotAChange()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        LocaleNotifier notifier(appPrefs);
        QSignalSpy changed(&notifier, &LocaleNotifier::changed);
        notifier.setLocale(QStringLiteral("es"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(prefs.value(QStringLiteral("locale")).toString(), QStringLiteral("es"));
    }

    // A restart reads the language back from the preferences file.
    void restartKeepsLastChosenLanguage()
    {
        // The first preferences, AppPrefs and notifier live in an inner block, so they are
        // destroyed before the second set opens the same ini path. Two cycles from the default end
        // on zh.
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("preferences.ini"));
        {
            SettingsPreferences prefs(ini);
            AppPrefs appPrefs(prefs);
            LocaleNotifier first(appPrefs);
            first.cycle();
            first.cycle();
        }
        SettingsPreferences prefs(ini);
        AppPrefs appPrefs(prefs);
        LocaleNotifier second(appPrefs);
        QCOMPARE(second.code(), QStringLiteral("zh"));
        // The restored language must also drive strings(); the literal is the sign-in label in
        // that language.
        QCOMPARE(second.strings().signIn(), QStringLiteral("登录"));
    }

    // Views bind the labels through the singleton and follow the switch.
    void qmlBindingsFollowTheSwitch()
    {
        MemoryPreferences prefs;
        AppPrefs appPrefs(prefs);
        LocaleNotifier notifier(appPrefs);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The component reads strings, state and code through the LocaleNotifier name, plus a
        // keyed lookup through strings.text. It is created while the notifier built above exists.
        component.setData(R"(
            import QtQuick
            import Kavelo
            QtObject {
                property string signIn: LocaleNotifier.strings.signIn
                property string languageAction: LocaleNotifier.state.shortName
                property string code: LocaleNotifier.code
                property string byKey: LocaleNotifier.strings.text("logout")
            })",
                          QUrl(QStringLiteral("qrc:/test/Bindings.qml")));
        // unique_ptr deletes the created object at scope exit. A null object fails the test with
        // the component's error text.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("signIn").toString(), QStringLiteral("Ingresar"));
        QCOMPARE(object->property("languageAction").toString(), QStringLiteral("ES"));

        // After setLocale the properties hold the new values with no explicit refresh, so strings,
        // state and code must all notify on the change.
        notifier.setLocale(QStringLiteral("zh"));
        QCOMPARE(object->property("signIn").toString(), QStringLiteral("登录"));
        QCOMPARE(object->property("languageAction").toString(), QStringLiteral("中文"));
        QCOMPARE(object->property("code").toString(), QStringLiteral("zh"));
        QCOMPARE(object->property("byKey").toString(), QStringLiteral("退出登录"));

        // cycle is called through the meta-object, so it must be a slot or invokable. It moves zh
        // on to pt.
        QMetaObject::invokeMethod(&notifier, "cycle");
        QCOMPARE(object->property("signIn").toString(), QStringLiteral("Entrar"));
        QCOMPARE(object->property("languageAction").toString(), QStringLiteral("PO"));
    }
};

KAVELO_TEST_MAIN(TestLocaleNotifier)
#include "tst_localenotifier.moc"
