// News posts, alerts, notifications and documents: the administrator's news
// and alert lists (with data, empty, failed), their sheets (filled in and
// refused), the resident's news, inbox and documents (with data, empty,
// failed) and one document's page (drawn, failed). One post of "Torres del Sol - San Isidro" carries a cover
// image uploaded to the gallery's server, so the cards show one.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "platform/MemoryImagePicker.h"
#include "services/ImageUpload.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"
#include "scenes/SceneGroups.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QPainter>
#include <QUrlQuery>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// The lookup in signInAdminWithCover matches on this title, so it must stay equal to the title
// that is posted.
const QString CoverTitle = QStringLiteral("Nueva terraza en la azotea");

// A small cover picture: sky, a terrace rail and two plant pots.
QByteArray coverPng()
{
    // 640 by 280 pixels. Sky fills it, a floor band runs from y 190 to the bottom at 280, and a
    // rail at y 150 has posts every 60 pixels from x 20, which gives 11 posts (20, 80, … 620).
    QImage image(640, 280, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(0x8e, 0xc5, 0xe8));
    p.fillRect(QRect(0, 190, 640, 90), QColor(0xd9, 0xc2, 0x9c));
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 6));
    p.drawLine(0, 150, 640, 150);
    for (int x = 20; x < 640; x += 60)
        p.drawLine(x, 150, x, 190);
    // Plants are green circles of radius 45 centred at x 140 and x 500, and their pots are drawn
    // afterwards so they cover the circles' lower part.
    p.setBrush(QColor(0x3f, 0x8f, 0x4f));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(140, 170), 45, 45);
    p.drawEllipse(QPoint(500, 170), 45, 45);
    p.setBrush(QColor(0xb5, 0x5a, 0x30));
    // Each pot is 60 wide and starts 30 left of its plant's centre: 110 to 170 under the plant at
    // 140.
    p.drawRect(110, 190, 60, 50);
    p.drawRect(470, 190, 60, 50);
    p.end();
    // The picture is encoded as PNG bytes in memory, the form PickedImage carries.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

MemoryImagePicker &imagePicker(SceneEnv *env)
{
    // Throws instead of returning null when the platform has another picker, because the cover can
    // only be fed through the in-memory one.
    auto *picker = dynamic_cast<MemoryImagePicker *>(env->context->platform().imagePicker.get());
    if (!picker)
        throw std::runtime_error("the platform's image picker is not the in-memory one");
    return *picker;
}

// Signs in as the company administrator and makes sure the post with a
// cover image exists (once per gallery server).
QCoro::Task<> signInAdminWithCover(SceneEnv *env)
{
    // Signing in first gives the API client the administrator's session for the requests below.
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
    ApiClient &api = env->context->session().apiClient();
    const QString posts = QStringLiteral("/buildings/bld-tds-1/posts");
    QUrlQuery all;
    // The posts are listed with the all query item set to true before the cover post is looked
    // for.
    all.addQueryItem(QStringLiteral("all"), QStringLiteral("true"));
    const QJsonValue held = co_await api.get(posts, all);
    for (const QJsonValue &post : held.toArray()) {
        // Finding a post with the cover title ends the step early, so repeated runs against one
        // server add no duplicate.
        if (post.toObject().value(QStringLiteral("title")).toString() == CoverTitle)
            co_return;
    }
    // The cover is any image the server serves; the post only keeps its address.
    imagePicker(env).next = PickedImage{coverPng(), QStringLiteral("terraza.png"), QStringLiteral("image/png")};
    const QString folder = QStringLiteral("gallery");
    // An empty result means no image was picked, and the scene fails rather than posting without a
    // cover.
    const std::optional<QString> url = co_await pickAndUploadImage(api, imagePicker(env), folder);
    if (!url)
        throw std::runtime_error("the cover upload was cancelled");
    QJsonObject body{{QStringLiteral("title"), CoverTitle},
                     {QStringLiteral("content"),
                      QStringLiteral("Desde el lunes la terraza de la azotea está abierta de 8:00 a 22:00. "
                                     "Reserva la zona de parrillas desde la app.")},
                     {QStringLiteral("imageUrl"), *url}};
    // The post stores the uploaded address under imageUrl, alongside its title and text.
    co_await api.post(posts, body);
}

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> signInResidentWithCover(SceneEnv *env)
{
    // The cover post is made as the administrator, then the resident signs in to see it.
    co_await signInAdminWithCover(env);
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

// Lives in "Torres del Sol - Miraflores", which has no news.
QCoro::Task<> signInSofia(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("sofia.torres@correo.pe"));
}

// Nothing in his inbox.
QCoro::Task<> signInCarlos(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("carlos.ramirez@correo.pe"));
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

QCoro::Task<> adminFailing(SceneEnv *env, const char *pattern)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
    // Sign-in comes first so that only the list request meets the 500; the * in the pattern stands
    // for any building id.
    env->server->queueFault(QStringLiteral("GET"), QLatin1String(pattern), 500);
}

QCoro::Task<> postsFail(SceneEnv *env)
{
    co_await adminFailing(env, "/buildings/*/posts");
}

QCoro::Task<> alertsFail(SceneEnv *env)
{
    co_await adminFailing(env, "/buildings/*/alerts");
}

QCoro::Task<> newsFail(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
    // Same order for the resident: sign in, then fail the news request.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/news"), 500);
}

QCoro::Task<> notificationsFail(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/notifications"), 500);
}

// Lets the cover image arrive before the picture is taken.
QCoro::Task<> coverLoaded(SceneEnv *)
{
    // Only waits; nothing is done on the screen.
    pause(800);
    co_return;
}

QCoro::Task<> postFilled(SceneEnv *env)
{
    setScreenProperty(env, "title", QStringLiteral("Corte de gas programado"));
    setScreenProperty(env, "content",
                      QStringLiteral("El miércoles de 10:00 a 12:00 se cortará el gas por mantenimiento de la red."));
    // Title, content and image address are set and nothing is submitted, so the sheet is pictured
    // filled in.
    setScreenProperty(env, "imageUrl", QStringLiteral("https://fotos.torres-del-sol.pe/gas.jpg"));
    co_return;
}

QCoro::Task<> postRefused(SceneEnv *env)
{
    // Only the title is set, so the submit finds the content empty and gives the "invalid" state.
    setScreenProperty(env, "title", QStringLiteral("Corte de gas programado"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> alertFilled(SceneEnv *env)
{
    // The type is given by its code; the three fields fill the sheet without sending.
    setScreenProperty(env, "type", QStringLiteral("ELECTRICITY"));
    setScreenProperty(env, "title", QStringLiteral("Corte de luz"));
    setScreenProperty(env, "alertMessage", QStringLiteral("Hoy de 14:00 a 16:00 no habrá luz en áreas comunes."));
    co_return;
}

QCoro::Task<> alertRefused(SceneEnv *env)
{
    // Only the title is set before submitting, leaving the message empty for the "invalid" state.
    setScreenProperty(env, "title", QStringLiteral("Corte de luz"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> documentsEmpty(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
    // A 200 with an empty array gives the empty list, where the 500 below gives the error.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/documents"), 200, "[]");
}

QCoro::Task<> documentsFail(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/documents"), 500);
}

QCoro::Task<> renderFail(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
    // The * stands for any document id, so the render of whichever document is opened fails.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/me/documents/*/render"), 500);
}

QVariantMap document(const char *id, const char *title)
{
    // Properties for DocumentDetailScreen; the title is read as UTF-8 so accented titles keep
    // their letters.
    return {{QStringLiteral("documentId"), QLatin1String(id)}, {QStringLiteral("title"), QString::fromUtf8(title)}};
}

// The whole body selected at once: the selection runs over every line.
QCoro::Task<> selectWholeBody(SceneEnv *env)
{
    // Selecting before the text arrives would select nothing, so a load that never finishes fails
    // the scene.
    if (!waitUntil([env] { return !env->screen->property("loading").toBool(); }))
        throw std::runtime_error("the document did not load");
    auto *body = env->view->findChild<QQuickItem *>(QStringLiteral("documentBody"));
    if (!body)
        throw std::runtime_error("no document body");
    // Focus is given first, so the body has it when selectAll runs; the pause lets the selection
    // be drawn.
    body->forceActiveFocus();
    QMetaObject::invokeMethod(body, "selectAll");
    pause(200);
    co_return;
}

} // namespace

// Empty admin lists come from bld-tds-3, not from a fault, while error states queue a 500.
// Resident empty states use an account with no data or an empty answer.
QList<Scene> communicationsScenes()
{
    QList<Scene> scenes;
    // Only the plain news scenes of the administrator and the resident wait with coverLoaded,
    // since only they show the cover.
    scenes << viewScene("admin", "AdminNoticiasScreen", "", buildingProperty("bld-tds-1"), signInAdminWithCover, coverLoaded)
           << viewScene("admin", "AdminNoticiasScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminNoticiasScreen", "error", buildingProperty("bld-tds-1"), postsFail)
           << viewScene("admin", "CreatePostSheet", "", buildingProperty("bld-tds-1"), signInAdmin, postFilled)
           << viewScene("admin", "CreatePostSheet", "invalid", buildingProperty("bld-tds-1"), signInAdmin, postRefused)
           << viewScene("admin", "AdminAlertasScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminAlertasScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminAlertasScreen", "error", buildingProperty("bld-tds-1"), alertsFail)
           << viewScene("admin", "SendAlertSheet", "", buildingProperty("bld-tds-3"), signInAdmin, alertFilled)
           << viewScene("admin", "SendAlertSheet", "invalid", buildingProperty("bld-tds-3"), signInAdmin, alertRefused)
           << viewScene("resident", "ResidentNoticiasScreen", "", {}, signInResidentWithCover, coverLoaded)
           << viewScene("resident", "ResidentNoticiasScreen", "empty", {}, signInSofia)
           << viewScene("resident", "ResidentNoticiasScreen", "error", {}, newsFail)
           << viewScene("resident", "ResidentNotificacionesScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentNotificacionesScreen", "empty", {}, signInCarlos)
           << viewScene("resident", "ResidentNotificacionesScreen", "error", {}, notificationsFail)
           << viewScene("resident", "ResidentDocumentosScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentDocumentosScreen", "empty", {}, documentsEmpty)
           << viewScene("resident", "ResidentDocumentosScreen", "error", {}, documentsFail)
           << viewScene("resident", "DocumentDetailScreen", "", document("dcm-tds-reglamento", "Reglamento interno"),
                    signInResident)
           << viewScene("resident", "DocumentDetailScreen", "selected",
                        document("dcm-tds-reglamento", "Reglamento interno"), signInResident, selectWholeBody)
           << viewScene("resident", "DocumentDetailScreen", "error", document("dcm-tds-reglamento", "Reglamento interno"),
                    renderFail);
    return scenes;
}

} // namespace kavelo::gallery
