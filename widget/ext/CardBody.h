#pragma once
#include "StatCell.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <variant>

// The declarative description of a card's content: the views say what goes
// on the card, line by line, and CardPainter draws it in the common frame.

// A text on one line, truncated at the end when it does not fit.
struct CardText
{
    QString text;
    qreal size = 11;               // points
    QFont::Weight weight = QFont::Normal;
    QColor color;

    bool operator==(const CardText &) const = default;
};

struct TextLine
{
    CardText text;
    bool operator==(const TextLine &) const = default;
};

// Two texts on one line, one at each edge.
struct SplitLine
{
    CardText leading;
    CardText trailing;
    bool operator==(const SplitLine &) const = default;
};

// A thin full-width rule with a vertical margin above and below.
struct DividerLine
{
    qreal verticalMargin = 2;
    bool operator==(const DividerLine &) const = default;
};

// Figures side by side, each taking an equal share of the width, separated
// by thin vertical rules with a horizontal margin on each side.
struct StatRow
{
    QList<StatCell> cells;
    qreal dividerMargin = 4;
    bool operator==(const StatRow &) const = default;
};

using CardLine = std::variant<TextLine, SplitLine, DividerLine, StatRow>;

struct CardBody
{
    QList<CardLine> lines;

    // The figure row of the card, if it has one.
    const StatRow *statRow() const;
    // The texts of every text line, in order (split lines give both texts).
    QStringList texts() const;
};
