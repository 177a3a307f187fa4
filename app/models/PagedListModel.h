#pragma once
// One generic list model for the paged lists of the App (residents, fees,
// visits, traces...): the loaded records in the order received, the paging
// state ("page", "totalPages", whether "Cargar más" has more to give) and a
// client-side filter over what is held.
//
// Qt's moc cannot make a template QObject, so the QML-facing part lives in
// the non-template PagedListBase and the records in PagedListModel<T>. A
// delegate reads its record through the role `modelData`:
//
//     ListView { model: page.logic.residents
//                delegate: ResidentCard { required property resident modelData } }
//
// A screen fetches a page with PagedListModel<T>::fetch and hands the answer
// to reset() (page 1) or append() (the next page).
#include "core/Json.h"
#include "core/SlicedJson.h"
#include "session/ApiClient.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QJsonValue>
#include <QList>
#include <QUrlQuery>
#include <QtQml/qqmlregistration.h>

#include <functional>

class PagedListBase : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PagedList)
    QML_UNCREATABLE("Held by screen classes")
    // Rows that pass the filter.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Rows held, filtered or not.
    Q_PROPERTY(int loadedCount READ loadedCount NOTIFY countChanged)
    Q_PROPERTY(int page READ page NOTIFY pagingChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY pagingChanged)
    // The backend has pages beyond the last one loaded.
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY pagingChanged)

public:
    enum Roles { ModelDataRole = Qt::UserRole + 1 };

    explicit PagedListBase(QObject *parent = nullptr);

    int count() const { return rowCount(); }
    virtual int loadedCount() const = 0;
    int page() const { return m_page; }
    int totalPages() const { return m_totalPages; }
    bool hasMore() const { return m_page < m_totalPages; }

    QHash<int, QByteArray> roleNames() const override;

    // "totalPages" of a paged answer: 1 when absent or null; a value of
    // another type is a decoding error.
    static int totalPagesOf(const QJsonValue &answer);
    // The query of one page: "page" and "limit".
    static QUrlQuery pageQuery(int page, int limit);

Q_SIGNALS:
    void countChanged();
    void pagingChanged();

protected:
    void setPaging(int page, int totalPages);

private:
    int m_page = 1;
    int m_totalPages = 1;
};

template<typename T>
class PagedListModel final : public PagedListBase
{
public:
    // One decoded page of the backend.
    struct Page
    {
        QList<T> items;
        int page = 1;
        int totalPages = 1;
    };
    // Keeps the records it answers true for; an empty filter keeps all.
    using Filter = std::function<bool(const T &)>;

    explicit PagedListModel(QObject *parent = nullptr)
        : PagedListBase(parent)
    {
    }

    // GET `path` with "page" and "limit" (plus `extra` query items), decoded
    // strictly: the "data" list as T records (in slices, see SlicedJson.h)
    // and "totalPages". Throws what the request or the decoding throws.
    static QCoro::Task<Page> fetch(ApiClient &api, QString path, int page, int limit, QObject *context,
                                   QUrlQuery extra = {})
    {
        QUrlQuery query = pageQuery(page, limit);
        for (const auto &item : extra.queryItems(QUrl::FullyDecoded))
            query.addQueryItem(item.first, item.second);
        std::function<bool()> wanted = json::whileAlive(context); // before `context` may go
        const QJsonValue answer = co_await api.get(path, query, context);
        Page result;
        const QJsonValue body = json::object(answer, "page");
        result.items = co_await json::decodeListSliced<T>(body, std::move(wanted));
        result.totalPages = totalPagesOf(answer);
        result.page = page;
        co_return result;
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_visible.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
            || role != ModelDataRole)
            return {};
        return QVariant::fromValue(m_items.at(m_visible.at(index.row())));
    }

    int loadedCount() const override { return int(m_items.size()); }
    const QList<T> &items() const { return m_items; }
    // The records that pass the filter, in the order received.
    QList<T> visibleItems() const
    {
        QList<T> out;
        out.reserve(m_visible.size());
        for (qsizetype i : m_visible)
            out.append(m_items.at(i));
        return out;
    }

    // Replaces every record with a first (or any) page.
    void reset(Page page)
    {
        beginResetModel();
        m_items = std::move(page.items);
        m_visible = visibleIndexes(0);
        endResetModel();
        setPaging(page.page, page.totalPages);
        Q_EMIT countChanged();
    }

    // Adds the records of the next page after the ones held.
    void append(Page page)
    {
        const qsizetype first = m_items.size();
        m_items.append(std::move(page.items));
        const QList<qsizetype> added = visibleIndexes(first);
        if (!added.isEmpty()) {
            beginInsertRows(QModelIndex(), int(m_visible.size()), int(m_visible.size() + added.size() - 1));
            m_visible.append(added);
            endInsertRows();
        }
        setPaging(page.page, page.totalPages);
        Q_EMIT countChanged();
    }

    void clear() { reset(Page()); }

    // Filters what is held, without asking the backend.
    void setFilter(Filter filter)
    {
        beginResetModel();
        m_filter = std::move(filter);
        m_visible = visibleIndexes(0);
        endResetModel();
        Q_EMIT countChanged();
    }

private:
    QList<qsizetype> visibleIndexes(qsizetype from) const
    {
        QList<qsizetype> out;
        for (qsizetype i = from; i < m_items.size(); ++i) {
            if (!m_filter || m_filter(m_items.at(i)))
                out.append(i);
        }
        return out;
    }

    QList<T> m_items;
    QList<qsizetype> m_visible; // indexes into m_items, in order
    Filter m_filter;
};
