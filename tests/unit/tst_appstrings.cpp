/*
 * Checks the translated string table: how lookup picks a language's text or falls back, and that
 * the table's keys match the gadget's own properties one to one with text in each language. It
 * also checks sample labels per language and the names LocaleState reports for each code.
 * AppStrings is built from a language code and answers both named getters and text(key). Built
 * with no code, it answers in Spanish. The property check reads each getter through the
 * meta-object, so a getter wired to the wrong entry is caught.
 */
#include "core/AppStrings.h"
#include "providers/LocaleState.h"
#include "testmain.h"

#include <QMetaProperty>
#include <QSet>
#include <QTest>

class TestAppStrings : public QObject
{
    Q_OBJECT

private slots:
    // The four texts are given in es, en, zh, pt order. lookup returns the requested language's
    // text. It falls back to Spanish when that text is empty or the code is unknown. With Spanish
    // empty too, it returns the first non-empty text, which is zh in the row where es and en are
    // both empty. When all four texts are empty, it returns an empty string.
    void fallback_data()
    {
        QTest::addColumn<QString>("es");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("pt");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("own language") << "Hola" << "Hello" << "你好" << "Olá" << "zh" << "你好";
        QTest::newRow("missing text falls back to Spanish") << "Hola" << "Hello" << "" << "Olá" << "zh" << "Hola";
        QTest::newRow("unknown language falls back to Spanish") << "Hola" << "Hello" << "你好" << "Olá" << "fr" << "Hola";
        QTest::newRow("no Spanish either: first text") << "" << "" << "你好" << "Olá" << "en" << "你好";
        QTest::newRow("no text at all") << "" << "" << "" << "" << "pt" << "";
    }

    void fallback()
    {
        QFETCH(QString, es);
        QFETCH(QString, en);
        QFETCH(QString, zh);
        QFETCH(QString, pt);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The entry is brace-initialised with its key and the texts in the same es, en, zh, pt
        // order that lookup relies on.
        const AppStrings::Entry entry{u"greeting", {es, en, zh, pt}};
        QCOMPARE(AppStrings::lookup(entry, language), expected);
    }

    // Every key has its own text in every language, and each property reads
    // the entry of its own name.
    void everyKeyIsComplete()
    {
        // propertyOffset skips properties inherited from base classes. The language property is
        // then excluded because it is not a table key.
        const QMetaObject &meta = AppStrings::staticMetaObject;
        QSet<QString> propertyKeys;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QString name = QString::fromLatin1(meta.property(i).name());
            if (name != QLatin1String("language"))
                propertyKeys.insert(name);
        }
        QSet<QString> tableKeys;
        for (const AppStrings::Entry &entry : AppStrings::table()) {
            const QString key = entry.key.toString();
            // A duplicate key would leave the two sets equal while the table held two entries, so
            // duplicates are checked on their own.
            QVERIFY2(!tableKeys.contains(key), qPrintable(key));
            tableKeys.insert(key);
            for (QStringView text : entry.texts)
                QVERIFY2(!text.isEmpty(), qPrintable(key));
        }
        QCOMPARE(propertyKeys, tableKeys);

        // For every language, the property named after each key must read the same text as
        // text(key) on the same instance.
        for (const QString &code : AppStrings::languageCodes()) {
            const AppStrings strings(code);
            for (const AppStrings::Entry &entry : AppStrings::table()) {
                const QString key = entry.key.toString();
                const QMetaProperty property = meta.property(meta.indexOfProperty(key.toLatin1()));
                QCOMPARE(property.readOnGadget(&strings).toString(), strings.text(key));
            }
        }
    }

    // These are sample labels per language. An unknown language reads Spanish, and an unknown key
    // yields an empty string instead of the key.
    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("es signIn") << "es" << "signIn" << "Ingresar";
        QTest::newRow("en signIn") << "en" << "signIn" << "Sign In";
        QTest::newRow("zh signIn") << "zh" << "signIn" << "登录";
        QTest::newRow("pt signIn") << "pt" << "signIn" << "Entrar";
        QTest::newRow("es changeTenant") << "es" << "changeTenant" << "No es tu edificio · Cambiar";
        QTest::newRow("zh buildingQuestion") << "zh" << "buildingQuestion" << "您属于哪栋楼？";
        QTest::newRow("pt maintenanceMsg")
            << "pt" << "maintenanceMsg" << "O sistema está em manutenção. Tente novamente em alguns minutos.";
        QTest::newRow("en globalAccess") << "en" << "globalAccess" << "Global access (multiple companies)";
        QTest::newRow("unknown language reads Spanish") << "fr" << "logout" << "Cerrar sesión";
        QTest::newRow("unknown key") << "es" << "noSuchKey" << "";
    }

    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(AppStrings(language).text(key), expected);
    }

    void gettersFollowTheLanguage()
    {
        QCOMPARE(AppStrings().signingIn(), QStringLiteral("Ingresando..."));
        QCOMPARE(AppStrings(QStringLiteral("zh")).darkMode(), QStringLiteral("深色模式"));
        QCOMPARE(AppStrings(QStringLiteral("pt")).roleBuildingAdmin(), QStringLiteral("Admin de Edifício"));
    }

    // The short name is the upper-cased code, with two exceptions: zh shows its native name, and
    // pt shows PO.
    void languageNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");

        QTest::newRow("es") << "es" << "Español" << "ES";
        QTest::newRow("en") << "en" << "English" << "EN";
        QTest::newRow("zh") << "zh" << "中文" << "中文";
        QTest::newRow("pt") << "pt" << "Português" << "PO";
    }

    void languageNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        // LocaleState is built from a code, and strings().language() must echo that same code
        // back.
        const LocaleState state(code);
        QCOMPARE(state.name(), name);
        QCOMPARE(state.shortName(), shortName);
        QCOMPARE(state.strings().language(), code);
    }
};

KAVELO_TEST_MAIN(TestAppStrings)
#include "tst_appstrings.moc"
