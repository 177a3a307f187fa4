/*
 * Maps a block code to its style by exact, case-sensitive match; every other code, empty included,
 * gets the grey suspended style.
 */
#include "screens/account/BlockStyle.h"

BlockStyle BlockStyle::forCode(const QString &code)
{
    if (code == QLatin1String("BLOCKED_PAYMENT"))
        return {Kind::Payment, QStringLiteral("credit_card_off"), QColor(0xD3, 0x2F, 0x2F)};
    if (code == QLatin1String("MAINTENANCE"))
        return {Kind::Maintenance, QStringLiteral("construction"), QColor(0xF5, 0x7C, 0x00)};
    return {Kind::Suspended, QStringLiteral("block"), QColor(0x75, 0x75, 0x75)};
}
