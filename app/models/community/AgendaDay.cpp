/*
 * Groups occurrences into calendar days keyed by the zero-padded year-month-day of each start
 * date. It gives each day a caption such as "5 de mar". Collecting them in a QMap returns the days
 * sorted, because the padded keys sort as text in date order.
 */
#include "models/community/AgendaDay.h"

#include "core/VariantList.h"

#include <QMap>
#include <QStringList>

namespace {

const QStringList &monthAbbreviations()
{
    // Index 0 is January, which matches the date.month() - 1 lookup below.
    static const QStringList months{QStringLiteral("ene"), QStringLiteral("feb"), QStringLiteral("mar"),
                                    QStringLiteral("abr"), QStringLiteral("may"), QStringLiteral("jun"),
                                    QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("sep"),
                                    QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dic")};
    return months;
}

} // namespace

QVariantList AgendaDay::occurrencesVariant() const
{
    return toVariantList(occurrences);
}

QList<AgendaDay> AgendaDay::group(const QList<Occurrence> &occurrences)
{
    QMap<QString, AgendaDay> days; // ordered by key
    for (const Occurrence &o : occurrences) {
        const QDate date = o.start.date();
        // Zero padding makes text order equal date order: "2026-03-05" sorts before "2026-03-12",
        // whereas an unpadded "2026-3-5" would sort after "2026-3-12".
        const QString key = QStringLiteral("%1-%2-%3")
                                .arg(date.year())
                                .arg(date.month(), 2, 10, QLatin1Char('0'))
                                .arg(date.day(), 2, 10, QLatin1Char('0'));
        AgendaDay &day = days[key];
        // An empty key marks an entry that operator[] has just created, so the key and caption are
        // set once per day.
        if (day.key.isEmpty()) {
            day.key = key;
            day.caption = QString::number(date.day()) + QStringLiteral(" de ") + monthAbbreviations().at(date.month() - 1);
        }
        // Occurrences keep their input order within each day.
        day.occurrences << o;
    }
    return days.values();
}
