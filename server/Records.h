#pragma once
// The document collections that several endpoint groups read (claims,
// bookings, alerts, fees, visits, vehicles, the finance records) and the rules
// every reader shares.
#include <nlohmann/json.hpp>

#include <string>

namespace kavelo::server::records {

inline constexpr const char *kClaims = "claims";
inline constexpr const char *kBookings = "bookings";
inline constexpr const char *kAreas = "areas";
inline constexpr const char *kAlerts = "alerts";
inline constexpr const char *kFees = "fees";
inline constexpr const char *kVisits = "visits";
inline constexpr const char *kPosts = "posts";
inline constexpr const char *kNotifications = "notifications";
inline constexpr const char *kDocuments = "documents";
inline constexpr const char *kVehicles = "vehicles";
// Parcels received at the front desk for a unit (ParcelRoutes.cpp).
inline constexpr const char *kParcels = "parcels";
inline constexpr const char *kPaymentMethods = "paymentMethods";
inline constexpr const char *kServices = "services";
inline constexpr const char *kMeterReadings = "meterReadings";
inline constexpr const char *kUtilityReceipts = "utilityReceipts";
inline constexpr const char *kPenaltyRules = "penaltyRules";
inline constexpr const char *kReminderRules = "reminderRules";
inline constexpr const char *kCommitments = "commitments";
// Money paid for a unit as a whole (commitment instalments), see Ledger.h.
inline constexpr const char *kUnitPayments = "unitPayments";
// One record per reminder sent (rule, fee and day), so none goes out twice.
inline constexpr const char *kReminderLog = "reminderLog";
inline constexpr const char *kDeviceTokens = "device-tokens";
// Assemblies (their votes live in the assembly_votes table) and agenda events.
inline constexpr const char *kAssemblies = "assemblies";
inline constexpr const char *kAgendaEvents = "agendaEvents";
// Platform console: feedback sent by companies, their subscriptions, the
// release notes and the broadcasts sent.
inline constexpr const char *kFeedback = "feedback";
inline constexpr const char *kSubscriptions = "subscriptions";
inline constexpr const char *kReleases = "releases";
inline constexpr const char *kBroadcasts = "broadcasts";

// A claim still being worked on: "OPEN" or "IN_PROGRESS".
bool isOpenClaim(const nlohmann::json &claim);
// A fee not settled yet: its stored status is neither "PAID" nor
// "CANCELLED" (what a fee owes is the ledger's, Ledger.h).
bool isPendingFee(const nlohmann::json &fee);

} // namespace kavelo::server::records
