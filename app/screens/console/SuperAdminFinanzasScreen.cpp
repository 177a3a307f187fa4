#include "screens/console/SuperAdminFinanzasScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "screens/console/ConsoleRequests.h"

#include <QDebug>

SuperAdminFinanzasScreen::SuperAdminFinanzasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QList<ConsoleFigure> SuperAdminFinanzasScreen::figures() const
{
    const int overdue = m_stats.overdueSubscriptions;
    ConsoleFigure overdueCard{QStringLiteral("Vencidas"), QString::number(overdue), QStringLiteral("requieren atención"),
                              overdue > 0 ? ConsoleFigure::dangerFill() : ConsoleFigure::neutralFill()};
    if (overdue > 0)
        overdueCard.valueColor = QColor(0xB9, 0x1C, 0x1C);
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
    const int serial = ++m_loadSerial;
    auto alive = beginLoad();
    // Both requests are under way before either is awaited.
    const QString who = QStringLiteral("SuperAdminFinanzasScreen.load");
    auto statsRequest = getOrNothing(api(), QStringLiteral("/superadmin/billing/stats"), {}, this, who);
    auto subsRequest = getOrNothing(api(), QStringLiteral("/superadmin/subscriptions"), {}, this, who);
    const auto statsAnswer = co_await statsRequest;
    const auto subsAnswer = co_await subsRequest;
    if (!alive || serial != m_loadSerial)
        co_return;
    try {
        if (!statsAnswer || !subsAnswer)
            throw std::runtime_error("a request failed");
        const BillingStats stats = BillingStats::fromJson(json::object(*statsAnswer, "billing stats"));
        const QList<Sub> subs = json::decodeList<Sub>(json::array(*subsAnswer, "subscriptions"));
        m_stats = stats;
        m_subs = subs;
        Q_EMIT dataChanged();
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("SuperAdminFinanzasScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    endLoad();
}
