#pragma once
#include "models/PagedListModel.h"
#include "models/console/AuditLog.h"
#include "screens/console/ConsolePagedScreen.h"

#include <QCoroTask>
#include <QVariantList>

// The request traces of the platform: method chips, company and user id
// fields with a search, pages of 30 with "Cargar más", and the detail of
// one trace with its bodies (passwords masked).
class SuperAdminTrazasScreen : public ConsolePagedScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedListBase *items READ items CONSTANT)
    // "" = every method.
    Q_PROPERTY(QString methodFilter READ methodFilter WRITE chooseMethod NOTIFY filterChanged)
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY filterChanged)
    Q_PROPERTY(QString companyId MEMBER m_companyId NOTIFY filterChanged)
    // Maps {code, label, selected}: "Todos" first.
    Q_PROPERTY(QVariantList methodChips READ methodChips NOTIFY filterChanged)
    // total + " peticiones registradas".
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY totalChanged)

public:
    static constexpr int PageSize = 30;
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar las trazas");

    explicit SuperAdminTrazasScreen(QObject *parent = nullptr);

    PagedListBase *items() { return &m_items; }
    const PagedListModel<AuditLog> &list() const { return m_items; }
    QString methodFilter() const { return m_method; }
    QVariantList methodChips() const;
    int total() const { return m_total; }
    QString subtitle() const;

    // "method" when chosen, "userId" and "companyId" trimmed when not blank.
    QUrlQuery filterQuery() const;
    // The answer's "total"; the number of traces in it when absent.
    static int totalOf(const QJsonValue &answer);

    // A method chip: page 1 again.
    void chooseMethod(const QString &method);
    // The fields' search key and the search button: page 1 again.
    Q_INVOKABLE void search() { load(); }
    // Page 1 with the current filters: first load, refresh and retry.
    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openDetail(const QString &traceId);

Q_SIGNALS:
    void filterChanged();
    void totalChanged();

private:
    QCoro::Task<> loadTask(int page);

    PagedListModel<AuditLog> m_items;
    QString m_method;
    QString m_userId;
    QString m_companyId;
    int m_total = 0;
};
