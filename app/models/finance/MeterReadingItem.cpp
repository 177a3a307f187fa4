/*
 * Decodes one meter reading and builds the two lines of its card. Readings are printed in their
 * shortest exact decimal form, and consumption with two fixed decimals.
 */
#include "models/finance/MeterReadingItem.h"

#include "core/Json.h"

#include <array>

MeterReadingItem MeterReadingItem::fromJson(const QJsonObject &o)
{
    json::Scope scope("MeterReadingItem");
    MeterReadingItem r;
    json::req<QString>(o, QStringLiteral("id")); // checked, not kept
    r.month = json::req<int>(o, QStringLiteral("month"));
    r.year = json::req<int>(o, QStringLiteral("year"));
    r.previousReading = json::req<double>(o, QStringLiteral("previousReading"));
    r.currentReading = json::req<double>(o, QStringLiteral("currentReading"));
    r.consumption = json::req<double>(o, QStringLiteral("consumption"));
    r.photoUrl = json::maybe<QString>(o, QStringLiteral("photoUrl"));
    if (const auto unit = json::maybe<QJsonObject>(o, QStringLiteral("unit")))
        r.unitNumber = json::opt<QString>(*unit, QStringLiteral("number"));
    if (const auto service = json::maybe<QJsonObject>(o, QStringLiteral("service")))
        r.serviceName = json::opt<QString>(*service, QStringLiteral("name"));
    return r;
}

QString MeterReadingItem::monthAbbreviation(int month)
{
    static const std::array<const char *, 12> names{"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                    "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    // An out-of-range month prints as its number, e.g. 13 gives "13 2026" in the title.
    if (month < 1 || month > 12)
        return QString::number(month);
    return QString::fromLatin1(names[month - 1]);
}

QString MeterReadingItem::readingText(double value)
{
    // A starting value of 17 digits, which always reads back exactly, is kept if no shorter
    // precision matches.
    QString text = QString::number(value, 'g', 17);
    // The shortest text that reads back as the same double.
    for (int precision = 1; precision <= 17; ++precision) {
        const QString candidate = QString::number(value, 'g', precision);
        // Stops at the first precision that reads back exactly. For 1234, precisions 1 to 3 give
        // "1e+03", "1.2e+03" and "1.23e+03", all of which differ, and precision 4 gives "1234".
        if (candidate.toDouble() == value) {
            text = candidate;
            break;
        }
    }
    // Exponent forms are replaced by fixed notation with one decimal, e.g. 1e+20 becomes
    // "100000000000000000000.0".
    if (text.contains(QLatin1Char('e')))
        text = QString::number(value, 'f', 1);
    // Guarantees a decimal part, so "1234" becomes "1234.0".
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString MeterReadingItem::title() const
{
    // An empty service name still leaves the separator, giving " · Ene 2026".
    return serviceName + QStringLiteral(" · ") + monthAbbreviation(month) + QLatin1Char(' ') + QString::number(year);
}

QString MeterReadingItem::detail() const
{
    // The multi-argument `arg` substitutes all four markers in one pass, so a "%" inside the unit
    // number is not re-expanded.
    return QStringLiteral("Unidad %1 · %2 → %3 · %4 consumidos")
        .arg(unitNumber, readingText(previousReading), readingText(currentReading),
             QString::number(consumption, 'f', 2));
}
