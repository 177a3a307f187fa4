#pragma once
#include "models/PagedListModel.h"
#include "models/community/Claim.h"
#include "models/community/ProviderOption.h"
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QList>
#include <QVariantList>

// The claims of the selected building (the "claims" entry of the admin
// shell): 20 a page with "Cargar más", status and priority chips that filter
// what is loaded, and ClaimDetailSheet for assigning and answering.
class AdminReclamosScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(PagedListBase *claims READ claimsModel CONSTANT)
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY filtersChanged)
    Q_PROPERTY(QVariantList priorityChips READ priorityChips NOTIFY filtersChanged)

public:
    static inline const QString LoadError = QStringLiteral("No se pudieron cargar los reclamos");
    static constexpr int PageSize = 20;

    explicit AdminReclamosScreen(QObject *parent = nullptr);

    PagedListBase *claimsModel() { return &m_claims; }
    const PagedListModel<Claim> &claims() const { return m_claims; }
    const QList<ProviderOption> &providers() const { return m_providers; }
    QVariantList statusChips() const;
    QVariantList priorityChips() const;
    QString statusFilter() const { return m_statusFilter; }
    QString priorityFilter() const { return m_priorityFilter; }

    // At open: page 1 and, once, the provider options.
    Q_INVOKABLE void start();
    // Pull-to-refresh, retry and the return from a change: page 1 again.
    Q_INVOKABLE void load();
    // "Cargar más": the next page, added after the ones held.
    Q_INVOKABLE void loadMore();
    // A chip: filters what is loaded, with no request ("" is "all").
    Q_INVOKABLE void setStatusFilter(const QString &status);
    Q_INVOKABLE void setPriorityFilter(const QString &priority);
    // A card: the detail sheet of that claim.
    Q_INVOKABLE void open(const QString &claimId);

Q_SIGNALS:
    void buildingIdChanged();
    void filtersChanged();

private:
    QCoro::Task<> loadTask(int page);
    QCoro::Task<> providersTask();
    void applyFilter();

    QString m_buildingId;
    PagedListModel<Claim> m_claims;
    QList<ProviderOption> m_providers;
    QString m_statusFilter;
    QString m_priorityFilter;
};
