#include "screens/account/BiometricSetupSheet.h"

BiometricSetupSheet::BiometricSetupSheet(QObject *parent)
    : ScreenBase(parent)
{
}

// A sheet answers once: a second tap while it closes does nothing.
void BiometricSetupSheet::activate()
{
    if (m_answered)
        return;
    m_answered = true;
    Q_EMIT activateChosen();
    Q_EMIT finished(true);
}

void BiometricSetupSheet::notNow()
{
    if (m_answered)
        return;
    m_answered = true;
    Q_EMIT notNowChosen();
    Q_EMIT finished(false);
}
