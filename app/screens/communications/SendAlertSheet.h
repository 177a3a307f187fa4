#pragma once
#include "screens/ScreenBase.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QStringList>

// "Nueva alerta": the type (single-choice chips, "EMERGENCY" at first), the
// title and the message (required). A successful send closes the sheet with
// the number of residents notified as its result.
class SendAlertSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId MEMBER m_buildingId NOTIFY fieldsChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY fieldsChanged)
    // "Mensaje" (ScreenBase already has a signal named message).
    Q_PROPERTY(QString alertMessage MEMBER m_message NOTIFY fieldsChanged)
    // {type, label} of the six types, in their fixed order.
    Q_PROPERTY(QVariantList typeChoices READ typeChoices CONSTANT)
    Q_PROPERTY(bool sending READ loading NOTIFY loadingChanged)
    // The answer's "notifiedCount" (absent or null = 0), once sent.
    Q_PROPERTY(int result READ notifiedCount NOTIFY resultChanged)

public:
    static inline const QString MissingFieldsError = QStringLiteral("Título y mensaje son obligatorios");
    static inline const QString SendError = QStringLiteral("No se pudo enviar la alerta");

    explicit SendAlertSheet(QObject *parent = nullptr);

    QString type() const { return m_type; }
    void setType(const QString &type);
    QVariantList typeChoices() const;
    int notifiedCount() const { return m_notifiedCount; }

    // "type", "title" and "message" (both trimmed).
    static QJsonObject body(const QString &type, const QString &title, const QString &message);
    // The answer's "notifiedCount": absent, null or not a number counts as 0.
    static int notifiedCountOf(const QJsonValue &answer);

    // "Enviar alerta".
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void fieldsChanged();
    void resultChanged();

private:
    QCoro::Task<> sendTask();

    QString m_buildingId;
    QString m_type = QStringLiteral("EMERGENCY");
    QString m_title;
    QString m_message;
    int m_notifiedCount = 0;
};
