/*
 * Implements the colour parser and the opacity helper. hexColor trims characters that are neither
 * letters nor digits by their Unicode class, reads the leading hexadecimal digits and splits the
 * number by the trimmed length.
 */
#include "HexColor.h"

#include <QChar>
#include <QList>

namespace {

bool isLetterOrDigit(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

int hexDigit(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= U'a' && c <= U'f')
        return int(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return int(c - U'A') + 10;
    return -1;
}

} // namespace

QColor hexColor(QStringView text)
{
    const QList<uint> codePoints = text.toUcs4();
    qsizetype begin = 0;
    qsizetype end = codePoints.size();
    while (begin < end && !isLetterOrDigit(codePoints[begin]))
        ++begin;
    while (end > begin && !isLetterOrDigit(codePoints[end - 1]))
        --end;
    // The length comes from the trimmed text, not from the digits read, so "12G456" has length 6
    // but the value 0x12, which gives red 0, green 0 and blue 18.
    const qsizetype length = end - begin;

    // Only six and eight characters are used, so 64 bits never overflow there;
    // longer texts are read but end up black anyway.
    quint64 value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const int digit = hexDigit(codePoints[i]);
        if (digit < 0)
            break;
        value = (value << 4) | quint64(digit);
    }

    int a = 255, r = 0, g = 0, b = 0;
    // For example, "80FF0000" gives alpha 128, red 255, green 0 and blue 0.
    if (length == 8) {
        a = int((value >> 24) & 0xff);
        r = int((value >> 16) & 0xff);
        g = int((value >> 8) & 0xff);
        b = int(value & 0xff);
    } else if (length == 6) {
        r = int((value >> 16) & 0xff);
        g = int((value >> 8) & 0xff);
        b = int(value & 0xff);
    }
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

QColor withOpacity(QColor color, qreal opacity)
{
    // For example, an alpha of 0.8 at an opacity of 0.5 becomes 0.4.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}
