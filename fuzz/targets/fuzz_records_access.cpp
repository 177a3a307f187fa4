// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/access/Visit.h"
#include "models/access/Vehicle.h"
#include "models/access/ScannedVisit.h"
#include "models/access/ScannedVehicle.h"
#include "models/access/TodayStats.h"

KAVELO_FUZZ_RECORDS(Visit, Vehicle, ScannedVisit, ScannedVehicle, TodayStats)
