/*
 * Searches FAQ items by text and hands a category's items to QML as a variant list.
 */
#include "models/help/FaqItem.h"

#include "core/VariantList.h"

bool FaqItem::matches(const QString &lowerQuery) const
{
    // Only the item's texts are lower-cased here, so the caller must pass a query that is already
    // lower-case. An empty query matches every item.
    return question.toLower().contains(lowerQuery) || answer.toLower().contains(lowerQuery);
}

QVariantList FaqCategory::itemList() const
{
    return toVariantList(items);
}
