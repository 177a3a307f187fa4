/*
 * Lists every post of the building in `m_buildingId`, drafts included, and sends the admin's
 * changes to it. `load` fetches the list, `create` opens the creation sheet, and `togglePublish`
 * and `remove` go through `changeTask`. After a sheet that closes with success, or after any
 * change, the list is fetched again, so the screen shows what the backend holds rather than a
 * local edit.
 */
#include "screens/communications/AdminNoticiasScreen.h"

#include "core/VariantList.h"
#include "AppContext.h"
#include "core/ErrorText.h"
#include "core/Json.h"
#include "screens/Navigator.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

AdminNoticiasScreen::AdminNoticiasScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AdminNoticiasScreen::postsVariant() const
{
    return toVariantList(m_posts);
}

QString AdminNoticiasScreen::postsPath() const
{
    return QStringLiteral("/buildings/%1/posts").arg(m_buildingId);
}

void AdminNoticiasScreen::load()
{
    loadTask();
}

// The "all=true" query item asks for drafts as well as published posts, matching the screen's
// drafts-and-published list.
QCoro::Task<> AdminNoticiasScreen::loadTask()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("all"), QStringLiteral("true"));
    return loadGet(
        postsPath(), query,
        [this](QJsonValue json) {
            // The decoded list replaces the held one outright, and the signal comes after it, so
            // QML reads the new list.
            m_posts = json::decodeList<Post>(json);
            Q_EMIT postsChanged();
        },
        LoadError);
}

void AdminNoticiasScreen::create()
{
    SheetRequest *sheet = context().navigator().openSheet(Navigator::viewUrl(QStringLiteral("CreatePostSheetView")),
                                                          {{QStringLiteral("buildingId"), m_buildingId}});
    // A sheet closed without success leaves the list as it is.
    connect(sheet, &SheetRequest::finished, this, [this](bool success) {
        if (success)
            load();
    });
}

void AdminNoticiasScreen::togglePublish(const QString &postId)
{
    // For building "b1" and post "p7" this sends PATCH /buildings/b1/posts/p7/publish with an
    // empty body.
    changeTask("PATCH", postsPath() + QStringLiteral("/%1/publish").arg(postId), PublishError);
}

void AdminNoticiasScreen::remove(const QString &postId)
{
    changeTask("DELETE", postsPath() + QStringLiteral("/%1").arg(postId), DeleteError);
}

QCoro::Task<> AdminNoticiasScreen::changeTask(QByteArray method, QString path, QString failure)
{
    // Taken before the await; after it, a false `alive` makes the task return without touching the
    // screen, on success and on failure alike.
    auto alive = guard();
    try {
        // Any method other than "DELETE" goes out as a PATCH.
        if (method == "DELETE")
            co_await api().del(path, this);
        else
            co_await api().patch(path, {}, this);
        if (!alive)
            co_return;
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("AdminNoticiasScreen: ") + QString::fromLatin1(method) + QLatin1Char(' ')
                                  + path + QStringLiteral(" failed: ") + errorText(e);
        Q_EMIT message(failure);
    }
    // Runs after success and after a reported failure, so a failed publish still shows the
    // unchanged post.
    load();
}
