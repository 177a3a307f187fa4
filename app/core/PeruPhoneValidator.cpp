/*
 * Filters phone edits to their digits, refusing more than nine.
 */
#include "core/PeruPhoneValidator.h"

#include "core/PeruPhone.h"

QValidator::State PeruPhoneValidator::validate(QString &input, int &pos) const
{
    const QString kept = peruPhoneDigits(input);
    if (kept.size() > kPeruPhoneDigits)
        return Invalid;
    if (kept != input) {
        // The cursor stays after the digits that were before it.
        pos = int(qMin(peruPhoneDigits(QStringView(input).left(qBound(0, pos, int(input.size())))).size(),
                       kept.size()));
        input = kept;
    }
    return Acceptable;
}

void PeruPhoneValidator::fixup(QString &input) const
{
    input = peruPhoneDigits(input).left(kPeruPhoneDigits);
}
