#pragma once
#include <QColor>
#include <QString>
#include <optional>

// One figure of a card's figure row: a small label above its value.
struct StatCell
{
    QString label;
    QString value;
    // The value's colour; the ink colour when not set.
    std::optional<QColor> valueColor;

    bool operator==(const StatCell &) const = default;
};
