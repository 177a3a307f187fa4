/*
 * Builds the page font with a fallback to the system font, and measures wrapped text on the target
 * device.
 */
#include "services/PageFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>

QFont pageFont(double pointSize, bool bold, double letterSpacing)
{
    QFont font(QStringLiteral("DM Sans"));
    if (!QFontDatabase::families().contains(font.family()))
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double pageTextHeight(const QFont &font, QPaintDevice *device, double width, int flags, const QString &text)
{
    // The 1e6 tall box only keeps the height from being limited, so the result spans every wrapped
    // line.
    return QFontMetricsF(font, device).boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
}
