/*
 * Shows a building's visits as a paged list and lets the administrator move a visit through
 * check-in and check-out. Pages come through ScreenBase::loadPage into a PagedListModel: page 1
 * replaces what is held and later pages are appended. A successful check move, or a successful
 * new-visit form, reloads from page 1. The view-state properties derive from loading, the error
 * and the list, and stateChanged is raised when any of these changes.
 */
#include "screens/access/AdminVisitasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"

#include <QDebug>

AdminVisitasScreen::AdminVisitasScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(this, &ScreenBase::loadingChanged, this, &AdminVisitasScreen::stateChanged);
    connect(this, &ScreenBase::errorChanged, this, &AdminVisitasScreen::stateChanged);
    // The list's count and paging feed showEmpty and showLoadMore, so their changes also become
    // stateChanged.
    connect(&m_visits, &PagedListBase::countChanged, this, &AdminVisitasScreen::stateChanged);
    connect(&m_visits, &PagedListBase::pagingChanged, this, &AdminVisitasScreen::stateChanged);
}

void AdminVisitasScreen::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
    // No reload before the first load, so an id set during construction sends no extra request.
    if (loadStarted())
        load();
}

void AdminVisitasScreen::load()
{
    loadTask(1);
}

void AdminVisitasScreen::loadMore()
{
    // No page request while any load runs, and none past the last page; the next page is the one
    // after m_visits.page(), e.g. 3 when page() is 2.
    if (loading() || !m_visits.hasMore())
        return;
    loadTask(m_visits.page() + 1);
}

QCoro::Task<> AdminVisitasScreen::loadTask(int page)
{
    return loadPage(m_visits, QStringLiteral("/buildings/%1/visits").arg(m_buildingId), page, PageSize, LoadError);
}

void AdminVisitasScreen::checkIn(const QString &visitId)
{
    // The token comes from the loaded items; an id not among them sends nothing and shows nothing.
    for (const Visit &v : m_visits.items()) {
        if (v.id == visitId) {
            QJsonObject body;
            body.insert(QStringLiteral("qrToken"), v.qrToken);
            moveTask(visitId, QStringLiteral("check-in"), body, CheckInError);
            return;
        }
    }
}

void AdminVisitasScreen::checkOut(const QString &visitId)
{
    moveTask(visitId, QStringLiteral("check-out"), {}, CheckOutError);
}

QCoro::Task<> AdminVisitasScreen::moveTask(QString visitId, QString step, QJsonObject body, QString failure)
{
    // Only the guard is taken: the loading flag stays off, so the view shows no loading state
    // during the PATCH.
    auto alive = guard();
    const QString path = QStringLiteral("/buildings/%1/visits/%2/%3").arg(m_buildingId, visitId, step);
    // Check-out goes without a body.
    const QJsonValue payload = body.isEmpty() ? QJsonValue() : QJsonValue(body);
    try {
        co_await api().patch(path, payload, this);
        if (!alive)
            co_return;
        // A successful move reloads from page 1, dropping the later pages held.
        load();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminVisitasScreen.%1 failed: ").arg(step) + errorText(e);
        // Shown in the message bar rather than as the screen error, so the loaded list stays
        // visible.
        Q_EMIT message(failure);
    }
}

void AdminVisitasScreen::openCreate()
{
    SheetRequest *form = context().navigator().pushForResult(Navigator::viewUrl(QStringLiteral("CreateVisitScreenView")),
                                                             {{QStringLiteral("buildingId"), m_buildingId}});
    // Only a successful form reloads; a cancel or a popped page leaves the list as it is.
    connect(form, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}
