/*
 * Turns the building list's state into a loading flag, an alert text and the id of the building
 * whose page the view should show. On every state change the id is derived again. When it differs,
 * the id change is signalled first, then the page is requested or dropped, and changed follows in
 * every case.
 */
#include "screens/shell/BuildingPage.h"

#include "AppContext.h"
#include "providers/BuildingNotifier.h"

BuildingPage::BuildingPage(QObject *parent)
    : QObject(parent)
{
    connect(&AppContext::instance()->buildings(), &BuildingNotifier::stateChanged, this, &BuildingPage::update);
    // Signals sent from the constructor reach no view yet, which is why attach sends the request
    // again once the view is complete.
    update();
}

bool BuildingPage::loading() const
{
    return AppContext::instance()->buildings().state().loading;
}

QString BuildingPage::message() const
{
    const BuildingState state = AppContext::instance()->buildings().state();
    if (state.loading)
        return {};
    if (state.error)
        return *state.error;
    if (!state.hasSelected())
        return NoBuildings;
    return {};
}

void BuildingPage::attach()
{
    if (!m_buildingId.isEmpty())
        Q_EMIT pageRequested(m_buildingId);
}

void BuildingPage::update()
{
    const QString id = ready() ? AppContext::instance()->buildings().state().selectedIdText() : QString();
    // The page first: the view swaps it before it shows the new state.
    if (id != m_buildingId) {
        m_buildingId = id;
        Q_EMIT buildingIdChanged();
        if (id.isEmpty())
            Q_EMIT pageDropped();
        else
            Q_EMIT pageRequested(id);
    }
    Q_EMIT changed();
}
