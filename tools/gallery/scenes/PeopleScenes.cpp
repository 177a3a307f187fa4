// The company administrator's residents, staff users and bulk import: the
// lists, the creation sheets (filled in and refused), the credentials
// dialog, and the import sheet empty, with a refused file and after a
// saved one.
#include "KaveloServerProcess.h"
#include "SceneSteps.h"
#include "SheetFiles.h"
#include "AppContext.h"
#include "session/SessionController.h"
#include "platform/MemoryFilePicker.h"
#include "scenes/SceneGroups.h"
#include "screens/Navigator.h"

#include <QTemporaryDir>
#include <stdexcept>

namespace kavelo::gallery {

namespace {

// The folder every scene in this file goes to, including the hand-built credentials dialog.
const QString Admin = QStringLiteral("admin");

// The view URL is the screen name plus "View". drive defaults to nullptr, so a scene without one
// is shown as prepare leaves it.
Scene scene(const char *name, const char *state, QVariantMap properties, SceneStep prepare, SceneStep drive = nullptr)
{
    Scene s;
    s.name = QLatin1String(name);
    s.state = QLatin1String(state);
    s.folder = Admin;
    s.view = Navigator::viewUrl(QLatin1String(name) + QStringLiteral("View"));
    s.properties = std::move(properties);
    s.prepare = prepare;
    s.drive = drive;
    return s;
}

QVariantMap building(const char *id)
{
    return {{QStringLiteral("buildingId"), QLatin1String(id)}};
}

QCoro::Task<> signInAdmin(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
}

// The administrator of several companies, in Residencial Mirador: the saved
// import lands there, away from the Torres del Sol buildings other scenes show.
QCoro::Task<> signInMirador(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("multi@kavelo.pe"));
    const QString mirador = QStringLiteral("cmp-mir");
    // This call is awaited so that the switch to the other company is finished within prepare, and
    // building bld-mir-1 is read under it.
    co_await env->context->session().selectTenant(mirador);
}

QCoro::Task<> residentsFail(SceneEnv *env)
{
    co_await signIn(env, QStringLiteral("empresa@torres-del-sol.pe"));
    // The * matches any building id, so the resident list answers 500 for the building the scene
    // passes.
    env->server->queueFault(QStringLiteral("GET"), QStringLiteral("/buildings/*/residents"), 500);
}

QCoro::Task<> familyOnly(SceneEnv *env)
{
    // "Familiar" where only an owner and a tenant live: the empty state.
    setScreenProperty(env, "filterIndex", 3);
    // co_return only makes this a coroutine. A step must return a task even when it awaits
    // nothing.
    co_return;
}

// Fills the four fields both creation sheets share. The email defaults to the resident's address,
// and the user sheet passes a different one.
void fillPerson(SceneEnv *env, const QString &phone, const QString &email = QStringLiteral("rosa.huaman@correo.pe"))
{
    setScreenProperty(env, "name", QStringLiteral("Rosa"));
    setScreenProperty(env, "lastName", QStringLiteral("Huamán Torres"));
    setScreenProperty(env, "email", email);
    setScreenProperty(env, "phone", phone);
}

QCoro::Task<> residentFilled(SceneEnv *env)
{
    // Waits for the units to load before filling anything, then sets type index 1.
    waitUntil([env] { return !env->screen->property("unitsLoading").toBool(); });
    fillPerson(env, QStringLiteral("912345678"));
    setScreenProperty(env, "typeIndex", 1);
    co_return;
}

QCoro::Task<> residentBadPhone(SceneEnv *env)
{
    waitUntil([env] { return !env->screen->property("unitsLoading").toBool(); });
    // The phone is eight digits, one fewer than the nine in residentFilled, and the form is
    // submitted so the sheet shows its answer.
    fillPerson(env, QStringLiteral("91234567"));
    callScreen(env, "submit");
    co_return;
}

QCoro::Task<> userFilled(SceneEnv *env)
{
    fillPerson(env, QStringLiteral("912345678"), QStringLiteral("rosa.huaman@empresa.pe"));
    setScreenProperty(env, "roleIndex", 1);
    // Role index 1 and a password are set, but nothing is submitted, so the sheet stays filled in.
    setScreenProperty(env, "password", QStringLiteral("temporal-2026"));
    co_return;
}

MemoryFilePicker &filePicker(SceneEnv *env)
{
    // dynamic_cast gives null for any other picker type. The throw stops the scene instead of
    // dereferencing null.
    auto *picker = dynamic_cast<MemoryFilePicker *>(env->context->platform().filePicker.get());
    if (!picker)
        throw std::runtime_error("the platform's file picker is not the in-memory one");
    return *picker;
}

// Picks an import file of the given rows and sends it.
void importRows(SceneEnv *env, const QString &fileName, const std::vector<sheets::Row> &rows)
{
    // The workbook is written under a temporary directory that is removed when importRows returns.
    // Its bytes are copied into the picked file first, so the upload does not depend on the
    // directory.
    QTemporaryDir dir;
    filePicker(env).next = PickedFile{fileName, QByteArray::fromStdString(sheets::workbook(dir.path(), rows))};
    // chooseFile takes the file set in next. The upload starts only once hasFile is true, and the
    // step ends when uploading turns false.
    callScreen(env, "chooseFile");
    waitUntil([env] { return env->screen->property("hasFile").toBool(); });
    callScreen(env, "upload");
    waitUntil([env] { return !env->screen->property("uploading").toBool(); });
}

sheets::Row row(const char *floor, const char *unit, const char *name = "", const char *lastName = "",
                const char *email = "", const char *phone = "", const char *type = "")
{
    // The first, fourth and fifth columns are always empty. Names and type are read as UTF-8 for
    // accented text. Defaults leave cells blank, so row("#1", "102") is a unit with no person.
    return {QString(), QLatin1String(floor), QLatin1String(unit), QString(), QString(), QString::fromUtf8(name),
            QString::fromUtf8(lastName), QLatin1String(email), QLatin1String(phone), QString::fromUtf8(type)};
}

QCoro::Task<> importRefused(SceneEnv *env)
{
    // Only the first row is complete. The second has no floor and no person, the third only a
    // first name, and the fourth an email with no dot after the @, a four-digit phone and the type
    // "Vecino".
    importRows(env, QStringLiteral("residentes-surco.xlsx"),
               {row("#1", "101", "Rosa", "Huamán", "rosa.huaman@correo.pe", "912345678", "Propietario"),
                row("", "102"),
                row("#1", "103", "Jorge", "", "", "", ""),
                row("#2", "201", "Ana", "Paz", "ana.paz@correo", "9123", "Vecino")});
    co_return;
}

QCoro::Task<> importAccepted(SceneEnv *env)
{
    // All three rows have a floor and a unit. The second has only those, so it describes a unit
    // with no person. Together they are saved in building bld-mir-1.
    importRows(env, QStringLiteral("residentes-mirador.xlsx"),
               {row("#8", "801", "Rosa", "Huamán", "rosa.huaman@correo.pe", "912345678", "Propietario"),
                row("#8", "802"),
                row("#9", "901", "Jorge", "Salas", "jorge.salas@correo.pe", "923456789", "Inquilino")});
    co_return;
}

} // namespace

QList<Scene> peopleScenes()
{
    QList<Scene> scenes;
    // Three list scenes use different buildings: bld-tds-1 for the full list, bld-tds-3 for the
    // empty one, and bld-tds-2 combined with familyOnly for the filtered empty state.
    scenes << scene("AdminResidentesScreen", "", building("bld-tds-1"), signInAdmin)
           << scene("AdminResidentesScreen", "empty", building("bld-tds-3"), signInAdmin)
           << scene("AdminResidentesScreen", "filtered-empty", building("bld-tds-2"), signInAdmin, familyOnly)
           << scene("AdminResidentesScreen", "error", building("bld-tds-1"), residentsFail)
           << scene("CreateResidentSheet", "", building("bld-tds-2"), signInAdmin, residentFilled)
           << scene("CreateResidentSheet", "invalid", building("bld-tds-2"), signInAdmin, residentBadPhone)
           << scene("AdminUsuariosScreen", "", {}, signInAdmin)
           << scene("CreateUserSheet", "", {}, signInAdmin, userFilled)
           << scene("BulkImportSheet", "", building("bld-tds-3"), signInAdmin)
           << scene("BulkImportSheet", "rejected", building("bld-tds-3"), signInAdmin, importRefused);

    // It saves units and residents in the gallery's server: in another company.
    scenes << scene("BulkImportSheet", "accepted", building("bld-mir-1"), signInMirador, importAccepted);

    // This scene is built by hand because its view name has no "View" suffix and it has no state.
    // Its email and password are passed as properties, and screenClass "-" matches the kit scenes.
    Scene credentials;
    credentials.name = QStringLiteral("ResidentCredentialsDialog");
    credentials.folder = Admin;
    credentials.view = Navigator::viewUrl(QStringLiteral("ResidentCredentialsDialog"));
    credentials.properties = {{QStringLiteral("email"), QStringLiteral("rosa.huaman@correo.pe")},
                              {QStringLiteral("password"), QStringLiteral("Kv7-mQ2x-Lp9")}};
    credentials.prepare = signInAdmin;
    credentials.screenClass = QStringLiteral("-");
    scenes << credentials;
    return scenes;
}

} // namespace kavelo::gallery
