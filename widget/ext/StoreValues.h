#pragma once
#include <QString>

// How the widget reads the text values of the application-group store.
namespace StoreValues {

// A base-10 integer with an optional leading "+" or "-" and nothing else
// (no spaces, no decimals). Anything else, or a value outside the 64-bit
// signed range, gives 0.
qint64 parseInteger(const QString &text);

// Only "1" is true.
bool parseFlag(const QString &text);

} // namespace StoreValues
