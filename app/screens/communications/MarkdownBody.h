#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One drawn line of a document body.
class MarkdownBlock
{
    Q_GADGET
    QML_VALUE_TYPE(markdownBlock)
    // The Kind as a number: QML compares it with the declaration order.
    Q_PROPERTY(int kind READ kindIndex CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
public:
    enum Kind { Heading1, Heading2, Heading3, Divider, Bullet, TableRow, Note, Paragraph, Gap };
    Q_ENUM(Kind)

    Kind kind = Paragraph;
    QString text;

    int kindIndex() const { return int(kind); }

    bool operator==(const MarkdownBlock &) const = default;
};

// The small Markdown-like syntax of document bodies, one block per line
// (lines end at "\n" only). Headings "# ", "## ", "### "; "---" dividers;
// bullets "- ", "* " and "1. " (the number is dropped); "|" table rows shown
// as typed; "*note*" lines; paragraphs; empty lines as gaps. In paragraphs
// and bullets "**x**" shows as "x"; nothing else is styled inline.
class MarkdownBody : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QVariantList blocks READ blocksVariant NOTIFY textChanged)

public:
    explicit MarkdownBody(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    const QList<MarkdownBlock> &blocks() const { return m_blocks; }
    QVariantList blocksVariant() const;

    static QList<MarkdownBlock> parse(const QString &text);
    static MarkdownBlock classify(const QString &line);

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    QList<MarkdownBlock> m_blocks;
};
