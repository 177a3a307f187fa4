/*
 * Formats soles with two fixed decimals after "S/ ", plainly or with the whole part grouped by
 * thousands. Both use twoDecimals, so rounding and the hidden negative zero match.
 */
#include "core/Money.h"

#include <algorithm>

namespace {

const QString prefix = QStringLiteral("S/ ");

// Two decimals, point separator; an amount that rounds to zero never shows a sign.
QString twoDecimals(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    // An amount such as -0.004 rounds to "-0.00" and is shown as "0.00".
    if (text == u"-0.00")
        text = QStringLiteral("0.00");
    return text;
}

} // namespace

QString formatMoney(double amount)
{
    return prefix + twoDecimals(amount);
}

QString formatMoneyGrouped(double amount)
{
    const QString plain = twoDecimals(amount);
    const bool negative = plain.startsWith(u'-');
    const qsizetype point = plain.indexOf(u'.');
    const QString digits = plain.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
    if (point < 0 || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return prefix + plain;   // not a finite number

    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose remaining digit count is a multiple of three:
        // 1234567 gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return prefix + (negative ? QStringLiteral("-") : QString()) + grouped + plain.mid(point);
}
