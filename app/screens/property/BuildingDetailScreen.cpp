/*
 * Holds the detail page's building id and name and which tab is selected.
 */
#include "screens/property/BuildingDetailScreen.h"

BuildingDetailScreen::BuildingDetailScreen(QObject *parent)
    : ScreenBase(parent)
{
}

void BuildingDetailScreen::setCurrentTab(int index)
{
    if (index < 0 || index >= tabs().size() || index == m_currentTab)
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged();
}
