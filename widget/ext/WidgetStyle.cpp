/*
 * Defines the card's colours and the text styles that the views share. Each call parses its colour
 * again, and secondary and rule are derived from ink by opacity.
 */
#include "WidgetStyle.h"

#include "HexColor.h"

namespace WidgetStyle {

QColor ink() { return hexColor(u"#0A0A0A"); }
QColor secondary() { return withOpacity(ink(), 0.5); }
QColor accent() { return hexColor(u"#FFE17C"); }
QColor background() { return hexColor(u"#FAFAF5"); }
QColor positive() { return hexColor(u"#15803D"); }
QColor negative() { return hexColor(u"#B91C1C"); }
QColor rule() { return withOpacity(ink(), 0.15); }

TextLine title(const QString &text)
{
    return {{text, 14, QFont::Bold, ink()}};
}

TextLine subtitle(const QString &text)
{
    return {{text, 11, QFont::Normal, secondary()}};
}

CardText caption(const QString &text)
{
    return {text, 9, QFont::DemiBold, withOpacity(ink(), 0.45)};
}

DividerLine headingDivider()
{
    return {2};
}

std::optional<TextLine> alertLine(const KaveloEntry &entry)
{
    if (entry.lastAlert.isEmpty())
        return std::nullopt;
    // The alert keeps its leading "⚡ " even when the card elides the line, because elision cuts on
    // the right.
    return TextLine{{QStringLiteral("⚡ ") + entry.lastAlert, 10, QFont::Normal, secondary()}};
}

QString count(qint64 value)
{
    return QString::number(value);
}

} // namespace WidgetStyle
