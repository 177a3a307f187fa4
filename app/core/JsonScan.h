#pragma once
// A cheap pass over JSON text that finds where values end without decoding
// them, so that a large document can be decoded one value at a time.
#include <QByteArray>

namespace json::scan {

// The first position at or after `pos` that is not JSON white space.
qsizetype skipSpace(const QByteArray &text, qsizetype pos);
// The position just after the value that starts at `pos` (an object or a
// list with their brackets balanced, a string with its escapes, or a bare
// number or literal), or -1 when the text ends inside it. What lies within
// is not checked: the decoder of that value does it.
qsizetype valueEnd(const QByteArray &text, qsizetype pos);

} // namespace json::scan
