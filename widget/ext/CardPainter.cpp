/*
 * Draws a CardLayout in a fixed order: background, accent bar, rules, texts, then the border on
 * top. It also renders a whole card into an image.
 */
#include "CardPainter.h"

#include "WidgetStyle.h"

#include <QPainter>
#include <cmath>

void CardPainter::paint(QPainter &painter, const CardLayout &layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    painter.fillRect(QRectF(QPointF(0, 0), layout.size), WidgetStyle::background());
    painter.fillRect(layout.accentBar, WidgetStyle::accent());

    for (const CardLayout::PlacedRule &rule : layout.rules)
        painter.fillRect(rule.rect, rule.color);

    for (const CardLayout::PlacedText &text : layout.texts) {
        painter.setFont(text.font);
        painter.setPen(text.color);
        const qreal ascent = QFontMetricsF(text.font, painter.device()).ascent();
        // A text's box top is the top of its line, so the baseline passed to drawText is that top
        // plus the font's ascent on this device.
        painter.drawText(QPointF(text.rect.left(), text.rect.top() + ascent), text.shown);
    }

    for (const QRectF &strip : layout.border)
        painter.fillRect(strip, WidgetStyle::ink());
    painter.restore();
}

QImage CardPainter::render(const CardBody &body, QSizeF size, qreal scale)
{
    // The pixel size is the point size times scale, rounded up; the device pixel ratio set below
    // lets painting still use points.
    QImage image(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    // 72 dpi, the resolution CardLayout measures with: one point is one unit.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, CardLayout::compute(body, size));
    painter.end();
    return image;
}
