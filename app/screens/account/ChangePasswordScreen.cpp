/*
 * Runs the forced password change in two steps: saveTask posts both passwords to the server, then
 * finishTask asks the session to clear the must-change mark. m_serverChanged records that the
 * first step succeeded. After that, a later save() goes straight to the local step instead of
 * resending passwords the server has already replaced. The length check counts code points, not
 * UTF-16 units.
 */
#include "screens/account/ChangePasswordScreen.h"

#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QJsonObject>

namespace {

QJsonObject changePasswordBody(const QString &current, const QString &next)
{
    QJsonObject body;
    body.insert(QStringLiteral("currentPassword"), current);
    body.insert(QStringLiteral("newPassword"), next);
    return body;
}

// Characters as a person counts them (an emoji is one, not two).
qsizetype characterCount(const QString &text)
{
    // For example, "abc" plus one emoji gives 4 here, while QString::size() would give 5.
    return text.toUcs4().size();
}

} // namespace

ChangePasswordScreen::ChangePasswordScreen(QObject *parent)
    : ScreenBase(parent)
{
}

void ChangePasswordScreen::setCurrentPassword(const QString &text)
{
    if (m_currentPassword == text)
        return;
    m_currentPassword = text;
    Q_EMIT formChanged();
}

void ChangePasswordScreen::setNewPassword(const QString &text)
{
    if (m_newPassword == text)
        return;
    m_newPassword = text;
    Q_EMIT formChanged();
}

void ChangePasswordScreen::save()
{
    if (loading())
        return;
    if (m_serverChanged) {
        finishTask();
        return;
    }
    // Only the new password is checked here; the current one is sent as typed, even when empty.
    if (characterCount(m_newPassword) < MinimumLength) {
        setError(TooShortError);
        return;
    }
    saveTask(m_currentPassword, m_newPassword);
}

QCoro::Task<> ChangePasswordScreen::saveTask(QString current, QString next)
{
    auto alive = beginLoad();
    try {
        const QJsonObject body = changePasswordBody(current, next);
        co_await api().post(QStringLiteral("/users/me/change-password"), body, this);
    } catch (...) {
        if (!alive)
            co_return;
        setError(SaveFailedError);
        endLoad();
        co_return;
    }
    if (!alive)
        co_return;
    // Set before finishTask, so a failed local step can be retried without posting again.
    m_serverChanged = true;
    co_await finishTask();
}

QCoro::Task<> ChangePasswordScreen::finishTask()
{
    auto alive = beginLoad();
    try {
        // The gate replaces the page once the mark is cleared; the saving
        // flag stays on until then.
        co_await session().markPasswordChanged();
    } catch (...) {
        if (!alive)
            co_return;
        setError(LocalStepFailedError);
        endLoad();
    }
}
