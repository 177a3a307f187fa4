/*
 * Drives the PeruPhoneField QML control in an offscreen window, placed inside a KavFormField as
 * screens use it, and checks what a user sees and what the field keeps after keys, inserts and
 * cursor moves. init builds a fresh engine, renderer and window for every test function and
 * focuses the editor, so keys sent to the window reach it. cleanup clears the pointers, destroys
 * renderer then engine, and resets the dark theme. The editor is reached through the field's
 * editor property, and the kept text is read from the field's own text property.
 */
#include "testmain.h"

#include "OffscreenRenderer.h"

#include <QAccessible>
#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using kavelo::OffscreenRenderer;

namespace {

// The field as screens use it: inside a KavFormField.
const QByteArray kFormQml = R"qml(
import QtQuick
import MobileUi
import Kavelo
Rectangle {
    color: KavTheme.palette.background
    KavFormField {
        x: 16; y: 16
        width: 358
        label: "Celular (WhatsApp)"
        required: true
        PeruPhoneField {}
    }
})qml";

} // namespace

class TestPeruPhoneField : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<OffscreenRenderer> m_renderer;
    // Returned by the renderer's loadQml and cleared in cleanup before the renderer goes.
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_field = nullptr;
    // The inner text input, found through the field's editor property; keys and inserts go to it.
    QQuickItem *m_editor = nullptr;

    // Reads what the field kept after filtering, not the keys that were sent.
    QString typed() const { return m_field->property("text").toString(); }

    void type(const QString &keys)
    {
        // Each character is one key click to the window, so every character passes the focused
        // editor's filter on its own; toLatin1 limits keys to Latin-1 characters.
        for (QChar c : keys)
            QTest::keyClick(m_window, c.toLatin1());
    }

private slots:
    void init()
    {
        // The catch-all pattern makes any warning logged during the test fail it, so QML loading
        // or binding warnings are not missed.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        m_engine = std::make_unique<QQmlEngine>();
        m_renderer = std::make_unique<OffscreenRenderer>(*m_engine, QSize(390, 120));
        m_window = m_renderer->loadQml(kFormQml);
        QVERIFY2(m_window, qPrintable(m_renderer->errorString()));
        // The name phoneField is not set in kFormQml, so the lookup relies on the name the control
        // itself carries.
        m_field = m_renderer->rootObject()->findChild<QQuickItem *>(QStringLiteral("phoneField"));
        QVERIFY(m_field);
        m_editor = m_field->property("editor").value<QQuickItem *>();
        QVERIFY(m_editor);
        // keyClick targets the window, which hands keys to the active focus item, so focus must be
        // on the editor before any key is sent.
        m_editor->forceActiveFocus();
        QVERIFY(m_editor->hasActiveFocus());
    }

    void cleanup()
    {
        // Pointers into the scene are cleared before the renderer and engine that created them are
        // destroyed; the renderer goes before the engine it was built with.
        m_field = m_editor = nullptr;
        m_window = nullptr;
        m_renderer.reset();
        m_engine.reset();
        // setDark is static, so a dark theme switched on by render would otherwise carry into the
        // next test.
        OffscreenRenderer::setDark(false);
    }

    void showsPrefixHintAndPhoneKeyboard()
    {
        const auto items = m_renderer->rootObject()->findChildren<QQuickItem *>();
        // Both placeholder texts must appear on some visible item: the prefix and an example
        // number.
        for (const char *hint : {"+51", "987654321"}) {
            QVERIFY2(std::any_of(items.begin(), items.end(), [hint](QQuickItem *item) {
                return item->isVisible() && item->property("text").toString() == QLatin1String(hint);
            }), hint);
        }
        const auto hints = Qt::InputMethodHints(m_editor->property("inputMethodHints").toInt());
        // ImhDialableCharactersOnly asks platform input methods for a phone keypad.
        QVERIFY(hints.testFlag(Qt::ImhDialableCharactersOnly));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(m_editor);
        QVERIFY(iface);
        // The accessible name is the surrounding KavFormField's label, so the editor has to take
        // it from its container.
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Celular (WhatsApp)"));
    }

    void keepsDigitsOnlyAndAtMostNine_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");

        QTest::newRow("nine digits") << "987654321" << "987654321";
        QTest::newRow("letters and signs dropped") << "ab9+8-7 x" << "987";
        // Fourteen keys typed one by one: after the ninth digit every further key is refused,
        // leaving the first nine.
        QTest::newRow("tenth digit onwards dropped") << "98765432101234" << "987654321";
        // With letters interleaved, the digits 9 down to 1 are kept, and the tenth digit, 0, is
        // the one refused.
        QTest::newRow("mixed and too long") << "9a8b7c6d5e4f3g2h1i0j" << "987654321";
    }

    void keepsDigitsOnlyAndAtMostNine()
    {
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        type(keys);
        QCOMPARE(typed(), kept);
    }

    void pasteKeepsTheDigits_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");

        QTest::newRow("blanks and dashes") << "987 654-321" << "987654321";
        QTest::newRow("international form") << "+51 987 654 321" << "987654321";
        // Too many digits: refused whole rather than cut somewhere.
        QTest::newRow("too long") << "98765432100" << "";
    }

    void pasteKeepsTheDigits()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        // An insertion goes through the same filter as a paste.
        QMetaObject::invokeMethod(m_editor, "insert", Q_ARG(int, 0), Q_ARG(QString, pasted));
        QCOMPARE(typed(), kept);
    }

    // With nine digits held, a digit typed anywhere is refused: no digit
    // already there is pushed out.
    void fullFieldRefusesAnotherDigit_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::newRow("at the start") << 0;
        QTest::newRow("in the middle") << 4;
        QTest::newRow("at the end") << 9;
    }
    void fullFieldRefusesAnotherDigit()
    {
        QFETCH(int, cursor);
        type(QStringLiteral("987654321"));
        // The cursor is moved through the property between the two key sequences; the refused key
        // must leave it where it was.
        m_editor->setProperty("cursorPosition", cursor);
        type(QStringLiteral("5"));
        QCOMPARE(typed(), QStringLiteral("987654321"));
        QCOMPARE(m_editor->property("cursorPosition").toInt(), cursor);
        // A paste that would overflow is refused the same way.
        QMetaObject::invokeMethod(m_editor, "insert", Q_ARG(int, cursor), Q_ARG(QString, QStringLiteral("12")));
        QCOMPARE(typed(), QStringLiteral("987654321"));
    }

    void editingContinuesAfterFiltering()
    {
        type(QStringLiteral("98x7"));
        // Backspace removes the 7 before the cursor. The x was never kept, so the text is 98, and
        // typing 65 then gives 9865.
        QTest::keyClick(m_window, Qt::Key_Backspace);
        type(QStringLiteral("65"));
        QCOMPARE(typed(), QStringLiteral("9865"));
    }

    // With KAVELO_SHOT_DIR set, leaves a light and a dark picture to look at.
    void render()
    {
        const QString dir = qEnvironmentVariable("KAVELO_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KAVELO_SHOT_DIR not set");
        type(QStringLiteral("987654"));
        QVERIFY(m_renderer->grab().save(QDir(dir).filePath(QStringLiteral("PeruPhoneField-light.png"))));
        // Switched after the light grab; cleanup switches it back for later tests.
        OffscreenRenderer::setDark(true);
        QVERIFY(m_renderer->grab().save(QDir(dir).filePath(QStringLiteral("PeruPhoneField-dark.png"))));
    }
};

KAVELO_TEST_MAIN(TestPeruPhoneField)
#include "tst_peruphonefield.moc"
