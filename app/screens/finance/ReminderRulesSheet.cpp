/*
 * Reminder-rule form on the shared rules sheet. It holds a trigger picker over two codes, the day
 * offset as text, a set of channel chips and a message template, and body() gathers them into the
 * posted rule.
 */
#include "screens/finance/ReminderRulesSheet.h"

#include "core/Json.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "screens/finance/FinanceInput.h"

#include <QJsonArray>

namespace {

const QStringList reminderTriggerCodes{QStringLiteral("BEFORE_DUE"), QStringLiteral("AFTER_DUE")};

} // namespace

ReminderRulesSheet::ReminderRulesSheet(QObject *parent)
    : RulesSheet(QStringLiteral("Recordatorio de vencimiento"), parent)
{
}

QStringList ReminderRulesSheet::triggerLabels() const
{
    return {QStringLiteral("Antes del vencimiento"), QStringLiteral("Después del vencimiento")};
}

void ReminderRulesSheet::setTriggerIndex(int index)
{
    if (index < 0 || index >= reminderTriggerCodes.size())
        index = 0;
    if (index == m_triggerIndex)
        return;
    m_triggerIndex = index;
    Q_EMIT formChanged();
}

void ReminderRulesSheet::toggleChannel(const QString &code)
{
    // removeOne() reports whether the code was present, so one call either drops it or appends it.
    // From [IN_APP], toggling EMAIL gives [IN_APP, EMAIL], and then toggling IN_APP gives [EMAIL].
    if (!m_channels.removeOne(code))
        m_channels << code;
    Q_EMIT formChanged();
}

QJsonObject ReminderRulesSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), name().trimmed());
    body.insert(QStringLiteral("trigger"), reminderTriggerCodes.at(m_triggerIndex));
    body.insert(QStringLiteral("offsetDays"), financeinput::parseInteger(m_days).value_or(0));
    body.insert(QStringLiteral("channels"), QJsonArray::fromStringList(m_channels));
    body.insert(QStringLiteral("messageTemplate"), m_messageTemplate.trimmed());
    return body;
}

QString ReminderRulesSheet::formProblem() const
{
    // Clearing every chip blocks saving just as a blank name does, so a rule posted through save()
    // carries at least one channel.
    return name().trimmed().isEmpty() || m_channels.isEmpty() ? MissingFieldsError : QString();
}

RulesSheet::Held ReminderRulesSheet::decode(const QJsonValue &answer) const
{
    return hold(ReminderRule::fromJson(json::object(answer, "reminder rule")));
}

void ReminderRulesSheet::reloadScreen(AdminMorosidadScreen &screen) const
{
    screen.reloadReminderRules();
}
