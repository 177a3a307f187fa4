/*
 * Edits an existing agenda event or creates a new one. setEvent copies an event into the field
 * members; without an event the sheet is in create mode. For timed events a date is chosen in two
 * steps, where chooseDay stores m_pendingDay and chooseTime combines it with the hour and minute;
 * all-day events take the day alone at midnight. body assembles the JSON from the fields. submit
 * checks the title and start, then saveTask PATCHes the existing event or POSTs a new one, closing
 * with finished(true) on success or showing SaveError on failure.
 */
#include "screens/community/AgendaEventSheet.h"

#include "core/ErrorText.h"
#include "core/LimaTime.h"
#include "models/ChipOption.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>

namespace {

// One repeat option: the wire value, its chip label and the unit shown beside the interval.
struct Frequency {
    const char *value;
    const char *label;
    const char *unit;
};

// The order here is the chip order. "NONE" has an empty unit.
constexpr Frequency kFrequencies[] = {
    {"NONE", "No se repite", ""},
    {"DAILY", "Diario", "día(s)"},
    {"WEEKLY", "Semanal", "semana(s)"},
    {"MONTHLY", "Mensual", "mes(es)"},
};

// The index is the day number sent in daysOfWeek, so 0 is "Do" and 6 is "Sá".
const QStringList &weekdayLabels()
{
    static const QStringList labels{QStringLiteral("Do"), QStringLiteral("Lu"), QStringLiteral("Ma"),
                                    QStringLiteral("Mi"), QStringLiteral("Ju"), QStringLiteral("Vi"),
                                    QStringLiteral("Sá")};
    return labels;
}

} // namespace

// m_now fixes the "today" that the picker presets fall back on, and the caller chooses it.
AgendaEventSheet::AgendaEventSheet(QObject *parent, QDateTime now)
    : ScreenBase(parent)
    , m_now(now)
{
}

// Lima's wall-clock date and time are carried in a UTC QDateTime, so they read back unchanged with
// no further zone conversion.
QDateTime AgendaEventSheet::wallNow()
{
    const QDateTime lima = toLima(QDateTime::currentDateTimeUtc());
    return QDateTime(lima.date(), lima.time(), Qt::UTC);
}

QVariant AgendaEventSheet::eventVariant() const
{
    return m_event ? QVariant::fromValue(*m_event) : QVariant();
}

void AgendaEventSheet::setEvent(const QVariant &event)
{
    // Anything that is not an AgendaEvent, such as an invalid QVariant, switches the sheet to
    // create mode. The other fields keep whatever they held.
    if (!event.canConvert<AgendaEvent>()) {
        m_event.reset();
        m_eventId.reset();
        Q_EMIT fieldsChanged();
        return;
    }
    const AgendaEvent e = event.value<AgendaEvent>();
    m_event = e;
    m_eventId = e.id;
    m_title = e.title;
    m_description = e.description.value_or(QString());
    m_location = e.location.value_or(QString());
    m_allDay = e.allDay;
    m_start = e.startsAt;
    m_end = e.endsAt;
    m_frequency = e.frequency;
    m_intervalText = QString::number(e.interval);
    // The days are sorted so the chips and the body list them in ascending order whatever order
    // the event had.
    m_days = e.daysOfWeek;
    std::sort(m_days.begin(), m_days.end());
    m_until = e.recurUntil;
    Q_EMIT fieldsChanged();
    // eventApplied follows only a real event, never the reset above.
    Q_EMIT eventApplied();
}

QString AgendaEventSheet::sheetTitle() const
{
    return editing() ? QStringLiteral("Editar evento") : QStringLiteral("Nuevo evento");
}

QString AgendaEventSheet::submitLabel() const
{
    return editing() ? QStringLiteral("Guardar cambios") : QStringLiteral("Crear evento");
}

void AgendaEventSheet::setAllDay(bool allDay)
{
    if (allDay == m_allDay)
        return;
    // The values keep their time of day; only the display changes.
    m_allDay = allDay;
    Q_EMIT fieldsChanged();
}

void AgendaEventSheet::setFrequency(const QString &frequency)
{
    for (const Frequency &f : kFrequencies) {
        // A value outside kFrequencies, or the current value, changes nothing and emits nothing.
        if (frequency == QLatin1String(f.value) && frequency != m_frequency) {
            m_frequency = frequency;
            Q_EMIT fieldsChanged();
        }
    }
}

QVariantList AgendaEventSheet::frequencyChips() const
{
    QVariantList out;
    for (const Frequency &f : kFrequencies) {
        ChipOption chip;
        chip.value = QLatin1String(f.value);
        chip.label = QString::fromUtf8(f.label);
        chip.selected = m_frequency == chip.value;
        out << QVariant::fromValue(chip);
    }
    return out;
}

QString AgendaEventSheet::intervalUnit() const
{
    for (const Frequency &f : kFrequencies) {
        if (m_frequency == QLatin1String(f.value))
            return QString::fromUtf8(f.unit);
    }
    // setEvent copies the frequency without checking it, so an unlisted value ends here with an
    // empty unit.
    return {};
}

QVariantList AgendaEventSheet::weekdayChips() const
{
    QVariantList out;
    for (int day = 0; day < 7; ++day) {
        ChipOption chip;
        chip.value = QString::number(day);
        chip.label = weekdayLabels().at(day);
        chip.selected = m_days.contains(day);
        out << QVariant::fromValue(chip);
    }
    return out;
}

void AgendaEventSheet::toggleDay(int day)
{
    if (day < 0 || day > 6)
        return;
    if (m_days.contains(day)) {
        // removeAll keeps m_days free of duplicates. The append re-sorts, so {1,5} plus 3 becomes
        // {1,3,5}.
        m_days.removeAll(day);
    } else {
        m_days.append(day);
        std::sort(m_days.begin(), m_days.end());
    }
    Q_EMIT fieldsChanged();
}

QString AgendaEventSheet::display(const WallTime &value, const QString &none) const
{
    if (!value.isSet())
        return none;
    // For all-day events the time of day is hidden, though the stored value still carries it.
    return value.value.toString(m_allDay ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy HH:mm"));
}

QDate AgendaEventSheet::presetDay(int which) const
{
    // Start selects the start field, and any other value selects the end.
    const WallTime &current = which == Start ? m_start : m_end;
    return current.isSet() ? current.value.date() : m_now.date();
}

int AgendaEventSheet::presetHour(int which) const
{
    const WallTime &current = which == Start ? m_start : m_end;
    // An unset field presets the time picker to 09:00.
    return current.isSet() ? current.value.time().hour() : 9;
}

int AgendaEventSheet::presetMinute(int which) const
{
    const WallTime &current = which == Start ? m_start : m_end;
    return current.isSet() ? current.value.time().minute() : 0;
}

QDate AgendaEventSheet::firstDay(int which) const
{
    const WallTime &current = which == Start ? m_start : m_end;
    // An existing date earlier than pickerFirstDay becomes the first selectable day, so editing an
    // old event keeps its date in range.
    return current.isSet() ? std::min(pickerFirstDay(), current.value.date()) : pickerFirstDay();
}

void AgendaEventSheet::chooseDay(int which, QDate day)
{
    // An out-of-range day clears m_pendingDay, so a following chooseTime does nothing.
    if (!day.isValid() || day < firstDay(which) || day > lastDay()) {
        m_pendingDay = QDate();
        return;
    }
    if (m_allDay) {
        (which == Start ? m_start : m_end) = WallTime::chosen(day, QTime(0, 0));
        m_pendingDay = QDate();
        Q_EMIT fieldsChanged();
        return;
    }
    // For timed events the day waits here until chooseTime supplies the hour and minute.
    m_pendingDay = day;
}

void AgendaEventSheet::chooseTime(int which, int hour, int minute)
{
    const QTime time(hour, minute);
    // A call without a pending day is ignored, and so is one with an invalid time such as hour 25.
    if (!m_pendingDay.isValid() || !time.isValid())
        return;
    (which == Start ? m_start : m_end) = WallTime::chosen(m_pendingDay, time);
    m_pendingDay = QDate();
    Q_EMIT fieldsChanged();
}

QDate AgendaEventSheet::untilPreset() const
{
    // The preset falls back from recurUntil to the start date to today, then is raised to at least
    // untilFirstDay.
    QDate preset = m_until.isSet() ? m_until.value.date() : m_start.isSet() ? m_start.value.date() : m_now.date();
    return std::max(preset, untilFirstDay());
}

void AgendaEventSheet::chooseUntil(QDate day)
{
    if (!day.isValid() || day < untilFirstDay() || day > lastDay())
        return;
    m_until = WallTime::chosen(day, QTime(0, 0));
    Q_EMIT fieldsChanged();
}

int AgendaEventSheet::intervalOf(const QString &text)
{
    // Only whole-number text passes: "", "2.5" and "3a" give 1, and "+4" gives 4. Digits beyond
    // int range fail toInt and also give 1.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    if (!whole.match(text).hasMatch())
        return 1;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 1;
}

QJsonObject AgendaEventSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("title"), m_title.trimmed());
    // A blank description or location is left out of the body rather than sent empty.
    if (const QString d = m_description.trimmed(); !d.isEmpty())
        body.insert(QStringLiteral("description"), d);
    if (const QString l = m_location.trimmed(); !l.isEmpty())
        body.insert(QStringLiteral("location"), l);
    body.insert(QStringLiteral("allDay"), m_allDay);
    // submit checks m_start before it calls body, so startsAt is set on that path.
    body.insert(QStringLiteral("startsAt"), m_start.toWire());
    if (m_end.isSet())
        body.insert(QStringLiteral("endsAt"), m_end.toWire());
    body.insert(QStringLiteral("frequency"), m_frequency);
    body.insert(QStringLiteral("interval"), intervalOf(m_intervalText));
    QJsonArray days;
    // daysOfWeek is an empty array unless weekly() holds. Days picked under another frequency stay
    // in the form but are not sent.
    if (weekly()) {
        for (int d : m_days)
            days.append(d);
    }
    body.insert(QStringLiteral("daysOfWeek"), days);
    if (m_until.isSet())
        body.insert(QStringLiteral("recurUntil"), m_until.toWire());
    return body;
}

void AgendaEventSheet::submit()
{
    if (loading())
        return;
    if (m_title.trimmed().isEmpty()) {
        setError(TitleRequired);
        return;
    }
    if (!m_start.isSet()) {
        setError(StartRequired);
        return;
    }
    const QString events = QStringLiteral("/buildings/%1/agenda/events").arg(m_buildingId);
    // m_eventId decides edit versus create, and only setEvent sets it.
    if (m_eventId)
        saveTask("PATCH", events + QLatin1Char('/') + *m_eventId, body());
    else
        saveTask("POST", events, body());
}

QCoro::Task<> AgendaEventSheet::saveTask(QByteArray method, QString path, QJsonObject body)
{
    auto alive = beginLoad();
    try {
        const QJsonValue value(body);
        if (method == "PATCH")
            co_await api().patch(path, value, this);
        else
            co_await api().post(path, value, this);
        if (!alive)
            co_return;
        // endLoad runs before finished(true), and the co_return skips the final endLoad.
        endLoad();
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AgendaEventSheet: ") + QString::fromLatin1(method) + QLatin1Char(' ')
                                  + path + QStringLiteral(" failed: ") + errorText(e);
        setError(SaveError);
    }
    endLoad();
}
