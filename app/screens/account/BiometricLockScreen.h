#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The lock of a stored session with biometric unlock on. The check starts by
// itself the first time the page is shown; the button repeats it and
// "Usar contraseña" signs out to the sign-in page.
class BiometricLockScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY loadingChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY loadingChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)

public:
    static inline const QString FailedError = QStringLiteral("No se pudo verificar tu identidad. Intenta de nuevo.");

    explicit BiometricLockScreen(QObject *parent = nullptr);

    // "Hola, " + the user's name, or "Bienvenido" without a user.
    bool checking() const { return loading(); }
    QString title() const;
    QString buttonText() const;
    bool started() const { return m_started; }

    // The automatic check when the page is shown: runs only the first time.
    Q_INVOKABLE void startOnce();
    // "Acceder con biometría": asks again (ignored while a check runs).
    Q_INVOKABLE void authenticate();
    // "Usar contraseña": signs out.
    Q_INVOKABLE void usePassword();

Q_SIGNALS:
    void titleChanged();
    void startedChanged();

private:
    QCoro::Task<> authenticateTask();

    bool m_started = false;
};
