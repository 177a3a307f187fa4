// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/community/Booking.h"
#include "models/community/ResidentBooking.h"
#include "models/community/Claim.h"
#include "models/community/ResidentClaim.h"
#include "models/community/ClaimUpdate.h"
#include "models/community/CommonArea.h"
#include "models/community/ProviderOption.h"
#include "models/community/AgendaEvent.h"
#include "models/community/Assembly.h"
#include "models/community/AssemblyOption.h"
#include "models/community/Occurrence.h"

// Each of these eleven types is tried in turn on every input: first as the top object, then, when
// that object has a "data" array, as a page, and when the input is an array, as a list and element
// by element.
KAVELO_FUZZ_RECORDS(Booking, ResidentBooking, Claim, ResidentClaim, ClaimUpdate, CommonArea, ProviderOption, AgendaEvent, Assembly,
                    AssemblyOption, Occurrence)
