#pragma once
#include "screens/ScreenBase.h"

#include <QtQml/qqmlregistration.h>

// The suggestion to turn on biometric unlock, shown after a sign-in. The
// sheet only reports the choice; its opener decides what each one does
// (turn the preference on, or nothing) and closes it.
class BiometricSetupSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BiometricSetupSheet(QObject *parent = nullptr);

    // "Activar": emits activateChosen(), then finished(true).
    Q_INVOKABLE void activate();
    // "Ahora no": emits notNowChosen(), then finished(false).
    Q_INVOKABLE void notNow();

Q_SIGNALS:
    void activateChosen();
    void notNowChosen();

private:
    bool m_answered = false;
};
