#pragma once
#include "CardBody.h"
#include "CardLayout.h"

#include <QImage>
#include <QSizeF>

class QPainter;

// Draws a card: background, accent bar, the laid-out lines and the border.
class CardPainter
{
public:
    // Paints onto a painter whose coordinates are points of the card.
    static void paint(QPainter &painter, const CardLayout &layout);

    // The card as an image of size * scale pixels (device pixel ratio = scale).
    static QImage render(const CardBody &body, QSizeF size, qreal scale);
};
