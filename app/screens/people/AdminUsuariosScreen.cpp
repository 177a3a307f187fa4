/*
 * Lists the staff users from /users and switches one user at a time on or off with a PATCH to
 * /users/<id>/toggle. It also opens the creation sheet. A successful toggle or creation reloads
 * the whole list instead of editing rows locally. Loading and error changes are relayed as
 * usersChanged so that showEmpty is reread.
 */
#include "screens/people/AdminUsuariosScreen.h"

#include "AppContext.h"
#include "core/Json.h"
#include "core/ErrorText.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

AdminUsuariosScreen::AdminUsuariosScreen(QObject *parent)
    : ScreenBase(parent)
{
    connect(this, &ScreenBase::loadingChanged, this, &AdminUsuariosScreen::usersChanged);
    connect(this, &ScreenBase::errorChanged, this, &AdminUsuariosScreen::usersChanged);
}

QVariantList AdminUsuariosScreen::users() const
{
    QVariantList out;
    out.reserve(m_users.size());
    for (const AppUserRow &user : m_users)
        out.append(QVariant::fromValue(user));
    return out;
}

void AdminUsuariosScreen::load()
{
    loadTask();
}

QCoro::Task<> AdminUsuariosScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/users"), {},
        [this](QJsonValue answer) {
            // The users sit under the "users" key of the answer, and the list is replaced, not
            // merged.
            m_users = json::decodeList<AppUserRow>(json::array(answer, "users"));
            Q_EMIT usersChanged();
        },
        LoadError);
}

void AdminUsuariosScreen::toggle(const QString &userId)
{
    // While one toggle is in flight every other toggle is refused, so m_togglingId names at most
    // one user.
    if (!m_togglingId.isEmpty() || userId.isEmpty())
        return;
    toggleTask(userId);
}

QCoro::Task<> AdminUsuariosScreen::toggleTask(QString userId)
{
    // The guard is taken before the first await, and each resume checks it before touching any
    // member.
    auto alive = guard();
    m_togglingId = userId;
    Q_EMIT togglingChanged();
    bool ok = false;
    const QString path = QStringLiteral("/users/%1/toggle").arg(userId);
    const QJsonValue noBody;
    try {
        co_await api().patch(path, noBody, this);
        ok = true;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminUsuariosScreen.toggle failed: ") + errorText(e);
    }
    if (!alive)
        co_return;
    // Cleared after both success and failure so the switch works again. A success reloads the
    // list; a failure shows ToggleError.
    m_togglingId.clear();
    Q_EMIT togglingChanged();
    if (ok)
        load();
    else
        Q_EMIT message(ToggleError);
}

void AdminUsuariosScreen::openCreateUser()
{
    SheetRequest *request = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreateUserSheetView")));
    connect(request, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}
