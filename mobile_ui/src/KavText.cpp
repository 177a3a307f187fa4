/*
 * Every public style is built by makeFont, so display, body, eyebrow and icon fonts differ only in
 * family, pixel size, weight and letter spacing.
 */
#include "KavText.h"

namespace {

QFont makeFont(const QString &family, int pixelSize, int weight, qreal letterSpacing)
{
    QFont font(family);
    font.setFamilies({family});
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    // Zero keeps the font's default spacing; any other value is absolute pixels, as in the
    // eyebrow's 1.2.
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

} // namespace

QFont KavText::displayFont(int pixelSize, int weight)
{
    return makeFont(displayFamily(), pixelSize, weight, 0);
}

QFont KavText::bodyFont(int pixelSize, int weight, qreal letterSpacing)
{
    return makeFont(bodyFamily(), pixelSize, weight, letterSpacing);
}

QFont KavText::eyebrowFont()
{
    return bodyFont(11, 700, 1.2);
}

QFont KavText::iconFont(int pixelSize)
{
    return makeFont(iconFamily(), pixelSize, 400, 0);
}
