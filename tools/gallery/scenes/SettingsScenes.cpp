// The administrator's audit log (the demo history, one kind, empty, failed)
// and configuration page (with the biometric switch, on a device without
// it, the password rule refused, the profile failed to load, and scrolled to
// "Enviar comentario" with a suggestion typed).
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "platform/MemoryLocalAuth.h"
#include "scenes/SceneGroups.h"

#include <QQuickItem>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// Signs in only; unlike the property scenes' prepare step, no tenant is linked first.
QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

QCoro::Task<> auditEmpty(SceneEnv *env)
{
    co_await signInAdmin(env);
    // A status of 200 with a body makes this a canned answer rather than an error: an empty data
    // array on a single page, which gives the empty state.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 200,
                            R"({"data": [], "totalPages": 1})");
}

QCoro::Task<> auditFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    // The fault is queued only after sign-in has finished, so the sign-in's own requests complete
    // normally.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/bld-tds-1/audit-log*"), 500);
}

QCoro::Task<> paymentsOnly(SceneEnv *env)
{
    // Filters the log to the Payment kind.
    callScreen(env, "chooseKind", QStringLiteral("Payment"));
    co_return;
}

QCoro::Task<> withBiometrics(SceneEnv *env)
{
    // The flag is set before signing in; the "no-biometrics" scene uses signInAdmin alone and
    // leaves the flag untouched.
    localAuth(env).deviceSupported = true;
    co_await signInAdmin(env);
}

QCoro::Task<> profileFail(SceneEnv *env)
{
    co_await signInAdmin(env);
    // Queued after sign-in has completed, so the 500 meets the configuration page's request for
    // /users/me.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/users/me"), 500);
}

QCoro::Task<> shortPassword(SceneEnv *env)
{
    setScreenProperty(env, "currentPassword", QStringLiteral("kavelo-demo"));
    // The new password has seven characters, which the screen's password rule refuses.
    setScreenProperty(env, "newPassword", QStringLiteral("1234567"));
    callScreen(env, "changePassword");
    co_return;
}

// The page scrolled to its end, where "Enviar comentario" holds a typed
// suggestion.
QCoro::Task<> feedbackTyped(SceneEnv *env)
{
    // The feedback form sits below the profile, so the step waits for the profile to finish
    // loading before it looks for the fields.
    if (!waitUntil([env] { return !env->screen->property("loadingProfile").toBool(); }))
        throw std::runtime_error("the profile did not load");
    auto *title = env->view->findChild<QQuickItem *>(QStringLiteral("feedbackTitle"));
    auto *description = env->view->findChild<QQuickItem *>(QStringLiteral("feedbackDescription"));
    if (!title || !description)
        throw std::runtime_error("no feedback form");
    title->setProperty("text", QStringLiteral("Exportar las cuotas del mes"));
    description->setProperty("text", QStringLiteral("Un botón para descargar las cuotas en Excel y revisarlas "
                                                    "con el contador."));
    // Keeps the last visible flickable in findChildren order, not the first one found.
    QObject *flick = nullptr;
    for (QQuickItem *item : env->view->findChildren<QQuickItem *>())
        if (item->inherits("QQuickFlickable") && item->isVisible())
            flick = item;
    if (!flick)
        throw std::runtime_error("no scrolling page");
    pause(200);
    // Setting contentY to contentHeight minus height scrolls to the very end: with a contentHeight
    // of 2400 and a height of 800, contentY becomes 1600; the pauses let the typed text lay out
    // first and the scroll render afterwards.
    flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->property("height").toReal());
    pause(200);
    co_return;
}

} // namespace

QList<Scene> settingsScenes()
{
    // Only the audit scenes receive the building; the configuration scenes pass no properties.
    const QVariantMap building = buildingProperty("bld-tds-1");
    QList<Scene> scenes;
    // Scenes with two steps run signInAdmin as prepare and the named step as drive; the scenes
    // with one step give only a prepare step.
    scenes << viewScene("admin", "AdminAuditoriaScreen", "", building, signInAdmin)
           << viewScene("admin", "AdminAuditoriaScreen", "payments", building, signInAdmin, paymentsOnly)
           << viewScene("admin", "AdminAuditoriaScreen", "empty", building, auditEmpty)
           << viewScene("admin", "AdminAuditoriaScreen", "error", building, auditFail)
           << viewScene("admin", "AdminConfiguracionScreen", "", {}, withBiometrics)
           << viewScene("admin", "AdminConfiguracionScreen", "no-biometrics", {}, signInAdmin)
           << viewScene("admin", "AdminConfiguracionScreen", "password-error", {}, signInAdmin, shortPassword)
           << viewScene("admin", "AdminConfiguracionScreen", "profile-error", {}, profileFail)
           << viewScene("admin", "AdminConfiguracionScreen", "feedback", {}, signInAdmin, feedbackTyped);
    return scenes;
}

} // namespace kavelo::gallery
