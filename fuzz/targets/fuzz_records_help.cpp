// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/ChangelogRelease.h"
#include "models/help/AppUpdateInfo.h"
#include "models/settings/AuditEntry.h"

KAVELO_FUZZ_RECORDS(AppUpdateInfo, ChangelogRelease, ChangelogChange, AuditEntry)
