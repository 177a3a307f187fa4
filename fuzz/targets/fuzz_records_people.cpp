// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/people/AppUserRow.h"
#include "models/people/ImportResult.h"
#include "models/people/Resident.h"

KAVELO_FUZZ_RECORDS(AppUserRow, ImportResult, Resident)
