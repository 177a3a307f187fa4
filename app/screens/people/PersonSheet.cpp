/*
 * Holds the person fields the creation sheets share and emits formChanged only when a value really
 * changes. Subclasses validate with namesFilled and storedPhone, then call personBody with the
 * phone storedPhone returned, and drive the sending flag through setSending.
 */
#include "screens/people/PersonSheet.h"

#include "core/PeruPhone.h"

PersonSheet::PersonSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void PersonSheet::setName(const QString &value)
{
    if (value == m_name)
        return;
    m_name = value;
    Q_EMIT formChanged();
}

void PersonSheet::setLastName(const QString &value)
{
    if (value == m_lastName)
        return;
    m_lastName = value;
    Q_EMIT formChanged();
}

void PersonSheet::setEmail(const QString &value)
{
    if (value == m_email)
        return;
    m_email = value;
    Q_EMIT formChanged();
}

void PersonSheet::setPhone(const QString &value)
{
    if (value == m_phone)
        return;
    m_phone = value;
    Q_EMIT formChanged();
}

bool PersonSheet::namesFilled() const
{
    // Whitespace-only text counts as empty; a last name of "  " fails the check.
    return !m_name.trimmed().isEmpty() && !m_lastName.trimmed().isEmpty() && !m_email.trimmed().isEmpty();
}

std::optional<QString> PersonSheet::storedPhone() const
{
    // Conversion is left to toPeruPhone; its empty result is what makes a subclass show
    // PhoneError.
    return toPeruPhone(m_phone);
}

QJsonObject PersonSheet::personBody(const QString &storedPhone) const
{
    QJsonObject body;
    body.insert(QStringLiteral("name"), m_name.trimmed());
    body.insert(QStringLiteral("lastName"), m_lastName.trimmed());
    body.insert(QStringLiteral("email"), m_email.trimmed());
    body.insert(QStringLiteral("phone"), storedPhone);
    return body;
}

void PersonSheet::setSending(bool sending)
{
    // Emits sendingChanged only on a real change.
    if (sending == m_sending)
        return;
    m_sending = sending;
    Q_EMIT sendingChanged();
}
