/*
 * Builds the Spanish texts for an assembly's voting form and results. The form table is a
 * function-local static built on first use; formLabel searches it. The participation, verdict and
 * option texts read the assembly's optional participation and quorum, and all of them format
 * percents through percentText.
 */
#include "models/community/AssemblyResultTexts.h"

#include <cmath>

namespace assemblytexts {

const QList<FormChoice> &votingForms()
{
    static const QList<FormChoice> forms{
        {QStringLiteral("PER_RESIDENT"), QStringLiteral("Un voto por residente")},
        {QStringLiteral("PER_UNIT"), QStringLiteral("Un voto por unidad")},
        {QStringLiteral("WEIGHTED"), QStringLiteral("Ponderado por coeficiente de participación")}};
    return forms;
}

QString formLabel(const QString &code)
{
    for (const FormChoice &form : votingForms()) {
        if (form.code == code)
            return form.label;
    }
    // An unknown code falls back to the first entry, the PER_RESIDENT label.
    return votingForms().first().label;
}

QString percentText(double percent)
{
    // The value is rounded to tenths first. 62.54 becomes 625 tenths and reads "62.5". 50.02
    // becomes 500 tenths, whose remainder by 10 is 0, so it reads "50".
    const double tenths = std::round(percent * 10.0);
    return std::fmod(tenths, 10.0) == 0.0 ? QString::number(qint64(tenths / 10.0))
                                          : QString::number(tenths / 10.0, 'f', 1);
}

QString participationText(const Assembly &a)
{
    if (!a.participation)
        return {};
    QString text = QStringLiteral("Participación: ") + percentText(a.participation->percent) + QStringLiteral(" %");
    if (a.quorumPercent)
        text += QStringLiteral(" de ") + QString::number(*a.quorumPercent) + QStringLiteral(" % requerido");
    return text;
}

QString verdictText(const Assembly &a)
{
    // The text is empty unless the assembly is closed and the backend sent a quorum result.
    if (!a.isClosed() || !a.participation || !a.participation->quorumReached)
        return {};
    return *a.participation->quorumReached ? QStringLiteral("Quórum alcanzado") : QStringLiteral("Sin quórum");
}

bool quorumMissed(const Assembly &a)
{
    // The optional is compared with false, so an absent quorumReached does not count as a miss.
    return a.isClosed() && a.participation && a.participation->quorumReached == false;
}

QString optionShareText(const Assembly &a, const AssemblyOption &option)
{
    // A missing sharePercent shows as "0%".
    const QString percent = percentText(option.sharePercent.value_or(0)) + QLatin1Char('%');
    if (!a.isWeighted())
        return QStringLiteral("%1 (%2)").arg(option.votes).arg(percent);
    // For example, a weighted option with sharePercent 78.3 and 3 votes gives "78.3% · 3
    // unidades"; 1 vote takes the singular "unidad".
    const QString units = option.votes == 1 ? QStringLiteral("1 unidad")
                                            : QString::number(option.votes) + QStringLiteral(" unidades");
    return percent + QStringLiteral(" · ") + units;
}

} // namespace assemblytexts
