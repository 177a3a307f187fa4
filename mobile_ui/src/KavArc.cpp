/*
 * Each setter skips a value equal to the stored one; otherwise it stores it, emits its signal and
 * schedules a repaint. paint() then draws the arc from the stored colour, width and sweep.
 */
#include "KavArc.h"

#include <QPainter>
#include <QPen>

KavArc::KavArc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void KavArc::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void KavArc::setStrokeWidth(qreal width)
{
    width = qMax<qreal>(0, width);
    if (qFuzzyCompare(width, m_strokeWidth))
        return;
    m_strokeWidth = width;
    emit strokeWidthChanged();
    update();
}

void KavArc::setSweep(qreal degrees)
{
    if (qFuzzyCompare(degrees, m_sweep))
        return;
    m_sweep = degrees;
    emit sweepChanged();
    update();
}

void KavArc::paint(QPainter *painter)
{
    // The pen is centred on the path, so insetting by half the width keeps the stroke inside the
    // item: width 3 on a 40×40 item gives a 37×37 box.
    const qreal inset = m_strokeWidth / 2;
    const QRectF box = boundingRect().adjusted(inset, inset, -inset, -inset);
    if (box.width() <= 0 || box.height() <= 0 || m_strokeWidth <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // Flat caps end the stroke exactly at the sweep, so 270 degrees is drawn from 1440 sixteenths
    // over −4320, clockwise.
    painter->setPen(QPen(m_color, m_strokeWidth, Qt::SolidLine, Qt::FlatCap));
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(box, 90 * 16, -qRound(m_sweep * 16));
}
