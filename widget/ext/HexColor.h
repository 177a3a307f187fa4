#pragma once
#include <QColor>
#include <QStringView>

// The widget's colour parser, used for every colour the card draws.
// Characters that are neither letters nor digits are stripped from both ends
// ("#FAFAF5" -> "FAFAF5"); the leading run of hexadecimal digits is read as a
// number (none gives 0). Eight characters are AARRGGBB, six are RRGGBB with
// full alpha, any other length gives opaque black.
QColor hexColor(QStringView text);

// The colour with its alpha multiplied by opacity (0..1).
QColor withOpacity(QColor color, qreal opacity);
