#include "screens/communications/MarkdownDocument.h"

#include "KavText.h"
#include "core/VariantList.h"

#include <QAbstractTextDocumentLayout>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using MdKind = MarkdownBlock::Kind;

// How a kind of line is drawn. Its space above and below come from the
// lines around it: the layout would merge the margins of two blocks.
struct MarkdownLineStyle
{
    QFont font;
    qreal opacity = 1;
    int above = 0;
    int below = 0;
    int indent = 0;
    int rightIndent = 0;
    int fixedHeight = 0;   // the height of a line without text
    bool airyLines = false; // a line height of 1.5
};

// The rule under a level-1 heading; the padding of a table row's band;
// where a bullet's square sits.
constexpr int kMarkdownRuleHeight = 2;
constexpr int kMarkdownBandPadding = 4;
constexpr int kMarkdownSquareX = 16;
constexpr int kMarkdownSquareTop = 6;
constexpr int kMarkdownSquareSize = 5;

MarkdownLineStyle markdownStyleOf(MdKind kind)
{
    switch (kind) {
    case MdKind::Heading1:
        return {KavText::displayFont(22, 900), 1, 4, kMarkdownRuleHeight + 12};
    case MdKind::Heading2:
        return {KavText::displayFont(16, 800), 1, 16, 6};
    case MdKind::Heading3:
        return {KavText::bodyFont(14, 700), 1, 10, 4};
    case MdKind::Divider:
        return {KavText::bodyFont(1), 1, 0, 0, 0, 0, 24};
    case MdKind::Bullet:
        return {KavText::bodyFont(13), 1, 0, 3, kMarkdownSquareX + kMarkdownSquareSize + 8};
    case MdKind::TableRow:
        return {KavText::bodyFont(11), 0.7, 2 + kMarkdownBandPadding, kMarkdownBandPadding + 2, 8, 8};
    case MdKind::Note:
        return {KavText::bodyFont(12), 0.5, 0, 3};
    case MdKind::Gap:
        return {KavText::bodyFont(1), 1, 0, 0, 0, 0, 8};
    case MdKind::Paragraph:
        break;
    }
    return {KavText::bodyFont(13), 1, 0, 3, 0, 0, 0, true};
}

QColor markdownInkAt(const QColor &ink, qreal opacity)
{
    QColor color = ink;
    color.setAlphaF(ink.alphaF() * opacity);
    return color;
}

} // namespace

MarkdownDocument::MarkdownDocument(QObject *parent)
    : QObject(parent)
{
}

void MarkdownDocument::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    if (m_document && m_document->textDocument())
        m_document->textDocument()->documentLayout()->disconnect(this);
    m_document = document;
    if (m_document && m_document->textDocument()) {
        // Every new layout (a new width) moves the drawings with the text.
        connect(m_document->textDocument()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &MarkdownDocument::placeDecorations);
    }
    Q_EMIT documentChanged();
    rebuild();
}

void MarkdownDocument::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_blocks = MarkdownBody::parse(text);
    Q_EMIT textChanged();
    rebuild();
}

void MarkdownDocument::setInk(const QColor &ink)
{
    if (ink == m_ink)
        return;
    m_ink = ink;
    Q_EMIT inkChanged();
    // A theme switch keeps the text, and with it a selection.
    if (m_document && m_document->textDocument())
        recolour(*m_document->textDocument(), m_blocks, m_ink);
}

QString MarkdownDocument::plainText() const
{
    QStringList lines;
    for (const MarkdownBlock &b : m_blocks)
        lines << b.text;
    return lines.join(QLatin1Char('\n'));
}

QVariantList MarkdownDocument::decorationsVariant() const
{
    return toVariantList(m_decorations);
}

void MarkdownDocument::rebuild()
{
    if (!m_document || !m_document->textDocument())
        return;
    build(*m_document->textDocument(), m_blocks, m_ink);
    placeDecorations();
}

void MarkdownDocument::placeDecorations()
{
    if (!m_document || !m_document->textDocument())
        return;
    QList<MarkdownDecoration> placed = decorationsOf(*m_document->textDocument(), m_blocks);
    if (placed == m_decorations)
        return;
    m_decorations = std::move(placed);
    Q_EMIT decorationsChanged();
}

void MarkdownDocument::build(QTextDocument &document, const QList<MarkdownBlock> &blocks, const QColor &ink)
{
    document.clear();
    document.setDocumentMargin(0);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const MarkdownBlock &block = blocks.at(i);
        const MarkdownLineStyle style = markdownStyleOf(block.kind);
        QTextBlockFormat format;
        // The space between two lines is the first one's below plus the
        // second one's above, all of it on the second: the layout merges a
        // block's bottom margin with the next one's top margin.
        const int belowPrevious = i > 0 ? markdownStyleOf(blocks.at(i - 1).kind).below : 0;
        format.setTopMargin(belowPrevious + style.above);
        if (i == blocks.size() - 1)
            format.setBottomMargin(style.below);
        format.setLeftMargin(style.indent);
        format.setRightMargin(style.rightIndent);
        if (style.fixedHeight > 0)
            format.setLineHeight(style.fixedHeight, QTextBlockFormat::FixedHeight);
        else if (style.airyLines)
            format.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        QTextCharFormat chars;
        chars.setFont(style.font);
        chars.setForeground(markdownInkAt(ink, style.opacity));
        if (i == 0) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(chars);
        } else {
            cursor.insertBlock(format, chars);
        }
        // Plain text: markup in a document stays as it was written.
        cursor.insertText(block.text, chars);
    }
    cursor.endEditBlock();
}

void MarkdownDocument::recolour(QTextDocument &document, const QList<MarkdownBlock> &blocks, const QColor &ink)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextBlock textBlock = document.begin();
    for (qsizetype i = 0; i < blocks.size() && textBlock.isValid(); ++i, textBlock = textBlock.next()) {
        QTextCharFormat colour;
        colour.setForeground(markdownInkAt(ink, markdownStyleOf(blocks.at(i).kind).opacity));
        cursor.setPosition(textBlock.position());
        cursor.mergeBlockCharFormat(colour);
        cursor.setPosition(textBlock.position() + textBlock.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(colour);
    }
    cursor.endEditBlock();
}

QList<MarkdownDecoration> MarkdownDocument::decorationsOf(QTextDocument &document, const QList<MarkdownBlock> &blocks)
{
    QList<MarkdownDecoration> out;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const qreal width = document.textWidth() > 0 ? document.textWidth() : document.idealWidth();
    QTextBlock textBlock = document.begin();
    for (qsizetype i = 0; i < blocks.size() && textBlock.isValid(); ++i, textBlock = textBlock.next()) {
        const QRectF r = layout->blockBoundingRect(textBlock);
        switch (blocks.at(i).kind) {
        case MdKind::Heading1:
            out.append({MarkdownDecoration::Rule, 0, r.bottom(), width, kMarkdownRuleHeight});
            break;
        case MdKind::TableRow:
            out.append({MarkdownDecoration::Band, 0, r.top() - kMarkdownBandPadding, width, r.height() + 2 * kMarkdownBandPadding});
            break;
        case MdKind::Bullet:
            out.append({MarkdownDecoration::Square, kMarkdownSquareX, r.top() + kMarkdownSquareTop, kMarkdownSquareSize, kMarkdownSquareSize});
            break;
        case MdKind::Divider:
            // A line of a fixed height: the layout moves the next line down by
            // that height, but the line's own rectangle keeps the font's.
            out.append({MarkdownDecoration::Divider, 0, r.top() + markdownStyleOf(MdKind::Divider).fixedHeight / 2.0,
                        width, 1});
            break;
        default:
            break;
        }
    }
    return out;
}
