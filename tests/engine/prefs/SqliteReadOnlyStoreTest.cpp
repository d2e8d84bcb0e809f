#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// What the store does with a file it may read but not write, checked in a child process: as root
// (tests often run so) permissions do not stop writes, so the child gives up root first.
enum Outcome : int {
    kPlayedAndSaidOnce = 0,
    kProgressNotRead = 10,
    kWriteClaimedSaved,
    kWriteNotKeptForTheRun,
    kNotSaidOnce,
    kCouldNotDropRoot,
};

int InChild(const fs::path& folder) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kCouldNotDropRoot;
    LogCapture log;
    SqlitePreferenceStore store(folder);
    if (store.GetInt("CurrentLevel") != 7 || store.GetString("Outfit") != "Red") return kProgressNotRead;
    if (store.SetInt("CurrentLevel", 8)) return kWriteClaimedSaved;
    store.SetInt("PlayerMoney", 40);
    if (store.GetInt("CurrentLevel") != 8 || store.GetInt("PlayerMoney") != 40) return kWriteNotKeptForTheRun;
    const auto errors = log.Texts(LogLevel::Error);
    if (errors.size() != 1 || errors[0].find("Cannot save to") == std::string::npos) return kNotSaidOnce;
    return kPlayedAndSaidOnce;
}

struct ReadOnlyCase {
    const char* Name;
    bool FolderReadOnly;
    bool FileReadOnly;
};

class SqliteReadOnlyStoreTest : public testing::TestWithParam<ReadOnlyCase> {
protected:
    void TearDown() override {
        fs::permissions(m_Folder.Path(), fs::perms::owner_all, fs::perm_options::add);
        std::error_code ignored;
        fs::permissions(m_Folder.Path() / SqlitePreferenceStore::k_FileName, fs::perms::owner_all,
                        fs::perm_options::add, ignored);
    }
    test::TempFolder m_Folder;
};

// Its progress is shown and played, writes last for the run only, and the run says once that it
// cannot save; the file itself is left as it was.
TEST_P(SqliteReadOnlyStoreTest, IsReadAndPlayedWithOneCannotSaveMessage) {
    const ReadOnlyCase& c = GetParam();
    {
        SqlitePreferenceStore store(m_Folder.Path());
        ASSERT_TRUE(store.SetInt("CurrentLevel", 7));
        ASSERT_TRUE(store.SetString("Outfit", "Red"));
    }
    const fs::path file = m_Folder.Path() / SqlitePreferenceStore::k_FileName;
    if (c.FileReadOnly) fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (c.FolderReadOnly) {
        fs::permissions(m_Folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(InChild(m_Folder.Path()));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kPlayedAndSaidOnce);

    SqlitePreferenceStore after(m_Folder.Path());
    EXPECT_EQ(after.GetInt("CurrentLevel"), 7);
    EXPECT_FALSE(after.HasKey("PlayerMoney"));
}

INSTANTIATE_TEST_SUITE_P(Stores, SqliteReadOnlyStoreTest,
                         testing::Values(ReadOnlyCase{"ReadOnlyFile", false, true},
                                         ReadOnlyCase{"ReadOnlyFolder", true, false},
                                         ReadOnlyCase{"Both", true, true}),
                         [](const testing::TestParamInfo<ReadOnlyCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace engine
