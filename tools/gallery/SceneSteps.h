#pragma once
// Building blocks for scene steps: signing in through the session against
// the gallery's server, and driving a screen's class by its property and
// method names (scenes see screens only through their meta-objects).
#include "Scene.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>

class MemoryLocalAuth;

namespace kavelo::gallery {

// The demo accounts' password.
QString demoPassword();

// SessionController::login with the demo password; throws what login throws.
QCoro::Task<> signIn(SceneEnv *env, QString email);
// Signs in as `email`, but the session receives the user with `role` instead
// of his own (real tokens; the login answer is replayed through a fault).
// Shows what the App does with a role it does not know.
QCoro::Task<> signInWithRole(SceneEnv *env, QString email, QString role);
// SessionController::linkTenant.
QCoro::Task<> linkTenant(SceneEnv *env, QString subdomain);

// The scripted local authentication of the in-memory platform.
MemoryLocalAuth &localAuth(SceneEnv *env);

// Sets a property of the screen's class (or of the view when no class was
// found); throws std::runtime_error when it does not exist.
void setScreenProperty(SceneEnv *env, const char *name, const QVariant &value);
// Calls a Q_INVOKABLE without arguments, or with one argument.
void callScreen(SceneEnv *env, const char *method);
void callScreen(SceneEnv *env, const char *method, const QVariant &argument);
// The same on the class of the page a shell shows (the scene's class is the
// shell): the `logic` of its view's `body` (inside a building's page, of
// that page's own page). Waits until the page has
// loaded its data; throws std::runtime_error when there is no such page.
void callShellPage(SceneEnv *env, const char *method, const QVariant &argument);

// A scene of the view "<name>View.qml" for the role folder, with the view's
// properties and its steps.
Scene viewScene(const char *folder, const char *name, const char *state, QVariantMap properties, SceneStep prepare,
                SceneStep drive = nullptr);
// The scene at a tablet's (820×1180) or a desktop's (1280×800) size, its
// state prefixed by "tablet" or "desktop": "ReceptionHomeScreen-desktop-visit".
Scene onTablet(Scene scene);
Scene onDesktop(Scene scene);
// {"buildingId": id}, the property of every building-scoped view.
QVariantMap buildingProperty(const char *id);

// Lets the event loop run until `done` answers true (or the time-out passes).
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 15000);
// Lets the event loop run for a while.
void pause(int ms);

} // namespace kavelo::gallery
