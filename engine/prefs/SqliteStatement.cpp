/*
 * Wraps one prepared statement in a move-only owner. The calls go in order: Prepare, Bind, Step
 * until it stops returning rows, the Column readers while a row is current, then Reset before the
 * next run. The bind and reset calls drop SQLite's result codes, so a failure there shows up at
 * the earliest in Step.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_Statement); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_Statement(std::exchange(other.m_Statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The old statement is finalised before its pointer is overwritten, or nothing could free
        // it.
        sqlite3_finalize(m_Statement);
        m_Statement = std::exchange(other.m_Statement, nullptr);
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* database, std::string_view sql) {
    // Preparing again is allowed. Finalising null does nothing, so the first call needs no check.
    sqlite3_finalize(m_Statement);
    m_Statement = nullptr;
    return sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &m_Statement, nullptr);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may die before Step runs.
    sqlite3_bind_text(m_Statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(m_Statement, index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(m_Statement, index, value); }

int SqliteStatement::Step() { return sqlite3_step(m_Statement); }

void SqliteStatement::Reset() {
    sqlite3_reset(m_Statement);
    // sqlite3_reset keeps bound values, so they are cleared separately.
    sqlite3_clear_bindings(m_Statement);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(m_Statement, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(m_Statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(m_Statement, column); }

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
    if (!text) return {};
    // The byte count is asked for after the text call, when it counts the UTF-8 form, and it keeps
    // embedded zero bytes.
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_Statement, column)));
}

}  // namespace engine
