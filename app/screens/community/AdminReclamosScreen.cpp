/*
 * Pages through a building's claims into m_claims, 20 at a time, and filters the loaded claims by
 * status and priority without new requests. start loads page 1 and fetches the provider options
 * once. load restarts at page 1, and loadMore asks for the page after the last one held. The
 * filter setters only install a predicate on m_claims and emit filtersChanged. open passes the
 * claim and the providers to the detail sheet and reloads when that sheet succeeds.
 */
#include "screens/community/AdminReclamosScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "core/VariantList.h"
#include "models/community/ClaimVocabulary.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>

AdminReclamosScreen::AdminReclamosScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AdminReclamosScreen::statusChips() const
{
    // Rebuilt from the current filter on each read, so a chip's selection follows filtersChanged.
    return toVariantList(claimwords::chips(claimwords::statuses(), m_statusFilter, true, claimwords::adminStatusLabel));
}

QVariantList AdminReclamosScreen::priorityChips() const
{
    return toVariantList(claimwords::chips(claimwords::priorities(), m_priorityFilter, true, claimwords::priorityLabel));
}

void AdminReclamosScreen::start()
{
    load();
    providersTask();
}

void AdminReclamosScreen::load()
{
    loadTask(1);
}

void AdminReclamosScreen::loadMore()
{
    // No request is made while one is running or when the model reports no further page.
    if (loading() || !m_claims.hasMore())
        return;
    loadTask(m_claims.page() + 1);
}

QCoro::Task<> AdminReclamosScreen::loadTask(int page)
{
    return loadPage(m_claims, QStringLiteral("/buildings/%1/claims").arg(m_buildingId), page, PageSize, LoadError);
}

QCoro::Task<> AdminReclamosScreen::providersTask()
{
    auto alive = guard();
    try {
        const QJsonValue json = co_await api().get(QStringLiteral("/users"), {}, this);
        if (!alive)
            co_return;
        QList<ProviderOption> providers;
        // Each entry of "users" carries a "user" object, and only those isProvider accepts become
        // options. m_providers is replaced only after the whole list is read.
        for (const QJsonValue &v : json::array(json, "users")) {
            const QJsonObject user = json::object(v, "user");
            if (ProviderOption::isProvider(user))
                providers.append(ProviderOption::fromJson(user));
        }
        m_providers = std::move(providers);
    } catch (const std::exception &e) {
        // The drop-down stays empty ("No hay proveedores registrados").
        if (alive)
            qDebug().noquote() << QStringLiteral("AdminReclamosScreen.providers failed: ") + errorText(e);
    }
}

void AdminReclamosScreen::setStatusFilter(const QString &status)
{
    if (status == m_statusFilter)
        return;
    m_statusFilter = status;
    applyFilter();
}

void AdminReclamosScreen::setPriorityFilter(const QString &priority)
{
    if (priority == m_priorityFilter)
        return;
    m_priorityFilter = priority;
    applyFilter();
}

void AdminReclamosScreen::applyFilter()
{
    // The filter values are copied into the lambda, so later member changes cannot alter an
    // installed filter. An empty value matches anything: with a status set and priority empty,
    // every claim of that status passes whatever its priority.
    const QString status = m_statusFilter, priority = m_priorityFilter;
    m_claims.setFilter([status, priority](const Claim &c) {
        return (status.isEmpty() || c.status == status) && (priority.isEmpty() || c.priority == priority);
    });
    Q_EMIT filtersChanged();
}

void AdminReclamosScreen::open(const QString &claimId)
{
    // An id not among the loaded claims opens nothing.
    for (const Claim &c : m_claims.items()) {
        if (c.id != claimId)
            continue;
        SheetRequest *sheet = context().navigator().openSheet(
            Navigator::viewUrl(QStringLiteral("ClaimDetailSheetView")),
            {{QStringLiteral("buildingId"), m_buildingId},
             {QStringLiteral("claim"), QVariant::fromValue(c)},
             {QStringLiteral("providers"), toVariantList(m_providers)}});
        connect(sheet, &SheetRequest::finished, this, [this](bool success) {
            if (success)
                load();
        });
        return;
    }
}
