#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QString>

// "Configuración" of the signed-in administrator (the "settings" entry of
// the admin shell): his profile (name, last name and phone editable; e-mail
// and role shown), a password change, the biometric lock switch when the
// device offers it, "Novedades", and the version footer. Everything loads
// again each time the page opens.
class AdminConfiguracionScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loadingProfile READ loadingProfile NOTIFY profileChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY profileChanged)
    Q_PROPERTY(QString profileError READ profileError NOTIFY profileChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString lastName MEMBER m_lastName NOTIFY fieldsChanged)
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    // "Admin de empresa", "Admin de edificio", or the raw role.
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY profileChanged)
    Q_PROPERTY(QString currentPassword MEMBER m_currentPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPassword MEMBER m_newPassword NOTIFY fieldsChanged)
    Q_PROPERTY(bool changingPassword READ changingPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY passwordChanged)
    Q_PROPERTY(QString passwordSuccess READ passwordSuccess NOTIFY passwordChanged)
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY biometricChanged)
    Q_PROPERTY(bool biometricAvailable READ biometricAvailable NOTIFY biometricChanged)
    // "Kavelo v" + the version, or "Kavelo v—" while none is known.
    Q_PROPERTY(QString footerText READ footerText NOTIFY versionChanged)

public:
    static inline const QString ProfileLoadError = QStringLiteral("No se pudo cargar el perfil");
    static inline const QString ProfileSaveError = QStringLiteral("No se pudo guardar el perfil");
    static inline const QString ProfileSaved = QStringLiteral("Perfil actualizado");
    static inline const QString PasswordTooShort = QStringLiteral("La nueva contraseña debe tener al menos 8 caracteres");
    static inline const QString PasswordError = QStringLiteral("No se pudo cambiar la contraseña. Verifica la actual.");
    static inline const QString PasswordChanged = QStringLiteral("Contraseña actualizada correctamente");
    static constexpr int MinPasswordLength = 8;

    explicit AdminConfiguracionScreen(QObject *parent = nullptr);

    bool loadingProfile() const { return m_loadingProfile; }
    bool saving() const { return m_saving; }
    QString profileError() const { return m_profileError; }
    QString name() const { return m_name; }
    QString lastName() const { return m_lastName; }
    QString phone() const { return m_phone; }
    QString currentPassword() const { return m_currentPassword; }
    QString newPassword() const { return m_newPassword; }
    QString email() const { return m_email; }
    QString role() const { return m_role; }
    static QString roleLabelOf(const QString &role);
    QString roleLabel() const { return roleLabelOf(m_role); }
    bool changingPassword() const { return m_changingPassword; }
    QString passwordError() const { return m_passwordError; }
    QString passwordSuccess() const { return m_passwordSuccess; }
    bool biometricEnabled() const { return m_biometricEnabled; }
    bool biometricAvailable() const { return m_biometricAvailable; }
    QString version() const { return m_version; }
    QString footerText() const;

    // The profile, the biometric state and the version, all at once.
    Q_INVOKABLE void load();
    // "Guardar".
    Q_INVOKABLE void saveProfile();
    // "Cambiar contraseña".
    Q_INVOKABLE void changePassword();
    // The biometric switch.
    Q_INVOKABLE void setBiometric(bool enabled);
    // "Novedades": the changelog page.
    Q_INVOKABLE void openChangelog();

Q_SIGNALS:
    void profileChanged();
    void fieldsChanged();
    void passwordChanged();
    void biometricChanged();
    void versionChanged();

private:
    QCoro::Task<> profileTask();
    QCoro::Task<> biometricTask();
    QCoro::Task<> versionTask();
    QCoro::Task<> saveTask();
    QCoro::Task<> passwordTask();

    bool m_loadingProfile = true;
    bool m_saving = false;
    QString m_profileError;
    QString m_name;
    QString m_lastName;
    QString m_phone;
    QString m_email;
    QString m_role;
    QString m_currentPassword;
    QString m_newPassword;
    bool m_changingPassword = false;
    QString m_passwordError;
    QString m_passwordSuccess;
    bool m_biometricEnabled = false;
    bool m_biometricAvailable = false;
    QString m_version;
};
