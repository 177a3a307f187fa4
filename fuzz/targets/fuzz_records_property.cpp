// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/Building.h"
#include "models/BuildingOption.h"
#include "models/BuildingStats.h"
#include "models/UnitRef.h"
#include "models/property/Tower.h"
#include "models/property/Floor.h"
#include "models/property/Unit.h"

KAVELO_FUZZ_RECORDS(Building, BuildingOption, BuildingStats, UnitRef, Tower, Floor, Unit)
