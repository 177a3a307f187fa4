#include "screens/community/CreateAssemblySheet.h"

#include "core/LimaTime.h"

#include <QJsonArray>

CreateAssemblySheet::CreateAssemblySheet(QObject *parent, QDateTime now)
    : ScreenBase(parent)
    , m_now(now)
{
}

QDateTime CreateAssemblySheet::limaNow()
{
    const QDateTime lima = toLima(QDateTime::currentDateTimeUtc());
    return QDateTime(lima.date(), lima.time(), Qt::UTC);
}

void CreateAssemblySheet::setOption(int index, const QString &text)
{
    if (index >= 0 && index < m_options.size())
        m_options[index] = text;
}

void CreateAssemblySheet::addOption()
{
    m_options.append(QString());
    Q_EMIT optionsChanged();
}

void CreateAssemblySheet::removeOption(int index)
{
    if (!canRemoveOptions() || index < 0 || index >= m_options.size())
        return;
    m_options.removeAt(index);
    Q_EMIT optionsChanged();
}

QString CreateAssemblySheet::display(const QDateTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : QStringLiteral("Seleccionar");
}

QDate CreateAssemblySheet::presetDay(int which) const
{
    const QDateTime current = which == Start ? m_start : m_end;
    return current.isValid() ? current.date() : m_now.addSecs(24 * 3600).date();
}

int CreateAssemblySheet::presetHour(int which) const
{
    const QDateTime current = which == Start ? m_start : m_end;
    return current.isValid() ? current.time().hour() : 18;
}

int CreateAssemblySheet::presetMinute(int which) const
{
    const QDateTime current = which == Start ? m_start : m_end;
    return current.isValid() ? current.time().minute() : 0;
}

void CreateAssemblySheet::chooseDay(int, QDate day)
{
    m_pendingDay = (day.isValid() && day >= firstDay() && day <= lastDay()) ? day : QDate();
}

void CreateAssemblySheet::chooseTime(int which, int hour, int minute)
{
    const QTime time(hour, minute);
    if (!m_pendingDay.isValid() || !time.isValid())
        return;
    (which == Start ? m_start : m_end) = QDateTime(m_pendingDay, time, Qt::UTC);
    m_pendingDay = QDate();
    Q_EMIT fieldsChanged();
}

QString CreateAssemblySheet::validate(const QString &title, const QDateTime &start, const QDateTime &end,
                                      const QStringList &options)
{
    if (title.trimmed().isEmpty())
        return TitleRequired;
    if (!start.isValid() || !end.isValid())
        return DatesRequired;
    if (!(end > start))
        return CloseAfterStart;
    for (const QString &option : options) {
        if (option.trimmed().isEmpty())
            return OptionsNamed;
    }
    return {};
}

QJsonObject CreateAssemblySheet::body(const QString &title, const QString &description, const QDateTime &start,
                                      const QDateTime &end, const QStringList &options)
{
    static const QString format = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
    QJsonObject body;
    body.insert(QStringLiteral("title"), title.trimmed());
    if (const QString d = description.trimmed(); !d.isEmpty())
        body.insert(QStringLiteral("description"), d);
    body.insert(QStringLiteral("startsAt"), start.toString(format));
    body.insert(QStringLiteral("endsAt"), end.toString(format));
    QJsonArray list;
    for (qsizetype i = 0; i < options.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("label"), options.at(i).trimmed()}, {QStringLiteral("order"), int(i)}});
    body.insert(QStringLiteral("options"), list);
    return body;
}

void CreateAssemblySheet::submit()
{
    if (loading())
        return;
    const QString problem = validate(m_title, m_start, m_end, m_options);
    if (!problem.isEmpty()) {
        setError(problem);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/assemblies").arg(m_buildingId),
                  body(m_title, m_description, m_start, m_end, m_options), CreateError);
}
