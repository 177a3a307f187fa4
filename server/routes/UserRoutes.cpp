// GET /users/me, PUT /users/me, POST /users/me/change-password
#include "Routes.h"

#include "Database.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "PasswordAttempt.h"
#include "Passwords.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "TextUtil.h"
#include "Users.h"

namespace kavelo::server {

namespace {

// These limits compare std::string sizes, so they count bytes, not characters.
constexpr std::size_t kMinPasswordLength = 6;
constexpr std::size_t kMaxPasswordLength = 128;
constexpr std::size_t kMaxNameLength = 100;

void profile(Call &call)
{
    // Answers from the user record the session check already loaded, with no further query.
    const RequestContext ctx = guards::session(call);
    sendJson(call.res, ctx.user.profileJson());
}

// Trims before checking, so a name of only spaces counts as missing, and the length limit applies
// to the trimmed value.
std::string requiredName(const json &body, const char *key, const char *message)
{
    const std::string value = text::trim(requireString(body, key));
    if (value.empty())
        throw HttpError(400, message);
    if (value.size() > kMaxNameLength)
        throw HttpError(400, std::string("El campo \"") + key + "\" es demasiado largo");
    return value;
}

void updateProfile(Call &call)
{
    const RequestContext ctx = guards::session(call);
    const json body = bodyObject(call.req);
    const std::string name = requiredName(body, "name", "El nombre es obligatorio");
    const std::string lastName = requiredName(body, "lastName", "El apellido es obligatorio");
    // A full replacement: leaving the phone out clears it.
    std::optional<std::string> phone = optionalString(body, "phone");
    // A phone sent as only blanks becomes no phone, and more than 30 bytes after trimming is
    // rejected.
    if (phone) {
        *phone = text::trim(*phone);
        if (phone->empty())
            phone.reset();
        else if (phone->size() > 30)
            throw HttpError(400, "Teléfono inválido");
    }
    Database &db = call.services.db;
    users::updateProfile(db, ctx.user.id, name, lastName, phone);
    // Re-reads the user so the response shows the stored values, such as trimmed names and a
    // cleared phone.
    sendJson(call.res, users::byId(db, ctx.user.id)->profileJson());
}

void changePassword(Call &call)
{
    // PendingPassword::Allowed lets a session that still must change its password reach this
    // handler.
    const RequestContext ctx = guards::session(call, guards::PendingPassword::Allowed);
    const json body = bodyObject(call.req);
    const std::string current = requireString(body, "currentPassword");
    const std::string next = requireString(body, "newPassword");
    // A stolen token must not make the current password easier to guess
    // than the sign-in does.
    throttledPasswordCheck(call, text::lower(ctx.user.email), [&] {
        if (!passwords::verify(current, ctx.user.passwordHash))
            throw HttpError(400, "La contraseña actual es incorrecta");
    });
    // Checked only after the current password passes, so a 5-byte new password sent with a wrong
    // current one reports the wrong current password.
    if (next.size() < kMinPasswordLength)
        throw HttpError(400, "La nueva contraseña debe tener al menos 6 caracteres");
    if (next.size() > kMaxPasswordLength)
        throw HttpError(400, "La nueva contraseña es demasiado larga");
    // Hashed before the transaction opens, so the transaction holds only the three writes.
    const std::string hash = passwords::hash(next);
    Database &db = call.services.db;
    // The new hash and the deletions commit together: if a delete fails, the old hash stays.
    db.transaction([&] {
        users::setPassword(db, ctx.user.id, hash);
        // Whoever holds the old password's sessions or reset links is out;
        // the session that made the change goes on.
        db.exec("DELETE FROM sessions WHERE user_id = ? AND id <> ?", {ctx.user.id, ctx.session.sessionId});
        db.exec("DELETE FROM password_resets WHERE user_id = ?", {ctx.user.id});
    });
    sendJson(call.res, {{"message", "Contraseña actualizada"}});
}

} // namespace

void registerUserRoutes(Router &router)
{
    // All three routes act only on the signed-in user; no user id appears in the path.
    router.get("/users/me", profile).put("/users/me", updateProfile).post("/users/me/change-password", changePassword);
}

} // namespace kavelo::server
