// The App's own window and what it routes to: the offline banner over the
// sign-in page (the real root, KaveloApp.qml, with the device offline) and
// the home of a role the App does not know.
#include "SceneSteps.h"
#include "AppContext.h"
#include "platform/MemoryConnectivity.h"
#include "scenes/SceneGroups.h"

#include <stdexcept>

namespace kavelo::gallery {

namespace {

QCoro::Task<> offline(SceneEnv *env)
{
    co_await linkTenant(env, QStringLiteral("torres-del-sol"));
    auto *connectivity = dynamic_cast<MemoryConnectivity *>(env->context->platform().connectivity.get());
    if (!connectivity)
        throw std::runtime_error("the platform's connectivity is not the in-memory one");
    connectivity->change({ConnectionKind::None});
}

QCoro::Task<> signInUnknownRole(SceneEnv *env)
{
    co_await linkTenant(env, QStringLiteral("torres-del-sol"));
    co_await signInWithRole(env, QStringLiteral("empresa@torres-del-sol.pe"), QStringLiteral("AUDITOR"));
}

} // namespace

QList<Scene> appScenes()
{
    QList<Scene> scenes;
    Scene banner;
    banner.name = QStringLiteral("OfflineBanner");
    banner.folder = QStringLiteral("public");
    banner.view = QUrl(QStringLiteral("qrc:/Kavelo/KaveloApp.qml"));
    banner.prepare = offline;
    banner.screenClass = QStringLiteral("LoginScreen");
    scenes << banner;

    Scene unknownRole;
    unknownRole.name = QStringLiteral("RoleHome");
    unknownRole.state = QStringLiteral("unsupported");
    unknownRole.folder = QStringLiteral("public");
    unknownRole.view = QUrl(QStringLiteral("qrc:/Kavelo/RoleHomeView.qml"));
    unknownRole.prepare = signInUnknownRole;
    scenes << unknownRole;
    return scenes;
}

} // namespace kavelo::gallery
