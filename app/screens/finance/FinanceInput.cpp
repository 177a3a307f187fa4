/*
 * Converts between form text and values: the parsers return nullopt instead of a default on bad
 * input, and the formatters fix the decimal and date shapes the forms use.
 */
#include "screens/finance/FinanceInput.h"

#include <QLocale>
#include <cmath>

namespace financeinput {

std::optional<double> parseAmount(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString numberText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace financeinput
