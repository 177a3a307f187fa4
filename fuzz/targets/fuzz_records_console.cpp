// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/console/Company.h"
#include "models/console/Sub.h"
#include "models/console/AuditLog.h"
#include "models/console/BillingStats.h"
#include "models/console/FeedbackItem.h"
#include "models/console/SuperAdminStats.h"

KAVELO_FUZZ_RECORDS(Company, Sub, AuditLog, BillingStats, FeedbackItem, SuperAdminStats)
