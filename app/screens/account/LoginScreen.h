#pragma once
#include "screens/ScreenBase.h"

#include <QColor>
#include <QCoroTask>

// The sign-in page (status needsLogin): e-mail and password, the block panel
// when the company is blocked, the forgotten password and the change of
// building. Its labels follow the language switch.
class LoginScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged FINAL)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged FINAL)
    Q_PROPERTY(bool passwordHidden READ passwordHidden WRITE setPasswordHidden NOTIFY passwordHiddenChanged FINAL)
    // The company's block code after a refused sign-in; empty shows the form.
    // The eye icon at the end of the password field and what it does.
    Q_PROPERTY(QString passwordToggleIcon READ passwordToggleIcon NOTIFY passwordHiddenChanged FINAL)
    Q_PROPERTY(QString passwordToggleName READ passwordToggleName NOTIFY passwordHiddenChanged FINAL)
    Q_PROPERTY(QString blockCode READ blockCode WRITE setBlockCode NOTIFY blockCodeChanged FINAL)

    Q_PROPERTY(bool hasTenant READ hasTenant NOTIFY headerChanged FINAL)
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString logoUrl READ logoUrl NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString footerText READ footerText NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY buttonTextChanged FINAL)

    Q_PROPERTY(bool blocked READ blocked NOTIFY blockCodeChanged FINAL)
    Q_PROPERTY(QString blockIcon READ blockIcon NOTIFY blockCodeChanged FINAL)
    Q_PROPERTY(QColor blockColor READ blockColor NOTIFY blockCodeChanged FINAL)
    Q_PROPERTY(QString blockTitle READ blockTitle NOTIFY blockPanelChanged FINAL)
    Q_PROPERTY(QString blockText READ blockText NOTIFY blockPanelChanged FINAL)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT FINAL)

public:
    static inline const QString ConnectionError = QStringLiteral("No se pudo conectar al servidor.");
    static inline const QString CredentialsError = QStringLiteral("Credenciales incorrectas o sin acceso a este edificio.");
    // The server holds back sign-ins after repeated failures (429).
    static inline const QString TooManyAttemptsError =
        QStringLiteral("Demasiados intentos fallidos. Espera unos minutos e intenta de nuevo.");

    explicit LoginScreen(QObject *parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool passwordHidden() const { return m_passwordHidden; }
    void setPasswordHidden(bool hidden);
    QString blockCode() const { return m_blockCode; }
    void setBlockCode(const QString &code);

    bool hasTenant() const;
    bool hasLogo() const { return !logoUrl().isEmpty(); }
    QString logoUrl() const;
    QString passwordToggleIcon() const;
    QString passwordToggleName() const;
    QString title() const;
    QString subtitle() const;
    QString footerText() const;
    QString buttonText() const;

    bool blocked() const { return !m_blockCode.isEmpty(); }
    QString blockIcon() const;
    QColor blockColor() const;
    QString blockTitle() const;
    QString blockText() const;
    QString supportEmail() const;

    // "Ingresar" or "done" in the password field.
    Q_INVOKABLE void submit();
    // The eye icon of the password field.
    Q_INVOKABLE void togglePasswordHidden() { setPasswordHidden(!m_passwordHidden); }
    // "Intentar de nuevo": back to the form, with what was typed.
    Q_INVOKABLE void tryAgain() { setBlockCode(QString()); }
    // The footer link: another building, or a specific one.
    Q_INVOKABLE void changeTenant();

    // The page's message for a failed sign-in, from the error's text form.
    static QString messageFor(const QString &errorText);

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    void passwordHiddenChanged();
    void blockCodeChanged();
    void headerChanged();
    void buttonTextChanged();
    void blockPanelChanged();

private:
    QCoro::Task<> signIn(QString email, QString password);
    QCoro::Task<> changeTenantTask();

    QString m_email;
    QString m_password;
    bool m_passwordHidden = true;
    QString m_blockCode;
};
