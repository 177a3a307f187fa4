/*
 * Shared logic of the rule sheets. The list is held as card-and-record pairs that the subclass
 * builds through held() or decode(). save() posts the subclass's body() to rulesPath(), and
 * toggle() patches one rule's isActive flag. After each successful save or toggle, the local list
 * is updated in place and the owning delinquency screen reloads its own copy.
 */
#include "screens/finance/RulesSheet.h"

#include "core/ErrorText.h"
#include "screens/finance/AdminMorosidadScreen.h"
#include "session/ApiClient.h"

#include <QDebug>

RulesSheet::RulesSheet(QString name, QObject *parent)
    : ScreenBase(parent)
    , m_name(std::move(name))
{
}

QVariantList RulesSheet::items() const
{
    QVariantList out;
    for (const Held &h : m_rules)
        out << h.record;
    return out;
}

void RulesSheet::setItems(const QVariantList &items)
{
    m_rules.clear();
    for (const QVariant &record : items)
        m_rules << held(record);
    Q_EMIT rulesChanged();
}

QVariantList RulesSheet::rows() const
{
    QVariantList out;
    for (const Held &h : m_rules)
        out << QVariant::fromValue(h.row);
    return out;
}

void RulesSheet::openForm()
{
    if (m_formOpen)
        return;
    m_formOpen = true;
    Q_EMIT formChanged();
}

QString RulesSheet::rulesPath() const
{
    // For example, building b1 with the penalty collection gives
    // "/buildings/b1/fees/penalty-rules".
    return QStringLiteral("/buildings/%1/").arg(m_buildingId) + collection();
}

void RulesSheet::reloadOwner()
{
    // Does nothing when no owner was set, when the owner was destroyed (the QPointer is null), or
    // when it is not an AdminMorosidadScreen.
    if (auto *screen = qobject_cast<AdminMorosidadScreen *>(m_owner.data()))
        reloadScreen(*screen);
}

void RulesSheet::save()
{
    if (loading())
        return;
    if (const QString problem = formProblem(); !problem.isEmpty()) {
        setError(problem);
        return;
    }
    // The body is built here, before any await, so edits made while the request runs don't change
    // what is sent.
    saveTask(body());
}

QCoro::Task<> RulesSheet::saveTask(QJsonObject body)
{
    auto alive = beginLoad();
    const QString path = rulesPath();
    try {
        const QJsonValue json = co_await api().post(path, body, this);
        if (!alive)
            co_return;
        m_rules.prepend(decode(json));
        Q_EMIT rulesChanged();
        // The form closes only on success; after a failure it stays open with its inputs, ready
        // for another try.
        m_formOpen = false;
        Q_EMIT formChanged();
        reloadOwner();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QLatin1String(metaObject()->className()) + QStringLiteral(".save failed: ") + errorText(e);
        setError(SaveError);
    }
    endLoad();
}

void RulesSheet::toggle(const QString &ruleId)
{
    for (const Held &h : std::as_const(m_rules)) {
        if (h.row.id == ruleId) {
            // The request asks for the opposite of the rule's current state; an id that matches no
            // rule sends nothing.
            toggleTask(ruleId, !h.row.isActive);
            return;
        }
    }
}

QCoro::Task<> RulesSheet::toggleTask(QString ruleId, bool active)
{
    auto alive = guard();
    QJsonObject body;
    body.insert(QStringLiteral("isActive"), active);
    const QString path = rulesPath() + QLatin1Char('/') + ruleId;
    try {
        const QJsonValue json = co_await api().patch(path, body, this);
        if (!alive)
            co_return;
        const Held updated = decode(json);
        for (Held &h : m_rules) {
            if (h.row.id == ruleId)
                h = updated;
        }
        Q_EMIT rulesChanged();
        reloadOwner();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QLatin1String(metaObject()->className()) + QStringLiteral(".toggle failed: ")
                                  + errorText(e);
        Q_EMIT message(ToggleError);
    }
}
