#pragma once
#include "CardBody.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <optional>

// Where every part of a card goes, in points, for a card of a given size:
// the accent bar on top, then the lines stacked left-aligned inside the
// margins, then the border around the whole card. CardPainter draws it; tests
// use it to find what they look for in a rendered card.
struct CardLayout
{
    struct PlacedText
    {
        QRectF rect;          // the line box the text sits in
        QString shown;        // the text as drawn (truncated when too long)
        QFont font;           // its final size after any shrinking
        QColor color;
    };

    struct PlacedRule
    {
        QRectF rect;
        QColor color;
    };

    QSizeF size;
    QRectF accentBar;
    QList<QRectF> border;     // four strips along the edges
    QList<PlacedText> texts;
    QList<PlacedRule> rules;
    // The box of each figure's value, by the figure's label.
    QList<std::pair<QString, QRectF>> valueBoxes;

    static CardLayout compute(const CardBody &body, QSizeF size);

    // The system font at a size in points, in the given weight.
    static QFont font(qreal size, QFont::Weight weight);

    std::optional<QRectF> valueBox(const QString &label) const;
};
