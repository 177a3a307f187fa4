#pragma once
#include <QDate>
#include <QString>
#include <optional>

// How the finance forms read and write what is typed: amounts, dates and
// the period fields.
namespace financeinput {

// The text (trimmed) as a decimal number, when it is one.
std::optional<double> parseAmount(const QString &text);
// The text (trimmed) as an integer, when it is one.
std::optional<int> parseInteger(const QString &text);
// A JSON number written as its own shortest text: 350 → "350", 350.5 → "350.5".
QString numberText(double value);
// Two decimals with a point: 12 → "12.00".
QString twoDecimals(double value);
// A date as the forms hold it: 2026-03-05.
QString dateText(const QDate &date);

} // namespace financeinput
