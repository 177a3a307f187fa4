// The resident's documents: the body syntax, the list record, and both
// screens against kavelo-server with the demo documents.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "testmain.h"

#include "core/Json.h"
#include "models/communications/DocSummary.h"
#include "screens/Navigator.h"
#include "screens/communications/DocumentDetailScreen.h"
#include "screens/communications/MarkdownBody.h"
#include "screens/communications/MarkdownDocument.h"
#include "screens/communications/ResidentDocumentosScreen.h"

#include <QAbstractTextDocumentLayout>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace kavelo::test;

namespace {

using K = MarkdownBlock::Kind;

// Polls until the screen reports it is no longer loading, for at most 10 seconds. It returns false
// on timeout, so the QVERIFY around it fails instead of the test hanging.
bool loaded(const ScreenBase &screen)
{
    return QTest::qWaitFor([&] { return !screen.loading(); }, 10000);
}

// Keeps the ids in the order the screen holds them. Callers sort the result when the order does
// not matter.
QStringList ids(const QList<DocSummary> &docs)
{
    QStringList out;
    for (const DocSummary &d : docs)
        out << d.id;
    return out;
}

} // namespace

// All test functions share one server process and one signed-in fixture. Both are created once in
// initTestCase and destroyed in cleanupTestCase.
class TestDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<KaveloServerProcess> m_server;
    // Built from the server's base URL, so it can only be created after m_server.
    std::unique_ptr<AppFixture> m_fx;

    // These accessors dereference without a check, so they are valid only between initTestCase and
    // cleanupTestCase.
    AppFixture &fx() { return *m_fx; }
    KaveloServerProcess &server() { return *m_server; }

private slots:
    // The order matters: the server must run before the fixture can point at its URL, and the
    // fixture must start before it can sign in. If the server did not start, QVERIFY2 stops the
    // whole case and prints the server's error string.
    void initTestCase()
    {
        m_server = std::make_unique<KaveloServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_fx = std::make_unique<AppFixture>(m_server->baseUrl());
        fx().start();
        QVERIFY(fx().signIn(QStringLiteral("residente@torres-del-sol.pe")));
    }

    // Runs before every test function and every data row, so a fault queued by one failures row
    // cannot answer a request in the next row or test.
    void init() { QVERIFY(server().clearFaults()); }

    // The fixture is released before the server, the reverse of the order they were created in.
    void cleanupTestCase()
    {
        m_fx.reset();
        m_server.reset();
    }

    // Each row gives one raw line, the kind it must be classified as, and the text kept. Headings
    // need a blank after the hashes ("#Título" stays a paragraph). Any line starting with three
    // dashes is a divider ("---fin"). Bold marks are stripped in bullets and paragraphs but kept
    // in headings and table rows.
    void markdown_classifiesEachLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("h1") << "# Título" << int(K::Heading1) << "Título";
        QTest::newRow("hash glued to word") << "#Título" << int(K::Paragraph) << "#Título";
        QTest::newRow("h2") << "## Parte" << int(K::Heading2) << "Parte";
        QTest::newRow("h3") << "### Multas" << int(K::Heading3) << "Multas";
        QTest::newRow("h3 keeps bold marks") << "### **Multas**" << int(K::Heading3) << "**Multas**";
        QTest::newRow("four dashes") << "----" << int(K::Divider) << "";
        QTest::newRow("dashes and a word") << "---fin" << int(K::Divider) << "";
        QTest::newRow("dash bullet") << "- Piscina" << int(K::Bullet) << "Piscina";
        QTest::newRow("star bullet") << "* Gimnasio" << int(K::Bullet) << "Gimnasio";
        QTest::newRow("numbered bullet") << "12. Silencio" << int(K::Bullet) << "Silencio";
        QTest::newRow("number without blank") << "1.Silencio" << int(K::Paragraph) << "1.Silencio";
        QTest::newRow("bullet with bold") << "- Multa de **S/ 80**" << int(K::Bullet) << "Multa de S/ 80";
        QTest::newRow("table row") << "| A | **B** |" << int(K::TableRow) << "| A | **B** |";
        // A line wrapped in stars is a note, and one star is taken from each end. So "**nota**"
        // keeps "*nota*", while "*Aprobado*" loses both stars.
        QTest::newRow("note") << "**nota**" << int(K::Note) << "*nota*";
        QTest::newRow("single-star note") << "*Aprobado*" << int(K::Note) << "Aprobado";
        // A lone star or a lone pair has nothing inside it, so it stays a paragraph, just as an
        // empty bold pair "****" stays literal further down.
        QTest::newRow("one star") << "*" << int(K::Paragraph) << "*";
        QTest::newRow("two stars") << "**" << int(K::Paragraph) << "**";
        QTest::newRow("bold in paragraph") << "Ver **nota** y **otra**" << int(K::Paragraph) << "Ver nota y otra";
        QTest::newRow("empty bold kept") << "a **** b" << int(K::Paragraph) << "a **** b";
        QTest::newRow("carriage return stays") << "Texto\r" << int(K::Paragraph) << "Texto\r";
        // Only a truly empty line is a Gap. Whitespace-only lines and trailing "\r" are not
        // trimmed.
        QTest::newRow("blank") << "" << int(K::Gap) << "";
        QTest::newRow("spaces only") << "  " << int(K::Paragraph) << "  ";
    }

    void markdown_classifiesEachLine()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QFETCH(QString, text);
        // classify sees one line that has already been split off; parse does the splitting.
        const MarkdownBlock block = MarkdownBody::classify(line);
        QCOMPARE(int(block.kind), kind);
        QCOMPARE(block.text, text);
    }

    // Splitting is at "\n" only. "# A\r\nuno\n\n\ndos" gives "# A\r", "uno", "", "", "dos", which
    // is five blocks, and the heading keeps its "\r".
    void markdown_splitsAtLineFeedsOnly()
    {
        const QList<MarkdownBlock> blocks = MarkdownBody::parse(QStringLiteral("# A\r\nuno\n\n\ndos"));
        QCOMPARE(blocks.size(), 5);
        QCOMPARE(blocks[0].kind, K::Heading1);
        QCOMPARE(blocks[0].text, QStringLiteral("A\r"));
        QCOMPARE(blocks[2].kind, K::Gap); // two empty lines, two gaps
        QCOMPARE(blocks[3].kind, K::Gap);
        QCOMPARE(blocks[4].text, QStringLiteral("dos"));
        // An empty body gives no blocks at all, not a single Gap.
        QVERIFY(MarkdownBody::parse(QString()).isEmpty());
    }

    // The body is one text document, one block per line, its text as it was
    // written (markup stays literal); the drawings beside it follow the
    // layout of their lines, at any width.
    void markdown_oneDocumentWithItsDrawings()
    {
        // These seven lines give seven blocks: heading, paragraph, bullet, table row, divider, gap
        // and note, numbered 0 to 6 below.
        const QList<MarkdownBlock> blocks = MarkdownBody::parse(
            QStringLiteral("# Reglamento\nTexto <b>x</b> & **y**\n- uno\n| a | b |\n---\n\n*nota*"));
        QTextDocument doc;
        MarkdownDocument::build(doc, blocks, QColor(QStringLiteral("#0A0A0A")));
        QCOMPARE(doc.blockCount(), int(blocks.size()));
        // Heading hashes, bullet dash, bold marks and note stars are dropped. "<b>" and "&" stay
        // as typed, because the text is inserted as plain text and not as HTML. The divider and
        // the gap each become an empty line.
        QCOMPARE(doc.toPlainText(), QStringLiteral("Reglamento\nTexto <b>x</b> & y\nuno\n| a | b |\n\n\nnota"));
        // A note is drawn at half the ink, a table row at 70 %; another ink
        // (a theme switch) keeps both, and the text.
        const auto inkOf = [&doc](int block) {
            // QTextCursor::charFormat gives the format of the character before the cursor. Moving
            // one character past the block start therefore reads the block's first character.
            QTextCursor at(doc.findBlockByNumber(block));
            at.movePosition(QTextCursor::NextCharacter);
            return at.charFormat().foreground().color();
        };
        // Block 6 is the note and block 3 is the table row. The alpha here comes from the ink
        // given to build.
        QVERIFY(qAbs(inkOf(6).alphaF() - 0.5) < 0.01);
        QVERIFY(qAbs(inkOf(3).alphaF() - 0.7) < 0.01);
        // recolour receives the same block list. This lets it reapply each block's own alpha on
        // top of the new colour without rebuilding the text.
        MarkdownDocument::recolour(doc, blocks, QColor(QStringLiteral("#F5F5F0")));
        // QColor::name drops alpha and gives lower-case hex, so this checks only the new colour on
        // the heading.
        QCOMPARE(inkOf(0).name(), QStringLiteral("#f5f5f0"));
        QVERIFY(qAbs(inkOf(6).alphaF() - 0.5) < 0.01);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Reglamento\nTexto <b>x</b> & y\nuno\n| a | b |\n\n\nnota"));

        // At width 120 the lines wrap. Every position below is compared with the layout's bounding
        // rects, not with fixed numbers, so the decorations must track the wrapping.
        for (const qreal width : {360.0, 120.0}) {
            doc.setTextWidth(width);
            const QList<MarkdownDecoration> drawn = MarkdownDocument::decorationsOf(doc, blocks);
            // Four decorations are drawn, one each for the heading, bullet, table row and divider.
            // The paragraph, gap and note get none.
            QCOMPARE(drawn.size(), 4);
            const auto rect = [&](int block) { return doc.documentLayout()->blockBoundingRect(doc.findBlockByNumber(block)); };
            QCOMPARE(drawn[0].kind, MarkdownDecoration::Rule); // under the heading
            QCOMPARE(drawn[0].y, rect(0).bottom());
            QCOMPARE(drawn[0].width, width);
            QCOMPARE(drawn[1].kind, MarkdownDecoration::Square); // beside the bullet's first line
            // The square must sit strictly inside the bullet's block vertically and end left of
            // the block's left margin, i.e. in the indent.
            QVERIFY(drawn[1].y > rect(2).top() && drawn[1].y + drawn[1].height < rect(2).bottom());
            QVERIFY(drawn[1].x + drawn[1].width < doc.findBlockByNumber(2).blockFormat().leftMargin());
            QCOMPARE(drawn[2].kind, MarkdownDecoration::Band); // around the table row
            QVERIFY(drawn[2].y < rect(3).top() && drawn[2].y + drawn[2].height > rect(3).bottom());
            QCOMPARE(drawn[3].kind, MarkdownDecoration::Divider);
            // 12 is half of the 24 units between the divider's top and the gap's top checked
            // below, so the line is drawn mid-block.
            QCOMPARE(drawn[3].y, rect(4).top() + 12);
            // The divider's line and the gap keep their own heights.
            QCOMPARE(rect(5).top() - rect(4).top(), 24.0);
            QCOMPARE(rect(6).top() - rect(5).top(), 8.0);
        }
    }

    void summary_typesAndDates()
    {
        const auto decode = [](const char *text) {
            return DocSummary::fromJson(QJsonDocument::fromJson(text).object());
        };
        const DocSummary rules =
            decode(R"({"id":"d1","title":"Reglamento","type":"REGULATION","updatedAt":"2026-03-01T03:30:00Z"})");
        QCOMPARE(rules.icon(), QStringLiteral("📋"));
        QCOMPARE(rules.typeLabel(), QStringLiteral("Reglamento"));
        // 03:30 UTC on 1 March minus 5 hours is 22:30 on 28 February, so the shown date falls on
        // the previous day.
        QCOMPARE(rules.updatedText(), QStringLiteral("Actualizado: 28/02/2026")); // Lima is UTC-5
        const DocSummary unknown =
            decode(R"({"id":"d2","title":"Acta","type":"MINUTES","updatedAt":"2026-03-01T12:00:00Z"})");
        // An unknown type gets the generic icon and shows its raw type string as the label. A
        // known fallback type such as OTHER has its own label.
        QCOMPARE(unknown.icon(), QStringLiteral("📄"));
        QCOMPARE(unknown.typeLabel(), QStringLiteral("MINUTES"));
        QCOMPARE(DocSummary::labelOf(QStringLiteral("OTHER")), QStringLiteral("Documento"));
        // A date that cannot be parsed and a missing updatedAt are both rejected with DecodeError,
        // rather than giving a summary with an empty date.
        QVERIFY_THROWS_EXCEPTION(DecodeError, decode(R"({"id":"d3","title":"X","type":"OTHER","updatedAt":"ayer"})"));
        QVERIFY_THROWS_EXCEPTION(DecodeError, decode(R"({"id":"d4","title":"X","type":"OTHER"})"));
    }

    // Runs against the demo documents of the signed-in resident. The ids are sorted because the
    // test does not pin the server's order.
    void list_showsTheResidentsDocumentsAndOpensOne()
    {
        ResidentDocumentosScreen screen;
        screen.load();
        QVERIFY(loaded(screen));
        QVERIFY(!screen.hasError());
        QStringList got = ids(screen.documents());
        got.sort();
        QCOMPARE(got, (QStringList{"dcm-tds-1-acta", "dcm-tds-1-bienvenida", "dcm-tds-1-mudanza",
                                   "dcm-tds-reglamento"}));

        // open must emit exactly one push, carrying the detail view's URL and a property map with
        // the id and the title taken from the loaded list.
        QSignalSpy pushes(&fx().context->navigator(), &Navigator::pushRequested);
        screen.open(QStringLiteral("dcm-tds-reglamento"));
        QCOMPARE(pushes.count(), 1);
        QCOMPARE(pushes.at(0).at(0).toUrl(), Navigator::viewUrl(QStringLiteral("DocumentDetailScreenView")));
        const QVariantMap props = pushes.at(0).at(1).toMap();
        QCOMPARE(props.value("documentId").toString(), QStringLiteral("dcm-tds-reglamento"));
        QCOMPARE(props.value("title").toString(), QStringLiteral("Reglamento interno"));

        // The detail screen is built directly with documentId set, as the navigator would set it.
        // content is the raw Markdown body, not rendered text.
        DocumentDetailScreen detail;
        detail.setProperty("documentId", QStringLiteral("dcm-tds-reglamento"));
        detail.load();
        QVERIFY(loaded(detail));
        QVERIFY(!detail.hasError());
        QVERIFY(detail.content().startsWith(QStringLiteral("# Reglamento interno\n")));
    }

    // Each row queues one fault and gives the error text the screen must then show. The second and
    // fourth rows answer 200 but with data that fails decoding.
    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("list fails") << "/me/documents" << 500 << QByteArray() << ResidentDocumentosScreen::LoadError;
        // One bad date among valid entries fails the whole list: the screen keeps no partial list.
        QTest::newRow("list with a bad date")
            << "/me/documents" << 200
            << QByteArray(R"([{"id":"a","title":"A","type":"OTHER","updatedAt":"2026-01-02T00:00:00Z"},)"
                          R"({"id":"b","title":"B","type":"OTHER","updatedAt":"no es fecha"}])")
            << ResidentDocumentosScreen::LoadError;
        QTest::newRow("render fails") << "/me/documents/*/render" << 500 << QByteArray() << DocumentDetailScreen::LoadError;
        QTest::newRow("render without content")
            << "/me/documents/*/render" << 200 << QByteArray(R"({"id":"x","title":"X","type":"OTHER"})")
            << DocumentDetailScreen::LoadError;
    }

    void failures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // The fault is queued for GET on this path. init clears anything left over before the next
        // row.
        QVERIFY(server().queueFault(QStringLiteral("GET"), path, status, body));
        // The list path drives the list screen; the render paths drive the detail screen for a
        // demo document.
        if (path == QLatin1String("/me/documents")) {
            auto list = std::make_unique<ResidentDocumentosScreen>();
            list->load();
            QVERIFY(loaded(*list));
            // A failed load leaves no documents and sets the error to the screen's own LoadError
            // constant.
            QVERIFY(list->documents().isEmpty());
            QCOMPARE(list->error(), message);
            // Pulling down loads again, now from the real backend.
            list->load();
            // The reload returns all 4 demo documents and no error. The queued fault therefore
            // answered only the first request.
            QVERIFY(loaded(*list));
            QVERIFY(!list->hasError());
            QCOMPARE(list->documents().size(), 4);
        } else {
            DocumentDetailScreen detail;
            detail.setProperty("documentId", QStringLiteral("dcm-tds-reglamento"));
            detail.load();
            QVERIFY(loaded(detail));
            QCOMPARE(detail.error(), message);
            // A failed render leaves content empty, so no stale body is shown beside the error.
            QVERIFY(detail.content().isEmpty());
        }
    }
};

KAVELO_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
