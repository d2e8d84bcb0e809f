#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/DamagedFile.h"
#include "engine/prefs/PreferenceDatabase.h"

#include <algorithm>
#include <iterator>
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

void SqlitePreferenceStore::Abandon(std::string_view action) const {
    Log::Error("[Prefs] Could not {} {} ({}); keeping preferences in memory for this run", action,
               m_FilePath.string(), m_Database->Error());
    std::unique_ptr<PreferenceDatabase> database = std::move(m_Database);
    database->Rollback();
    database->CopyInto(m_Memory);
    for (const std::string& key : m_Unsaved.Keys()) m_Memory.Set(key, *m_Unsaved.Find(key));
}

bool SqlitePreferenceStore::WriteUnsaved() {
    for (const std::string& key : m_Unsaved.Keys()) {
        if (!m_Database->Write(key, *m_Unsaved.Find(key))) return false;
    }
    return true;
}

void SqlitePreferenceStore::KeepUnsaved(std::vector<std::pair<std::string, PreferenceValue>>& i_Writes) {
    if (!m_Failing) {
        Log::Error("[Prefs] Could not write to {} ({}); progress is kept in memory and saved as soon as a write "
                   "succeeds",
                   m_FilePath.string(), m_Database->Error());
        m_Failing = true;
    }
    m_Database->Rollback();
    for (auto& [key, value] : i_Writes) m_Unsaved.Set(key, value);
    i_Writes.clear();
}

void SqlitePreferenceStore::SavedAgain() {
    m_Unsaved.DeleteAll();
    if (!m_Failing) return;
    m_Failing = false;
    Log::Warning("[Prefs] Saving to {} again; nothing was lost", m_FilePath.string());
}

std::optional<PreferenceValue> SqlitePreferenceStore::Find(std::string_view key) const {
    if (m_Database && m_Unsaved.HasKey(key)) return m_Unsaved.Find(key);
    if (m_Database) {
        std::optional<PreferenceValue> value;
        if (m_Database->Read(key, value)) return value;
        Abandon("read");
    }
    return m_Memory.Find(key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    if (m_Database && m_Unsaved.HasKey(key)) return true;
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
        if (m_Database->Keys(keys)) {
            std::vector<std::string> unsaved = m_Unsaved.Keys();
            if (unsaved.empty()) return keys;
            std::vector<std::string> all;
            std::set_union(keys.begin(), keys.end(), unsaved.begin(), unsaved.end(), std::back_inserter(all));
            return all;
        }
        Abandon("read");
    }
    return m_Memory.Keys();
}

bool SqlitePreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    if (!m_Database) {
        m_Memory.Set(key, value);
        return false;
    }
    if (m_GroupDepth > 0) {
        m_GroupWrites.emplace_back(std::string(key), value);
        if (m_GroupFailed) {
            m_Unsaved.Set(key, value);
            return false;
        }
        if (m_Database->Write(key, value)) return true;
        m_GroupFailed = true;
        KeepUnsaved(m_GroupWrites);
        return false;
    }
    if (m_Unsaved.Keys().empty()) {
        if (m_Database->Write(key, value)) return true;
    } else if (m_Database->Begin() && WriteUnsaved() && m_Database->Write(key, value) && m_Database->Commit()) {
        // The values that waited are in the file with this one.
        SavedAgain();
        return true;
    }
    std::vector<std::pair<std::string, PreferenceValue>> write{{std::string(key), value}};
    KeepUnsaved(write);
    return false;
}

void SqlitePreferenceStore::BeginGroup() {
    if (m_GroupDepth++ > 0 || !m_Database) return;
    m_GroupWrites.clear();
    // The values that waited go in this transaction, ahead of the group's own.
    m_GroupFailed = !(m_Database->Begin() && WriteUnsaved());
    if (m_GroupFailed) KeepUnsaved(m_GroupWrites);
}

bool SqlitePreferenceStore::EndGroup() {
    if (m_GroupDepth == 0 || --m_GroupDepth > 0) return m_Database != nullptr;
    if (!m_Database) return false;
    if (!m_GroupFailed && m_Database->Commit()) {
        m_GroupWrites.clear();
        SavedAgain();
        return true;
    }
    if (!m_GroupFailed) KeepUnsaved(m_GroupWrites);
    m_GroupWrites.clear();
    m_GroupFailed = false;
    return false;
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    m_Unsaved.DeleteKey(key);
    if (m_Database) {
        if (m_Database->Delete(key)) return true;
        Abandon("write to");
    }
    m_Memory.DeleteKey(key);
    return false;
}

bool SqlitePreferenceStore::DeleteAll() {
    m_Unsaved.DeleteAll();
    if (m_Database) {
        if (m_Database->DeleteAll()) return true;
        Abandon("write to");
    }
    m_Memory.DeleteAll();
    return false;
}

}  // namespace engine
