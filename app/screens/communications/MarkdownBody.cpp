/*
 * Turns a document body into one block per line. `setText` stores the text and re-parses it with
 * `parse`, which splits at "\n" and sends each line to `classify`. The first prefix that matches
 * decides the kind.
 */
#include "screens/communications/MarkdownBody.h"

#include "core/VariantList.h"

#include <QRegularExpression>

namespace {

// "**x**" → "x", shortest match, at least one character inside.
QString stripBold(const QString &line)
{
    // Non-greedy, so "**a** and **b**" becomes "a and b". A lone "**" has no closing pair and
    // stays as written.
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    QString out = line;
    out.replace(bold, QStringLiteral("\\1"));
    return out;
}

} // namespace

MarkdownBody::MarkdownBody(QObject *parent)
    : QObject(parent)
{
}

void MarkdownBody::setText(const QString &text)
{
    // The same text skips both the re-parse and the signal.
    if (text == m_text)
        return;
    m_text = text;
    // Parsed before the signal, so a listener reading `blocks` sees the new ones.
    m_blocks = parse(text);
    Q_EMIT textChanged();
}

QVariantList MarkdownBody::blocksVariant() const
{
    return toVariantList(m_blocks);
}

QList<MarkdownBlock> MarkdownBody::parse(const QString &text)
{
    QList<MarkdownBlock> blocks;
    // Without this, splitting "" would give one empty line and so one Gap block.
    if (text.isEmpty())
        return blocks;
    // A trailing "\n" leaves an empty last line, which becomes a Gap.
    const QStringList lines = text.split(QLatin1Char('\n'));
    blocks.reserve(lines.size());
    for (const QString &line : lines)
        blocks.append(classify(line));
    return blocks;
}

MarkdownBlock MarkdownBody::classify(const QString &line)
{
    static const QRegularExpression numbered(QStringLiteral("^[0-9]+\\. "));
    using K = MarkdownBlock::Kind;
    // "#x" has no space, so it is not a heading and falls through to a paragraph.
    if (line.startsWith(QLatin1String("# ")))
        return {K::Heading1, line.mid(2)};
    if (line.startsWith(QLatin1String("## ")))
        return {K::Heading2, line.mid(3)};
    if (line.startsWith(QLatin1String("### ")))
        return {K::Heading3, line.mid(4)};
    // Checked before the bullets, though "---" could not match "- " anyway, since its second
    // character is not a space.
    if (line.startsWith(QLatin1String("---")))
        return {K::Divider, {}};
    if (line.startsWith(QLatin1String("- ")) || line.startsWith(QLatin1String("* ")))
        return {K::Bullet, stripBold(line.mid(2))};
    // "12. Item" matches "12. " (four characters) and keeps "Item". "1.Item" has no space and
    // stays a paragraph.
    if (const auto m = numbered.match(line); m.hasMatch())
        return {K::Bullet, stripBold(line.mid(m.capturedLength()))};
    // Table rows keep the "|" and any "**" as typed.
    if (line.startsWith(QLatin1Char('|')))
        return {K::TableRow, line};
    // Lines starting "* " were taken as bullets above, so "* x*" is a bullet. A line like "**a**"
    // lands here and becomes a Note reading "*a*".
    if (line.size() >= 3 && line.startsWith(QLatin1Char('*')) && line.endsWith(QLatin1Char('*')))
        return {K::Note, line.mid(1, line.size() - 2)};
    // Only a truly empty line is a Gap; "  " becomes a paragraph of two spaces.
    if (line.isEmpty())
        return {K::Gap, {}};
    return {K::Paragraph, stripBold(line)};
}
