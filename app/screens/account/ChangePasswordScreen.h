#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The forced password change of a user whose account carries the
// must-change mark. The only way out is saving: the new password goes to
// the server, then the session clears the mark and the gate shows the home.
class ChangePasswordScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY formChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY formChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY loadingChanged)

public:
    static constexpr int MinimumLength = 6;
    static inline const QString TooShortError =
        QStringLiteral("La nueva contraseña debe tener al menos 6 caracteres");
    static inline const QString SaveFailedError =
        QStringLiteral("No se pudo actualizar la contraseña. Verifica la actual e intenta de nuevo.");
    // The server took the new password; only this device's step failed.
    static inline const QString LocalStepFailedError =
        QStringLiteral("Tu contraseña ya se cambió, pero no se pudo guardar en este dispositivo. Intenta de nuevo.");

    explicit ChangePasswordScreen(QObject *parent = nullptr);

    bool saving() const { return loading(); }
    QString currentPassword() const { return m_currentPassword; }
    void setCurrentPassword(const QString &text);
    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &text);

    // Checks the length, then sends both passwords as typed. Once the server
    // has taken the new password, saving again only retries the local step.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void formChanged();

private:
    QCoro::Task<> saveTask(QString current, QString next);
    QCoro::Task<> finishTask();

    QString m_currentPassword;
    QString m_newPassword;
    bool m_serverChanged = false;
};
