/*
 * Drives the delinquency page of one building. Five independent coroutines fill the report, the
 * dashboard and three rule or commitment lists. Only the report task goes through
 * beginLoad/endLoad and setError and uses a serial so that stale answers are dropped. The other
 * tasks only log failures and keep their old data. The text getters turn the optional report and
 * dashboard into ready-made strings, empty while nothing has loaded. applySurcharges posts the
 * surcharge run and then awaits a report reload. The sheet-opening methods hand each sheet a
 * snapshot of its list plus this screen as owner.
 */
#include "screens/finance/AdminMorosidadScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/Money.h"
#include "core/VariantList.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>
#include <algorithm>

namespace {

// A list answer, or none when the request or its decoding failed (logged).
template<typename T>
QCoro::Task<std::optional<QList<T>>> fetchList(ApiClient &api, QString path, QObject *context)
{
    // Decoding runs inside the try, so a malformed answer is logged like a failed request instead
    // of escaping to the caller.
    try {
        const QJsonValue json = co_await api.get(path, {}, context);
        co_return json::decodeList<T>(json);
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("AdminMorosidadScreen: GET ") + path + QStringLiteral(" failed: ")
                                  + errorText(e);
    }
    // Reached only after the catch; callers read nullopt as "keep the previous list".
    co_return std::nullopt;
}

// std::count_if returns a difference type; it is narrowed to int for QString::arg.
template<typename T, typename Pred>
int countOf(const QList<T> &items, Pred pred)
{
    return int(std::count_if(items.begin(), items.end(), pred));
}

} // namespace

AdminMorosidadScreen::AdminMorosidadScreen(QObject *parent)
    : ScreenBase(parent)
{
    // The screen starts in the loading state so the view shows progress before open() fires the
    // first report request.
    setLoading(true);
}

QString AdminMorosidadScreen::path(const QString &tail) const
{
    // With tail "fees/delinquency" this gives /buildings/<id>/fees/delinquency.
    return QStringLiteral("/buildings/%1/%2").arg(m_buildingId, tail);
}

bool AdminMorosidadScreen::collections() const
{
    return session().state().hasFeature(QStringLiteral("cobranza"));
}

QString AdminMorosidadScreen::unitsText() const
{
    return m_report ? QString::number(m_report->totalUnits) : QString();
}

QString AdminMorosidadScreen::owedText() const
{
    return m_report ? formatMoneyGrouped(m_report->totalOwed) : QString();
}

QString AdminMorosidadScreen::surchargeText() const
{
    return m_report ? QStringLiteral("Recargos acumulados: ") + formatMoneyGrouped(m_report->totalSurcharge)
                    : QString();
}

QVariantList AdminMorosidadScreen::delinquentsVariant() const
{
    return m_report ? toVariantList(m_report->delinquents) : QVariantList();
}

QString AdminMorosidadScreen::caption() const
{
    // No report counts as zero, so the caption reads "0 unidades con deuda": only n == 1 drops the
    // plural "es".
    const qsizetype n = m_report ? m_report->delinquents.size() : 0;
    return QString::number(n) + QStringLiteral(" unidad") + (n == 1 ? QString() : QStringLiteral("es"))
           + QStringLiteral(" con deuda");
}

QString AdminMorosidadScreen::recoveredText() const
{
    return m_dashboard ? formatMoneyGrouped(m_dashboard->recovered) : QString();
}

QString AdminMorosidadScreen::activeCommitmentsText() const
{
    return m_dashboard ? QString::number(m_dashboard->activeCommitments) : QString();
}

QString AdminMorosidadScreen::penaltyButtonText() const
{
    // For example, three penalty rules with two active give "Reglas de multas (2)".
    const int n = countOf(m_penaltyRules, [](const PenaltyRule &r) { return r.isActive; });
    return QStringLiteral("Reglas de multas (%1)").arg(n);
}

QString AdminMorosidadScreen::reminderButtonText() const
{
    const int n = countOf(m_reminderRules, [](const ReminderRule &r) { return r.isActive; });
    return QStringLiteral("Recordatorios (%1)").arg(n);
}

QString AdminMorosidadScreen::commitmentButtonText() const
{
    const int n = countOf(m_commitments, [](const Commitment &c) { return c.isPending(); });
    return QStringLiteral("Compromisos (%1)").arg(n);
}

// ---- loading ----

void AdminMorosidadScreen::open()
{
    // The tasks are started without being awaited, so all requests run at once and each fills its
    // own member when it answers.
    loadReportTask();
    loadPenaltyRulesTask();
    // Without the collections feature, the reminder rules, commitments and dashboard are never
    // requested and stay empty, so their buttons read "(0)".
    if (collections()) {
        loadReminderRulesTask();
        loadCommitmentsTask();
        loadDashboardTask();
    }
}

void AdminMorosidadScreen::refresh()
{
    loadReportTask();
}

QCoro::Task<> AdminMorosidadScreen::loadReportTask()
{
    // Each call takes a new serial; if refresh runs twice, serials 1 and 2 are in flight, and when
    // request 1 answers late it finds m_reportSerial == 2 and is dropped.
    const int serial = ++m_reportSerial;
    auto alive = beginLoad();
    try {
        const QJsonValue json = co_await api().get(path(QStringLiteral("fees/delinquency")), {}, this);
        if (!alive || serial != m_reportSerial)
            co_return;
        m_report = DelinquencyReport::fromJson(json::object(json, "delinquency report"));
    } catch (const std::exception &e) {
        if (!alive || serial != m_reportSerial)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminMorosidadScreen.loadReport failed: ") + errorText(e);
        // A failed reload clears the report, so every report-derived property goes back to its
        // empty text instead of showing stale figures.
        m_report.reset();
        setError(LoadError);
    }
    // Emitted on success and on failure, so the view rereads either the new report or the cleared
    // one.
    Q_EMIT reportChanged();
    endLoad();
}

QCoro::Task<> AdminMorosidadScreen::loadDashboardTask()
{
    auto alive = guard();
    try {
        const QJsonValue json = co_await api().get(path(QStringLiteral("fees/delinquency-dashboard")), {}, this);
        if (!alive)
            co_return;
        m_dashboard = DelinquencyDashboard::fromJson(json::object(json, "delinquency dashboard"));
        Q_EMIT dashboardChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminMorosidadScreen.loadDashboard failed: ") + errorText(e);
    }
}

QCoro::Task<> AdminMorosidadScreen::loadPenaltyRulesTask()
{
    auto alive = guard();
    auto list = co_await fetchList<PenaltyRule>(api(), path(QStringLiteral("fees/penalty-rules")), this);
    if (!alive || !list)
        co_return;
    // Failures return above without touching the list, so a failed reload keeps the old rules; the
    // other two list tasks follow the same pattern.
    m_penaltyRules = *list;
    Q_EMIT listsChanged();
}

QCoro::Task<> AdminMorosidadScreen::loadReminderRulesTask()
{
    auto alive = guard();
    auto list = co_await fetchList<ReminderRule>(api(), path(QStringLiteral("collections/reminder-rules")), this);
    if (!alive || !list)
        co_return;
    m_reminderRules = *list;
    Q_EMIT listsChanged();
}

QCoro::Task<> AdminMorosidadScreen::loadCommitmentsTask()
{
    auto alive = guard();
    auto list = co_await fetchList<Commitment>(api(), path(QStringLiteral("collections/commitments")), this);
    if (!alive || !list)
        co_return;
    m_commitments = *list;
    Q_EMIT listsChanged();
}

void AdminMorosidadScreen::reloadPenaltyRules()
{
    loadPenaltyRulesTask();
}

void AdminMorosidadScreen::reloadReminderRules()
{
    loadReminderRulesTask();
}

void AdminMorosidadScreen::reloadAfterCommitments()
{
    // Three separate requests; each updates its own part whenever it answers, in no fixed order.
    loadReportTask();
    loadDashboardTask();
    loadCommitmentsTask();
}

// ---- actions ----

void AdminMorosidadScreen::applySurcharges()
{
    // While a run is in flight a second tap does nothing; m_applying is set inside applyTask and
    // cleared only at its end.
    if (m_applying)
        return;
    applyTask();
}

QCoro::Task<> AdminMorosidadScreen::applyTask()
{
    auto alive = guard();
    m_applying = true;
    Q_EMIT applyingChanged();
    try {
        co_await api().post(path(QStringLiteral("fees/apply-surcharges")), QJsonValue(), this);
        if (!alive)
            co_return;
        // Awaited, so applying stays true until the refreshed report has been set.
        co_await loadReportTask();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminMorosidadScreen.applySurcharges failed: ") + errorText(e);
        // On failure the report is not reloaded and keeps the figures from before the post.
        Q_EMIT message(ApplyError);
    }
    // Reached after success or a caught failure; the flag is reset only while the screen is alive.
    if (!alive)
        co_return;
    m_applying = false;
    Q_EMIT applyingChanged();
}

void AdminMorosidadScreen::openRulesSheet(const QString &view, const QVariantList &items)
{
    // The items are a QVariantList copy taken now, so later reloads here do not change what the
    // open sheet shows.
    context().navigator().openSheet(Navigator::viewUrl(view), {{QStringLiteral("buildingId"), m_buildingId},
                                                               {QStringLiteral("items"), items},
                                                               {QStringLiteral("owner"), QVariant::fromValue(this)}});
}

void AdminMorosidadScreen::openPenaltyRules()
{
    openRulesSheet(QStringLiteral("PenaltyRulesSheetView"), toVariantList(m_penaltyRules));
}

void AdminMorosidadScreen::openReminderRules()
{
    openRulesSheet(QStringLiteral("ReminderRulesSheetView"), toVariantList(m_reminderRules));
}

void AdminMorosidadScreen::openCommitments()
{
    openRulesSheet(QStringLiteral("CommitmentsSheetView"), toVariantList(m_commitments));
}
