// Stored text that looks like markup, as other people see it: a post, an
// alert, a notification, a document and a claim whose title, body and
// author's name hold a font change, bold, a link, hidden white text and an
// image, drawn as typed beside an ordinary record. The lists come from the
// gallery's server answering once with these records, so no other scene
// sees them.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "scenes/SceneGroups.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kavelo::gallery {

namespace {

// The font tag would change the colour and size of the word if the text were rendered as rich
// text.
const QString Title = QStringLiteral("<font color=red size=6>URGENTE</font> Corte de agua");
// Holds bold text, a link and an image tag, so a list that interprets markup would show a
// formatted body, a clickable link and a 300 by 120 image.
const QString Body = QStringLiteral("Mañana de <b>9:00 a 13:00</b>. Detalles <a href=\"https://ejemplo.pe/aviso\">aquí</a>."
                                    "<img src=\"https://ejemplo.pe/banner.png\" width=300 height=120>");
// Kept as bytes and turned into a QString with fromLatin1 at each use.
const QByteArray Created = "2026-03-04T14:30:00.000Z";

// A person who typed markup into his own name.
QJsonObject author()
{
    // Both name parts hold markup: bold in the first name and a white font tag in the last name,
    // which would hide it on a light background.
    return {{"id", "usr-marcado"},
            {"name", QStringLiteral("<b>Ana</b>")},
            {"lastName", QStringLiteral("<font color=white>Quispe</font>")},
            {"email", QStringLiteral("ana@correo.pe")}};
}

// For endpoints that answer with a bare array.
QByteArray answer(const QJsonArray &records)
{
    return QJsonDocument(records).toJson(QJsonDocument::Compact);
}

// For paged endpoints: the records go under "data" with "totalPages" fixed at 1, so the screen
// stops after a single page.
QByteArray page(const QJsonArray &records)
{
    return QJsonDocument(QJsonObject{{"data", records}, {"totalPages", 1}}).toJson(QJsonDocument::Compact);
}

// Signs in and has the next GET of `path` answered with `body`.
QCoro::Task<> answering(SceneEnv *env, QString email, QString path, QByteArray body)
{
    // Sign-in completes before the answer is queued, so it is the screen's own GET of the path
    // that receives the body.
    co_await signIn(env, email);
    env->server->queueFault(QStringLiteral("GET"), path, 200, body);
}

QCoro::Task<> residentNews(SceneEnv *env)
{
    // Each list pairs a record built from Title and Body with an ordinary record, so the markup is
    // seen next to normal text.
    const QJsonArray posts{
        QJsonObject{{"id", "pst-marcado"}, {"title", Title}, {"content", Body}, {"createdAt", QString::fromLatin1(Created)}},
        QJsonObject{{"id", "pst-normal"},
                    {"title", "Pintado de fachada"},
                    {"content", "Desde el lunes se pinta la fachada principal."},
                    {"createdAt", "2026-03-02T15:00:00.000Z"}}};
    // The posts are sent as a bare array through answer(), not wrapped in a page.
    co_await answering(env, QStringLiteral("residente@torres-del-sol.pe"), QStringLiteral("/me/news"), answer(posts));
}

QCoro::Task<> residentNotifications(SceneEnv *env)
{
    const QJsonArray notifications{
        QJsonObject{{"id", "ntf-marcado"}, {"title", Title}, {"message", Body}, {"isRead", false},
                    {"createdAt", QString::fromLatin1(Created)}},
        QJsonObject{{"id", "ntf-normal"},
                    {"title", "Mantenimiento de ascensores"},
                    {"message", "El ascensor B estará fuera de servicio el jueves."},
                    {"isRead", true},
                    {"createdAt", "2026-03-01T13:00:00.000Z"}}};
    co_await answering(env, QStringLiteral("residente@torres-del-sol.pe"), QStringLiteral("/notifications"),
                       answer(notifications));
}

QCoro::Task<> residentDocuments(SceneEnv *env)
{
    const QJsonArray documents{
        QJsonObject{{"id", "dcm-marcado"}, {"title", Title}, {"type", "NOTICE"}, {"updatedAt", QString::fromLatin1(Created)}},
        QJsonObject{{"id", "dcm-normal"},
                    {"title", "Reglamento interno"},
                    {"type", "REGULATION"},
                    {"updatedAt", "2026-02-10T15:00:00.000Z"}}};
    co_await answering(env, QStringLiteral("residente@torres-del-sol.pe"), QStringLiteral("/me/documents"),
                       answer(documents));
}

QCoro::Task<> adminAlerts(SceneEnv *env)
{
    const QJsonArray alerts{
        QJsonObject{{"id", "alr-marcado"}, {"type", "WATER"}, {"title", Title}, {"message", Body},
                    {"createdAt", QString::fromLatin1(Created)}},
        QJsonObject{{"id", "alr-normal"},
                    {"type", "ELECTRICITY"},
                    {"title", "Corte de luz"},
                    {"message", "Hoy de 14:00 a 16:00 no habrá luz en áreas comunes."},
                    {"createdAt", "2026-03-03T19:00:00.000Z"}}};
    // The * stands in the building segment of the path, so the answer does not depend on which
    // building the screen requests.
    co_await answering(env, QStringLiteral("empresa@torres-del-sol.pe"), QStringLiteral("/buildings/*/alerts"),
                       answer(alerts));
}

QCoro::Task<> adminClaims(SceneEnv *env)
{
    const QJsonArray claims{
        QJsonObject{{"id", "rcl-marcado"},
                    {"title", Title},
                    {"description", Body},
                    {"status", "OPEN"},
                    {"priority", "HIGH"},
                    {"unit", QJsonObject{{"id", "unit-marcado"}, {"number", "101"}}},
                    {"user", author()},
                    {"createdAt", QString::fromLatin1(Created)}},
        QJsonObject{{"id", "rcl-normal"},
                    {"title", "Filtración en el baño"},
                    {"description", "Gotea el techo del baño principal."},
                    {"status", "IN_PROGRESS"},
                    {"priority", "MEDIUM"},
                    {"unit", QJsonObject{{"id", "unit-normal"}, {"number", "302"}}},
                    {"user", QJsonObject{{"id", "usr-normal"}, {"name", "Carlos"}, {"lastName", "Ramírez"}}},
                    {"createdAt", "2026-03-01T16:00:00.000Z"}}};
    // Claims use page() rather than answer(), and the path ends with *, so whatever follows
    // "claims" in the request is covered.
    co_await answering(env, QStringLiteral("empresa@torres-del-sol.pe"), QStringLiteral("/buildings/*/claims*"),
                       page(claims));
}

} // namespace

QList<Scene> storedTextScenes()
{
    QList<Scene> scenes;
    // The resident scenes pass no properties; the admin scenes pass building bld-tds-1, the same
    // building as in the settings scenes.
    scenes << viewScene("resident", "ResidentNoticiasScreen", "markup", {}, residentNews)
           << viewScene("resident", "ResidentNotificacionesScreen", "markup", {}, residentNotifications)
           << viewScene("resident", "ResidentDocumentosScreen", "markup", {}, residentDocuments)
           << viewScene("admin", "AdminAlertasScreen", "markup", buildingProperty("bld-tds-1"), adminAlerts)
           << viewScene("admin", "AdminReclamosScreen", "markup", buildingProperty("bld-tds-1"), adminClaims);
    return scenes;
}

} // namespace kavelo::gallery
