#pragma once

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqliteStatement.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace engine {

// One open SQLite preferences file with its statements prepared for the life of the connection:
// the SQL side of SqlitePreferenceStore, which decides what to do when something fails.
class PreferenceDatabase {
public:
    enum class Failure {
        None,
        Damaged,   // not a database, fails its integrity check, or holds a foreign "prefs" table
        Unusable,  // cannot be opened or written (folder, permissions, locks, disk)
        ReadOnly,  // opens for reading only
    };

    struct OpenResult {
        std::unique_ptr<PreferenceDatabase> Database;
        Failure Problem = Failure::None;
        std::string Reason;
    };

    // Opens or creates file, checks it and switches it to WAL (synchronous=NORMAL; FULL if WAL is refused).
    static OpenResult Open(const std::filesystem::path& file);
    // Reads every value of an existing file that cannot be written (a read-only file or folder)
    // into store; false with the reason when even that fails.
    static bool ReadOnlyInto(const std::filesystem::path& file, PreferenceStore& store, std::string& reason);

    ~PreferenceDatabase();
    PreferenceDatabase(const PreferenceDatabase&) = delete;
    PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

    // Each returns false when SQLite failed; Error() then says why.
    bool Read(std::string_view key, std::optional<PreferenceValue>& value);
    bool Contains(std::string_view key, bool& contains);
    bool Keys(std::vector<std::string>& keys);
    bool Write(std::string_view key, const PreferenceValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    // A transaction around the writes that follow, committed by Commit.
    bool Begin();
    bool Commit();
    // Ends an open transaction without its writes (after one of them failed); harmless without one.
    void Rollback();
    // Copies every readable row into store; stops at the first failure.
    bool CopyInto(PreferenceStore& store);

    const std::string& Error() const { return m_Error; }

private:
    PreferenceDatabase() = default;

    // Opening steps; each records the failure kind and the reason.
    bool Connect(const std::filesystem::path& file, OpenResult& result);
    bool CheckIntegrity(OpenResult& result);
    bool Configure(OpenResult& result);
    bool PrepareStatements(OpenResult& result);
    void Fail(int code, OpenResult& result, Failure kindForOtherErrors) const;

    // Records the connection's message when a step did not succeed.
    bool Succeeded(bool succeeded);

    sqlite3* m_Database = nullptr;
    std::string m_Error;
    SqliteStatement m_SelectValue;
    SqliteStatement m_SelectKey;
    SqliteStatement m_SelectKeys;
    SqliteStatement m_SelectAll;
    SqliteStatement m_Upsert;
    SqliteStatement m_Delete;
    SqliteStatement m_DeleteAll;
};

}  // namespace engine
