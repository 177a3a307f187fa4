// Every record the App decodes from the server in this family.
#include "RecordFuzz.h"

#include "models/finance/Fee.h"
#include "models/finance/Payment.h"
#include "models/finance/PaymentMethod.h"
#include "models/finance/Service.h"
#include "models/finance/MeterReadingItem.h"
#include "models/finance/ConsumptionSummary.h"
#include "models/finance/DistributionLine.h"
#include "models/finance/DistributionPreview.h"

KAVELO_FUZZ_RECORDS(Fee, Payment, PaymentMethod, Service, MeterReadingItem, ConsumptionSummary, DistributionLine, DistributionPreview)
