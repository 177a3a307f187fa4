#pragma once
#include "models/PagedListModel.h"
#include "models/console/FeedbackItem.h"
#include "screens/console/ConsolePagedScreen.h"

#include <QCoroTask>
#include <QVariantList>

// The feedback inbox of the platform: type and status chips (each change
// starts again at page 1), pages of 20 with "Cargar más", and the detail
// sheet whose status chips change an item's status.
class SuperAdminFeedbackScreen : public ConsolePagedScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PagedListBase *items READ items CONSTANT)
    // "" = all, else "BUG" / "IMPROVEMENT".
    Q_PROPERTY(QString typeFilter READ typeFilter WRITE chooseType NOTIFY filterChanged)
    // "" = all, else one of the four statuses.
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE chooseStatus NOTIFY filterChanged)
    // Maps {code, label, selected}: "Todos" first.
    Q_PROPERTY(QVariantList typeChips READ typeChips NOTIFY filterChanged)
    Q_PROPERTY(QVariantList statusChips READ statusChips NOTIFY filterChanged)

public:
    static constexpr int PageSize = 20;
    static inline const QString LoadError = QStringLiteral("No se pudo cargar el feedback");

    explicit SuperAdminFeedbackScreen(QObject *parent = nullptr);

    PagedListBase *items() { return &m_items; }
    const PagedListModel<FeedbackItem> &list() const { return m_items; }
    QString typeFilter() const { return m_type; }
    QString statusFilter() const { return m_status; }
    QVariantList typeChips() const;
    QVariantList statusChips() const;

    // The query of a page: "type" and "status" only when chosen.
    QUrlQuery filterQuery() const;

    // A chip: the filter changes and the list starts again at page 1.
    void chooseType(const QString &type);
    void chooseStatus(const QString &status);
    // Page 1 with the current filters: the first load, refresh and retry.
    Q_INVOKABLE void load();
    Q_INVOKABLE void loadMore();
    // A card: the detail sheet; a status change there reloads page 1.
    Q_INVOKABLE void openDetail(const QString &feedbackId);

Q_SIGNALS:
    void filterChanged();

private:
    QCoro::Task<> loadTask(int page);

    PagedListModel<FeedbackItem> m_items;
    QString m_type;
    QString m_status;
};
