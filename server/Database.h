#pragma once
// One SQLite connection shared by every worker thread, serialised by a
// recursive mutex (so a transaction can run queries on the same thread).
// Every statement is parameterised: callers pass values, never SQL text.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace kavelo::server {

struct Blob {
    std::string bytes;
};

using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string, Blob>;

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DbRow {
public:
    DbRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values);

    bool isNull(const std::string &column) const;
    std::string text(const std::string &column) const;              // "" for NULL
    std::optional<std::string> optText(const std::string &column) const;
    std::int64_t integer(const std::string &column) const;          // 0 for NULL
    double real(const std::string &column) const;
    const std::string &blob(const std::string &column) const;

private:
    const DbValue &value(const std::string &column) const;
    std::shared_ptr<const std::vector<std::string>> m_columns;
    std::vector<DbValue> m_values;
};

class Database {
public:
    using Params = std::vector<DbValue>;

    explicit Database(const std::string &path);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Runs one statement; returns the number of changed rows.
    std::int64_t exec(const std::string &sql, const Params &params = {});
    // Runs several statements without parameters (schema set-up).
    void execScript(const std::string &sql);
    std::vector<DbRow> query(const std::string &sql, const Params &params = {});
    std::optional<DbRow> queryOne(const std::string &sql, const Params &params = {});
    std::int64_t scalar(const std::string &sql, const Params &params = {});

    // Runs fn inside BEGIN IMMEDIATE ... COMMIT, rolling back when it throws.
    void transaction(const std::function<void()> &fn);

private:
    sqlite3 *m_db = nullptr;
    std::recursive_mutex m_mutex;
    int m_transactionDepth = 0;
};

} // namespace kavelo::server
