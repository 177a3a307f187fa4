/*
 * Shows the platform's request traces as pages in a PagedListModel, filtered by HTTP method, user
 * id and company id. The method chip reloads at once. The id fields only take effect on the next
 * load, search or refresh. Each answer either replaces the list (page 1) or is appended to it.
 * Each answer also updates the server's total, which feeds the subtitle through totalChanged. A
 * trace opens read-only in a draggable sheet.
 */
#include "screens/console/SuperAdminTrazasScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "screens/Navigator.h"

#include <QDebug>

namespace {

// Each method is shown as it stands, so the same list serves as both codes and labels for the
// chips.
const QStringList kMethods{QStringLiteral("GET"), QStringLiteral("POST"), QStringLiteral("PATCH"),
                           QStringLiteral("PUT"), QStringLiteral("DELETE")};

} // namespace

SuperAdminTrazasScreen::SuperAdminTrazasScreen(QObject *parent)
    : ConsolePagedScreen(parent)
{
    watch(m_items);
}

QVariantList SuperAdminTrazasScreen::methodChips() const
{
    return chips(kMethods, kMethods, m_method);
}

QString SuperAdminTrazasScreen::subtitle() const
{
    // Uses the total reported by the server, not the number of traces loaded so far.
    return QString::number(m_total) + QStringLiteral(" peticiones registradas");
}

QUrlQuery SuperAdminTrazasScreen::filterQuery() const
{
    QUrlQuery query;
    if (!m_method.isEmpty())
        query.addQueryItem(QStringLiteral("method"), m_method);
    // The ids are trimmed and a blank or whitespace-only id is left out, while the method is sent
    // as chosen.
    if (!m_userId.trimmed().isEmpty())
        query.addQueryItem(QStringLiteral("userId"), m_userId.trimmed());
    if (!m_companyId.trimmed().isEmpty())
        query.addQueryItem(QStringLiteral("companyId"), m_companyId.trimmed());
    return query;
}

int SuperAdminTrazasScreen::totalOf(const QJsonValue &answer)
{
    const QJsonObject o = json::object(answer, "page");
    json::Scope scope("traces page");
    const auto total = json::maybe<int>(o, QStringLiteral("total"));
    // Without "total", the traces in the answer's "data" are counted instead: 12 entries give 12,
    // even though further pages may exist.
    return total ? *total : int(json::array(o.value(QStringLiteral("data")), "data").size());
}

void SuperAdminTrazasScreen::chooseMethod(const QString &method)
{
    m_method = method;
    Q_EMIT filterChanged();
    load();
}

void SuperAdminTrazasScreen::load()
{
    loadTask(1);
}

void SuperAdminTrazasScreen::loadMore()
{
    if (loading() || !m_items.hasMore())
        return;
    loadTask(m_items.page() + 1);
}

QCoro::Task<> SuperAdminTrazasScreen::loadTask(int page)
{
    // The paging items come first, then every filter item from filterQuery is copied after them.
    QUrlQuery query = PagedListBase::pageQuery(page, PageSize);
    for (const auto &item : filterQuery().queryItems(QUrl::FullyDecoded))
        query.addQueryItem(item.first, item.second);
    return loadGet(QStringLiteral("/superadmin/audit-logs"), query,
                   [this, page](QJsonValue answer) {
                       PagedListModel<AuditLog>::Page decoded;
                       decoded.items = json::decodeList<AuditLog>(json::object(answer, "page"));
                       decoded.totalPages = PagedListBase::totalPagesOf(answer);
                       decoded.page = page;
                       const int total = totalOf(answer);
                       if (page > 1)
                           m_items.append(std::move(decoded));
                       else
                           m_items.reset(std::move(decoded));
                       // The total is replaced on every answer, including appended pages, and
                       // totalChanged is emitted each time.
                       m_total = total;
                       Q_EMIT totalChanged();
                   },
                   LoadError);
}

void SuperAdminTrazasScreen::openDetail(const QString &traceId)
{
    for (const AuditLog &trace : m_items.items()) {
        if (trace.id == traceId) {
            const QVariantMap properties{{QStringLiteral("trace"), QVariant::fromValue(trace)}};
            // Nothing waits on this sheet's result, so closing it leaves the list as it was.
            context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("TraceDetailSheetView")), properties,
                                            true, SheetRequest::DraggableSheet);
            return;
        }
    }
}
