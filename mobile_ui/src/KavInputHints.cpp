/*
 * Adds flags to the caller's hints and never removes any. Hidden text implies everything that
 * disabled autocorrection does. Multi-line is added only when the caller passed no hints at all.
 */
#include "KavInputHints.h"

Qt::InputMethodHints KavInputHints::effectiveHints(Qt::InputMethodHints hints, bool hidden, bool autocorrect,
                                                   bool multiLine)
{
    Qt::InputMethodHints result = hints;
    if (hidden)
        result |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (!autocorrect)
        result |= Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    if (multiLine && hints == Qt::ImhNone)
        result |= Qt::ImhMultiLine;
    return result;
}
