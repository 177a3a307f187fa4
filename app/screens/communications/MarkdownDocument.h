#pragma once
#include "screens/communications/MarkdownBody.h"
#include "screens/communications/MarkdownDecoration.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QTextDocument;

// A document body laid into the one text document of a TextEdit, so that
// the whole body is one selectable text: every line becomes a block with the
// font, spacing, indentation and opacity of its kind (see MarkdownBody for
// the syntax). The text goes in as plain text: nothing in it is read as
// markup. What is drawn beside the text (rules, table bands, bullet
// squares, dividers) is answered as `decorations`, placed where the text's
// layout puts their lines, and follows every new layout (another width).
//
//     TextEdit { id: body; readOnly: true; selectByMouse: true }
//     MarkdownDocument { document: body.textDocument; text: content; ink: KavTheme.palette.ink }
class MarkdownDocument : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The text colour; each kind draws it at its own opacity.
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY inkChanged)
    // The text as drawn, one line per block ("**" marks taken out).
    Q_PROPERTY(QString plainText READ plainText NOTIFY textChanged)
    Q_PROPERTY(QVariantList decorations READ decorationsVariant NOTIFY decorationsChanged)

public:
    explicit MarkdownDocument(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor ink() const { return m_ink; }
    void setInk(const QColor &ink);
    QString plainText() const;
    const QList<MarkdownDecoration> &decorations() const { return m_decorations; }
    QVariantList decorationsVariant() const;

    // Lays `blocks` into `document` (replacing what it held) in `ink`.
    static void build(QTextDocument &document, const QList<MarkdownBlock> &blocks, const QColor &ink);
    // Draws a document `build` laid out in another ink, keeping its text and
    // what is selected in it.
    static void recolour(QTextDocument &document, const QList<MarkdownBlock> &blocks, const QColor &ink);
    // The drawings beside the blocks of a document `build` laid out.
    static QList<MarkdownDecoration> decorationsOf(QTextDocument &document, const QList<MarkdownBlock> &blocks);

Q_SIGNALS:
    void documentChanged();
    void textChanged();
    void inkChanged();
    void decorationsChanged();

private:
    void rebuild();
    void placeDecorations();

    QPointer<QQuickTextDocument> m_document;
    QString m_text;
    QColor m_ink = Qt::black;
    QList<MarkdownBlock> m_blocks;
    QList<MarkdownDecoration> m_decorations;
};
