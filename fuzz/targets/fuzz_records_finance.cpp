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
#include "models/finance/AccountStatement.h"
#include "models/finance/CollectionRules.h"
#include "models/finance/Commitment.h"
#include "models/finance/DelinquencyReport.h"
#include "models/finance/ServiceReading.h"

// Several types here have no header of their own name, so the headers above must declare them.
// Every type listed needs a static fromJson taking a QJsonObject and must work with
// json::decodeList; only DecodeError is caught, so any other exception reaches the fuzzer as a
// finding.
KAVELO_FUZZ_RECORDS(Fee, Payment, PaymentMethod, Service, MeterReadingItem, ConsumptionSummary, DistributionLine, DistributionPreview,
                    UnitStatement, StatementSummary, PenaltyRule, ReminderRule, CommitmentInstallment, Commitment,
                    Delinquent, DelinquencyReport, DelinquencyDashboard, ServiceReading, ServiceUnit)
