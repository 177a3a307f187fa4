/*
 * Implements the booking sheet. setAreas fills the area list from QML gadgets and selects the
 * first, the choose methods store picker results after dropping invalid input, and submit builds
 * the JSON body from the selected area's id, the day, both hours and the notes. That body goes to
 * postAndFinish with BookingError as its failure message.
 */
#include "screens/community/CreateBookingSheet.h"

#include "core/VariantList.h"

// The default day is exactly 24 hours after `now`, keeping its time of day, and m_today is the
// earliest day chooseDay accepts.
CreateBookingSheet::CreateBookingSheet(QObject *parent, QDateTime now)
    : ScreenBase(parent)
    , m_today(now.date())
    , m_date(now.addSecs(24 * 3600))
{
}

QVariantList CreateBookingSheet::areasVariant() const
{
    return toVariantList(m_areas);
}

void CreateBookingSheet::setAreas(const QVariantList &areas)
{
    m_areas.clear();
    // Entries that cannot convert to CommonArea are dropped, so indices count only the kept areas.
    for (const QVariant &v : areas) {
        if (v.canConvert<CommonArea>())
            m_areas.append(v.value<CommonArea>());
    }
    // -1 means there is no area, and submit refuses to send then; fieldsChanged is emitted too
    // because areaIndex and infoLine notify through it.
    m_areaIndex = m_areas.isEmpty() ? -1 : 0;
    Q_EMIT areasChanged();
    Q_EMIT fieldsChanged();
}

QStringList CreateBookingSheet::areaNames() const
{
    QStringList out;
    for (const CommonArea &a : m_areas)
        out << a.name;
    return out;
}

void CreateBookingSheet::setAreaIndex(int index)
{
    // Out-of-range and repeated indices are ignored, so no signal fires for them.
    if (index < 0 || index >= m_areas.size() || index == m_areaIndex)
        return;
    m_areaIndex = index;
    Q_EMIT fieldsChanged();
}

QString CreateBookingSheet::infoLine() const
{
    return m_areaIndex >= 0 ? m_areas.at(m_areaIndex).infoLine() : QString();
}

QString CreateBookingSheet::dayText() const
{
    const QDate d = m_date.date();
    // The integer arguments are not padded, so 5 March 2025 gives "5/3/2025".
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

void CreateBookingSheet::chooseDay(QDate day)
{
    // A chosen day replaces the default's time of day with midnight.
    if (!day.isValid() || day < m_today || day > lastDay())
        return;
    m_date = QDateTime(day, QTime(0, 0));
    Q_EMIT fieldsChanged();
}

void CreateBookingSheet::chooseStart(int hour, int minute)
{
    const QTime t(hour, minute);
    // An impossible time such as 25:00 is ignored and the previous start stays.
    if (!t.isValid())
        return;
    m_start = t;
    Q_EMIT fieldsChanged();
}

void CreateBookingSheet::chooseEnd(int hour, int minute)
{
    const QTime t(hour, minute);
    // No order against the start is checked here.
    if (!t.isValid())
        return;
    m_end = t;
    Q_EMIT fieldsChanged();
}

QJsonObject CreateBookingSheet::body(const QString &areaId, const QDateTime &date, QTime start, QTime end,
                                     const QString &notes)
{
    QJsonObject body;
    body.insert(QStringLiteral("areaId"), areaId);
    // A local date-time without a zone, e.g. "2025-03-05T00:00:00.000" after choosing that day.
    body.insert(QStringLiteral("date"), date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    body.insert(QStringLiteral("startTime"), start.toString(QStringLiteral("HH:mm")));
    body.insert(QStringLiteral("endTime"), end.toString(QStringLiteral("HH:mm")));
    if (const QString n = notes.trimmed(); !n.isEmpty())
        body.insert(QStringLiteral("notes"), n);
    return body;
}

void CreateBookingSheet::submit()
{
    // Blocks a second post while one is running, and a submit with no area.
    if (loading() || m_areaIndex < 0)
        return;
    postAndFinish(QStringLiteral("/me/bookings"), body(m_areas.at(m_areaIndex).id, m_date, m_start, m_end, m_notes),
                  BookingError);
}
