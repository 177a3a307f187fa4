#include "StoreValues.h"

#include <limits>

namespace StoreValues {

qint64 parseInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    if (i == text.size())
        return 0;

    // Accumulate towards the negative side, which holds one more value than
    // the positive side, so the minimum itself parses.
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return 0;
        const int digit = c - u'0';
        if (value < (min + digit) / 10)
            return 0;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == min)
        return 0;
    return -value;
}

bool parseFlag(const QString &text)
{
    return text == u"1";
}

} // namespace StoreValues
