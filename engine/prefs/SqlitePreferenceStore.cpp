/*
 * Serves preferences from a SQLite file while m_Database is set and from m_Memory once it is null.
 * Opening decides the starting mode. Later, the first failed database call goes through Abandon,
 * which copies what it can to memory and drops the connection for good; the failed call then
 * finishes against m_Memory.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/PreferenceDatabase.h"

#include <system_error>

namespace engine {

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& dataFolder)
    : m_FilePath(dataFolder / k_FileName) {
    if (!dataFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataFolder, error);
        if (error) {
            StayInMemory(fmt::format("cannot create the folder {}: {}", dataFolder.string(), error.message()));
            return;
        }
    }
    Open();
}

// Defined here because destroying the unique_ptr needs the complete PreferenceDatabase type, which
// the header only declares.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// Each early return leaves m_Database null, which is what selects memory mode.
void SqlitePreferenceStore::Open() {
    PreferenceDatabase::OpenResult opened = PreferenceDatabase::Open(m_FilePath);
    if (opened.Problem == PreferenceDatabase::Failure::Damaged) {
        std::string moveError;
        const std::optional<std::filesystem::path> aside = DamagedFile::MoveAside(m_FilePath, moveError);
        if (!aside) {
            Log::Error("[Prefs] {} is damaged ({}) and could not be moved aside ({}); keeping preferences in memory "
                       "for this run",
                       m_FilePath.string(), opened.Reason, moveError);
            return;
        }
        Log::Error("[Prefs] {} is damaged ({}); moved it to {} and started a fresh store", m_FilePath.string(),
                   opened.Reason, aside->string());
        // The damaged file has left this path, so the second attempt can create a new one. It is
        // not retried again: a failure here falls through to the memory handling below.
        opened = PreferenceDatabase::Open(m_FilePath);
    }
    if (!opened.Database) {
        // The progress of a store that cannot be written is still shown and played.
        std::string readError;
        std::error_code error;
        // The error_code overload keeps a failed file check from throwing; it just counts as no
        // regular file.
        if (std::filesystem::is_regular_file(m_FilePath, error) && opened.Problem != PreferenceDatabase::Failure::Damaged &&
            PreferenceDatabase::ReadOnlyInto(m_FilePath, m_Memory, readError)) {
            Log::Error("[Prefs] Cannot save to {} ({}); playing with the progress it holds, nothing will be saved "
                       "this run",
                       m_FilePath.string(), opened.Reason);
            return;
        }
        StayInMemory(opened.Reason);
        return;
    }
    m_Database = std::move(opened.Database);
}

void SqlitePreferenceStore::StayInMemory(std::string_view reason) const {
    Log::Error("[Prefs] Cannot use {} ({}); keeping preferences in memory for this run", m_FilePath.string(), reason);
}

// Needs a non-null m_Database. The error is logged first because its text belongs to the
// connection, which is closed when the local pointer goes out of scope.
void SqlitePreferenceStore::Abandon(std::string_view action) const {
    Log::Error("[Prefs] Could not {} {} ({}); keeping preferences in memory for this run", action,
               m_FilePath.string(), m_Database->Error());
    std::unique_ptr<PreferenceDatabase> database = std::move(m_Database);
    database->CopyInto(m_Memory);
}

std::optional<PreferenceValue> SqlitePreferenceStore::Find(std::string_view key) const {
    if (m_Database) {
        std::optional<PreferenceValue> value;
        // An empty value is still a successful read, for an absent key or an unsupported kind, so
        // it does not fall back to memory.
        if (m_Database->Read(key, value)) return value;
        Abandon("read");
    }
    return m_Memory.Find(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    if (m_Database) {
        bool contains = false;
        if (m_Database->Contains(key, contains)) return contains;
        Abandon("read");
    }
    return m_Memory.HasKey(key);
}

std::vector<std::string> SqlitePreferenceStore::Keys() const {
    if (m_Database) {
        std::vector<std::string> keys;
        if (m_Database->Keys(keys)) return keys;
        Abandon("read");
    }
    return m_Memory.Keys();
}

bool SqlitePreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    if (m_Database) {
        if (m_Database->Write(key, value)) return true;
        Abandon("write to");
    }
    // Runs after Abandon has copied the old rows, so the new value wins. False tells the caller it
    // did not reach the file.
    m_Memory.Set(key, value);
    return false;
}

void SqlitePreferenceStore::BeginGroup() {
    // Depth is counted even without a database, so that each EndGroup still matches its
    // BeginGroup. With two nested groups it goes 0, 1, 2, and only the first step begins a
    // transaction.
    if (m_GroupDepth++ > 0 || !m_Database) return;
    if (!m_Database->Begin()) Abandon("write to");
}

bool SqlitePreferenceStore::EndGroup() {
    // An unmatched call leaves the depth at 0. An inner end, such as 2 to 1, commits nothing and
    // only reports whether the file is still in use.
    if (m_GroupDepth == 0 || --m_GroupDepth > 0) return m_Database != nullptr;
    if (!m_Database) return false;
    if (m_Database->Commit()) return true;
    Abandon("write to");
    return false;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (m_Database) {
        if (m_Database->Delete(key)) return true;
        Abandon("write to");
    }
    // The rows copied by Abandon can still include this key, so it has to be deleted from memory
    // too.
    m_Memory.DeleteKey(key);
    return false;
}

bool SqlitePreferenceStore::DeleteAll() {
    if (m_Database) {
        if (m_Database->DeleteAll()) return true;
        Abandon("write to");
    }
    m_Memory.DeleteAll();
    return false;
}

}  // namespace engine
