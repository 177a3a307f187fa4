#pragma once
#include "screens/ScreenBase.h"

#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the resident and user creation sheets share: name, last name,
// e-mail and WhatsApp phone, the sending flag, and the person part of the
// request body (trimmed texts, the phone in its "+51" form).
class PersonSheet : public ScreenBase
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY formChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
    // The nine digits typed, without the prefix.
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    static inline const QString PhoneError = QStringLiteral(
        "Ingresa un celular peruano válido (9 dígitos) — es obligatorio para notificaciones por WhatsApp");

    explicit PersonSheet(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &value);
    QString lastName() const { return m_lastName; }
    void setLastName(const QString &value);
    QString email() const { return m_email; }
    void setEmail(const QString &value);
    QString phone() const { return m_phone; }
    void setPhone(const QString &value);
    bool sending() const { return m_sending; }

Q_SIGNALS:
    void formChanged();
    void sendingChanged();

protected:
    // Trimmed name, last name and e-mail are all non-empty.
    bool namesFilled() const;
    // The phone in its stored form, none when it is not nine characters.
    std::optional<QString> storedPhone() const;
    // {"name", "lastName", "email" (trimmed), "phone": storedPhone}.
    QJsonObject personBody(const QString &storedPhone) const;
    void setSending(bool sending);

private:
    QString m_name;
    QString m_lastName;
    QString m_email;
    QString m_phone;
    bool m_sending = false;
};
