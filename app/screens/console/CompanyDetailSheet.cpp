/*
 * Records which action was chosen and closes the sheet with success.
 */
#include "screens/console/CompanyDetailSheet.h"

CompanyDetailSheet::CompanyDetailSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void CompanyDetailSheet::choose(const QString &action)
{
    m_choice = action;
    Q_EMIT choiceChanged();
    Q_EMIT finished(true);
}
