#pragma once
#include "models/PagedListModel.h"
#include "models/people/Resident.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class SheetRequest;

// The residents of the selected building: pages of 20 ("Cargar más"), the
// type chips filtering what is held without a request, pull to refresh, and
// the creation and bulk-import sheets, after which the list starts again at
// page 1.
class AdminResidentesScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(PagedListBase *residents READ residents CONSTANT)
    // "Todos", "Propietario", "Inquilino", "Familiar".
    Q_PROPERTY(QStringList filterLabels READ filterLabels CONSTANT)
    // The chosen chip: 0 = "Todos", then the resident types in order.
    Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterChanged)
    // The type shown, "" for all.
    Q_PROPERTY(QString typeFilter READ typeFilter NOTIFY filterChanged)
    // The full-page loading state: loading with no resident held.
    Q_PROPERTY(bool showLoadingState READ showLoadingState NOTIFY stateChanged)
    // The pull spinner: loading while residents are held.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged)

public:
    static constexpr int PageSize = 20;
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los residentes");

    explicit AdminResidentesScreen(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    PagedListBase *residents() { return &m_residents; }
    const PagedListModel<Resident> &residentList() const { return m_residents; }
    QStringList filterLabels() const;
    int filterIndex() const { return m_filterIndex; }
    void setFilterIndex(int index);
    QString typeFilter() const;

    bool showLoadingState() const { return loading() && m_residents.loadedCount() == 0; }
    bool refreshing() const { return loading() && m_residents.loadedCount() > 0; }
    bool showEmpty() const { return !loading() && !hasError() && m_residents.count() == 0; }
    bool showLoadMore() const { return !loading() && m_residents.hasMore(); }

    // Page 1 again: the first load, pull to refresh and the error's retry.
    Q_INVOKABLE void load();
    Q_INVOKABLE void refresh() { load(); }
    // "Cargar más": the next page after the ones held.
    Q_INVOKABLE void loadMore();
    // The floating button and "Carga masiva": open the sheets; a sheet that
    // closes with success reloads page 1.
    Q_INVOKABLE void openCreateResident();
    Q_INVOKABLE void openBulkImport();

Q_SIGNALS:
    void buildingIdChanged();
    void filterChanged();
    void stateChanged();

private:
    QCoro::Task<> loadTask(int page);
    void reloadOnSuccess(SheetRequest *request);

    QString m_buildingId;
    PagedListModel<Resident> m_residents;
    int m_filterIndex = 0;
    // Only the latest load applies its answer.
};
