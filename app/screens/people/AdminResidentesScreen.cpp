/*
 * Drives one building's resident list. Pages are loaded from /buildings/<id>/residents into a
 * PagedListModel, the held residents are filtered by type on the client, and page 1 is reloaded
 * after the create or bulk-import sheet ends with success. The view-state flags are derived from
 * loading, error and the model's count and paging. The constructor routes all of those change
 * signals into stateChanged so the flags are reread.
 */
#include "screens/people/AdminResidentesScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"

#include <QDebug>

AdminResidentesScreen::AdminResidentesScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(this, &ScreenBase::loadingChanged, this, &AdminResidentesScreen::stateChanged);
    connect(this, &ScreenBase::errorChanged, this, &AdminResidentesScreen::stateChanged);
    connect(&m_residents, &PagedListBase::countChanged, this, &AdminResidentesScreen::stateChanged);
    connect(&m_residents, &PagedListBase::pagingChanged, this, &AdminResidentesScreen::stateChanged);
}

void AdminResidentesScreen::setBuildingId(const QString &id)
{
    if (id == m_buildingId)
        return;
    m_buildingId = id;
    Q_EMIT buildingIdChanged();
    // Another building once the list is shown: its residents from page 1.
    if (loadStarted())
        load();
}

QStringList AdminResidentesScreen::filterLabels() const
{
    QStringList labels{QStringLiteral("Todos")};
    for (const QString &type : Resident::types())
        labels << Resident::labelOf(type);
    return labels;
}

QString AdminResidentesScreen::typeFilter() const
{
    return m_filterIndex == 0 ? QString() : Resident::types().value(m_filterIndex - 1);
}

void AdminResidentesScreen::setFilterIndex(int index)
{
    if (index == m_filterIndex || index < 0 || index > Resident::types().size())
        return;
    m_filterIndex = index;
    const QString type = typeFilter();
    // An empty filter shows every held resident. Otherwise the predicate captures the type by
    // value, so it stays valid after this call returns.
    if (type.isEmpty())
        m_residents.setFilter({});
    else
        m_residents.setFilter([type](const Resident &r) { return r.type == type; });
    Q_EMIT filterChanged();
}

void AdminResidentesScreen::load()
{
    loadTask(1);
}

void AdminResidentesScreen::loadMore()
{
    // Skipped while any load runs or when the model reports no further page, so a double tap
    // cannot request the same page twice.
    if (loading() || !m_residents.hasMore())
        return;
    loadTask(m_residents.page() + 1);
}

QCoro::Task<> AdminResidentesScreen::loadTask(int page)
{
    return loadPage(m_residents, QStringLiteral("/buildings/%1/residents").arg(m_buildingId), page, PageSize, LoadError);
}

void AdminResidentesScreen::openCreateResident()
{
    reloadOnSuccess(context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateResidentSheetView")),
                                                    {{QStringLiteral("buildingId"), m_buildingId}}));
}

void AdminResidentesScreen::openBulkImport()
{
    // Only its own buttons close it, so that a successful import always
    // comes back as a success.
    reloadOnSuccess(context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("BulkImportSheetView")),
                                                    {{QStringLiteral("buildingId"), m_buildingId}}, false));
}

void AdminResidentesScreen::reloadOnSuccess(SheetRequest *request)
{
    // Only a success reloads page 1. A sheet that is cancelled or fails leaves the list and its
    // paging untouched.
    connect(request, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}
