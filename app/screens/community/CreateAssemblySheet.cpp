/*
 * Collects an assembly's title, description, start and close times, answer options and voting
 * form, checks them, and posts them as one JSON body. Times are kept as Lima wall-clock values
 * labelled UTC, so presets, display and the zone-less strings in the body all show the same
 * numbers. Choosing the weighted form loads the building's units once to check their participation
 * coefficients, and submit refuses while that load runs or when it found a problem. Date and time
 * are chosen in two steps: chooseDay stores a pending day, and the following chooseTime turns it
 * into the value.
 */
#include "screens/community/CreateAssemblySheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/LimaTime.h"
#include "models/community/AssemblyResultTexts.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonArray>
#include <QUrlQuery>

#include <cmath>

CreateAssemblySheet::CreateAssemblySheet(QObject *parent, QDateTime now)
    : ScreenBase(parent)
    , m_now(now)
{
}

QDateTime CreateAssemblySheet::limaNow()
{
    // The Lima date and time are kept but relabelled as UTC, so later addSecs and toString work on
    // those wall numbers with no zone shift.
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
    // An out-of-range index, or a state where canRemoveOptions is false, changes nothing.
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
    // An unset value opens on the day after now, at 18:00 by the defaults below.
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
    // A day outside firstDay..lastDay clears the pending day, so the next chooseTime sets nothing;
    // which is not used here.
    m_pendingDay = (day.isValid() && day >= firstDay() && day <= lastDay()) ? day : QDate();
}

void CreateAssemblySheet::chooseTime(int which, int hour, int minute)
{
    const QTime time(hour, minute);
    // Invalid times such as 24:00 or 10:75 are ignored and keep the pending day. A pending day
    // that is used is cleared, so each time needs its own day choice.
    if (!m_pendingDay.isValid() || !time.isValid())
        return;
    (which == Start ? m_start : m_end) = QDateTime(m_pendingDay, time, Qt::UTC);
    m_pendingDay = QDate();
    Q_EMIT fieldsChanged();
}

QString CreateAssemblySheet::validate(const QString &title, const QDateTime &start, const QDateTime &end,
                                      const QStringList &options)
{
    // The checks run in this order and the first failure is returned; an empty string means the
    // fields are valid.
    if (title.trimmed().isEmpty())
        return TitleRequired;
    if (!start.isValid() || !end.isValid())
        return DatesRequired;
    // Equal start and close times fail as well. An empty option list passes the loop.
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
    // The format has no zone, so a start chosen as 20:30 is sent as "...T20:30:00" whatever the
    // device zone.
    body.insert(QStringLiteral("startsAt"), start.toString(format));
    body.insert(QStringLiteral("endsAt"), end.toString(format));
    QJsonArray list;
    for (qsizetype i = 0; i < options.size(); ++i)
        list.append(QJsonObject{{QStringLiteral("label"), options.at(i).trimmed()}, {QStringLiteral("order"), int(i)}});
    body.insert(QStringLiteral("options"), list);
    return body;
}

QStringList CreateAssemblySheet::votingFormLabels()
{
    QStringList labels;
    for (const assemblytexts::FormChoice &form : assemblytexts::votingForms())
        labels << form.label;
    return labels;
}

QString CreateAssemblySheet::votingForm() const
{
    // QList::value returns a default FormChoice for an index out of range, which gives an empty
    // code that addVoting treats like PER_RESIDENT.
    return assemblytexts::votingForms().value(m_votingFormIndex).code;
}

void CreateAssemblySheet::setVotingFormIndex(int index)
{
    if (index < 0 || index >= assemblytexts::votingForms().size() || index == m_votingFormIndex)
        return;
    m_votingFormIndex = index;
    Q_EMIT fieldsChanged();
    // A load that failed leaves m_coefficientsLoaded false, so switching back to the weighted form
    // tries again.
    if (votingForm() == QLatin1String("WEIGHTED") && !m_coefficientsLoaded && !m_coefficientsLoading)
        loadCoefficientsTask();
}

QCoro::Task<> CreateAssemblySheet::loadCoefficientsTask()
{
    auto alive = guard();
    m_coefficientsLoading = true;
    Q_EMIT coefficientsChanged();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("200"));
    QString problem;
    bool loaded = false;
    try {
        const QJsonValue answer =
            co_await api().get(QStringLiteral("/buildings/%1/units").arg(m_buildingId), query, this);
        if (!alive)
            co_return;
        problem = coefficientProblemOf(json::decodeList<ServiceUnit>(answer));
        loaded = true;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        // The backend checks the coefficients again when the assembly is sent.
        qDebug().noquote() << QStringLiteral("CreateAssemblySheet.loadCoefficients failed: ") + errorText(e);
    }
    // On failure, loaded stays false and problem stays empty, so validateVoting lets the weighted
    // form through.
    m_coefficientsLoaded = loaded;
    m_coefficientProblem = problem;
    m_coefficientsLoading = false;
    Q_EMIT coefficientsChanged();
}

QString CreateAssemblySheet::coefficientProblemOf(const QList<ServiceUnit> &units)
{
    if (units.isEmpty())
        return NoUnits;
    QStringList missing;
    qint64 millionths = 0;
    for (const ServiceUnit &u : units) {
        if (u.participationCoefficient)
            millionths += std::llround(*u.participationCoefficient * 1000000.0);
        else
            missing << u.number;
    }
    // Missing coefficients are reported by unit number before the sum is checked.
    if (!missing.isEmpty())
        return QStringLiteral("Faltan coeficientes de participación en: %1. Configúralos en Servicios.")
            .arg(missing.join(QStringLiteral(", ")));
    // The sum may differ from 100 by at most 0.5. Coefficients of 60 and 39.4 give 99400000
    // millionths, off by 600000, and report "suman 99.40%".
    if (std::llabs(millionths - 100000000) > 500000)
        return QStringLiteral("Los coeficientes de participación suman %1% (deberían sumar 100%). "
                              "Corrígelos en Servicios.")
            .arg(QString::number(double(millionths) / 1000000.0, 'f', 2));
    return {};
}

std::optional<int> CreateAssemblySheet::quorumOf(const QString &text, bool *valid)
{
    const QString trimmed = text.trimmed();
    *valid = true;
    // An empty field is valid and means no quorum. " 50 " gives 50, while "0", "101" and "50%" are
    // invalid.
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    *valid = ok && value >= 1 && value <= 100;
    return *valid ? std::optional<int>(value) : std::nullopt;
}

QString CreateAssemblySheet::validateVoting(const QString &form, const QString &quorumText, bool coefficientsLoading,
                                            const QString &coefficientProblem)
{
    bool valid = true;
    quorumOf(quorumText, &valid);
    if (!valid)
        return QuorumRange;
    if (form != QLatin1String("WEIGHTED"))
        return {};
    // For the weighted form, a load in progress blocks first; otherwise the stored problem
    // decides, and it is empty when the units passed.
    return coefficientsLoading ? CoefficientsLoading : coefficientProblem;
}

void CreateAssemblySheet::addVoting(QJsonObject &body, const QString &form, const QString &quorumText)
{
    // The per-resident form and an empty code send no votingMode key. An invalid quorum is also
    // left out, though submit has already rejected it.
    if (!form.isEmpty() && form != QLatin1String("PER_RESIDENT"))
        body.insert(QStringLiteral("votingMode"), form);
    bool valid = true;
    if (const auto quorum = quorumOf(quorumText, &valid))
        body.insert(QStringLiteral("quorumPercent"), *quorum);
}

void CreateAssemblySheet::submit()
{
    if (loading())
        return;
    // Field checks come before voting checks, so only the first problem found is shown.
    QString problem = validate(m_title, m_start, m_end, m_options);
    if (problem.isEmpty())
        problem = validateVoting(votingForm(), m_quorumText, m_coefficientsLoading, m_coefficientProblem);
    if (!problem.isEmpty()) {
        setError(problem);
        return;
    }
    QJsonObject sent = body(m_title, m_description, m_start, m_end, m_options);
    addVoting(sent, votingForm(), m_quorumText);
    postAndFinish(QStringLiteral("/buildings/%1/assemblies").arg(m_buildingId), sent, CreateError);
}
