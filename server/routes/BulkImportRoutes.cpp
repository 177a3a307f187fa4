// GET /buildings/{buildingId}/bulk-import/template (the .xlsx template),
// POST /buildings/{buildingId}/bulk-import (multipart "file": a filled-in
// template). Administrators only. A file that is not a readable .xlsx
// answers 422; rejected rows answer 200 with "success": false.
#include "Routes.h"

#include "BulkImport.h"
#include "Buildings.h"
#include "HttpError.h"
#include "JsonIo.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"
#include "XlsxReader.h"
#include "XlsxTemplate.h"

#include <httplib.h>

namespace kavelo::server {

namespace {

// The MIME type for .xlsx workbooks, used as the Content-Type of the template download.
constexpr const char *kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
// This is 10 MiB, or 10,485,760 bytes. A larger upload gets a 413 before any parsing is tried.
constexpr std::size_t kMaxUploadBytes = 10 * 1024 * 1024;

// The checks run in order: the session, the administrator role, then access to the building named
// by the "buildingId" path parameter. The returned building supplies the company and building ids
// that scope the import.
Building adminBuilding(Call &call)
{
    const RequestContext ctx = guards::session(call);
    guards::requireAdministrator(ctx);
    return buildings::requireAccess(call.services.db, ctx, call.param("buildingId"));
}

void downloadTemplate(Call &call)
{
    // The returned building is not needed here. The call is made only for its checks.
    adminBuilding(call);
    call.res.status = 200;
    call.res.set_header("Content-Disposition", "attachment; filename=\"plantilla-carga-masiva.xlsx\"");
    call.res.set_content(xlsx::importTemplate(), kXlsxType);
}

void importFile(Call &call)
{
    const Building building = adminBuilding(call);
    const httplib::Request &req = call.req;
    if (!req.is_multipart_form_data() || !req.has_file("file"))
        throw HttpError(400, "Se esperaba un formulario multipart con el archivo \"file\"");
    // A reference into the request's uploaded part, so the bytes are read where they are.
    const std::string &bytes = req.get_file_value("file").content;
    if (bytes.empty())
        throw HttpError(400, "El archivo está vacío");
    if (bytes.size() > kMaxUploadBytes)
        throw HttpError(413, "El archivo supera el tamaño máximo de 10 MB");
    // Only xlsx::XlsxError is turned into a 422. Any other exception, including one thrown from
    // bulkimport::run, passes up unchanged.
    try {
        const xlsx::Sheet sheet = xlsx::readFirstSheet(bytes);
        sendJson(call.res, bulkimport::run(call.services.db, building.companyId, building.id, sheet));
    } catch (const xlsx::XlsxError &e) {
        throw HttpError(422, e.what());
    }
}

} // namespace

void registerBulkImportRoutes(Router &router)
{
    router.get("/buildings/{buildingId}/bulk-import/template", downloadTemplate)
        .post("/buildings/{buildingId}/bulk-import", importFile);
}

} // namespace kavelo::server
