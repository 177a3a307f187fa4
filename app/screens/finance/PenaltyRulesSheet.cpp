#include "screens/finance/PenaltyRulesSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/FinanceInput.h"
#include "session/ApiClient.h"

#include <QDebug>

namespace {

const QStringList typeCodes{QStringLiteral("FIXED"), QStringLiteral("PERCENTAGE")};
const QStringList frequencyCodes{QStringLiteral("ONCE"), QStringLiteral("MONTHLY")};

} // namespace

PenaltyRulesSheet::PenaltyRulesSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList PenaltyRulesSheet::rulesVariant() const
{
    return toVariantList(m_rules);
}

void PenaltyRulesSheet::setItems(const QVariantList &items)
{
    m_rules.clear();
    for (const QVariant &v : items)
        m_rules << v.value<PenaltyRule>();
    Q_EMIT rulesChanged();
}

QObject *PenaltyRulesSheet::owner() const
{
    return m_owner;
}

void PenaltyRulesSheet::setOwner(QObject *owner)
{
    m_owner = owner;
}

AdminMorosidadScreen *PenaltyRulesSheet::screen() const
{
    return qobject_cast<AdminMorosidadScreen *>(m_owner.data());
}

QStringList PenaltyRulesSheet::typeLabels() const
{
    return {QStringLiteral("Monto fijo"), QStringLiteral("Porcentaje")};
}

void PenaltyRulesSheet::setTypeIndex(int index)
{
    if (index < 0 || index >= typeCodes.size())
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
    if (index < 0 || index >= frequencyCodes.size())
        index = 0;
    if (index == m_frequencyIndex)
        return;
    m_frequencyIndex = index;
    Q_EMIT formChanged();
}

void PenaltyRulesSheet::openForm()
{
    if (m_formOpen)
        return;
    m_formOpen = true;
    Q_EMIT formChanged();
}

QJsonObject PenaltyRulesSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), m_name.trimmed());
    body.insert(QStringLiteral("calculationType"), typeCodes.at(m_typeIndex));
    body.insert(QStringLiteral("amount"), financeinput::parseAmount(m_amount).value_or(0));
    body.insert(QStringLiteral("graceDays"), financeinput::parseInteger(m_graceDays).value_or(0));
    body.insert(QStringLiteral("frequency"), frequencyCodes.at(m_frequencyIndex));
    return body;
}

void PenaltyRulesSheet::save()
{
    if (loading())
        return;
    if (m_name.trimmed().isEmpty() || !financeinput::parseAmount(m_amount)) {
        setError(MissingFieldsError);
        return;
    }
    saveTask(body());
}

QCoro::Task<> PenaltyRulesSheet::saveTask(QJsonObject body)
{
    auto alive = beginLoad();
    const QString path = QStringLiteral("/buildings/%1/fees/penalty-rules").arg(m_buildingId);
    try {
        const QJsonValue json = co_await api().post(path, body, this);
        if (!alive)
            co_return;
        m_rules.prepend(PenaltyRule::fromJson(json::object(json, "penalty rule")));
        Q_EMIT rulesChanged();
        m_formOpen = false;
        Q_EMIT formChanged();
        if (AdminMorosidadScreen *s = screen())
            s->reloadPenaltyRules();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("PenaltyRulesSheet.save failed: ") + errorText(e);
        setError(SaveError);
    }
    endLoad();
}

void PenaltyRulesSheet::toggle(const QString &ruleId)
{
    for (const PenaltyRule &r : m_rules) {
        if (r.id == ruleId) {
            toggleTask(ruleId, !r.isActive);
            return;
        }
    }
}

QCoro::Task<> PenaltyRulesSheet::toggleTask(QString ruleId, bool active)
{
    auto alive = guard();
    QJsonObject body;
    body.insert(QStringLiteral("isActive"), active);
    const QString path = QStringLiteral("/buildings/%1/fees/penalty-rules/%2").arg(m_buildingId, ruleId);
    try {
        const QJsonValue json = co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        const PenaltyRule updated = PenaltyRule::fromJson(json::object(json, "penalty rule"));
        for (PenaltyRule &r : m_rules) {
            if (r.id == ruleId)
                r = updated;
        }
        Q_EMIT rulesChanged();
        if (AdminMorosidadScreen *s = screen())
            s->reloadPenaltyRules();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("PenaltyRulesSheet.toggle failed: ") + errorText(e);
        Q_EMIT message(ToggleError);
    }
}
