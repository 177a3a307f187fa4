// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "session/AppUser.h"
#include "session/CompanyOption.h"
#include "session/TenantInfo.h"
#include "screens/home/ResidentProfile.h"

KAVELO_FUZZ_RECORDS(AppUser, CompanyOption, TenantInfo, ResidentProfile)
