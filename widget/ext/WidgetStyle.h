#pragma once
#include "CardBody.h"
#include "KaveloEntry.h"

#include <QColor>
#include <optional>

// The card's look: colours, measures and the text styles the views share.
namespace WidgetStyle {

QColor ink();          // "#0A0A0A": texts and the border
QColor secondary();    // ink at 50 %
QColor accent();       // "#FFE17C": the bar on top
QColor background();   // "#FAFAF5"
QColor positive();     // "#15803D"
QColor negative();     // "#B91C1C"
QColor rule();         // the thin dividers

inline constexpr qreal accentBarHeight = 4;
inline constexpr qreal margin = 12;
inline constexpr qreal lineSpacing = 5;
inline constexpr qreal borderWidth = 2;
inline constexpr qreal statRowHeight = 32;   // height of the vertical rules
inline constexpr qreal statLabelGap = 2;     // label to value
inline constexpr qreal statLabelSize = 9;
inline constexpr qreal statLabelOpacity = 0.45;
inline constexpr qreal statValueSize = 13;
inline constexpr qreal statMinimumScale = 0.7;      // figures shrink this far before truncating

// 14-point bold ink.
TextLine title(const QString &text);
// 11-point secondary.
TextLine subtitle(const QString &text);
// 9-point semibold ink at 45 % (role captions).
CardText caption(const QString &text);
// The rule between the heading lines and the figure row.
DividerLine headingDivider();
// "⚡ " + lastAlert in 10-point secondary, only when there is an alert.
std::optional<TextLine> alertLine(const KaveloEntry &entry);

// Counts are shown as plain decimal integers.
QString count(qint64 value);

} // namespace WidgetStyle
