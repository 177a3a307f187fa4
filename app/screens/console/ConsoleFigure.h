#pragma once
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One figure card of the console's grids (dashboard, billing): the number
// large, the label small, an optional caption, on a fixed pale fill.
class ConsoleFigure
{
    Q_GADGET
    QML_VALUE_TYPE(consoleFigure)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString value MEMBER value CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(QColor valueColor MEMBER valueColor CONSTANT)
public:
    QString label;
    QString value;
    QString caption;
    QColor fill;
    QColor valueColor = QColor(0x0A, 0x0A, 0x0A);

    // The pale fills of the card looks.
    static QColor accentFill() { return QColor(0xFF, 0xE1, 0x7C); }
    static QColor successFill() { return QColor(0xDC, 0xFC, 0xE7); }
    static QColor dangerFill() { return QColor(0xFE, 0xE2, 0xE2); }
    static QColor infoFill() { return QColor(0xDB, 0xEA, 0xFE); }
    static QColor neutralFill() { return QColor(0xF5, 0xF5, 0xF0); }

    bool operator==(const ConsoleFigure &) const = default;
};
