#pragma once
// One picture of the gallery: a view in one state, shown for one role.
//
// A scene names its view and how to bring it into the wanted state. The
// runner gives every scene a fresh AppContext (in-memory platform, the
// gallery's own kavelo-server) and a fresh QML engine, then:
//   1. runs `prepare` (sign in as the role, link a company, queue faults);
//   2. creates the view with `properties`;
//   3. finds the screen's class inside the view (`screenClass`, by default
//      the scene's name) and runs `drive` on it (type into its properties,
//      call its actions);
//   4. waits until the class reports loading == false (unless the loading
//      state is the subject) and the view's images have loaded;
//   5. grabs the window in light and in dark;
//   6. runs `cleanup` (undo what `prepare` changed on the shared server,
//      such as a company's status), whatever happened before.
// Files: <folder>/<name>[-<state>]-light.png and ...-dark.png.
//
// A scene with a `picture` step instead draws no view: after `prepare` the
// step answers the image itself (a printed page), written to
// <folder>/<name>[-<state>].png.
#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class AppContext;
class QObject;
class QQuickWindow;

namespace kavelo::test {
class KaveloServerProcess;
}

namespace kavelo::gallery {

// What a scene's steps can reach.
struct SceneEnv
{
    kavelo::test::KaveloServerProcess *server = nullptr;
    AppContext *context = nullptr;
    QQuickWindow *window = nullptr;  // set once the view is shown
    QObject *view = nullptr;         // the view's root object
    QObject *screen = nullptr;       // the screen's class inside the view, when found
};

// The window sizes of the pictures: a phone (most), a tablet and a desktop.
inline constexpr QSize PhoneSize{390, 844};
inline constexpr QSize TabletSize{820, 1180};
inline constexpr QSize DesktopSize{1280, 800};

// Steps take the environment by pointer: it outlives every step.
using SceneStep = QCoro::Task<> (*)(SceneEnv *env);
using PictureStep = QCoro::Task<QImage> (*)(SceneEnv *env);

struct Scene
{
    QString name;         // the screen's class name ("LoginScreen"), or the kit page's name
    QString state;        // "" or what distinguishes this picture ("blocked-MAINTENANCE")
    QString folder;       // the role ("admin", "resident", ...) or "public"
    QUrl view;            // "qrc:/Kavelo/LoginScreenView.qml"
    QVariantMap properties = {};  // initial properties of the view
    SceneStep prepare = nullptr;  // before the view exists
    SceneStep drive = nullptr;    // once the view is shown
    SceneStep cleanup = nullptr;  // after the pictures (or a failure)
    QString screenClass = {};     // class to find in the view; empty = name; "-" = none
    bool waitForLoaded = true;    // false when the loading state is the subject
    QSize size = PhoneSize;       // the window's size
    PictureStep picture = nullptr; // the image itself, without a view

    // "LoginScreen-blocked-MAINTENANCE"
    QString fileStem() const { return state.isEmpty() ? name : name + QLatin1Char('-') + state; }
    QString className() const { return screenClass.isEmpty() ? name : screenClass; }
};

// Every scene group registers here (SceneTable.cpp lists the groups).
QList<Scene> allScenes();

} // namespace kavelo::gallery
