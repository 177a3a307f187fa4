/*
 * Holds the non-template half of the paged list: the single modelData role, reading "totalPages",
 * building the page and limit query, and recording the paging state that QML binds to.
 */
#include "models/PagedListModel.h"

PagedListBase::PagedListBase(QObject *parent)
    : QAbstractListModel(parent)
{
}

QHash<int, QByteArray> PagedListBase::roleNames() const
{
    return {{ModelDataRole, QByteArrayLiteral("modelData")}};
}

int PagedListBase::totalPagesOf(const QJsonValue &answer)
{
    json::Scope scope("page");
    // The answer must be an object, which is read under the label "page".
    const int total = json::opt<int>(json::object(answer, "page"), QStringLiteral("totalPages"), 1);
    // Zero or negative totals become 1, so a first page with such a total reports hasMore as
    // false.
    return total < 1 ? 1 : total;
}

QUrlQuery PagedListBase::pageQuery(int page, int limit)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), QString::number(page));
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    return query;
}

void PagedListBase::setPaging(int page, int totalPages)
{
    // The signal is emitted only on a real change, so bindings on page, totalPages and hasMore are
    // not re-evaluated for identical values.
    if (page == m_page && totalPages == m_totalPages)
        return;
    m_page = page;
    m_totalPages = totalPages;
    Q_EMIT pagingChanged();
}
