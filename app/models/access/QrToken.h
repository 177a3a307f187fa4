#pragma once
#include <QString>

// The token of a code read at the front desk: when the text is a JSON object
// whose "token" member is a string, that string (even an empty one);
// otherwise the text unchanged (a bare token, other JSON, a "token" of
// another type).
QString extractQrToken(const QString &code);
