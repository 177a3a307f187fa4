#pragma once
#include "models/PagedListModel.h"
#include "models/parcels/Parcel.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QStringList>

// The building's parcels for the administrator: the chips "Por entregar",
// "Entregados" and "Todos" (the server filters), pages of 20 ("Cargar
// más"), pull to refresh, and how long each parcel waited at the desk.
class AdminPaquetesScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(PagedListBase *parcels READ parcels CONSTANT)
    Q_PROPERTY(QStringList filterLabels READ filterLabels CONSTANT)
    Q_PROPERTY(int filterIndex READ filterIndex WRITE setFilterIndex NOTIFY filterChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY filterChanged)
    Q_PROPERTY(bool showLoadingState READ showLoadingState NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged)

public:
    static constexpr int PageSize = 20;
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los paquetes");

    explicit AdminPaquetesScreen(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    PagedListBase *parcels() { return &m_parcels; }
    const PagedListModel<Parcel> &parcelList() const { return m_parcels; }
    QStringList filterLabels() const;
    int filterIndex() const { return m_filterIndex; }
    // Another chip: page 1 of that status.
    void setFilterIndex(int index);
    // The "status" the request sends: WAITING, DELIVERED or ALL.
    QString statusFilter() const;
    QString emptyMessage() const;

    bool showLoadingState() const { return loading() && m_parcels.loadedCount() == 0; }
    bool refreshing() const { return loading() && m_parcels.loadedCount() > 0; }
    bool showEmpty() const { return !loading() && !hasError() && m_parcels.count() == 0; }
    bool showLoadMore() const { return !loading() && m_parcels.hasMore(); }

    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();

Q_SIGNALS:
    void buildingIdChanged();
    void filterChanged();
    void stateChanged();

private:
    QCoro::Task<> loadTask(int page);

    QString m_buildingId;
    int m_filterIndex = 0;
    PagedListModel<Parcel> m_parcels;
};
