/*
 * Loads the platform dashboard in two stages and turns the result into six figure cards.
 * loadTask() first fetches the base stats and stops with LoadError if that fails. It then fetches
 * the companies and the open feedback together, derives two counts from them, stores everything at
 * once, emits statsChanged and sends a summary to the home-screen widget. The title follows the
 * session's user through the session's stateChanged signal.
 */
#include "screens/console/SuperAdminDashboardScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/console/ConsoleRequests.h"
#include "services/WidgetService.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDebug>
#include <QUrlQuery>

#include <cmath>

namespace {

QString userName(const SessionState &state)
{
    // With no user in the session the name is empty, so the title reads "Hola, ".
    return state.user ? state.user->name : QString();
}

} // namespace

SuperAdminDashboardScreen::SuperAdminDashboardScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(&session(), &SessionController::stateChanged, this, &SuperAdminDashboardScreen::titleChanged);
}

QString SuperAdminDashboardScreen::title() const
{
    return QStringLiteral("Hola, ") + userName(session().state());
}

QList<ConsoleFigure> SuperAdminDashboardScreen::figures() const
{
    // The incident and feedback cards switch to the danger fill only when their count is above
    // zero.
    const auto alarm = [](int n) { return n > 0 ? ConsoleFigure::dangerFill() : ConsoleFigure::neutralFill(); };
    return {
        {QStringLiteral("Empresas"), QString::number(m_stats.companies), {}, ConsoleFigure::accentFill()},
        {QStringLiteral("Empresas activas"), QString::number(m_stats.activeCompanies), {},
         ConsoleFigure::successFill()},
        {QStringLiteral("Edificios"), QString::number(m_stats.buildings), {}, ConsoleFigure::infoFill()},
        {QStringLiteral("Usuarios"), QString::number(m_stats.users), {}, ConsoleFigure::neutralFill()},
        {QStringLiteral("Con incidencias"), QString::number(m_stats.companiesWithIncidents), {},
         alarm(m_stats.companiesWithIncidents)},
        {QStringLiteral("Feedback sin revisar"), QString::number(m_stats.unreviewedFeedback), {},
         alarm(m_stats.unreviewedFeedback)},
    };
}

QVariantList SuperAdminDashboardScreen::figuresVariant() const
{
    return toVariantList(figures());
}

int SuperAdminDashboardScreen::companiesWithIncidents(const QJsonValue &companies)
{
    int count = 0;
    // A non-array answer converts to an empty array and counts 0; statuses "ACTIVE", "PAUSED" and
    // none give 1.
    for (const QJsonValue &company : companies.toArray()) {
        const QJsonValue status = company.toObject().value(QStringLiteral("status"));
        // A company without a status counts as active.
        if (status.isString() && status.toString() != QLatin1String("ACTIVE"))
            ++count;
    }
    return count;
}

int SuperAdminDashboardScreen::feedbackTotal(const QJsonValue &answer)
{
    const QJsonValue total = answer.toObject().value(QStringLiteral("total"));
    if (!total.isDouble())
        return 0;
    const double value = total.toDouble();
    // Only whole numbers from 0 to 1e9 are accepted, so the int conversion cannot overflow; 3
    // gives 3, while 2.5, -1 or 2e9 give 0.
    return value == std::floor(value) && value >= 0 && value <= 1e9 ? int(value) : 0;
}

void SuperAdminDashboardScreen::load()
{
    if (loading())
        return;
    loadTask();
}

QCoro::Task<> SuperAdminDashboardScreen::loadTask()
{
    auto alive = beginLoad();
    SuperAdminStats stats;
    try {
        const QUrlQuery noQuery;
        const QJsonValue answer = co_await api().get(QStringLiteral("/superadmin/stats"), noQuery, this);
        if (!alive)
            co_return;
        stats = SuperAdminStats::fromJson(json::object(answer, "stats"));
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("SuperAdminDashboardScreen.load failed: ") + errorText(e);
        // A failed stats fetch ends the load here, so the two extra requests are never made and
        // m_stats keeps its previous values.
        setError(LoadError);
        endLoad();
        co_return;
    }

    // Both counts are asked for at once; a failure of either counts as 0.
    QUrlQuery open;
    open.addQueryItem(QStringLiteral("status"), QStringLiteral("OPEN"));
    // A limit of 1 keeps the feedback page small, because only its total is read.
    open.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
    const QString who = QStringLiteral("SuperAdminDashboardScreen.load");
    // getOrNothing turns a failure into an empty optional, which value_or below turns into a null
    // QJsonValue and so a count of 0.
    auto companiesRequest = getOrNothing(api(), QStringLiteral("/superadmin/companies"), {}, this, who);
    auto feedbackRequest = getOrNothing(api(), QStringLiteral("/superadmin/feedback"), open, this, who);
    const auto companies = co_await companiesRequest;
    const auto feedback = co_await feedbackRequest;
    // alive is checked once, after both awaits, because nothing touches the screen between them.
    if (!alive)
        co_return;
    stats.companiesWithIncidents = companiesWithIncidents(companies.value_or(QJsonValue()));
    stats.unreviewedFeedback = feedbackTotal(feedback.value_or(QJsonValue()));

    // The stats are assigned in one step, so the view never sees the base figures without the
    // derived counts.
    m_stats = stats;
    Q_EMIT statsChanged();
    // The widget receives the new numbers before loading ends.
    publishToWidget();
    endLoad();
}

void SuperAdminDashboardScreen::publishToWidget() const
{
    // Not awaited: the widget service reports its own failures.
    context().widgets().updateSuperAdmin(userName(session().state()), m_stats.unreviewedFeedback, m_stats.buildings,
                                         m_stats.companies, m_stats.users);
}
