/*
 * Shows the platform's billing figures, counts per plan and subscription list. All of it is taken
 * from one BillingStats value and one list of Sub. loadTask asks for both endpoints together. It
 * only updates the members, and emits the one dataChanged signal every property is notified by,
 * after both answers have been decoded. The QML-facing getters build their cards and maps from the
 * stored values on each call.
 */
#include "screens/console/SuperAdminFinanzasScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "session/ParallelGet.h"

#include <QDebug>

SuperAdminFinanzasScreen::SuperAdminFinanzasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QList<ConsoleFigure> SuperAdminFinanzasScreen::figures() const
{
    // The overdue card is built apart from the others because its fill and value colour depend on
    // the count. With 3 overdue it gets the danger fill and a red value. With 0 it gets the
    // neutral fill and the default colour.
    const int overdue = m_stats.overdueSubscriptions;
    ConsoleFigure overdueCard{QStringLiteral("Vencidas"), QString::number(overdue), QStringLiteral("requieren atención"),
                              overdue > 0 ? ConsoleFigure::dangerFill() : ConsoleFigure::neutralFill()};
    if (overdue > 0)
        overdueCard.valueColor = QColor(0xB9, 0x1C, 0x1C);
    // Card order is fixed: this month's revenue, total revenue, active subscriptions, then
    // overdue.
    return {
        {QStringLiteral("Este mes"), m_stats.monthlyRevenueText(), {}, ConsoleFigure::accentFill()},
        {QStringLiteral("Total recaudado"), m_stats.totalRevenueText(), {}, ConsoleFigure::neutralFill()},
        {QStringLiteral("Activas"), QString::number(m_stats.activeSubscriptions), QStringLiteral("suscripciones"),
         ConsoleFigure::successFill()},
        overdueCard,
    };
}

QVariantList SuperAdminFinanzasScreen::figuresVariant() const
{
    return toVariantList(figures());
}

QVariantList SuperAdminFinanzasScreen::planColumns() const
{
    // The columns always come in this order, one per plan, even when a count is zero.
    const std::pair<QString, int> plans[] = {{QStringLiteral("BASIC"), m_stats.basicCount},
                                             {QStringLiteral("INTERMEDIATE"), m_stats.intermediateCount},
                                             {QStringLiteral("FULL"), m_stats.fullCount}};
    QVariantList out;
    for (const auto &[plan, count] : plans)
        out.append(QVariantMap{{QStringLiteral("plan"), plan},
                               {QStringLiteral("label"), Sub::planLabelOf(plan)},
                               {QStringLiteral("count"), count},
                               {QStringLiteral("fill"), Sub::planFillOf(plan)},
                               {QStringLiteral("ink"), Sub::planInkOf(plan)}});
    return out;
}

QVariantList SuperAdminFinanzasScreen::subscriptionsVariant() const
{
    return toVariantList(m_subs);
}

QString SuperAdminFinanzasScreen::subscriptionsHeading() const
{
    return QStringLiteral("Suscripciones (%1)").arg(m_subs.size());
}

void SuperAdminFinanzasScreen::load()
{
    loadTask();
}

QCoro::Task<> SuperAdminFinanzasScreen::loadTask()
{
    // Both requests are under way before either is awaited; both must succeed.
    const QList<GetRequest> requests{{QStringLiteral("/superadmin/billing/stats"), {}},
                                     {QStringLiteral("/superadmin/subscriptions"), {}}};
    // The requests are captured by value, so the list stays alive for as long as loadLatest keeps
    // the request callable.
    return loadLatest([this, requests] { return getAll(api(), requests, this); },
                      [this](QList<QJsonValue> answers) {
                          // getAll's answers are read by index in request order: 0 is the stats, 1
                          // is the subscriptions.
                          const BillingStats stats = BillingStats::fromJson(json::object(answers.at(0), "billing stats"));
                          const QList<Sub> subs = json::decodeList<Sub>(json::array(answers.at(1), "subscriptions"));
                          // Both answers are decoded into locals first, so the members only change
                          // once both have been decoded, and then they change together.
                          m_stats = stats;
                          m_subs = subs;
                          Q_EMIT dataChanged();
                      },
                      LoadError);
}
