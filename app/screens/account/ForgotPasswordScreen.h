#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>

// The forgotten-password page, pushed from the sign-in page: asks for a
// reset link, then confirms that it was sent.
class ForgotPasswordScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY loadingChanged)
    // The request went through: the page shows its confirmation.
    Q_PROPERTY(bool sent READ sent WRITE setSent NOTIFY sentChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY loadingChanged)

public:
    static inline const QString InvalidEmailError = QStringLiteral("Ingresa un correo válido");
    static inline const QString SendError = QStringLiteral("No se pudo enviar la solicitud. Intenta de nuevo.");

    explicit ForgotPasswordScreen(QObject *parent = nullptr);

    bool sending() const { return loading(); }

    QString email() const { return m_email; }
    void setEmail(const QString &email);
    bool sent() const { return m_sent; }
    void setSent(bool sent);
    QString buttonText() const;

    // "Enviar enlace" or "done" in the field.
    Q_INVOKABLE void send();

Q_SIGNALS:
    void emailChanged();
    void sentChanged();

private:
    QCoro::Task<> sendTask(QString email);

    QString m_email;
    bool m_sent = false;
};
