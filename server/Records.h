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
inline constexpr const char *kPaymentMethods = "paymentMethods";
inline constexpr const char *kServices = "services";
inline constexpr const char *kMeterReadings = "meterReadings";
inline constexpr const char *kUtilityReceipts = "utilityReceipts";
inline constexpr const char *kPenaltyRules = "penaltyRules";
inline constexpr const char *kReminderRules = "reminderRules";
inline constexpr const char *kCommitments = "commitments";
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
// A fee not settled yet: any status but "PAID" and "CANCELLED".
bool isPendingFee(const nlohmann::json &fee);
// amount + surcharge - the sum of payments not voided, never below 0.
double feeBalance(const nlohmann::json &fee);
// A pending fee whose "dueDate" ("YYYY-MM-DD") is before the Lima date today.
bool isOverdueFee(const nlohmann::json &fee, const std::string &limaToday);

} // namespace kavelo::server::records
