#include "engine/prefs/PreferenceDatabase.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view k_CreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";
constexpr std::string_view k_SelectValue = "SELECT value FROM prefs WHERE key = ?1";
constexpr std::string_view k_SelectKey = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr std::string_view k_SelectKeys = "SELECT key FROM prefs ORDER BY key";
constexpr std::string_view k_SelectAll = "SELECT key, value FROM prefs";
constexpr std::string_view k_Upsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr std::string_view k_Delete = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view k_DeleteAll = "DELETE FROM prefs";

// Long enough to outwait another process's single write (the prefs tool while the game runs).
constexpr int k_BusyTimeoutMs = 1000;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite reports problems on several lines; a log line is one.
std::string OneLine(std::string_view text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    return line;
}

// Values of no kind of ours (NULL, blobs, numbers out of range; only other tools write them)
// read as absent rather than as a wrong number.
std::optional<PreferenceValue> ColumnValue(const SqliteStatement& statement, int column) {
    switch (statement.ColumnType(column)) {
        case SQLITE_INTEGER: {
            const std::int64_t value = statement.ColumnInt(column);
            if (value < INT_MIN || value > INT_MAX) return std::nullopt;
            return PreferenceValue(static_cast<int>(value));
        }
        case SQLITE_FLOAT: {
            const double value = statement.ColumnDouble(column);
            if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
            return PreferenceValue(static_cast<float>(value));
        }
        case SQLITE_TEXT:
            return PreferenceValue(statement.ColumnText(column));
        default:
            return std::nullopt;
    }
}

void BindValue(SqliteStatement& statement, int index, const PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        statement.BindInt(index, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        statement.BindDouble(index, static_cast<double>(*real));
    } else {
        statement.BindText(index, std::get<std::string>(value));
    }
}

}  // namespace

PreferenceDatabase::OpenResult PreferenceDatabase::Open(const std::filesystem::path& file) {
    OpenResult result;
    std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase());
    if (database->Connect(file, result) && database->CheckIntegrity(result) && database->Configure(result) &&
        database->PrepareStatements(result)) {
        result.Database = std::move(database);
    }
    return result;
}

bool PreferenceDatabase::ReadOnlyInto(const std::filesystem::path& file, PreferenceStore& store, std::string& reason) {
    // In a folder that cannot be written SQLite cannot make the files that share a WAL journal;
    // the file as it stands (every write was committed to it when its last run closed) still reads.
    std::string path;
    for (const char c : file.string()) {
        // The characters a URI path cannot hold as they are.
        if (c == '%' || c == '?' || c == '#') {
            path += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        } else {
            path += c;
        }
    }
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        PreferenceDatabase database;
        const std::string name = "file:" + path + query;
        int code = sqlite3_open_v2(name.c_str(), &database.m_Database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code == SQLITE_OK) code = database.m_SelectAll.Prepare(database.m_Database, k_SelectAll);
        if (code == SQLITE_OK && database.CopyInto(store)) return true;
        reason = database.m_Database ? sqlite3_errmsg(database.m_Database) : sqlite3_errstr(code);
    }
    return false;
}

PreferenceDatabase::~PreferenceDatabase() {
    // close_v2 defers until the member statements are finalised, right after this body.
    sqlite3_close_v2(m_Database);
}

bool PreferenceDatabase::Connect(const std::filesystem::path& file, OpenResult& result) {
    const int code = sqlite3_open_v2(file.c_str(), &m_Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        Fail(code, result, Failure::Unusable);
        return false;
    }
    sqlite3_busy_timeout(m_Database, k_BusyTimeoutMs);
    // A file the system lets us read only opens anyway; its first write would fail.
    if (sqlite3_db_readonly(m_Database, "main") == 1) {
        result.Problem = Failure::ReadOnly;
        result.Reason = "the file cannot be written";
        return false;
    }
    return true;
}

bool PreferenceDatabase::CheckIntegrity(OpenResult& result) {
    SqliteStatement check;
    // A few problems are enough to tell; the log line stays short.
    int code = check.Prepare(m_Database, "PRAGMA integrity_check(3)");
    if (code == SQLITE_OK) code = check.Step();
    if (code != SQLITE_ROW) {
        Fail(code, result, Failure::Unusable);
        return false;
    }
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
        result.Problem = Failure::Damaged;
        result.Reason = "integrity check: " + OneLine(verdict);
        return false;
    }
    return true;
}

bool PreferenceDatabase::Configure(OpenResult& result) {
#ifdef __EMSCRIPTEN__
    // In a page the files live in memory and are copied whole to the browser's storage between
    // frames: a rollback journal leaves only the small database to copy, where a WAL file grows
    // to megabytes before its checkpoint.
    constexpr std::string_view k_Journal = "delete", k_JournalName = "a rollback journal";
#else
    constexpr std::string_view k_Journal = "wal", k_JournalName = "WAL";
#endif
    SqliteStatement journal;
    int code = journal.Prepare(m_Database, "PRAGMA journal_mode=" + std::string(k_Journal));
    if (code == SQLITE_OK) code = journal.Step();
    if (code != SQLITE_ROW) {
        Fail(code, result, Failure::Unusable);
        return false;
    }
    const std::string mode = journal.ColumnText(0);
    if (mode != k_Journal) {
        Log::Warning("[Prefs] {} keeps the {} journal instead of {}", sqlite3_db_filename(m_Database, "main"), mode,
                     k_JournalName);
    }
    // In WAL mode NORMAL never corrupts the file and a commit survives the process dying; only a
    // power cut can lose the commits since the last checkpoint. It saves a disk sync per write,
    // and money lands coin by coin. A rollback journal needs FULL to stay whole.
    const char* sync = mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
    code = sqlite3_exec(m_Database, sync, nullptr, nullptr, nullptr);
    // Checkpoints every 32 pages (about 128 KB) instead of 1000, and the log is cut back after
    // each, so a nearly full disk is not asked for megabytes of journal.
    if (code == SQLITE_OK) {
        code = sqlite3_exec(m_Database, "PRAGMA wal_autocheckpoint=32; PRAGMA journal_size_limit=131072", nullptr,
                            nullptr, nullptr);
    }
    if (code == SQLITE_OK) code = sqlite3_exec(m_Database, k_CreateTable.data(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        // A "prefs" object of another shape makes the table statement fail with a plain error.
        Fail(code, result, (code & 0xff) == SQLITE_ERROR ? Failure::Damaged : Failure::Unusable);
        return false;
    }
    return true;
}

bool PreferenceDatabase::PrepareStatements(OpenResult& result) {
    const std::pair<SqliteStatement*, std::string_view> statements[] = {
        {&m_SelectValue, k_SelectValue}, {&m_SelectKey, k_SelectKey}, {&m_SelectKeys, k_SelectKeys},
        {&m_SelectAll, k_SelectAll},     {&m_Upsert, k_Upsert},       {&m_Delete, k_Delete},
        {&m_DeleteAll, k_DeleteAll},
    };
    for (const auto& [statement, sql] : statements) {
        const int code = statement->Prepare(m_Database, sql);
        if (code != SQLITE_OK) {
            // Our statements only fail to compile against a table of another shape.
            Fail(code, result, (code & 0xff) == SQLITE_ERROR ? Failure::Damaged : Failure::Unusable);
            return false;
        }
    }
    return true;
}

void PreferenceDatabase::Fail(int code, OpenResult& result, Failure kindForOtherErrors) const {
    result.Problem = IsDamage(code) ? Failure::Damaged : kindForOtherErrors;
    result.Reason = m_Database ? sqlite3_errmsg(m_Database) : sqlite3_errstr(code);
}

bool PreferenceDatabase::Succeeded(bool succeeded) {
    if (!succeeded) m_Error = sqlite3_errmsg(m_Database);
    return succeeded;
}

bool PreferenceDatabase::Read(std::string_view key, std::optional<PreferenceValue>& value) {
    SqliteStatement::Use use(m_SelectValue);
    m_SelectValue.BindText(1, key);
    const int code = m_SelectValue.Step();
    value = code == SQLITE_ROW ? ColumnValue(m_SelectValue, 0) : std::nullopt;
    return Succeeded(code == SQLITE_ROW || code == SQLITE_DONE);
}

bool PreferenceDatabase::Contains(std::string_view key, bool& contains) {
    SqliteStatement::Use use(m_SelectKey);
    m_SelectKey.BindText(1, key);
    const int code = m_SelectKey.Step();
    contains = code == SQLITE_ROW;
    return Succeeded(code == SQLITE_ROW || code == SQLITE_DONE);
}

bool PreferenceDatabase::Keys(std::vector<std::string>& keys) {
    SqliteStatement::Use use(m_SelectKeys);
    int code;
    while ((code = m_SelectKeys.Step()) == SQLITE_ROW) keys.push_back(m_SelectKeys.ColumnText(0));
    return Succeeded(code == SQLITE_DONE);
}

bool PreferenceDatabase::Write(std::string_view key, const PreferenceValue& value) {
    SqliteStatement::Use use(m_Upsert);
    m_Upsert.BindText(1, key);
    BindValue(m_Upsert, 2, value);
    return Succeeded(m_Upsert.Step() == SQLITE_DONE);
}

bool PreferenceDatabase::Delete(std::string_view key) {
    SqliteStatement::Use use(m_Delete);
    m_Delete.BindText(1, key);
    return Succeeded(m_Delete.Step() == SQLITE_DONE);
}

bool PreferenceDatabase::DeleteAll() {
    SqliteStatement::Use use(m_DeleteAll);
    return Succeeded(m_DeleteAll.Step() == SQLITE_DONE);
}

bool PreferenceDatabase::Begin() {
    return Succeeded(sqlite3_exec(m_Database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK);
}

bool PreferenceDatabase::Commit() {
    return Succeeded(sqlite3_exec(m_Database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK);
}

void PreferenceDatabase::Rollback() {
    if (sqlite3_get_autocommit(m_Database) == 0) sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool PreferenceDatabase::CopyInto(PreferenceStore& store) {
    SqliteStatement::Use use(m_SelectAll);
    int code;
    while ((code = m_SelectAll.Step()) == SQLITE_ROW) {
        if (std::optional<PreferenceValue> value = ColumnValue(m_SelectAll, 1)) {
            store.Set(m_SelectAll.ColumnText(0), *value);
        }
    }
    return Succeeded(code == SQLITE_DONE);
}

}  // namespace engine
