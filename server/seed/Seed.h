#pragma once
// Data written into a fresh database.
#include <string>

namespace kavelo::server {

class Database;

// kind: "demo" or "empty". The demo accounts all use demoPassword.
void seedDatabase(Database &db, const std::string &kind, const std::string &demoPassword);

namespace seed {
// The parts of the demo data, in the order they are written.
void demoCompanies(Database &db);
void demoAccounts(Database &db, const std::string &password);
void demoBuildings(Database &db);
// Claims, bookings, alerts, fees and today's visits (document records).
void demoActivity(Database &db);
// News posts and notification inboxes (document records).
void demoCommunications(Database &db);
// Documents published for residents (document records).
void demoDocuments(Database &db);
// Fees with receipts and payments, payment methods, services, coefficients,
// meter readings and a utility bill (after demoActivity).
void demoFinance(Database &db);
// The audit history of the demo building's finance records (after demoFinance).
void demoAudit(Database &db);
// Assemblies with their votes, and agenda events.
void demoAssemblies(Database &db);
void demoAgenda(Database &db);
// Delinquency brackets, rules and payment commitments (before demoFinance).
void demoCollections(Database &db);
// Parcels at the front desk, waiting and handed over (document records).
void demoParcels(Database &db);
// Feedback, subscriptions, release notes and push devices (document records).
void demoConsole(Database &db);
} // namespace seed

} // namespace kavelo::server
