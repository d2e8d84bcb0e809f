#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared SQLite statement, kept for reuse and finalised with the object. Values only ever
// reach SQL through Bind, never through the statement's text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The SQLite result code; on failure the statement stays empty.
    int Prepare(sqlite3* database, std::string_view sql);

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ends the current run and clears the bindings; a SELECT left unreset would pin a read snapshot.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

    // Resets the statement when leaving the scope, whichever way it is left.
    class Use {
    public:
        explicit Use(SqliteStatement& statement) : m_Statement(statement) { m_Statement.Reset(); }
        ~Use() { m_Statement.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SqliteStatement& m_Statement;
    };

private:
    sqlite3_stmt* m_Statement = nullptr;
};

}  // namespace engine
