/*
 * Checks the typed email and posts it to "/auth/forgot-password". The sent flag turns true only
 * after the server accepts the request, and the inherited loading state drives the sending flag
 * and the button text.
 */
#include "screens/account/ForgotPasswordScreen.h"

#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QJsonObject>

ForgotPasswordScreen::ForgotPasswordScreen(QObject *parent)
    : ScreenBase(parent)
{
}

void ForgotPasswordScreen::setEmail(const QString &email)
{
    if (email == m_email)
        return;
    m_email = email;
    Q_EMIT emailChanged();
}

void ForgotPasswordScreen::setSent(bool sent)
{
    if (sent == m_sent)
        return;
    m_sent = sent;
    Q_EMIT sentChanged();
}

QString ForgotPasswordScreen::buttonText() const
{
    return loading() ? QStringLiteral("Enviando...") : QStringLiteral("Enviar enlace");
}

void ForgotPasswordScreen::send()
{
    if (loading())
        return;
    const QString email = m_email.trimmed();
    // A loose check: after trimming, any non-empty text containing "@" is sent, so " a@ " goes out
    // as "a@".
    if (email.isEmpty() || !email.contains(QLatin1Char('@'))) {
        setError(InvalidEmailError);
        return;
    }
    sendTask(email);
}

QCoro::Task<> ForgotPasswordScreen::sendTask(QString email)
{
    auto alive = beginLoad();
    QJsonObject request;
    request.insert(QStringLiteral("email"), email);
    const QJsonValue body(request);
    const QString path = QStringLiteral("/auth/forgot-password");
    try {
        co_await api().post(path, body, this);
        // If the screen is gone once the post returns, none of its state is touched.
        if (!alive)
            co_return;
        setSent(true);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("ForgotPasswordScreen.send failed: ") + errorText(e);
        setError(SendError);
    }
    // Reached after a success or after a std::exception failure, so the loading state ends in both
    // cases.
    endLoad();
}
