#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>

// "Notificaciones": a push message to every device of the platform, after a
// confirmation. The result banner says how many devices it reached, or
// that push messages are not configured on the server.
class SuperAdminBroadcastScreen : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY fieldsChanged)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool sending READ loading NOTIFY loadingChanged)
    // The confirmation dialog is up.
    Q_PROPERTY(bool confirming READ confirming NOTIFY confirmingChanged)
    // The dialog's text, with the trimmed title in double quotes.
    Q_PROPERTY(QString confirmationText READ confirmationText NOTIFY fieldsChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Título y mensaje son obligatorios");
    static inline const QString SendError = QStringLiteral("No se pudo enviar la notificación");
    static inline const QString DisabledResult =
        QStringLiteral("Firebase no está configurado en el servidor — no se envió nada.");

    explicit SuperAdminBroadcastScreen(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &v);
    QString body() const { return m_body; }
    void setBody(const QString &v);
    QString result() const { return m_result; }
    bool confirming() const { return m_confirming; }
    QString confirmationText() const;

    // "Enviado a N dispositivo(s)" + " · M fallidos" when M >= 1, + ".".
    static QString sentText(int sent, int failed);

    // The button: checks the fields, then asks for the confirmation.
    Q_INVOKABLE void send();
    // The dialog's "Enviar" / "Cancelar".
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void fieldsChanged();
    void resultChanged();
    void confirmingChanged();

private:
    QCoro::Task<> sendTask();
    void setConfirming(bool on);
    void setResult(const QString &text);

    QString m_title;
    QString m_body;
    QString m_result;
    bool m_confirming = false;
};
