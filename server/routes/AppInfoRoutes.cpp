// What the platform tells every signed-in App about itself:
//   GET /app/version   the newest published build and its store pages
//   GET /changelog     the release notes, in display order (newest first)
// Both are kept in the database (the platform console edits them).
#include "Routes.h"

#include "DocumentStore.h"
#include "JsonIo.h"
#include "Records.h"
#include "RequestContext.h"
#include "Router.h"
#include "Services.h"

#include <httplib.h>

#include <algorithm>

namespace kavelo::server {

namespace {

void appVersion(Call &call)
{
    guards::authenticate(call);
    const auto doc = call.services.documents.get(records::kAppSettings, records::kAppVersionId);
    json answer = doc ? doc->data : json::object();
    // Defaults for a database that has never published a build.
    if (!answer.contains("version"))
        answer["version"] = "1.0.0";
    if (!answer.contains("buildNumber"))
        answer["buildNumber"] = 1;
    for (const char *key : {"androidUrl", "iosUrl"})
        if (!answer.contains(key))
            answer[key] = "";
    sendJson(call.res, answer);
}

void changelog(Call &call)
{
    guards::authenticate(call);
    std::vector<Document> releases = call.services.documents.list(records::kReleases);
    std::stable_sort(releases.begin(), releases.end(), [](const Document &a, const Document &b) {
        return a.data.value("position", 0) < b.data.value("position", 0);
    });
    json list = json::array();
    for (const Document &release : releases) {
        json item = release.data;
        item.erase("position");
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

} // namespace

void registerAppInfoRoutes(Router &router)
{
    router.get("/app/version", appVersion).get("/changelog", changelog);
}

} // namespace kavelo::server
