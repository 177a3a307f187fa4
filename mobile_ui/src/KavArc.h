#pragma once
// A stroked circular arc, drawn from twelve o'clock clockwise over `sweep`
// degrees: the spinner's only shape. Painted with QPainter so that the kit
// does not load Qt Quick Shapes for it.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class KavArc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(qreal sweep READ sweep WRITE setSweep NOTIFY sweepChanged)

public:
    explicit KavArc(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    qreal sweep() const { return m_sweep; }
    void setSweep(qreal degrees);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void strokeWidthChanged();
    void sweepChanged();

private:
    QColor m_color = Qt::black;
    qreal m_strokeWidth = 3;
    qreal m_sweep = 270;
};
