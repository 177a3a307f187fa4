/*
 * Collects a role and a password on top of the shared person fields and posts a new user account.
 * submit checks the sending flag, the required fields and the phone, then builds the body from
 * personBody plus the role key and the password; submitTask posts it to /users and either emits
 * finished(true) or shows CreateError. Labels and role keys both come from AppUserRow::roles(), so
 * label i and key i refer to the same role.
 */
#include "screens/people/CreateUserSheet.h"

#include "models/people/AppUserRow.h"
#include "core/ErrorText.h"
#include "session/ApiClient.h"

#include <QDebug>

CreateUserSheet::CreateUserSheet(QObject *parent)
    : PersonSheet(parent)
{
}

QStringList CreateUserSheet::roleLabels() const
{
    QStringList labels;
    // Same order as roles(), so an index the view picks from these labels is a valid index into
    // roles() in submit.
    for (const QString &role : AppUserRow::roles())
        labels << AppUserRow::labelOf(role);
    return labels;
}

void CreateUserSheet::setRoleIndex(int index)
{
    // Keeps roles().at(m_roleIndex) in range; for example, with four roles, 4 or -1 leaves the
    // current choice unchanged.
    if (index == m_roleIndex || index < 0 || index >= AppUserRow::roles().size())
        return;
    m_roleIndex = index;
    Q_EMIT formChanged();
}

void CreateUserSheet::setPassword(const QString &value)
{
    if (value == m_password)
        return;
    m_password = value;
    Q_EMIT formChanged();
}

void CreateUserSheet::submit()
{
    // A second tap while a post is pending does nothing.
    if (sending())
        return;
    // The length counts what was typed, spaces included.
    if (!namesFilled() || m_password.size() < MinPasswordLength) {
        setError(MissingFieldsError);
        return;
    }
    // Checked after the names and password, so a form missing both shows MissingFieldsError first.
    const std::optional<QString> phone = storedPhone();
    if (!phone) {
        setError(PhoneError);
        return;
    }
    QJsonObject body = personBody(*phone);
    body.insert(QStringLiteral("role"), AppUserRow::roles().at(m_roleIndex));
    body.insert(QStringLiteral("password"), m_password);
    submitTask(body);
}

QCoro::Task<> CreateUserSheet::submitTask(QJsonObject body)
{
    // alive is tested after the await; when it reports false the coroutine returns without
    // touching any member.
    auto alive = guard();
    // Set before the await, so submit refuses a second post until this one ends.
    setSending(true);
    clearError();
    const QString path = QStringLiteral("/users");
    const QJsonValue request(body);
    try {
        co_await api().post(path, request, this);
        if (!alive)
            co_return;
        setSending(false);
        Q_EMIT finished(true);
        co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("CreateUserSheet.submit failed: ") + errorText(e);
        setError(CreateError);
    }
    // Reached only from the catch path; clearing the flag lets the user retry.
    setSending(false);
}
