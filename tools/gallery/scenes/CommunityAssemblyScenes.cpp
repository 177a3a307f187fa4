// Assemblies and the agenda: the administrator's assemblies (with data,
// among them weighted ones open and closed, with and without their quorum;
// empty, failed), the creation sheet (filled, refused, with each voting form,
// with coefficients missing), the minutes of a closed weighted assembly as a
// printed page, the resident's assemblies (open, voted, closed, a refused
// vote, empty, failed), the
// administrator's agenda and its event sheet (new weekly event, editing,
// refused), and the resident's agenda (with data, empty, failed).
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "AppContext.h"
#include "models/community/AgendaEvent.h"
#include "models/community/AssemblyMinutes.h"
#include "scenes/SceneGroups.h"
#include "services/MinutesPdf.h"
#include "session/ApiClient.h"
#include "session/SessionController.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>

#include <stdexcept>

namespace kavelo::gallery {

namespace {

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> signInResident(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

// Sign-in comes before the fault so the queued 500 falls on the list request and not on sign-in.
QCoro::Task<> adminFails(SceneEnv *env, const char *pattern)
{
    co_await signInAdmin(env);
    env->server->queueFault(QStringLiteral("GET"), QLatin1String(pattern), 500);
}

// The status and body answer the resident's GET on that path: 200 with "[]" gives an empty list,
// 500 with no body the error.
QCoro::Task<> residentGets(SceneEnv *env, const char *path, int status, QByteArray body)
{
    co_await signInResident(env);
    env->server->queueFault(QStringLiteral("GET"), QLatin1String(path), status, body);
}

QCoro::Task<> assembliesFail(SceneEnv *env)
{
    co_await adminFails(env, "/buildings/*/assemblies");
}

QCoro::Task<> agendaFails(SceneEnv *env)
{
    // The * matches any building's agenda occurrences.
    co_await adminFails(env, "/buildings/*/agenda/occurrences");
}

QCoro::Task<> myAssembliesEmpty(SceneEnv *env)
{
    co_await residentGets(env, "/me/assemblies", 200, "[]");
}

QCoro::Task<> myAssembliesFail(SceneEnv *env)
{
    co_await residentGets(env, "/me/assemblies", 500, {});
}

QCoro::Task<> myAgendaEmpty(SceneEnv *env)
{
    co_await residentGets(env, "/me/agenda", 200, "[]");
}

QCoro::Task<> myAgendaFail(SceneEnv *env)
{
    co_await residentGets(env, "/me/agenda", 500, {});
}

// The date picker's day, then the time picker's time, of one end.
void chooseAt(SceneEnv *env, int which, QDate day, int hour, int minute)
{
    // which selects the end: the callers pass 0 for the start and 1 for the end. The day is chosen
    // before the time.
    QMetaObject::invokeMethod(env->screen, "chooseDay", Q_ARG(int, which), Q_ARG(QDate, day));
    QMetaObject::invokeMethod(env->screen, "chooseTime", Q_ARG(int, which), Q_ARG(int, hour), Q_ARG(int, minute));
}

QDate today()
{
    // Today's date five hours behind UTC: at 03:00 UTC it still gives the previous day.
    return QDateTime::currentDateTimeUtc().addSecs(-5 * 3600).date();
}

QCoro::Task<> assemblyFilled(SceneEnv *env)
{
    setScreenProperty(env, "title", QStringLiteral("Aprobación de presupuesto 2027"));
    setScreenProperty(env, "description", QStringLiteral("Presupuesto anual de mantenimiento."));
    // Start tomorrow at 9:00 and end eight days from today at 18:00, so the range is ahead of
    // whatever day the gallery runs.
    chooseAt(env, 0, today().addDays(1), 9, 0);
    chooseAt(env, 1, today().addDays(8), 18, 0);
    // The fields read their texts when "Agregar" rebuilds them; the third stays empty.
    QMetaObject::invokeMethod(env->screen, "setOption", Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("A favor")));
    QMetaObject::invokeMethod(env->screen, "setOption", Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("En contra")));
    callScreen(env, "addOption");
    co_return;
}

// The filled form with a voting form chosen (1: per unit, 2: weighted) and
// a quorum.
QCoro::Task<> assemblyWithForm(SceneEnv *env, int form)
{
    co_await assemblyFilled(env);
    // Set after the base form is filled; the quorum goes in as text, as the screen's quorumText
    // takes it.
    setScreenProperty(env, "votingFormIndex", form);
    setScreenProperty(env, "quorumText", QStringLiteral("50"));
    // The wait ends as soon as coefficientsLoading reads false; its result is not checked.
    waitUntil([env] { return !env->screen->property("coefficientsLoading").toBool(); });
}

QCoro::Task<> assemblyPerUnit(SceneEnv *env)
{
    co_await assemblyWithForm(env, 1);
}

QCoro::Task<> assemblyWeighted(SceneEnv *env)
{
    co_await assemblyWithForm(env, 2);
}

// The end of the list, where the demo's weighted assemblies are: the open
// one before its close, and the closed ones after it.
QCoro::Task<> scrollToEnd(SceneEnv *env)
{
    // The list must have loaded before it can be scrolled; the short pauses let it lay out, then
    // settle at the end.
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    // Looked up by object name in the loaded view; a missing list fails the scene.
    QObject *list = env->view->findChild<QObject *>(QStringLiteral("assemblyList"));
    if (!list)
        throw std::runtime_error("no assemblyList in the view");
    pause(100);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    pause(300);
    co_return;
}

// The minutes of "Renovación de ascensores" (weighted, quorum reached).
QCoro::Task<QImage> minutesPage(SceneEnv *env)
{
    co_await signInAdmin(env);
    // The minutes are fetched straight from the API, not through a screen, for assembly asm-tds-5
    // of bld-tds-1.
    const QJsonValue answer = co_await env->context->session().apiClient().get(
        QStringLiteral("/buildings/bld-tds-1/assemblies/asm-tds-5/minutes"), {}, nullptr);
    const AssemblyMinutes minutes = AssemblyMinutes::fromJson(answer.toObject());
    // Rendered with the current time as the page's first image, which becomes the scene's picture.
    co_return minutespdf::firstPage(minutes, QDateTime::currentDateTimeUtc(), 1.5);
}

Scene pictureScene(const char *folder, const char *name, const char *state, PictureStep picture)
{
    // Fills name, state and folder with an empty view address; the picture step alone produces the
    // image.
    Scene scene{QString::fromLatin1(name), QString::fromLatin1(state), QString::fromLatin1(folder), QUrl()};
    scene.picture = picture;
    // "-" as screen class, since the scene loads no screen.
    scene.screenClass = QStringLiteral("-");
    return scene;
}

QCoro::Task<> assemblyRefused(SceneEnv *env)
{
    setScreenProperty(env, "title", QStringLiteral("Horario de la piscina"));
    // Start and end are the same instant, two days from today at 18:00, and no description or
    // options are given before submitting.
    chooseAt(env, 0, today().addDays(2), 18, 0);
    chooseAt(env, 1, today().addDays(2), 18, 0);
    callScreen(env, "submit");
    co_return;
}

// Luis votes again in the assembly he has voted in (the backend refuses).
QCoro::Task<> voteRefused(SceneEnv *env)
{
    waitUntil([env] { return !env->screen->property("loading").toBool(); });
    // Queued after the list has loaded and before the vote, so the vote's POST gets a 409 with
    // this message.
    env->server->queueFault(QStringLiteral("POST"), QStringLiteral("/me/assemblies/*/vote"), 409,
                            R"({"message":"Ya has votado en esta asamblea"})");
    // Votes in asm-tds-1 for its first option; the pause gives the refusal time to appear.
    QMetaObject::invokeMethod(env->screen, "vote", Q_ARG(QString, QStringLiteral("asm-tds-1")),
                              Q_ARG(QString, QStringLiteral("asm-tds-1-op1")));
    pause(800);
    co_return;
}

QCoro::Task<> eventFilled(SceneEnv *env)
{
    setScreenProperty(env, "title", QStringLiteral("Mantenimiento de bombas de agua"));
    setScreenProperty(env, "location", QStringLiteral("Cuarto de bombas"));
    // Three days from today, from 8:30 to 12:00.
    chooseAt(env, 0, today().addDays(3), 8, 30);
    chooseAt(env, 1, today().addDays(3), 12, 0);
    // Weekly is chosen before the two day toggles, which pick the days it repeats on.
    setScreenProperty(env, "frequency", QStringLiteral("WEEKLY"));
    callScreen(env, "toggleDay", 1);
    callScreen(env, "toggleDay", 4);
    co_return;
}

QCoro::Task<> eventRefused(SceneEnv *env)
{
    // Only the location is set, so the submit is refused with the title empty.
    setScreenProperty(env, "location", QStringLiteral("Azotea"));
    callScreen(env, "submit");
    co_return;
}

QVariantMap editedEvent()
{
    // Dates are relative to today, so the event stays ahead: all day from four days on, monthly,
    // until 180 days on. This runs when the list is built, so today() is read then.
    const QString start = today().addDays(4).toString(Qt::ISODate) + QStringLiteral("T00:00:00");
    QJsonObject o{{"id", "evt-tds-fumigacion"},
                  {"title", "Fumigación de áreas comunes"},
                  {"description", "Mantengan a sus mascotas dentro de casa durante el día."},
                  {"allDay", true},
                  {"startsAt", start},
                  {"frequency", "MONTHLY"},
                  {"interval", 1},
                  {"recurUntil", today().addDays(180).toString(Qt::ISODate) + QStringLiteral("T00:00:00")}};
    QVariantMap p = buildingProperty("bld-tds-1");
    // Wrapped as an AgendaEvent under "event", next to the building property.
    p.insert(QStringLiteral("event"), QVariant::fromValue(AgendaEvent::fromJson(o)));
    return p;
}

QVariantMap newEvent()
{
    QVariantMap p = buildingProperty("bld-tds-1");
    // A null event stands where editedEvent puts one; it is what sets the new-event scenes apart
    // from "edit".
    p.insert(QStringLiteral("event"), QVariant());
    return p;
}

} // namespace

// Each admin scene gets its building through buildingProperty: bld-tds-3 for the empty lists,
// bld-tds-1 for most others.
QList<Scene> communityAssemblyScenes()
{
    QList<Scene> scenes;
    scenes << viewScene("admin", "AdminAsambleasScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminAsambleasScreen", "weighted", buildingProperty("bld-tds-1"), signInAdmin,
                        scrollToEnd)
           << viewScene("admin", "AdminAsambleasScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminAsambleasScreen", "error", buildingProperty("bld-tds-1"), assembliesFail)
           << viewScene("admin", "CreateAssemblySheet", "", buildingProperty("bld-tds-1"), signInAdmin, assemblyFilled)
           << viewScene("admin", "CreateAssemblySheet", "invalid", buildingProperty("bld-tds-1"), signInAdmin,
                        assemblyRefused)
           << viewScene("admin", "CreateAssemblySheet", "per-unit", buildingProperty("bld-tds-1"), signInAdmin,
                        assemblyPerUnit)
           << viewScene("admin", "CreateAssemblySheet", "weighted", buildingProperty("bld-tds-1"), signInAdmin,
                        assemblyWeighted)
           // Miraflores' units have no coefficients: the sheet names them.
           << viewScene("admin", "CreateAssemblySheet", "weighted-missing", buildingProperty("bld-tds-2"),
                        signInAdmin, assemblyWeighted)
           << pictureScene("admin", "AssemblyMinutes", "page", minutesPage)
           << viewScene("resident", "ResidentAsambleasScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentAsambleasScreen", "weighted", {}, signInResident, scrollToEnd)
           << viewScene("resident", "ResidentAsambleasScreen", "refused", {}, signInResident, voteRefused)
           << viewScene("resident", "ResidentAsambleasScreen", "empty", {}, myAssembliesEmpty)
           << viewScene("resident", "ResidentAsambleasScreen", "error", {}, myAssembliesFail)
           << viewScene("admin", "AdminAgendaScreen", "", buildingProperty("bld-tds-1"), signInAdmin)
           << viewScene("admin", "AdminAgendaScreen", "empty", buildingProperty("bld-tds-3"), signInAdmin)
           << viewScene("admin", "AdminAgendaScreen", "error", buildingProperty("bld-tds-1"), agendaFails)
           << viewScene("admin", "AgendaEventSheet", "", newEvent(), signInAdmin, eventFilled)
           << viewScene("admin", "AgendaEventSheet", "edit", editedEvent(), signInAdmin)
           << viewScene("admin", "AgendaEventSheet", "invalid", newEvent(), signInAdmin, eventRefused)
           << viewScene("resident", "ResidentAgendaScreen", "", {}, signInResident)
           << viewScene("resident", "ResidentAgendaScreen", "empty", {}, myAgendaEmpty)
           << viewScene("resident", "ResidentAgendaScreen", "error", {}, myAgendaFail);
    return scenes;
}

} // namespace kavelo::gallery
