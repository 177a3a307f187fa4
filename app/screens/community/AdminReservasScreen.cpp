/*
 * Tracks which of the two fixed tabs is shown and remembers whether the areas tab has ever been
 * picked.
 */
#include "screens/community/AdminReservasScreen.h"

AdminReservasScreen::AdminReservasScreen(QObject *parent)
    : QObject(parent)
{
}

QStringList AdminReservasScreen::tabs()
{
    return {QStringLiteral("RESERVAS"), QStringLiteral("ÁREAS COMUNES")};
}

void AdminReservasScreen::selectTab(int index)
{
    if (index < 0 || index >= tabs().size() || index == m_currentTab)
        return;
    m_currentTab = index;
    // m_areasShown never returns to false, so the areas tab stays built after switching away.
    if (index == 1)
        m_areasShown = true;
    Q_EMIT currentTabChanged();
}
