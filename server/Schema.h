#pragma once
// Creates the tables on a fresh database.
namespace kavelo::server {
class Database;

// Returns true when the schema was created now (the database was fresh).
bool ensureSchema(Database &db);
} // namespace kavelo::server
