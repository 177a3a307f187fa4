// POST /uploads/image (multipart "folder" + "file") and the public GET of
// the stored images.
#include "Routes.h"

#include "Clock.h"
#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "ImageType.h"
#include "JsonIo.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

#include <regex>

namespace kavelo::server {

namespace {

// Per-file cap: 5 * 1024 * 1024 = 5,242,880 bytes, and one byte more answers 413.
constexpr std::size_t kMaxImageBytes = 5 * 1024 * 1024;
// What one user may have stored in all.
constexpr std::int64_t kMaxStoredBytesPerUser = 20 * 1024 * 1024;

bool validFolder(const std::string &folder)
{
    // A lowercase letter or digit, then up to 39 letters, digits or hyphens. That allows at most
    // 40 characters, never starting with a hyphen.
    static const std::regex pattern("[a-z0-9][a-z0-9-]{0,39}");
    return std::regex_match(folder, pattern);
}

bool validStoredName(const std::string &name)
{
    // Accepts only the shape uploadImage produces, 32 hex digits plus an extension, so any other
    // path answers 404 before a query runs.
    static const std::regex pattern("[0-9a-f]{32}\\.(png|jpg|webp)");
    return std::regex_match(name, pattern);
}

void uploadImage(Call &call)
{
    // Requires a session, whose user id owns the upload and counts toward its quota.
    const RequestContext ctx = guards::session(call);
    const httplib::Request &req = call.req;
    if (!req.is_multipart_form_data())
        throw HttpError(400, "Se esperaba un formulario multipart con \"folder\" y \"file\"");
    if (!req.has_file("folder") || !validFolder(req.get_file_value("folder").content))
        throw HttpError(400, "Carpeta inválida: usa minúsculas, números y guiones");
    if (!req.has_file("file"))
        throw HttpError(400, "Falta el archivo \"file\"");
    // Read again only after the checks above confirmed both parts exist.
    const std::string folder = req.get_file_value("folder").content;
    const httplib::MultipartFormData file = req.get_file_value("file");
    if (file.content.empty())
        throw HttpError(400, "El archivo está vacío");
    if (file.content.size() > kMaxImageBytes)
        throw HttpError(413, "La imagen supera el tamaño máximo de 5 MB");
    // The client's file name and content type are ignored: the bytes decide.
    const auto type = detectImageType(file.content);
    if (!type)
        throw HttpError(415, "El archivo no es una imagen PNG, JPEG o WebP");

    // The 16 random bytes give the 32 hex digits validStoredName expects, so the client's file
    // name never reaches storage or the URL.
    const std::string name = crypto::hex(crypto::randomBytes(16)) + "." + type->extension;
    Database &db = call.services.db;
    // The sum and the insert run in one transaction, so the quota check and the write see the same
    // stored total.
    db.transaction([&] {
        const std::int64_t stored = db.scalar("SELECT coalesce(sum(length(data)), 0) FROM uploads WHERE owner_id = ?",
                                              {ctx.user.id});
        // With 18 MB already stored, a 3 MB file passes 20 MB and answers 413, while landing
        // exactly on 20 MB is allowed.
        if (stored + std::int64_t(file.content.size()) > kMaxStoredBytesPerUser)
            throw HttpError(413, "Alcanzaste el espacio máximo de 20 MB para tus imágenes");
        db.exec("INSERT INTO uploads (name, folder, content_type, data, owner_id, created_at) VALUES (?, ?, ?, ?, ?, ?)",
                {name, folder, type->contentType, Blob{file.content}, ctx.user.id, clock::nowIso()});
    });
    // The URL points at the serveImage route and is built from the configured public base.
    const std::string url = call.services.publicBaseUrl + "/uploads/" + folder + "/" + name;
    sendJson(call.res, {{"url", url}, {"folder", folder}, {"contentType", type->contentType},
                        {"size", file.content.size()}},
             201);
}

void serveImage(Call &call)
{
    const std::string &folder = call.param("folder");
    const std::string &name = call.param("name");
    // Both path parts are checked first, so malformed names get the same 404 as a missing image.
    if (!validFolder(folder) || !validStoredName(name))
        throw HttpError(404, "Imagen no encontrada");
    const auto row = call.services.db.queryOne("SELECT content_type, data FROM uploads WHERE folder = ? AND name = ?",
                                               {folder, name});
    if (!row)
        throw HttpError(404, "Imagen no encontrada");
    call.res.status = 200;
    // Sets a year-long immutable cache (31,536,000 seconds). nosniff makes browsers keep the
    // stored content type instead of guessing one.
    call.res.set_header("Cache-Control", "public, max-age=31536000, immutable");
    call.res.set_header("X-Content-Type-Options", "nosniff");
    call.res.set_content(row->blob("data"), row->text("content_type").c_str());
}

} // namespace

void registerUploadRoutes(Router &router)
{
    router.post("/uploads/image", uploadImage).get("/uploads/{folder}/{name}", serveImage);
}

} // namespace kavelo::server
