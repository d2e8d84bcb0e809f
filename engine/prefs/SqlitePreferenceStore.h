#pragma once

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PreferenceDatabase;

// Preferences in the file "prefs.sqlite" of the data folder: table prefs (key TEXT PRIMARY KEY,
// value), the SQLite type of value telling the kind (integer, real, text), so the sqlite3 tool
// can read it. WAL journal with synchronous=NORMAL: a write is committed when the call returns and
// survives the process dying; it is on disk at the next checkpoint, at the latest when the store closes.
//
// A file that is not a database or fails its integrity check is moved aside, never deleted, and
// a fresh one started. When no file can be used (the folder cannot be written, a read fails), the
// error is logged and the values live in memory for the rest of the run; a file that can be read
// but not written gives them their starting values. A write that fails (a full disk, a lock held
// elsewhere) keeps its value in memory and the store tries again at the next write, all the
// unsaved values in one transaction with it, so saving resumes once there is room.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* k_FileName = "prefs.sqlite";

    // Creates the data folder when it is missing.
    explicit SqlitePreferenceStore(const std::filesystem::path& dataFolder);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& FilePath() const { return m_FilePath; }
    // False once the values live in memory only.
    bool IsOnDisk() const { return m_Database != nullptr; }

    std::optional<PreferenceValue> Find(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    std::vector<std::string> Keys() const override;
    void BeginGroup() override;
    bool EndGroup() override;
    bool SavesEverything() const override { return m_Database && m_Unsaved.Keys().empty(); }

protected:
    bool Write(std::string_view key, const PreferenceValue& value) override;

private:
    void Open();
    void StayInMemory(std::string_view reason) const;
    // After a failed read or write: keeps in memory what the file still yields, then closes it.
    void Abandon(std::string_view action) const;
    // Writes the values a failed write left in memory, inside the open transaction.
    bool WriteUnsaved();
    // After a failed write: the transaction is undone and its values wait in memory.
    void KeepUnsaved(std::vector<std::pair<std::string, PreferenceValue>>& i_Writes);
    void SavedAgain();

    std::filesystem::path m_FilePath;
    // Reads can fail and give the file up as well, hence mutable.
    mutable std::unique_ptr<PreferenceDatabase> m_Database;
    mutable MemoryPreferenceStore m_Memory;
    // Values written this run that the file does not hold yet; reads see them first.
    MemoryPreferenceStore m_Unsaved;
    // The open group's writes, kept until it commits.
    std::vector<std::pair<std::string, PreferenceValue>> m_GroupWrites;
    bool m_GroupFailed = false;
    bool m_Failing = false;
    int m_GroupDepth = 0;
};

}  // namespace engine
