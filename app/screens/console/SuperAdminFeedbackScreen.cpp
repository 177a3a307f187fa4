/*
 * Shows the platform's feedback inbox as pages in a PagedListModel, filtered by type and status
 * chips. Choosing a chip stores the filter, notifies the chips, and reloads from page 1 with a
 * query built from both filters. loadMore asks for the page after the last loaded one. The detail
 * sheet reloads page 1 when it ends successfully.
 */
#include "screens/console/SuperAdminFeedbackScreen.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"
#include "screens/SheetRequest.h"

#include <QDebug>

SuperAdminFeedbackScreen::SuperAdminFeedbackScreen(QObject *parent)
    : ConsolePagedScreen(parent)
{
    watch(m_items);
}

namespace {

// Keeps the order of the codes, so each label sits at the same index as its code when both lists
// go to chips().
QStringList labels(const QStringList &codes, QString (*labelOf)(const QString &))
{
    QStringList out;
    for (const QString &code : codes)
        out.append(labelOf(code));
    return out;
}

} // namespace

QVariantList SuperAdminFeedbackScreen::typeChips() const
{
    return chips(FeedbackItem::types(), labels(FeedbackItem::types(), &FeedbackItem::typeLabelOf), m_type);
}

QVariantList SuperAdminFeedbackScreen::statusChips() const
{
    return chips(FeedbackItem::statuses(), labels(FeedbackItem::statuses(), &FeedbackItem::statusLabelOf), m_status);
}

QUrlQuery SuperAdminFeedbackScreen::filterQuery() const
{
    QUrlQuery query;
    // An empty filter leaves its key out of the query, so the server gets no constraint for it.
    // With type "BUG" and no status, the query is only type=BUG.
    if (!m_type.isEmpty())
        query.addQueryItem(QStringLiteral("type"), m_type);
    if (!m_status.isEmpty())
        query.addQueryItem(QStringLiteral("status"), m_status);
    return query;
}

void SuperAdminFeedbackScreen::chooseType(const QString &type)
{
    // There is no equality check, so tapping the chip already chosen reloads page 1 too.
    m_type = type;
    Q_EMIT filterChanged();
    load();
}

void SuperAdminFeedbackScreen::chooseStatus(const QString &status)
{
    m_status = status;
    Q_EMIT filterChanged();
    load();
}

void SuperAdminFeedbackScreen::load()
{
    loadTask(1);
}

void SuperAdminFeedbackScreen::loadMore()
{
    // Returns while any load is running or after the last page, so repeated taps cannot ask for
    // the same next page twice.
    if (loading() || !m_items.hasMore())
        return;
    loadTask(m_items.page() + 1);
}

QCoro::Task<> SuperAdminFeedbackScreen::loadTask(int page)
{
    // A newer load (another filter) supersedes one still running.
    return loadPage(m_items, QStringLiteral("/superadmin/feedback"), page, PageSize, LoadError, filterQuery());
}

void SuperAdminFeedbackScreen::openDetail(const QString &feedbackId)
{
    // Only items already loaded can be opened, and an unknown id opens nothing.
    for (const FeedbackItem &item : m_items.items()) {
        if (item.id != feedbackId)
            continue;
        SheetRequest *sheet = context().navigator().openSheet(
            Navigator::viewUrl(QStringLiteral("FeedbackDetailSheetView")), {{QStringLiteral("item"), QVariant::fromValue(item)}});
        connect(sheet, &SheetRequest::finished, this, [this](bool success) {
            if (success)
                load();
        });
        return;
    }
}
