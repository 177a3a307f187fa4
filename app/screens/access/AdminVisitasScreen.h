#pragma once
#include "models/PagedListModel.h"
#include "models/access/Visit.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>

// The building's visit history: pages of 20 ("Cargar más"), pull to
// refresh, check-in of a pending visit with its stored token, check-out of
// a visit inside, and the floating "+" that opens the administrator's
// new-visit form. After a successful change the list starts again at page 1.
class AdminVisitasScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(PagedListBase *visits READ visits CONSTANT)
    // The full-page loading state: loading with no visit held.
    Q_PROPERTY(bool showLoadingState READ showLoadingState NOTIFY stateChanged)
    // The pull spinner: loading while visits are held.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged)

public:
    static constexpr int PageSize = 20;
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las visitas");
    static inline const QString CheckInError = QStringLiteral("No se pudo registrar el ingreso");
    static inline const QString CheckOutError = QStringLiteral("No se pudo registrar la salida");

    explicit AdminVisitasScreen(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    PagedListBase *visits() { return &m_visits; }
    const PagedListModel<Visit> &visitList() const { return m_visits; }

    bool showLoadingState() const { return loading() && m_visits.loadedCount() == 0; }
    bool refreshing() const { return loading() && m_visits.loadedCount() > 0; }
    bool showEmpty() const { return !loading() && !hasError() && m_visits.count() == 0; }
    bool showLoadMore() const { return !loading() && m_visits.hasMore(); }

    // Page 1 again: the first load, pull to refresh and the error's retry.
    Q_INVOKABLE void load();
    // "Cargar más": the next page after the ones held.
    Q_INVOKABLE void loadMore();
    // "Check-in" of a pending visit (with its stored token), "Check-out" of
    // a visit inside.
    Q_INVOKABLE void checkIn(const QString &visitId);
    Q_INVOKABLE void checkOut(const QString &visitId);
    // The floating "+".
    Q_INVOKABLE void openCreate();

Q_SIGNALS:
    void buildingIdChanged();
    void stateChanged();

private:
    QCoro::Task<> loadTask(int page);
    QCoro::Task<> moveTask(QString visitId, QString step, QJsonObject body, QString failure);

    QString m_buildingId;
    PagedListModel<Visit> m_visits;
};
