/*
 * Filters the built-in FAQ of the current role by the applied query and tracks the single open
 * answer. Changing the role or calling search() rebuilds the shown categories from faqForRole,
 * dropping every category left with no matching item.
 */
#include "screens/help/FaqScreen.h"

#include "core/VariantList.h"
#include "data/FaqData.h"

FaqScreen::FaqScreen(QObject *parent)
    : ScreenBase(parent)
{
    // Fills the shown list at construction, before any role or query is set.
    refilter();
}

void FaqScreen::setRole(const QString &role)
{
    if (role == m_role)
        return;
    m_role = role;
    refilter();
}

QVariantList FaqScreen::categoryList() const
{
    return toVariantList(m_shown);
}

void FaqScreen::search()
{
    m_query = m_queryText.trimmed().toLower();
    refilter();
}

void FaqScreen::refilter()
{
    QList<FaqCategory> shown;
    for (FaqCategory category : faqForRole(m_role)) {
        if (!m_query.isEmpty())
            category.items.removeIf([&](const FaqItem &item) { return !item.matches(m_query); });
        if (!category.items.isEmpty())
            shown.append(std::move(category));
    }
    m_shown = std::move(shown);
    Q_EMIT shownChanged();
}

QString FaqScreen::itemKey(const QString &categoryTitle, const QString &question)
{
    return categoryTitle + QStringLiteral("::") + question;
}

void FaqScreen::toggle(const QString &categoryTitle, const QString &question)
{
    const QString key = itemKey(categoryTitle, question);
    // Toggling the open key closes it. Any other key replaces it, so at most one answer is open.
    m_openItem = m_openItem == key ? QString() : key;
    Q_EMIT openItemChanged();
}
