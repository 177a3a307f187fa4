#pragma once
#include <QColor>
#include <QString>

// How a company block code looks wherever it is shown: red with a crossed-out
// card for a payment block, orange with a construction sign for maintenance,
// grey with a block sign for anything else (suspension or an unknown code).
struct BlockStyle
{
    enum class Kind { Payment, Maintenance, Suspended };

    Kind kind = Kind::Suspended;
    QString icon;   // Material icon name
    QColor color;

    static BlockStyle forCode(const QString &code);
};
