// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/Release.h"
#include "models/help/AppUpdateInfo.h"
#include "models/help/ChangelogRelease.h"

KAVELO_FUZZ_RECORDS(Release, ReleaseChange, AppUpdateInfo, ChangelogRelease, ChangelogChange)
