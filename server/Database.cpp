/*
 * Wraps one SQLite connection. Each call prepares a statement through Statement, binds the
 * parameters by position, steps it and finalizes it, all while holding the recursive mutex. Query
 * results become DbRow objects that share one list of column names and convert between the stored
 * variant types on read. transaction() nests by joining an outer transaction that is open on the
 * same thread.
 */
#include "Database.h"

#include <sqlite3.h>

namespace kavelo::server {

namespace {

// Owns one prepared statement; the destructor finalizes it even when binding or stepping throws.
class Statement {
public:
    Statement(sqlite3 *db, const std::string &sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
            throw DbError(std::string("prepare failed: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(const Database::Params &params)
    {
        for (std::size_t i = 0; i < params.size(); ++i) {
            // SQLite numbers parameters from 1, so params[0] binds to the first '?'.
            const int index = int(i) + 1;
            const DbValue &v = params[i];
            int rc = SQLITE_OK;
            // Each variant alternative goes to its matching sqlite3_bind call; text and blobs use
            // SQLITE_TRANSIENT, so SQLite copies the bytes before the parameter can go away.
            if (std::holds_alternative<std::nullptr_t>(v))
                rc = sqlite3_bind_null(m_stmt, index);
            else if (auto n = std::get_if<std::int64_t>(&v))
                rc = sqlite3_bind_int64(m_stmt, index, *n);
            else if (auto d = std::get_if<double>(&v))
                rc = sqlite3_bind_double(m_stmt, index, *d);
            else if (auto s = std::get_if<std::string>(&v))
                rc = sqlite3_bind_text(m_stmt, index, s->data(), int(s->size()), SQLITE_TRANSIENT);
            else if (auto b = std::get_if<Blob>(&v))
                rc = sqlite3_bind_blob(m_stmt, index, b->bytes.data(), int(b->bytes.size()), SQLITE_TRANSIENT);
            if (rc != SQLITE_OK)
                throw DbError(std::string("bind failed: ") + sqlite3_errmsg(m_db));
        }
    }

    // SQLITE_ROW or SQLITE_DONE; anything else throws.
    int step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw DbError(std::string("step failed: ") + sqlite3_errmsg(m_db));
        return rc;
    }

    sqlite3_stmt *handle() const { return m_stmt; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

DbValue columnValue(sqlite3_stmt *stmt, int i)
{
    // The type is read per row, so one column can yield different variant types in different rows;
    // NULL gives nullptr.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_TEXT: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        return std::string(p, std::size_t(sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(stmt, i));
        // SQLite returns a null pointer for a zero-length blob, so an empty string stands in for
        // the bytes.
        return Blob{std::string(p ? p : "", std::size_t(sqlite3_column_bytes(stmt, i)))};
    }
    default:
        return nullptr;
    }
}

} // namespace

DbRow::DbRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

const DbValue &DbRow::value(const std::string &column) const
{
    // Names come from sqlite3_column_name, so an "AS" alias is the name to ask for; a linear
    // search takes the first match, and an unknown name throws DbError.
    for (std::size_t i = 0; i < m_columns->size(); ++i) {
        if ((*m_columns)[i] == column)
            return m_values[i];
    }
    throw DbError("no column " + column);
}

bool DbRow::isNull(const std::string &column) const
{
    return std::holds_alternative<std::nullptr_t>(value(column));
}

std::string DbRow::text(const std::string &column) const
{
    return optText(column).value_or(std::string());
}

std::optional<std::string> DbRow::optText(const std::string &column) const
{
    const DbValue &v = value(column);
    // Integers and reals become decimal text (std::to_string gives 2.5 as "2.500000") and blobs
    // their raw bytes; only NULL gives nullopt.
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    if (auto n = std::get_if<std::int64_t>(&v))
        return std::to_string(*n);
    if (auto b = std::get_if<Blob>(&v))
        return b->bytes;
    if (auto d = std::get_if<double>(&v))
        return std::to_string(*d);
    return std::nullopt;
}

std::int64_t DbRow::integer(const std::string &column) const
{
    const DbValue &v = value(column);
    // Reals are truncated toward zero, so 2.9 gives 2; text, blobs and NULL give 0.
    if (auto n = std::get_if<std::int64_t>(&v))
        return *n;
    if (auto d = std::get_if<double>(&v))
        return std::int64_t(*d);
    return 0;
}

double DbRow::real(const std::string &column) const
{
    const DbValue &v = value(column);
    if (auto d = std::get_if<double>(&v))
        return *d;
    if (auto n = std::get_if<std::int64_t>(&v))
        return double(*n);
    return 0;
}

const std::string &DbRow::blob(const std::string &column) const
{
    const DbValue &v = value(column);
    if (auto b = std::get_if<Blob>(&v))
        return b->bytes;
    // Text is handed back as bytes too; any other type gets a static empty string, so the returned
    // reference stays valid.
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    static const std::string empty;
    return empty;
}

Database::Database(const std::string &path)
{
    // FULLMUTEX puts the connection in SQLite's serialized threading mode, on top of this class's
    // own mutex.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // A failed open can still return a handle, which must be closed; a null handle means SQLite
    // could not allocate one.
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError("cannot open " + path + ": " + message);
    }
    // A locked database is retried for up to 5 seconds before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, 5000);
    execScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;");
}

Database::~Database()
{
    sqlite3_close(m_db);
}

std::int64_t Database::exec(const std::string &sql, const Params &params)
{
    std::lock_guard lock(m_mutex);
    Statement stmt(m_db, sql);
    stmt.bind(params);
    // Any rows the statement yields are stepped through and dropped, so it runs to completion.
    while (stmt.step() == SQLITE_ROW) {
    }
    // sqlite3_changes counts the rows of the connection's most recent INSERT, UPDATE or DELETE;
    // the held mutex keeps another thread's statement from coming between.
    return sqlite3_changes(m_db);
}

void Database::execScript(const std::string &sql)
{
    std::lock_guard lock(m_mutex);
    char *error = nullptr;
    // sqlite3_exec runs every statement of the semicolon-separated text; its error text is
    // allocated by SQLite and freed with sqlite3_free.
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError("script failed: " + message);
    }
}

std::vector<DbRow> Database::query(const std::string &sql, const Params &params)
{
    std::lock_guard lock(m_mutex);
    Statement stmt(m_db, sql);
    stmt.bind(params);
    // Column names are read once, before stepping, and shared by every row of the result.
    const int count = sqlite3_column_count(stmt.handle());
    auto columns = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < count; ++i)
        columns->emplace_back(sqlite3_column_name(stmt.handle(), i));
    std::vector<DbRow> rows;
    while (stmt.step() == SQLITE_ROW) {
        std::vector<DbValue> values;
        values.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            values.push_back(columnValue(stmt.handle(), i));
        rows.emplace_back(columns, std::move(values));
    }
    return rows;
}

std::optional<DbRow> Database::queryOne(const std::string &sql, const Params &params)
{
    // The whole result is built and only the first row kept.
    auto rows = query(sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::scalar(const std::string &sql, const Params &params)
{
    std::lock_guard lock(m_mutex);
    Statement stmt(m_db, sql);
    stmt.bind(params);
    // No row gives 0, as does a NULL in the first column.
    if (stmt.step() != SQLITE_ROW)
        return 0;
    return sqlite3_column_int64(stmt.handle(), 0);
}

void Database::transaction(const std::function<void()> &fn)
{
    std::lock_guard lock(m_mutex);
    // The recursive mutex lets the same thread enter again; the depth, read only under the mutex,
    // shows whether a transaction is already open. Other threads wait on the mutex for the whole
    // transaction.
    if (m_transactionDepth > 0) { // nested: join the outer transaction
        fn();
        return;
    }
    // IMMEDIATE takes SQLite's write lock when the transaction starts rather than at its first
    // write.
    execScript("BEGIN IMMEDIATE");
    ++m_transactionDepth;
    try {
        fn();
        --m_transactionDepth;
        execScript("COMMIT");
    } catch (...) {
        --m_transactionDepth;
        // SQLite may already have rolled back (e.g. after a full disk); the
        // original error is the one worth reporting.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace kavelo::server
