/*
 * Loads the MobileUi QML components through an offscreen renderer and checks how they draw, answer
 * mouse, keyboard and accessibility actions, and follow the light or dark theme. One engine and a
 * 390×300 renderer are created in initTestCase and shared by most tests; load() wraps a QML
 * snippet in an Item and returns the component as that Item's first child. The helpers search the
 * item tree by text or class, the accessibility tree by role, and a control's children for the box
 * that draws it. Before each test, init() turns any warning into a failure and resets light mode.
 */
#include "StoredText.h"
#include "testmain.h"

#include "KavTheme.h"
#include "OffscreenRenderer.h"

#include <QAccessible>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Registers the statically linked MobileUi plugin so the snippets' "import MobileUi" can be
// resolved.
Q_IMPORT_QML_PLUGIN(MobileUiPlugin)

using kavelo::OffscreenRenderer;
using kavelo::test::StoredMarkup;

namespace {

// `text` as a QML string literal.
QByteArray qmlString(const QString &text)
{
    // A one-element JSON array with its brackets cut off leaves a quoted, escaped string that QML
    // accepts as a literal, e.g. a"b becomes ["a\"b"] and then "a\"b".
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

// The first shown element of the accessibility tree under `node` with that
// role, or nullptr.
QAccessibleInterface *findRole(QAccessibleInterface *node, QAccessible::Role role, int depth = 0)
{
    // The depth limit of 32 stops the search on very deep or looping accessibility trees.
    if (!node || depth > 32)
        return nullptr;
    // An invisible node is never returned, but its children are still searched.
    if (node->role() == role && !node->state().invisible)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *found = findRole(node->child(i), role, depth + 1))
            return found;
    }
    return nullptr;
}

// The visible item of `root`'s tree whose text is `text`, or nullptr.
QQuickItem *findText(QQuickItem *root, const QString &text)
{
    // The root is tested only if visible; an invisible root's visible children are still searched.
    if (root->isVisible() && root->property("text").toString() == text)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // Unlike findRole, an invisible child prunes its whole subtree, so text in a hidden state
        // of a component counts as absent.
        if (QQuickItem *found = child->isVisible() ? findText(child, text) : nullptr)
            return found;
    }
    return nullptr;
}

// Depth-first search by QObject class name with no visibility check, e.g. "KavArc" finds a
// spinner's arc even while it is hidden.
QQuickItem *findByClass(QQuickItem *root, const char *className)
{
    if (root->inherits(className))
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findByClass(child, className))
            return found;
    }
    return nullptr;
}

// The KavBox that draws a control (its first child that has a `shift`).
QQuickItem *boxOf(QQuickItem *control)
{
    const QList<QQuickItem *> children = control->childItems();
    for (QQuickItem *child : children) {
        // isValid() is true only when the child has a shift property, which singles out the box
        // among the control's children.
        if (child->property("shift").isValid())
            return child;
    }
    return nullptr;
}

QPoint centreOf(QQuickItem *item)
{
    // The centre is mapped to scene coordinates because the mouse helpers take window positions.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool accessiblePress(QQuickItem *item)
{
    // Returns false when the item has no accessible interface or no action interface, so a test
    // can tell a missing action from one that was ignored.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    if (!iface || !iface->actionInterface())
        return false;
    // The press action is what a screen reader triggers, so this reaches onClicked without any
    // mouse event.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    // An item without an accessible interface yields an empty name.
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The component under test sits in a page-sized Item, so it keeps its own
// size.
QByteArray wrap(const QByteArray &body)
{
    // The component is the wrapping Item's only child, which is what load() returns.
    return "import QtQuick\nimport MobileUi\nItem {\n" + body + "\n}";
}

} // namespace

class TestKitComponents : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<OffscreenRenderer> m_renderer;

    // Returns nullptr when the snippet fails to load or the page has no child; the logged warning
    // also fails the test because of the failOnWarning set in init().
    QQuickItem *load(const QByteArray &qml)
    {
        if (!m_renderer->loadQml(wrap(qml))) {
            qWarning().noquote() << m_renderer->errorString();
            return nullptr;
        }
        auto *page = qobject_cast<QQuickItem *>(m_renderer->rootObject());
        return page && !page->childItems().isEmpty() ? page->childItems().constFirst() : nullptr;
    }

private slots:
    // The renderer takes the engine by reference, so the engine is created first and must outlive
    // it.
    void initTestCase()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_renderer = std::make_unique<OffscreenRenderer>(*m_engine, QSize(390, 300));
        // Accessibility must be active for queryAccessibleInterface to return interfaces for the
        // items.
        QAccessible::setActive(true);
    }

    void init()
    {
        // The pattern matches every message, so any QML warning during a test fails it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        // A test that switched to dark mode would otherwise leave the next test dark.
        OffscreenRenderer::setDark(false);
    }

    void cleanupTestCase()
    {
        // The renderer is destroyed before the engine it refers to.
        m_renderer.reset();
        m_engine.reset();
    }

    // Every component loads with its defaults, in both modes, without a
    // single QML warning.
    void loadsCleanly_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<bool>("dark");
        // Every .qml file in the MobileUi resource directory gets a light and a dark row.
        const QStringList components = QDir(QStringLiteral(":/MobileUi")).entryList({QStringLiteral("*.qml")});
        // At least 20 files must be found, which catches an empty or moved resource directory.
        QVERIFY(components.size() >= 20);
        for (const QString &file : components) {
            for (bool dark : {false, true})
                QTest::addRow("%s %s", qPrintable(file), dark ? "dark" : "light") << file << dark;
        }
    }
    void loadsCleanly()
    {
        QFETCH(QString, component);
        QFETCH(bool, dark);
        OffscreenRenderer::setDark(dark);
        const QUrl url(QStringLiteral("qrc:/MobileUi/") + component);
        // Files ending in Dialog.qml are created as objects and deleted by the unique_ptr, without
        // being drawn.
        if (component.endsWith(QLatin1String("Dialog.qml"))) {
            // A dialog is a popup, not an item: it is created, not drawn.
            QQmlComponent dialog(m_engine.get(), url);
            std::unique_ptr<QObject> object(dialog.create());
            QVERIFY2(object, qPrintable(dialog.errorString()));
            return;
        }
        QVERIFY2(m_renderer->load(url),
                 qPrintable(m_renderer->errorString()));
        // A null grab would mean nothing was rendered even though loading succeeded.
        QVERIFY(!m_renderer->grab().isNull());
    }

    void buttonTapsAndAccessiblePress()
    {
        QQuickItem *button = load(R"(BrutalButton { text: "Ingresar"; property int taps: 0; onClicked: taps++ })");
        QVERIFY(button);
        // The button's text doubles as its accessible name.
        QCOMPARE(accessibleName(button), QStringLiteral("Ingresar"));
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(button->property("taps").toInt(), 1);
        // The accessible press must reach onClicked as well, giving a second tap.
        QVERIFY(accessiblePress(button));
        QCOMPARE(button->property("taps").toInt(), 2);
    }

    // Loading with an action: disabled, half-transparent, spinner, no taps.
    void loadingButtonIgnoresTaps()
    {
        QQuickItem *button = load(
            R"(BrutalButton { text: "Ingresando..."; loading: true; property int taps: 0; onClicked: taps++ })");
        QVERIFY(button);
        QQuickItem *box = boxOf(button);
        QVERIFY(box);
        // Half-transparent fill: alpha 0.5 within 0.01.
        QVERIFY(qAbs(box->property("fill").value<QColor>().alphaF() - 0.5f) < 0.01f);
        QCOMPARE(box->property("shadowOffset").toReal(), 0.0);
        // The spinner's arc.
        QQuickItem *spinner = findByClass(button, "KavArc");
        QVERIFY(spinner && spinner->isVisible());
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(button));
        // The result is ignored: whether or not a press action exists, the taps count must stay 0.
        accessiblePress(button);
        QCOMPARE(button->property("taps").toInt(), 0);
    }

    // A press moves an enabled button 2 right and down and shrinks its shadow
    // to 1; a disabled one shows no shadow and does not move.
    void pressFeedback_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("restShadow");
        QTest::addColumn<qreal>("pressedShift");
        QTest::addColumn<qreal>("pressedShadow");
        // Enabled: shadow 4 at rest, shift 2 and shadow 1 while pressed; disabled: 0 throughout.
        QTest::newRow("enabled") << true << 4.0 << 2.0 << 1.0;
        QTest::newRow("no action") << false << 0.0 << 0.0 << 0.0;
    }
    void pressFeedback()
    {
        QFETCH(bool, enabled);
        QFETCH(qreal, restShadow);
        QFETCH(qreal, pressedShift);
        QFETCH(qreal, pressedShadow);
        QQuickItem *button = load(R"(BrutalButton { text: "Guardar" })");
        QVERIFY(button);
        button->setEnabled(enabled);
        QQuickItem *box = boxOf(button);
        // Retrying compares let animated values settle before they are read.
        QTRY_COMPARE(box->property("shadowOffset").toReal(), restShadow);
        // Only the press is sent, so the button stays pressed while shift and shadow are checked.
        QTest::mousePress(m_renderer->window(), Qt::LeftButton, {}, centreOf(button));
        QTRY_COMPARE(box->property("shift").toReal(), pressedShift);
        QTRY_COMPARE(box->property("shadowOffset").toReal(), pressedShadow);
        // After the release both values must return to their rest values.
        QTest::mouseRelease(m_renderer->window(), Qt::LeftButton, {}, centreOf(button));
        QTRY_COMPARE(box->property("shift").toReal(), 0.0);
        QTRY_COMPARE(box->property("shadowOffset").toReal(), restShadow);
    }

    void badgeShowsCapitals()
    {
        QQuickItem *badge = load(R"(StatusBadge { text: "pendiente"; variant: StatusVariant.Warning })");
        QVERIFY(badge);
        // The lower-case "pendiente" must be drawn as PENDIENTE.
        QVERIFY(findText(badge, QStringLiteral("PENDIENTE")));
        // The Warning variant's fill is #FFE17C.
        QCOMPARE(badge->property("color").value<QColor>(), QColor(0xFF, 0xE1, 0x7C));
    }

    // Colours bound to the palette follow a change of mode.
    void followsTheMode()
    {
        QQuickItem *badge = load(R"(StatusBadge { text: "Cancelado"; variant: StatusVariant.Neutral })");
        QVERIFY(badge);
        QCOMPARE(badge->property("color").value<QColor>(), QColor(0xF5, 0xF5, 0xF0));
        // Switching the mode must recolour an already loaded badge, from #F5F5F0 to #242424, with
        // no reload.
        OffscreenRenderer::setDark(true);
        QCOMPARE(badge->property("color").value<QColor>(), QColor(0x24, 0x24, 0x24));
    }

    // The App root binds the theme to its switch with a Binding on the
    // singleton.
    void themeBindsFromQml()
    {
        QQuickItem *item = load(R"(Item {
            id: appRoot
            property bool wantDark: true
            Binding { target: KavTheme; property: "dark"; value: appRoot.wantDark }
        })");
        QVERIFY(item);
        // The Binding has already pushed wantDark into the KavTheme singleton when loading
        // finishes.
        QVERIFY(KavTheme::instance()->dark());
        // A change to wantDark reaches the singleton before the next line, with no event loop
        // turn.
        item->setProperty("wantDark", false);
        QVERIFY(!KavTheme::instance()->dark());
    }

    void loadingStateMessage_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hint");
        QTest::newRow("message") << "Cargando..." << true;
        // A non-empty message shows the "Un momento..." hint; an empty one hides it.
        QTest::newRow("empty message") << "" << false;
    }
    void loadingStateMessage()
    {
        QFETCH(QString, message);
        QFETCH(bool, hint);
        QQuickItem *state = load("KavLoadingState { message: \"" + message.toUtf8() + "\" }");
        QVERIFY(state);
        QCOMPARE(findText(state, QStringLiteral("Un momento...")) != nullptr, hint);
        // The spinner's arc is present in both rows.
        QVERIFY(findByClass(state, "KavArc"));
    }

    void errorAlertRetry_data()
    {
        QTest::addColumn<bool>("retryable");
        QTest::newRow("with retry") << true;
        QTest::newRow("without retry") << false;
    }
    void errorAlertRetry()
    {
        QFETCH(bool, retryable);
        QQuickItem *alert = load(QByteArray("KavErrorAlert { message: \"No se pudieron cargar las alertas\"; retryable: ")
                                 + (retryable ? "true" : "false") + "; property int retries: 0; onRetry: retries++ }");
        QVERIFY(alert);
        QCOMPARE(accessibleName(alert), QStringLiteral("No se pudieron cargar las alertas"));
        // The retry control is found by its "REINTENTAR" text and exists only when retryable is
        // true.
        QQuickItem *retry = findText(alert, QStringLiteral("REINTENTAR"));
        QCOMPARE(retry != nullptr, retryable);
        if (retryable) {
            // A click on it must emit retry once.
            QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(retry));
            QCOMPARE(alert->property("retries").toInt(), 1);
        }
    }

    // A field bound to its owner's text follows it, single- and multi-line,
    // until the person types; what is typed reaches `text`.
    void textFieldFollowsItsBinding_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("single line") << 1;
        // Both the single-line and the three-line editor are checked.
        QTest::newRow("multi-line") << 3;
    }

    void textFieldFollowsItsBinding()
    {
        QFETCH(int, lines);
        QQuickItem *field = load(QByteArray("KavTextField { width: 300; property string source: \"uno\"; text: source; lines: ")
                                 + QByteArray::number(lines) + " }");
        QVERIFY(field);
        // The field exposes its inner text item as "editor", which holds the text actually typed.
        auto *editor = field->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        QCOMPARE(editor->property("text").toString(), QStringLiteral("uno"));
        // Changing source must flow through the binding to the field's text and on to the editor.
        field->setProperty("source", QStringLiteral("dos"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("dos"));
        QCOMPARE(editor->property("text").toString(), QStringLiteral("dos"));
        // Writing the editor's text stands in for typing and must reach the field's text.
        editor->setProperty("text", QStringLiteral("tecleado"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("tecleado"));
    }

    // Hidden text forces one line even when more are asked for, and tells the
    // keyboard to hide it.
    void hiddenTextFieldIsOneLine()
    {
        // hidden is set together with lines: 3 to show that hidden wins.
        QQuickItem *field = load(R"(KavTextField { width: 300; hidden: true; lines: 3; text: "secreto" })");
        QVERIFY(field);
        auto *editor = field->property("editor").value<QQuickItem *>();
        QVERIFY(editor);
        // QQuickTextInput is the single-line editor type, whereas the multi-line field below uses
        // QQuickTextEdit.
        QVERIFY(editor->inherits("QQuickTextInput"));
        // The seven characters of "secreto" are displayed as seven U+2022 bullets.
        QCOMPARE(editor->property("displayText").toString(), QString(7, QChar(0x2022)));
        // The hidden-text hint tells the on-screen keyboard not to show or suggest the text.
        QVERIFY(editor->property("inputMethodHints").toInt() & Qt::ImhHiddenText);
        const qreal oneLine = field->height();
        QQuickItem *multi = load(R"(KavTextField { width: 300; lines: 3 })");
        QVERIFY(multi);
        QVERIFY(multi->property("editor").value<QQuickItem *>()->inherits("QQuickTextEdit"));
        // A three-line field must be more than 1.5 times the height of the one-line hidden field.
        QVERIFY(multi->height() > oneLine * 1.5);
    }

    // The form field's label becomes the input's accessible name, and typing
    // reaches the field's text.
    void formFieldLabelsItsInput()
    {
        QQuickItem *form = load(R"(KavFormField {
            width: 300
            label: "Correo electrónico"
            required: true
            errorText: "Ingresa un correo válido"
            KavTextField { objectName: "email"; placeholderText: "tu@correo.pe"; onSubmitted: submits++; property int submits: 0 }
        })");
        QVERIFY(form);
        // The field is found by its objectName because it sits inside the form's layout rather
        // than as the form's direct child.
        auto *field = form->findChild<QQuickItem *>(QStringLiteral("email"));
        QVERIFY(field);
        auto *editor = field->property("editor").value<QQuickItem *>();
        QCOMPARE(accessibleName(editor), QStringLiteral("Correo electrónico"));
        // The placeholder is what a screen reader gives as the description.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("tu@correo.pe"));
        // " *" is the marker shown because required is true.
        QVERIFY(findText(form, QStringLiteral(" *")));
        QVERIFY(findText(form, QStringLiteral("Ingresa un correo válido")));
        // The field takes the width of the 300-wide form.
        QCOMPARE(field->width(), 300.0);

        // focusEditor gives the editor keyboard focus so the key clicks sent to the window reach
        // it.
        QMetaObject::invokeMethod(field, "focusEditor");
        for (char c : QByteArrayView("ana@x.pe"))
            QTest::keyClick(m_renderer->window(), c);
        QCOMPARE(field->property("text").toString(), QStringLiteral("ana@x.pe"));
        // Return in a single-line field must emit submitted once.
        QTest::keyClick(m_renderer->window(), Qt::Key_Return);
        QCOMPARE(field->property("submits").toInt(), 1);
    }

    // A multi-line field is announced like a single-line one: editable text
    // named by its label (the placeholder as description), holding what was
    // typed; the multi-line one says so.
    void fieldsAreEditableTextForScreenReaders_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("single line") << 1;
        QTest::newRow("multi-line") << 4;
    }
    void fieldsAreEditableTextForScreenReaders()
    {
        QFETCH(int, lines);
        QQuickItem *form = load(QByteArray(R"(KavFormField {
            width: 300
            label: "Descripción"
            KavTextField { placeholderText: "Cuéntanos qué pasó"; text: "Fuga en el baño"; lines: )")
                                + QByteArray::number(lines) + " }\n}");
        QVERIFY(form);
        // The search starts at the window, so the field must be visible in the accessibility tree
        // and not only in the item tree.
        QAccessibleInterface *field
            = findRole(QAccessible::queryAccessibleInterface(m_renderer->window()), QAccessible::EditableText);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Descripción"));
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("Cuéntanos qué pasó"));
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("Fuga en el baño"));
        // The multiLine state is set only when more than one line is asked for.
        QCOMPARE(bool(field->state().multiLine), lines > 1);
        QVERIFY(!field->state().readOnly);
    }

    // A text longer than the field scrolls inside it: nothing of it is drawn
    // over what lies beside the field (the desk's card, a long typed code).
    void fieldClipsItsText()
    {
        // The khaki page gives a plain background beside the field, which spans x 120 to 270.
        QQuickItem *page = load(R"(Rectangle {
            width: 390; height: 120; color: "khaki"
            KavTextField { objectName: "code"; x: 120; y: 30; width: 150 }
        })");
        QVERIFY(page);
        auto *field = page->findChild<QQuickItem *>(QStringLiteral("code"));
        QVERIFY(field);
        // The left strip ends at x 118 and the right one starts at 272, each 2 px clear of the
        // field's edges, both over the field's 48 px of height from y 30.
        const QRect left(0, 30, 118, 48);
        const QRect right(272, 30, 118, 48);
        const QImage before = m_renderer->grab();
        QMetaObject::invokeMethod(field, "focusEditor");
        // Sixty capitals, cycling A to Z, are far more than fit in 150 px.
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(m_renderer->window(), char('A' + i % 26));
        QCOMPARE(field->property("text").toString().size(), 60);
        const QImage after = m_renderer->grab();
        // Both strips must be pixel-identical to the picture taken before typing.
        QCOMPARE(after.copy(left), before.copy(left));
        QCOMPARE(after.copy(right), before.copy(right));
    }

    // Whatever text a component is handed (stored by someone, with bold, a
    // font change, a link and an image in it) is drawn as typed.
    void storedTextIsDrawnAsTyped_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("places");
        // StoredMarkup becomes a QML string literal, so its quotes and markup reach the property
        // unchanged.
        const QByteArray t = qmlString(StoredMarkup);
        const auto row = [&](const char *name, const QByteArray &qml, int places) {
            // The copy is needed because replace() changes the array in place; each %T becomes the
            // literal.
            QTest::newRow(name) << QByteArray(qml).replace("%T", t) << places;
        };
        row("body text", "KavBodyText { width: 300; text: %T }", 1);
        row("display text", "KavDisplayText { width: 300; text: %T }", 1);
        row("eyebrow text", "KavEyebrowText { text: %T }", 1);
        // "places" counts the %T slots in the snippet, so the header and the empty state, which
        // take the text twice, expect 2.
        row("page header", "KavPageHeader { width: 390; title: %T; subtitle: %T }", 2);
        row("status badge", "StatusBadge { text: %T }", 1);
        row("button", "BrutalButton { width: 300; text: %T }", 1);
        row("text button", "KavTextButton { text: %T }", 1);
        row("chip", "KavChip { text: %T }", 1);
        row("card action", "KavCardAction { text: %T }", 1);
        row("count tile", "KavCountTile { width: 200; label: %T; count: 3 }", 1);
        row("empty state", "KavEmptyState { width: 390; title: %T; message: %T }", 2);
        row("error alert", "KavErrorAlert { width: 390; message: %T }", 1);
        row("dropdown", "KavDropdown { width: 300; model: [%T]; currentIndex: 0 }", 1);
        row("segments", "KavSegmentedControl { width: 390; model: [%T, \"Otro\"]; currentIndex: 0 }", 1);
        row("tabs", "KavTabBar { width: 390; tabs: [%T, \"Otro\"]; currentIndex: 0 }", 1);
        row("sheet frame", "KavSheetFrame { width: 390; height: 300; title: %T }", 1);
    }
    void storedTextIsDrawnAsTyped()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, places);
        QQuickItem *component = load(qml);
        QVERIFY(component);
        // The check must report no faults and find the stored text in exactly as many places as
        // the row gives.
        const kavelo::test::StoredTextCheck check = kavelo::test::checkStoredText(component);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(u'\n')));
        QCOMPARE(check.places, places);
    }

    // Several fields on a page: none takes the focus by itself.
    void fieldsDoNotGrabFocus()
    {
        QQuickItem *column = load(R"(Column {
            width: 300
            KavTextField { width: 300 }
            KavTextField { width: 300; lines: 3 }
        })");
        QVERIFY(column);
        // No item at all may hold the focus, which counts as a pass.
        QQuickItem *focused = m_renderer->window()->activeFocusItem();
        // Otherwise the focused item must not be a single- or multi-line text editor.
        QVERIFY(!focused || !(focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit")));
    }

    void dropdownChooses()
    {
        QQuickItem *form = load(R"(KavFormField {
            width: 300
            label: "Unidad"
            KavDropdown {
                objectName: "units"
                placeholderText: "Selecciona una unidad"
                model: [{ id: "u1", number: "101" }, { id: "u2", number: "102" }]
                textRole: "number"
                valueRole: "id"
            }
        })");
        QVERIFY(form);
        auto *dropdown = form->findChild<QQuickItem *>(QStringLiteral("units"));
        QVERIFY(dropdown);
        QCOMPARE(accessibleName(dropdown), QStringLiteral("Unidad"));
        // With no choice made (index -1) the placeholder is the displayed text.
        QCOMPARE(dropdown->property("displayText").toString(), QStringLiteral("Selecciona una unidad"));
        QCOMPARE(dropdown->property("currentIndex").toInt(), -1);

        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(dropdown));
        QQuickItem *row = nullptr;
        // The list opens as a popup outside the dropdown's own tree, so the search starts at the
        // window's content item and retries until the row appears.
        QTRY_VERIFY((row = findText(m_renderer->window()->contentItem(), QStringLiteral("102"))));
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(row));
        // "102" is the second entry, so index 1; currentValue comes from valueRole (id "u2") and
        // the displayed text from textRole (number).
        QCOMPARE(dropdown->property("currentIndex").toInt(), 1);
        QCOMPARE(dropdown->property("currentValue").toString(), QStringLiteral("u2"));
        QCOMPARE(dropdown->property("displayText").toString(), QStringLiteral("102"));
    }

    void clickableCard()
    {
        QQuickItem *card = load(R"(BrutalCard {
            width: 300; clickable: true; Accessible.name: "Torre A"
            property int taps: 0; onClicked: taps++
            KavBodyText { text: "Torre A" }
        })");
        QVERIFY(card);
        // The name comes from the explicit Accessible.name, not from the child's text.
        QCOMPARE(accessibleName(card), QStringLiteral("Torre A"));
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(card));
        QCOMPARE(card->property("taps").toInt(), 1);
        QVERIFY(accessiblePress(card));
        QCOMPARE(card->property("taps").toInt(), 2);
    }

    // A card lays its child out by a control's padding rules: each side's
    // own value over the horizontal/vertical one over `padding`.
    void cardPadding_data()
    {
        QTest::addColumn<QByteArray>("props");
        // The child is 100×40; padding resolves side by side over axis over padding.
        QTest::addColumn<QRectF>("child"); // in the card, which is 300 wide
        QTest::addColumn<QSizeF>("implicit");
        // Default padding 16: child at (16,16), 300-32 = 268 wide; implicit size 100+32 by 40+32,
        // i.e. 132×72.
        QTest::newRow("default") << QByteArray() << QRectF(16, 16, 268, 40) << QSizeF(132, 72);
        QTest::newRow("padding") << QByteArray("padding: 4") << QRectF(4, 4, 292, 40) << QSizeF(108, 48);
        // horizontalPadding 10 and verticalPadding 0 override padding 4: x 10, width 280, implicit
        // 120×40.
        QTest::newRow("axes") << QByteArray("padding: 4; horizontalPadding: 10; verticalPadding: 0")
                              << QRectF(10, 0, 280, 40) << QSizeF(120, 40);
        // Left 1 overrides horizontal 10, right keeps 10, top keeps padding 4, bottom is 9: width
        // 300-1-10 = 289, implicit 111×53.
        QTest::newRow("sides") << QByteArray("padding: 4; horizontalPadding: 10; leftPadding: 1; bottomPadding: 9")
                               << QRectF(1, 4, 289, 40) << QSizeF(111, 53);
    }
    void cardPadding()
    {
        QFETCH(QByteArray, props);
        QFETCH(QRectF, child);
        QFETCH(QSizeF, implicit);
        QQuickItem *card = load("BrutalCard { width: 300; " + props
                                + "\n Item { objectName: \"child\"; implicitWidth: 100; implicitHeight: 40 } }");
        QVERIFY(card);
        // With no padding given, the card uses its default of 16.
        if (props.isEmpty())
            QCOMPARE(card->property("padding").toReal(), 16.0); // KavMetrics.cardPadding
        auto *inner = card->findChild<QQuickItem *>(QStringLiteral("child"));
        QVERIFY(inner);
        QCOMPARE(card->implicitWidth(), implicit.width());
        QCOMPARE(card->implicitHeight(), implicit.height());
        // The card gets its implicit height so the child is laid out in its final space.
        card->setHeight(card->implicitHeight());
        QCOMPARE(QRectF(inner->x(), inner->y(), inner->width(), inner->height()), child);
        // The box fills the card behind the child.
        QQuickItem *box = boxOf(card);
        QVERIFY(box);
        QCOMPARE(box->size(), card->size());
        // The box must sit below the child in z so it draws behind it.
        QVERIFY(box->z() < inner->z());
    }

    // The scaffold shows exactly one of its four states.
    void scaffoldStates_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("shown");
        // loading is set together with an error to show that loading takes precedence.
        QTest::newRow("loading") << QByteArray("loading: true; error: \"x\"") << "loading" << "Cargando avisos";
        QTest::newRow("error") << QByteArray("error: \"No se pudieron cargar\"") << "error" << "REINTENTAR";
        QTest::newRow("empty") << QByteArray("empty: true") << "empty" << "Sin avisos";
        // With no flags set, the scaffold shows its content.
        QTest::newRow("content") << QByteArray() << "content" << "Lista";
    }
    void scaffoldStates()
    {
        QFETCH(QByteArray, props);
        QFETCH(QString, phase);
        QFETCH(QString, shown);
        QQuickItem *page = load("KavScreenScaffold { width: 390; height: 600; loadingText: \"Cargando avisos\"; "
                                "emptyTitle: \"Sin avisos\"; header: KavPageHeader { title: \"Avisos\" } "
                                + props + "\n KavBodyText { text: \"Lista\" } }");
        QVERIFY(page);
        QCOMPARE(page->property("phase").toString(), phase);
        // The header is shown in every state.
        QVERIFY(findText(page, QStringLiteral("Avisos")));
        QVERIFY2(findText(page, shown), qPrintable(shown));
        // findText skips hidden items, so each state not expected must be hidden or absent.
        for (const QString &other : {QStringLiteral("Cargando avisos"), QStringLiteral("REINTENTAR"),
                                     QStringLiteral("Sin avisos"), QStringLiteral("Lista")}) {
            if (other != shown)
                QVERIFY2(!findText(page, other), qPrintable(other));
        }
    }

    void scaffoldRetryLoadsTheLogic()
    {
        // An error with loading false puts the scaffold in its error state, which shows the retry
        // control.
        QQuickItem *page = load(R"(KavScreenScaffold {
            width: 390; height: 600
            logic: QtObject {
                property bool loading: false
                property string error: "No se pudieron cargar"
                property int loads: 0
                function load() { loads++ }
            }
            KavBodyText { text: "Lista" }
        })");
        QVERIFY(page);
        QQuickItem *retry = findText(page, QStringLiteral("REINTENTAR"));
        QVERIFY(retry);
        QTest::mouseClick(m_renderer->window(), Qt::LeftButton, {}, centreOf(retry));
        // The retry click must call the logic object's load() exactly once.
        QCOMPARE(page->property("logic").value<QObject *>()->property("loads").toInt(), 1);
    }

    void messageBarHidesAfterItsTime()
    {
        QQuickItem *bar = load(R"(KavMessageBar { width: 390; duration: 200 })");
        QVERIFY(bar);
        // The bar starts hidden.
        QVERIFY(!bar->property("shown").toBool());
        QMetaObject::invokeMethod(bar, "show", Q_ARG(QVariant, QStringLiteral("Cuota eliminada")));
        // show() makes the bar shown at once; the text may appear a moment later.
        QVERIFY(bar->property("shown").toBool());
        QTRY_VERIFY(findText(bar, QStringLiteral("Cuota eliminada")));
        // After the 200 ms duration the bar must hide by itself.
        QTRY_VERIFY(!bar->property("shown").toBool());
    }

    // The spinner's arc is drawn in its colour over its sweep only.
    void spinnerArcDraws()
    {
        // A private engine and a renderer with its default size keep this picture apart from the
        // shared 390×300 one.
        QQmlEngine engine;
        OffscreenRenderer renderer(engine);
        QVERIFY2(renderer.loadQml("import QtQuick\nimport MobileUi\n"
                                  "Rectangle { width: 100; height: 100; color: \"white\"\n"
                                  "  KavArc { x: 0; y: 0; width: 100; height: 100; color: \"#0000FF\";"
                                  " strokeWidth: 10; sweep: 90 } }"),
                 qPrintable(renderer.errorString()));
        const QImage image = renderer.grab();
        // From twelve o'clock clockwise to three: blue just after the start
        // and just before the end, white just before the start and past the end.
        QCOMPARE(image.pixelColor(62, 5), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(95, 38), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(38, 5), QColor(Qt::white));
        QCOMPARE(image.pixelColor(95, 62), QColor(Qt::white));
        QCOMPARE(image.pixelColor(50, 95), QColor(Qt::white));
    }

    // The renderer also takes views whose root is a window, sized to the phone.
    void rendersWindowRoots()
    {
        QQmlEngine engine;
        OffscreenRenderer renderer(engine);
        // The window declares only 100×100.
        QVERIFY2(renderer.loadQml("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                  "ApplicationWindow { width: 100; height: 100; color: \"#FFE17C\" }"),
                 qPrintable(renderer.errorString()));
        const QImage image = renderer.grab();
        // The grab is 390×844 instead, so the renderer resized the window to the phone.
        QCOMPARE(image.size(), QSize(390, 844));
        // (200, 400) lies outside the declared 100×100, so its colour proves the window really was
        // resized.
        QCOMPARE(image.pixelColor(200, 400), QColor(0xFF, 0xE1, 0x7C));
    }

    // The sample page in both modes, each of its pages; with KAVELO_RENDER_DIR
    // set, the PNGs are written there for people to look at.
    void samplePageRenders_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("dark");
        // Three pages in two modes give six rows.
        for (int page = 0; page < 3; ++page) {
            QTest::addRow("page %d light", page) << page << false;
            QTest::addRow("page %d dark", page) << page << true;
        }
    }
    void samplePageRenders()
    {
        QFETCH(int, page);
        QFETCH(bool, dark);
        QQmlEngine engine;
        OffscreenRenderer renderer(engine);
        // The mode is set before rendering so the page is drawn in it from the start.
        OffscreenRenderer::setDark(dark);
        const QImage image
            = renderer.render(QUrl(QStringLiteral("qrc:/MobileUi/KitSampleView.qml")), {{"page", page}});
        QVERIFY2(!image.isNull(), qPrintable(renderer.errorString()));
        QCOMPARE(image.size(), QSize(390, 844));
        // The top-left pixel must be the current mode's background colour.
        QCOMPARE(image.pixelColor(2, 2), KavTheme::instance()->palette().background);
        const QString dir = qEnvironmentVariable("KAVELO_RENDER_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            // Files are named by page and mode, e.g. kit-sample-1-dark.png.
            QVERIFY(image.save(QStringLiteral("%1/kit-sample-%2-%3.png").arg(dir).arg(page).arg(dark ? "dark" : "light")));
        }
    }
};

KAVELO_TEST_MAIN(TestKitComponents)
#include "tst_kit_components.moc"
