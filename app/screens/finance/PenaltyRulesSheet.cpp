/*
 * Penalty-rule form built on the shared rules sheet. Two pickers index fixed code lists, while the
 * amount and grace days stay as typed text until body() turns them into the JSON the sheet posts.
 * The base sheet calls formProblem() before body(), decode() on each answer, and reloadScreen()
 * after each change.
 */
#include "screens/finance/PenaltyRulesSheet.h"

#include "core/Json.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/FinanceInput.h"

namespace {

const QStringList penaltyTypeCodes{QStringLiteral("FIXED"), QStringLiteral("PERCENTAGE")};
const QStringList penaltyFrequencyCodes{QStringLiteral("ONCE"), QStringLiteral("MONTHLY")};

} // namespace

PenaltyRulesSheet::PenaltyRulesSheet(QObject *parent)
    : RulesSheet(QStringLiteral("Multa por mora"), parent)
{
}

QStringList PenaltyRulesSheet::typeLabels() const
{
    return {QStringLiteral("Monto fijo"), QStringLiteral("Porcentaje")};
}

void PenaltyRulesSheet::setTypeIndex(int index)
{
    // Any index outside the code list, such as -1 when nothing is picked, becomes 0 (FIXED), so
    // body() can index penaltyTypeCodes without a check.
    if (index < 0 || index >= penaltyTypeCodes.size())
        index = 0;
    if (index == m_typeIndex)
        return;
    m_typeIndex = index;
    Q_EMIT formChanged();
}

QStringList PenaltyRulesSheet::frequencyLabels() const
{
    return {QStringLiteral("Única vez"), QStringLiteral("Mensual")};
}

void PenaltyRulesSheet::setFrequencyIndex(int index)
{
    if (index < 0 || index >= penaltyFrequencyCodes.size())
        index = 0;
    if (index == m_frequencyIndex)
        return;
    m_frequencyIndex = index;
    Q_EMIT formChanged();
}

QJsonObject PenaltyRulesSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), name().trimmed());
    body.insert(QStringLiteral("calculationType"), penaltyTypeCodes.at(m_typeIndex));
    body.insert(QStringLiteral("amount"), financeinput::parseAmount(m_amount).value_or(0));
    // Grace days that are not an integer, e.g. "diez", are sent as 0. The amount needs no such
    // fallback in practice, because formProblem() blocks a save whose amount doesn't parse.
    body.insert(QStringLiteral("graceDays"), financeinput::parseInteger(m_graceDays).value_or(0));
    body.insert(QStringLiteral("frequency"), penaltyFrequencyCodes.at(m_frequencyIndex));
    return body;
}

QString PenaltyRulesSheet::formProblem() const
{
    return name().trimmed().isEmpty() || !financeinput::parseAmount(m_amount) ? MissingFieldsError : QString();
}

RulesSheet::Held PenaltyRulesSheet::decode(const QJsonValue &answer) const
{
    return hold(PenaltyRule::fromJson(json::object(answer, "penalty rule")));
}

void PenaltyRulesSheet::reloadScreen(AdminMorosidadScreen &screen) const
{
    screen.reloadPenaltyRules();
}
