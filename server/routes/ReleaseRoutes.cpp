// The release notes, for every signed-in user: GET /changelog (newest
// release first) and GET /app/version (the newest release's version, build
// number and store pages).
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

// The App's store pages, which every build shares.
constexpr const char *kAndroidStore = "https://play.google.com/store/apps/details?id=pe.kavelo.app";
constexpr const char *kIosStore = "https://apps.apple.com/pe/app/kavelo/id6450000000";

// "order" counts up with each release; the newest comes first.
std::vector<Document> releasesNewestFirst(Call &call)
{
    // The releases collection is listed without a scope, so every signed-in user gets the same
    // list.
    std::vector<Document> releases = call.services.documents.list(records::kReleases);
    // stable_sort keeps the stored order among releases with equal "order". A release without
    // "order" sorts as 0, below any release with a positive value.
    std::stable_sort(releases.begin(), releases.end(), [](const Document &a, const Document &b) {
        return a.data.value("order", 0) > b.data.value("order", 0);
    });
    return releases;
}

void changelog(Call &call)
{
    // The session check is done only for its refusal of callers who are not signed in; its context
    // is not used.
    guards::session(call);
    const std::vector<Document> releases = releasesNewestFirst(call);
    json list = json::array();
    for (const Document &release : releases) {
        // Each item exposes four fields, with empty strings, or an empty changes array, when a
        // field is absent. Other stored fields are not returned.
        json item = {{"version", release.data.value("version", std::string())},
                     {"date", release.data.value("date", std::string())},
                     {"summary", release.data.value("summary", std::string())},
                     {"changes", release.data.value("changes", json::array())}};
        list.push_back(std::move(item));
    }
    sendJson(call.res, list);
}

void appVersion(Call &call)
{
    guards::session(call);
    const std::vector<Document> releases = releasesNewestFirst(call);
    // These values are answered as they stand when no release exists: an empty version, build
    // number 0, null notes and no forced update. The store links are the same in every case.
    json out = {{"version", ""},
                {"buildNumber", 0},
                {"androidUrl", kAndroidStore},
                {"iosUrl", kIosStore},
                {"releaseNotes", nullptr},
                {"forceUpdate", false}};
    if (!releases.empty()) {
        // After sorting, front() is the release with the highest "order". Its summary becomes
        // releaseNotes.
        const json &newest = releases.front().data;
        out["version"] = newest.value("version", std::string());
        out["buildNumber"] = newest.value("buildNumber", 0);
        out["releaseNotes"] = newest.value("summary", std::string());
        out["forceUpdate"] = newest.value("forceUpdate", false);
    }
    sendJson(call.res, out);
}

} // namespace

void registerReleaseRoutes(Router &router)
{
    router.get("/changelog", changelog).get("/app/version", appVersion);
}

} // namespace kavelo::server
