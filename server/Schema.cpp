#include "Schema.h"

#include "Database.h"

namespace kavelo::server {

namespace {

// Each of the four later-table scripts runs in two places: from ensureSchema on a fresh database,
// and from upgrade when its table is absent. Each must therefore stay a complete create script for
// its table and its indexes.
constexpr const char *kTraceTable = R"SQL(
-- One row per answered request (see RequestTrace).
CREATE TABLE request_traces (
  id TEXT PRIMARY KEY,
  method TEXT NOT NULL,
  path TEXT NOT NULL,
  status_code INTEGER NOT NULL,
  duration_ms INTEGER NOT NULL,
  user_id TEXT,
  company_id TEXT,
  description TEXT,
  request_body TEXT,
  response_body TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX request_traces_user ON request_traces(user_id);
CREATE INDEX request_traces_company ON request_traces(company_id);

)SQL";

// The index leads with building_id, then entity_type and created_at, so one building's entries of
// one type can be read from it in time order.
constexpr const char *kAuditTable = R"SQL(
-- Changes to a building's sensitive records (see AuditLog).
CREATE TABLE audit_log (
  id TEXT PRIMARY KEY,
  building_id TEXT NOT NULL,
  entity_type TEXT NOT NULL,
  entity_id TEXT NOT NULL,
  action TEXT NOT NULL,
  changes TEXT,
  user_id TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX audit_log_building ON audit_log(building_id, entity_type, created_at);

)SQL";

// The primary key (assembly_id, user_id) makes a second row for the same account and assembly a
// constraint conflict; the option index serves counting one assembly's votes per option.
constexpr const char *kVoteTable = R"SQL(
-- One vote per account and assembly (assemblies are documents).
CREATE TABLE assembly_votes (
  assembly_id TEXT NOT NULL,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  option_id TEXT NOT NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (assembly_id, user_id)
);
CREATE INDEX assembly_votes_option ON assembly_votes(assembly_id, option_id);

)SQL";

// upgrade checks only for assembly_units and then runs this whole script, so both tables arrive
// together. A coefficient of 2.5 percent is stored as 2500000. The foreign key ties each unit vote
// to a unit listed for that assembly, and the (assembly_id, unit_id) key allows one vote per unit.
constexpr const char *kUnitVoteTables = R"SQL(
-- The units that may vote in a per-unit or weighted assembly, fixed when it
-- is created, with their participation coefficient in millionths of a
-- percent (NULL when the unit had none).
CREATE TABLE assembly_units (
  assembly_id TEXT NOT NULL,
  unit_id TEXT NOT NULL,
  unit_number TEXT NOT NULL,
  coefficient INTEGER,
  PRIMARY KEY (assembly_id, unit_id)
);
-- One vote per unit and assembly, cast by the first resident of the unit
-- who votes (his name is kept as it was then).
CREATE TABLE assembly_unit_votes (
  assembly_id TEXT NOT NULL,
  unit_id TEXT NOT NULL,
  user_id TEXT NOT NULL,
  voter_name TEXT NOT NULL,
  option_id TEXT NOT NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (assembly_id, unit_id),
  FOREIGN KEY (assembly_id, unit_id) REFERENCES assembly_units(assembly_id, unit_id)
);

)SQL";

// Base tables. users.email compares without case, so two addresses differing only in letter case
// conflict. Units are unique by number within a building. Documents are keyed by collection and id
// together, so the same id may occur in two collections.
constexpr const char *kSchema = R"SQL(
CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE companies (
  id TEXT PRIMARY KEY,
  subdomain TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  logo_url TEXT,
  plan TEXT NOT NULL,
  type TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'ACTIVE',
  block_note TEXT,
  features TEXT NOT NULL DEFAULT '{}',
  email TEXT, phone TEXT, tax_id TEXT, custom_domain TEXT,
  created_at TEXT NOT NULL
);

CREATE TABLE users (
  id TEXT PRIMARY KEY,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  name TEXT NOT NULL,
  last_name TEXT NOT NULL,
  phone TEXT,
  role TEXT NOT NULL,
  must_change_password INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL
);

-- The companies a user belongs to, in the order they were joined. A
-- membership switched off (is_active 0) keeps the user out of that company
-- only.
CREATE TABLE memberships (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  company_id TEXT NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
  position INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (user_id, company_id)
);

-- One row per sign-in; the refresh token rotates within it, and nothing
-- outlives ends_at (fixed at sign-in).
CREATE TABLE sessions (
  id TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  company_id TEXT REFERENCES companies(id) ON DELETE CASCADE,
  refresh_hash TEXT NOT NULL UNIQUE,
  refresh_expires_at INTEGER NOT NULL,
  ends_at INTEGER NOT NULL,
  created_at TEXT NOT NULL
);

CREATE TABLE access_tokens (
  token_hash TEXT PRIMARY KEY,
  session_id TEXT NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
);
CREATE INDEX access_tokens_session ON access_tokens(session_id);

CREATE TABLE password_resets (
  token_hash TEXT PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
);

CREATE TABLE buildings (
  id TEXT PRIMARY KEY,
  company_id TEXT NOT NULL REFERENCES companies(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  address TEXT NOT NULL DEFAULT '',
  district TEXT,
  city TEXT,
  total_floors INTEGER,
  created_at TEXT NOT NULL
);
CREATE INDEX buildings_company ON buildings(company_id);

-- Buildings a BUILDING_ADMIN, RECEPTION or PROVIDER account works in.
CREATE TABLE building_staff (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  building_id TEXT NOT NULL REFERENCES buildings(id) ON DELETE CASCADE,
  PRIMARY KEY (user_id, building_id)
);

CREATE TABLE towers (
  id TEXT PRIMARY KEY,
  building_id TEXT NOT NULL REFERENCES buildings(id) ON DELETE CASCADE,
  name TEXT NOT NULL
);

CREATE TABLE floors (
  id TEXT PRIMARY KEY,
  building_id TEXT NOT NULL REFERENCES buildings(id) ON DELETE CASCADE,
  tower_id TEXT REFERENCES towers(id) ON DELETE CASCADE,
  number INTEGER NOT NULL
);

CREATE TABLE units (
  id TEXT PRIMARY KEY,
  building_id TEXT NOT NULL REFERENCES buildings(id) ON DELETE CASCADE,
  floor_id TEXT NOT NULL REFERENCES floors(id),
  tower_id TEXT REFERENCES towers(id),
  number TEXT NOT NULL,
  sq_meters REAL,
  status TEXT NOT NULL DEFAULT 'AVAILABLE',
  type TEXT NOT NULL DEFAULT 'APARTMENT',
  participation_coefficient REAL,
  UNIQUE (building_id, number)
);

CREATE TABLE residencies (
  id TEXT PRIMARY KEY,
  unit_id TEXT NOT NULL REFERENCES units(id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  type TEXT NOT NULL DEFAULT 'OWNER',
  is_active INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL
);
CREATE INDEX residencies_user ON residencies(user_id);

-- Generic documents for plain CRUD records (see DocumentStore).
CREATE TABLE documents (
  collection TEXT NOT NULL,
  id TEXT NOT NULL,
  company_id TEXT,
  building_id TEXT,
  owner_id TEXT,
  data TEXT NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (collection, id)
);
CREATE INDEX documents_building ON documents(collection, building_id);
CREATE INDEX documents_owner ON documents(collection, owner_id);

CREATE TABLE uploads (
  name TEXT PRIMARY KEY,
  folder TEXT NOT NULL,
  content_type TEXT NOT NULL,
  data BLOB NOT NULL,
  owner_id TEXT,
  created_at TEXT NOT NULL
);

)SQL";

// Columns and tables added after a database may already have been created.
void upgrade(Database &db)
{
    // A table's presence in sqlite_master is the only test, so once the table exists its script is
    // skipped.
    if (db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'request_traces'") == 0)
        db.execScript(kTraceTable);
    if (db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'audit_log'") == 0)
        db.execScript(kAuditTable);
    if (db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'assembly_votes'") == 0)
        db.execScript(kVoteTable);
    if (db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'assembly_units'") == 0)
        db.execScript(kUnitVoteTables);
    if (db.scalar("SELECT count(*) FROM pragma_table_info('buildings') WHERE name = 'total_floors'") == 0)
        db.exec("ALTER TABLE buildings ADD COLUMN total_floors INTEGER");
    // SQLite needs a default to add a NOT NULL column, hence 0. The update then gives existing
    // sessions their current refresh expiry as their end, because rotate requires ends_at to be
    // later than now and a 0 would end them all.
    if (db.scalar("SELECT count(*) FROM pragma_table_info('sessions') WHERE name = 'ends_at'") == 0) {
        db.exec("ALTER TABLE sessions ADD COLUMN ends_at INTEGER NOT NULL DEFAULT 0");
        db.exec("UPDATE sessions SET ends_at = refresh_expires_at");
    }
    // The three steps run in one transaction and in this order: add the column, switch off every
    // membership of an account that was off, then switch the account back on. Afterwards the
    // account-level flag no longer blocks anyone.
    if (db.scalar("SELECT count(*) FROM pragma_table_info('memberships') WHERE name = 'is_active'") == 0) {
        // Accounts used to be switched off as a whole; that now lives on each
        // membership.
        db.transaction([&] {
            db.exec("ALTER TABLE memberships ADD COLUMN is_active INTEGER NOT NULL DEFAULT 1");
            db.exec("UPDATE memberships SET is_active = 0"
                    " WHERE user_id IN (SELECT id FROM users WHERE is_active = 0)");
            db.exec("UPDATE users SET is_active = 1 WHERE is_active = 0");
        });
    }
}

} // namespace

// Returns true only when it created the tables now; an existing database gets upgrade and false,
// and its meta row is left as it is.
bool ensureSchema(Database &db)
{
    const bool fresh = db.scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'") == 0;
    if (!fresh) {
        upgrade(db);
        return false;
    }
    // The meta row that marks the database as no longer fresh is written in the same transaction
    // as the tables.
    db.transaction([&] {
        db.execScript(kSchema);
        db.execScript(kTraceTable);
        db.execScript(kAuditTable);
        db.execScript(kVoteTable);
        db.execScript(kUnitVoteTables);
        db.exec("INSERT INTO meta (key, value) VALUES ('schema_version', '1')");
    });
    return true;
}

} // namespace kavelo::server
