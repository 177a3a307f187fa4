#pragma once
#include <QString>

// Amounts in Peruvian soles.

// "S/ " + the amount with two decimals and a point, no thousands separator:
// "S/ 1234.50".
QString formatMoney(double amount);

// The same with the thousands grouped by commas: "S/ 1,234.50".
QString formatMoneyGrouped(double amount);
