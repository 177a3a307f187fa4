/*
 * Finds where JSON values end by looking only at quotes, brackets and delimiters, never decoding
 * anything. valueEnd chooses by the first byte: a string ends at its unescaped closing quote, a
 * number or literal runs to the next blank, comma or closing bracket, and an object or list ends
 * where bracket depth returns to zero, with strings jumped over whole so brackets inside them do
 * not count.
 */
#include "core/JsonScan.h"

#include <cstring>

namespace json::scan {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Just after the closing quote of the string whose opening quote is at `pos`.
qsizetype stringEnd(const char *data, qsizetype size, qsizetype pos)
{
    qsizetype i = pos + 1;
    while (i < size) {
        const void *quote = std::memchr(data + i, '"', size_t(size - i));
        if (!quote)
            return -1;
        const qsizetype at = static_cast<const char *>(quote) - data;
        // Escaped when an odd number of backslashes stands before it.
        qsizetype slashes = 0;
        // The walk stops before pos, the opening quote, so that quote is never counted; in "a\\"
        // two backslashes precede the last quote, an even count, so it closes the string.
        while (at - 1 - slashes > pos && data[at - 1 - slashes] == '\\')
            ++slashes;
        if (slashes % 2 == 0)
            return at + 1;
        i = at + 1;
    }
    return -1;
}

} // namespace

qsizetype skipSpace(const QByteArray &text, qsizetype pos)
{
    while (pos < text.size() && isSpace(text.at(pos)))
        ++pos;
    return pos;
}

qsizetype valueEnd(const QByteArray &text, qsizetype pos)
{
    const char *data = text.constData();
    const qsizetype size = text.size();
    if (pos >= size)
        return -1;
    const char first = data[pos];
    if (first == '"')
        return stringEnd(data, size, pos);
    if (first != '{' && first != '[') {
        qsizetype i = pos;
        while (i < size && !isSpace(data[i]) && data[i] != ',' && data[i] != ']' && data[i] != '}')
            ++i;
        return i;
    }
    int depth = 0;
    for (qsizetype i = pos; i < size; ++i) {
        const char c = data[i];
        if (c == '"') {
            i = stringEnd(data, size, i);
            if (i < 0)
                return -1;
            // stringEnd gives the position after the closing quote; stepping back one lets the
            // loop's ++i land exactly there.
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth == 0)
                return i + 1;
        }
    }
    return -1;
}

} // namespace json::scan
