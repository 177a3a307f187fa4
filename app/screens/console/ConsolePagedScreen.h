#pragma once
#include "models/PagedListModel.h"
#include "screens/ScreenBase.h"

#include <QtQml/qqmlregistration.h>

// What the console's paged lists (feedback, traces) share: the states the
// view shows, read from the screen's list, and the filter chips' maps.
class ConsolePagedScreen : public ScreenBase
{
    Q_OBJECT
    QML_ANONYMOUS
    // The full-page loading state: loading with nothing held.
    Q_PROPERTY(bool showLoadingState READ showLoadingState NOTIFY stateChanged)
    // The pull spinner: loading while items are held.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY stateChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY stateChanged)

public:
    explicit ConsolePagedScreen(QObject *parent = nullptr);

    bool showLoadingState() const { return loading() && m_list->loadedCount() == 0; }
    bool refreshing() const { return loading() && m_list->loadedCount() > 0; }
    bool showEmpty() const { return !loading() && !hasError() && m_list->count() == 0; }
    bool showLoadMore() const { return !loading() && m_list->hasMore(); }

    // Maps {code, label, selected}: "Todos" (code "") first, then one per code.
    static QVariantList chips(const QStringList &codes, const QStringList &labels, const QString &current);

Q_SIGNALS:
    void stateChanged();

protected:
    // The subclass's list, from its constructor on; it outlives the base's use.
    void watch(PagedListBase &list);

private:
    PagedListBase *m_list = nullptr;
};
