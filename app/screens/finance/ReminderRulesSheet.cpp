#include "screens/finance/ReminderRulesSheet.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/FinanceInput.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonArray>

namespace {

const QStringList triggerCodes{QStringLiteral("BEFORE_DUE"), QStringLiteral("AFTER_DUE")};

} // namespace

ReminderRulesSheet::ReminderRulesSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ReminderRulesSheet::rulesVariant() const
{
    return toVariantList(m_rules);
}

void ReminderRulesSheet::setItems(const QVariantList &items)
{
    m_rules.clear();
    for (const QVariant &v : items)
        m_rules << v.value<ReminderRule>();
    Q_EMIT rulesChanged();
}

QObject *ReminderRulesSheet::owner() const
{
    return m_owner;
}

void ReminderRulesSheet::setOwner(QObject *owner)
{
    m_owner = owner;
}

AdminMorosidadScreen *ReminderRulesSheet::screen() const
{
    return qobject_cast<AdminMorosidadScreen *>(m_owner.data());
}

QStringList ReminderRulesSheet::triggerLabels() const
{
    return {QStringLiteral("Antes del vencimiento"), QStringLiteral("Después del vencimiento")};
}

void ReminderRulesSheet::setTriggerIndex(int index)
{
    if (index < 0 || index >= triggerCodes.size())
        index = 0;
    if (index == m_triggerIndex)
        return;
    m_triggerIndex = index;
    Q_EMIT formChanged();
}

void ReminderRulesSheet::toggleChannel(const QString &code)
{
    if (!m_channels.removeOne(code))
        m_channels << code;
    Q_EMIT formChanged();
}

void ReminderRulesSheet::openForm()
{
    if (m_formOpen)
        return;
    m_formOpen = true;
    Q_EMIT formChanged();
}

QJsonObject ReminderRulesSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), m_name.trimmed());
    body.insert(QStringLiteral("trigger"), triggerCodes.at(m_triggerIndex));
    body.insert(QStringLiteral("offsetDays"), financeinput::parseInteger(m_days).value_or(0));
    body.insert(QStringLiteral("channels"), QJsonArray::fromStringList(m_channels));
    body.insert(QStringLiteral("messageTemplate"), m_messageTemplate.trimmed());
    return body;
}

void ReminderRulesSheet::save()
{
    if (loading())
        return;
    if (m_name.trimmed().isEmpty() || m_channels.isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    saveTask(body());
}

QCoro::Task<> ReminderRulesSheet::saveTask(QJsonObject body)
{
    auto alive = beginLoad();
    const QString path = QStringLiteral("/buildings/%1/collections/reminder-rules").arg(m_buildingId);
    try {
        const QJsonValue json = co_await api().post(path, body, this);
        if (!alive)
            co_return;
        m_rules.prepend(ReminderRule::fromJson(json::object(json, "reminder rule")));
        Q_EMIT rulesChanged();
        m_formOpen = false;
        Q_EMIT formChanged();
        if (AdminMorosidadScreen *s = screen())
            s->reloadReminderRules();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ReminderRulesSheet.save failed: ") + errorText(e);
        setError(SaveError);
    }
    endLoad();
}

void ReminderRulesSheet::toggle(const QString &ruleId)
{
    for (const ReminderRule &r : m_rules) {
        if (r.id == ruleId) {
            toggleTask(ruleId, !r.isActive);
            return;
        }
    }
}

QCoro::Task<> ReminderRulesSheet::toggleTask(QString ruleId, bool active)
{
    auto alive = guard();
    QJsonObject body;
    body.insert(QStringLiteral("isActive"), active);
    const QString path = QStringLiteral("/buildings/%1/collections/reminder-rules/%2").arg(m_buildingId, ruleId);
    try {
        const QJsonValue json = co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        const ReminderRule updated = ReminderRule::fromJson(json::object(json, "reminder rule"));
        for (ReminderRule &r : m_rules) {
            if (r.id == ruleId)
                r = updated;
        }
        Q_EMIT rulesChanged();
        if (AdminMorosidadScreen *s = screen())
            s->reloadReminderRules();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ReminderRulesSheet.toggle failed: ") + errorText(e);
        Q_EMIT message(ToggleError);
    }
}
