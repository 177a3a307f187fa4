#pragma once
#include <QString>

// The pickup code of a text typed or read at the desk: the "pickupCode" of a
// JSON object (what the resident's QR holds), otherwise the text with its
// blanks taken out (a code read aloud and typed "481 027").
QString extractPickupCode(const QString &text);
// Exactly six digits 0–9.
bool isPickupCode(const QString &code);
