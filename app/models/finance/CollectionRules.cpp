/*
 * Decodes a building's penalty and reminder rules from JSON and formats each as a one-line summary
 * plus the label of its on/off button. Both rule types read isActive as optional, defaulting to
 * true. Both share toggleLabelFor, so their buttons read alike.
 */
#include "models/finance/CollectionRules.h"

#include "core/Json.h"
#include "core/Money.h"
#include "models/finance/MeterReadingItem.h"

#include <QJsonArray>

namespace {

QString toggleLabelFor(bool active)
{
    return active ? QStringLiteral("Desactivar") : QStringLiteral("Activar");
}

} // namespace

PenaltyRule PenaltyRule::fromJson(const QJsonObject &o)
{
    json::Scope scope("PenaltyRule");
    PenaltyRule r;
    r.id = json::req<QString>(o, QStringLiteral("id"));
    r.name = json::req<QString>(o, QStringLiteral("name"));
    r.calculationType = json::req<QString>(o, QStringLiteral("calculationType"));
    r.amount = json::req<double>(o, QStringLiteral("amount"));
    r.graceDays = json::req<int>(o, QStringLiteral("graceDays"));
    r.frequency = json::req<QString>(o, QStringLiteral("frequency"));
    r.isActive = json::opt<bool>(o, QStringLiteral("isActive"), true);
    return r;
}

QString PenaltyRule::detailLine() const
{
    // FIXED shows the amount as money. Any other calculation type is treated as a percent: the
    // amount is formatted by MeterReadingItem::readingText and '%' is appended.
    const QString value = calculationType == u"FIXED" ? formatMoney(amount) : MeterReadingItem::readingText(amount) + u'%';
    // Only MONTHLY reads as cumulative; any other frequency is "único".
    const QString often = frequency == u"MONTHLY" ? QStringLiteral("mensual acumulativo") : QStringLiteral("único");
    // graceDays 10 with a FIXED, non-monthly rule gives the amount, then "10 días de gracia", then
    // "único", joined by " · ".
    return QStringLiteral("%1 · %2 días de gracia · %3").arg(value).arg(graceDays).arg(often);
}

QString PenaltyRule::toggleLabel() const
{
    return toggleLabelFor(isActive);
}

ReminderRule ReminderRule::fromJson(const QJsonObject &o)
{
    json::Scope scope("ReminderRule");
    ReminderRule r;
    r.id = json::req<QString>(o, QStringLiteral("id"));
    r.name = json::req<QString>(o, QStringLiteral("name"));
    r.trigger = json::req<QString>(o, QStringLiteral("trigger"));
    r.offsetDays = json::req<int>(o, QStringLiteral("offsetDays"));
    for (const QJsonValue &c : json::req<QJsonArray>(o, QStringLiteral("channels"))) {
        // A channel that is not a string is passed to json::fail with the field name and the
        // expected shape.
        if (!c.isString())
            json::fail(QStringLiteral("channels"), "list of strings");
        r.channels << c.toString();
    }
    r.isActive = json::opt<bool>(o, QStringLiteral("isActive"), true);
    return r;
}

QString ReminderRule::detailLine() const
{
    // Only BEFORE_DUE reads as "antes"; any other trigger is "después".
    const QString when = trigger == u"BEFORE_DUE" ? QStringLiteral("antes") : QStringLiteral("después");
    // The two-argument arg fills %2 and %3 together: offsetDays 5, BEFORE_DUE and ["IN_APP",
    // "EMAIL"] give "5 días antes · IN_APP + EMAIL".
    return QStringLiteral("%1 días %2 · %3").arg(offsetDays).arg(when, channels.join(QStringLiteral(" + ")));
}

QString ReminderRule::toggleLabel() const
{
    return toggleLabelFor(isActive);
}
