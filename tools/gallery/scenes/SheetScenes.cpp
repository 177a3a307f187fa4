// The sheets and the dialog that open over the App's own window, in the shape
// their opener gives them: the onboarding guide as high as the window, the
// update and biometric suggestions with rounded top corners, a request trace
// at 70 % of the window's height (its top edge drags between 25 % and 90 %),
// and "Empresa creada" as a dialog in the middle.
#include "SceneSteps.h"
#include "AppContext.h"
#include "models/console/AuditLog.h"
#include "models/help/AppUpdateInfo.h"
#include "scenes/SceneGroups.h"
#include "screens/Navigator.h"
#include "screens/help/UpdateSheet.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kavelo::gallery {

namespace {

const QUrl App(QStringLiteral("qrc:/Kavelo/KaveloApp.qml"));

QCoro::Task<> resident(SceneEnv *env)
{
    co_await linkTenant(env, QStringLiteral("torres-del-sol"));
    co_await signIn(env, QStringLiteral("residente@torres-del-sol.pe"));
}

QCoro::Task<> superAdmin(SceneEnv *env)
{
    co_await linkTenant(env, QStringLiteral("torres-del-sol"));
    co_await signIn(env, QStringLiteral("superadmin@kavelo.pe"));
}

// Opens a view over the signed-in home once it has settled, as its opener
// does.
void openOver(SceneEnv *env, const char *view, const QVariantMap &properties, bool dismissible,
              SheetRequest::Shape shape)
{
    pause(1200);
    env->context->navigator().openSheet(Navigator::viewUrl(QLatin1String(view)), properties, dismissible, shape);
    pause(600);
}

QCoro::Task<> onboarding(SceneEnv *env)
{
    openOver(env, "OnboardingGuideSheetView", {}, false, SheetRequest::FullHeightSheet);
    co_return;
}

QCoro::Task<> update(SceneEnv *env)
{
    const AppUpdateInfo info = AppUpdateInfo::fromJson(QJsonDocument::fromJson(R"({"version": "1.1.0",
        "buildNumber": 2, "iosUrl": "https://apps.apple.com/pe/app/kavelo/id6450000000",
        "androidUrl": "https://play.google.com/store/apps/details?id=pe.kavelo.app",
        "releaseNotes": "Documentos para residentes y mejoras de estabilidad.", "forceUpdate": false})")
                                                               .object());
    openOver(env, "UpdateSheetView", UpdateSheet::properties(info), true, SheetRequest::RoundedSheet);
    co_return;
}

QCoro::Task<> biometric(SceneEnv *env)
{
    openOver(env, "BiometricSetupSheetView", {}, true, SheetRequest::RoundedSheet);
    co_return;
}

QCoro::Task<> trace(SceneEnv *env)
{
    const AuditLog t = AuditLog::fromJson(QJsonDocument::fromJson(R"({"id": "trc-7", "method": "PATCH",
        "path": "/buildings/bld-tds-1/bookings/bkg-tds-4/status", "statusCode": 200, "duration": 18,
        "userId": "usr-tds-empresa", "companyId": "cmp-tds", "createdAt": "2026-12-14T15:20:41Z",
        "requestBody": {"status": "APPROVED"}, "responseBody": {"id": "bkg-tds-4", "status": "APPROVED"}})")
                                              .object());
    openOver(env, "TraceDetailSheetView", {{QStringLiteral("trace"), QVariant::fromValue(t)}}, true,
             SheetRequest::DraggableSheet);
    co_return;
}

QCoro::Task<> companyCreated(SceneEnv *env)
{
    openOver(env, "CompanyCreatedDialog", {{QStringLiteral("password"), QStringLiteral("aB3dE5gH7jK9")}}, false,
             SheetRequest::Dialog);
    co_return;
}

Scene over(const char *folder, const char *name, SceneStep prepare, SceneStep drive)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QStringLiteral("in-app");
    s.folder = QLatin1String(folder);
    s.view = App;
    s.prepare = prepare;
    s.drive = drive;
    s.screenClass = QStringLiteral("-");
    return s;
}

} // namespace

QList<Scene> sheetScenes()
{
    return {over("resident", "OnboardingGuideSheet", resident, onboarding),
            over("resident", "UpdateSheet", resident, update),
            over("resident", "BiometricSetupSheet", resident, biometric),
            over("superadmin", "TraceDetailSheet", superAdmin, trace),
            over("superadmin", "CompanyCreatedDialog", superAdmin, companyCreated)};
}

} // namespace kavelo::gallery
