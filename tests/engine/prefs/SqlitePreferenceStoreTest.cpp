/*
 * Exercises a preference store kept in one SQLite file, checking both what its calls return and
 * what is left on disk. Most tests write through one store, then read the file through a second
 * store or a plain SQLite connection, so that a value seen there must have been saved and not
 * merely remembered. Two tests fork a child, because a kill signal and a file-size limit act on a
 * whole process. Each test works in its own temporary folder, and the fixture's log capture
 * collects what the store reports about damage and failed writes.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceWriteGroup.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode and the stream-buffer iterators keep every byte, whitespace and zeros included, so a
// file moved aside can be compared with what was written. A file that cannot be opened reads as an
// empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is closed on return, so the bytes are in the file before a store opens it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every file of the folder whose name starts with prefix.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // rfind with position 0 can match only at the start of the name, which makes it a prefix
        // test.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
    }
    return found;
}

// A second connection, as the sqlite3 tool or another process would have.
class RawDatabase {
public:
    // sqlite3_open creates a missing file, which lets a test put its own database in place before
    // any store exists.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &m_Database); }
    ~RawDatabase() { sqlite3_close(m_Database); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    int Exec(const std::string& sql) { return sqlite3_exec(m_Database, sql.c_str(), nullptr, nullptr, nullptr); }

    std::string Text(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_Database, sql.c_str(), -1, &statement, nullptr);
        std::string result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and goes away with sqlite3_finalize, so it is
            // copied first. SQLite converts numbers here, so 100 reads as "100"; NULL or no row
            // leaves the result empty.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            if (text) result = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* m_Database = nullptr;
};

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return m_Folder.Path() / "prefs.sqlite"; }

    test::TempFolder m_Folder;
    // Capturing starts before the test body runs, so messages from a store's constructor are
    // caught too.
    LogCapture m_Log;
};

TEST_F(SqlitePreferenceStoreTest, LivesInPrefsSqliteOfTheDataFolderWhichItCreates) {
    const fs::path dataFolder = m_Folder.Path() / "brawl" / "data";

    SqlitePreferenceStore store(dataFolder);

    EXPECT_EQ(store.FilePath(), dataFolder / "prefs.sqlite");
    EXPECT_TRUE(store.IsOnDisk());
    EXPECT_TRUE(fs::exists(dataFolder / "prefs.sqlite"));
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(SqlitePreferenceStoreTest, ValuesPersistAcrossReopening) {
    {
        // The inner scope destroys this store before the next one opens.
        SqlitePreferenceStore store(m_Folder.Path());
        store.SetInt("CurrentLevel", 12);
        // 0.75 has an exact binary form, so it passes through SQLite's 8-byte real unchanged and
        // can be compared with plain equality.
        store.SetFloat("Volume", 0.75f);
        store.SetString("Name", "Boxer");
        store.SetInt("Gone", 1);
        store.DeleteKey("Gone");
    }
    SqlitePreferenceStore reopened(m_Folder.Path());

    EXPECT_EQ(reopened.GetInt("CurrentLevel"), 12);
    EXPECT_EQ(reopened.GetFloat("Volume"), 0.75f);
    EXPECT_EQ(reopened.GetString("Name"), "Boxer");
    EXPECT_FALSE(reopened.HasKey("Gone"));
}

TEST_F(SqlitePreferenceStoreTest, TheFileTellsEachKindBySqliteTypeInWalMode) {
    {
        SqlitePreferenceStore store(m_Folder.Path());
        store.SetInt("PlayerMoney", 250);
        store.SetFloat("Volume", 0.5f);
        store.SetString("Name", "Boxer");
    }
    RawDatabase raw(File());

    // typeof gives the storage class of the value in that row, so 250 saved as an integer reads
    // "integer:250", while the same digits saved as text would read "text:250".
    EXPECT_EQ(raw.Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'PlayerMoney'"), "integer:250");
    EXPECT_EQ(raw.Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'Volume'"), "real:0.5");
    EXPECT_EQ(raw.Text("SELECT typeof(value) || ':' || value FROM prefs WHERE key = 'Name'"), "text:Boxer");
    // WAL mode is recorded in the database file, so a connection that did not ask for it still
    // reports it.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

TEST_F(SqlitePreferenceStoreTest, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqlitePreferenceStore store(m_Folder.Path());
        const bool written = store.SetInt("PlayerMoney", 4242) && store.SetString("Name", "Survivor");
        // _exit leaves the child at once. Returning instead would run the copied fixture's
        // clean-up and remove the folder the parent is about to read.
        if (!written) _exit(1);
        // SIGKILL cannot be caught, so no destructor or exit handler runs: whatever the parent
        // finds was put in the file by the two calls above.
        kill(getpid(), SIGKILL);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    SqlitePreferenceStore reopened(m_Folder.Path());

    EXPECT_EQ(reopened.GetInt("PlayerMoney"), 4242);
    EXPECT_EQ(reopened.GetString("Name"), "Survivor");
}

TEST_F(SqlitePreferenceStoreTest, AGarbageFileIsMovedAsideAndAFreshStoreStarted) {
    const std::string garbage(3000, '\x5a');
    WriteFile(File(), garbage);

    SqlitePreferenceStore store(m_Folder.Path());

    const std::vector<fs::path> aside = FilesStartingWith(m_Folder.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), garbage);
    EXPECT_EQ(m_Log.Texts(LogLevel::Error),
              std::vector<std::string>{"[Prefs] " + File().string() +
                                       " is damaged (file is not a database); moved it to " + aside[0].string() +
                                       " and started a fresh store"});
    EXPECT_TRUE(store.IsOnDisk());
    EXPECT_TRUE(store.Keys().empty());
    store.SetInt("CurrentLevel", 3);
    // The first store is still open, so the value has to be visible to another connection as soon
    // as SetInt has returned.
    EXPECT_EQ(SqlitePreferenceStore(m_Folder.Path()).GetInt("CurrentLevel"), 3);
}

TEST_F(SqlitePreferenceStoreTest, ADatabaseWithDamagedPagesIsMovedAside) {
    {
        SqlitePreferenceStore store(m_Folder.Path());
        // 200 values of 100 bytes make at least 20,000 bytes, more than the 12,288 the size check
        // below asks for.
        for (int i = 0; i < 200; ++i) store.SetString("Key" + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = ReadFile(File());
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites bytes 4096 to 12287 and leaves the first 4096, with the SQLite header, as they
    // were. The file still looks like a database at its start, unlike the garbage file above.
    std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x7f');
    WriteFile(File(), bytes);

    SqlitePreferenceStore store(m_Folder.Path());

    const std::vector<fs::path> aside = FilesStartingWith(m_Folder.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);
    ASSERT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(m_Log.Texts(LogLevel::Error)[0].find(" is damaged ("), std::string::npos);
    EXPECT_TRUE(store.IsOnDisk());
    EXPECT_FALSE(store.HasKey("Key0"));
}

TEST_F(SqlitePreferenceStoreTest, AFileWithAForeignPrefsTableIsMovedAsideNotOverwritten) {
    {
        RawDatabase raw(File());
        // A sound database whose prefs table lacks the key and value columns. The row in it shows
        // later that the file was moved and not emptied.
        raw.Exec("CREATE TABLE prefs (name TEXT, amount INTEGER); INSERT INTO prefs VALUES ('keep', 1)");
    }

    SqlitePreferenceStore store(m_Folder.Path());

    const std::vector<fs::path> aside = FilesStartingWith(m_Folder.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(RawDatabase(aside[0]).Text("SELECT name FROM prefs"), "keep");
    ASSERT_EQ(m_Log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(m_Log.Texts(LogLevel::Error)[0].find(" is damaged ("), std::string::npos);
    EXPECT_TRUE(store.IsOnDisk());
    EXPECT_TRUE(store.SetInt("CurrentLevel", 1));
}

TEST_F(SqlitePreferenceStoreTest, AnUnusableFolderKeepsTheValuesInMemoryForTheRun) {
    const fs::path notAFolder = m_Folder.Path() / "file";
    // A plain file stands where a parent folder is needed, so the data folder cannot be created,
    // even when the tests run as root.
    WriteFile(notAFolder, "x");

    SqlitePreferenceStore store(notAFolder / "data");

    EXPECT_FALSE(store.IsOnDisk());
    const std::vector<std::string> errors = m_Log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[Prefs] Cannot use " + (notAFolder / "data" / "prefs.sqlite").string() + " (", 0), 0u);
    EXPECT_NE(errors[0].find("); keeping preferences in memory for this run"), std::string::npos);
    // The result tells whether the value reached the file, not whether it was accepted: the next
    // line reads it back.
    EXPECT_FALSE(store.SetInt("CurrentLevel", 4));
    EXPECT_EQ(store.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"CurrentLevel"});
}

// A write that fails (here: another connection holds the file) keeps its value for the run and
// leaves the file as it was; once the file can be written again the next write saves it too,
// the waiting values and the group's in one transaction.
TEST_F(SqlitePreferenceStoreTest, AFailedWriteWaitsInMemoryAndIsSavedWithTheNextOne) {
    SqlitePreferenceStore store(m_Folder.Path());
    store.SetInt("PlayerMoney", 100);
    store.SetInt("CurrentLevel", 7);
    {
        RawDatabase locker(File());
        // In WAL mode this takes the only write lock but does not stop readers, so the store's
        // writes fail while its file stays readable.
        ASSERT_EQ(locker.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);

        EXPECT_FALSE(store.SetInt("PlayerMoney", 150));
        {
            // The group ends with this scope, while the lock is still held, so its two values have
            // to wait like the single one before it.
            PreferenceWriteGroup win(store);
            store.SetInt("CurrentLevel", 8);
            store.SetInt("HighScoreLevel", 8);
        }
        EXPECT_TRUE(store.IsOnDisk());
        EXPECT_FALSE(store.SavesEverything());
        EXPECT_EQ(store.GetInt("PlayerMoney"), 150);
        EXPECT_EQ(store.GetInt("CurrentLevel"), 8);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"CurrentLevel", "HighScoreLevel", "PlayerMoney"}));
        // Two saves have failed by now, the single value and the group, yet one message is
        // expected.
        EXPECT_EQ(m_Log.Texts(LogLevel::Error),
                  std::vector<std::string>{"[Prefs] Could not write to " + File().string() +
                                           " (database is locked); progress is kept in memory and saved as soon as "
                                           "a write succeeds"})
            << "said once";
        locker.Exec("ROLLBACK");
        EXPECT_EQ(locker.Text("SELECT value FROM prefs WHERE key = 'PlayerMoney'"), "100");
    }

    // This writes an unrelated key; its success must carry the three waiting values into the file
    // as well.
    EXPECT_TRUE(store.SetInt("IsVibrationOn", 0));
    EXPECT_TRUE(store.SavesEverything());
    SqlitePreferenceStore next(m_Folder.Path());
    EXPECT_EQ(next.GetInt("PlayerMoney"), 150);
    EXPECT_EQ(next.GetInt("CurrentLevel"), 8);
    EXPECT_EQ(next.GetInt("HighScoreLevel"), 8);
    // The default of -1 tells a saved 0 from a key that is missing.
    EXPECT_EQ(next.GetInt("IsVibrationOn", -1), 0);
}

// A file-size limit (or a full disk) stops the writes part way through a run; once room is
// back, saving goes on and no value of the run is missing. The log is checkpointed small.
TEST_F(SqlitePreferenceStoreTest, AFullDiskStopsSavingOnlyUntilThereIsRoomAgain) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default SIGXFSZ ends the process. Ignored, it turns a write past the limit into an
        // ordinary error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        SqlitePreferenceStore store(m_Folder.Path());
        // Only the soft limit is 64 KiB. The hard limit stays unlimited so that the child may
        // raise the soft one again below.
        const rlimit tight{64 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        int failed = 0;
        // 400 values of 400 bytes are 160,000 bytes, well past the limit of 65,536, so some of
        // these writes must fail.
        for (int i = 0; i < 400; ++i) {
            if (!store.SetString("Key" + std::to_string(i), std::string(400, 'v'))) ++failed;
        }
        const bool stalled = failed > 0 && !store.SavesEverything();
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &room);
        const bool resumed = store.SetInt("After", 1) && store.SavesEverything();
        ::_exit(stalled && resumed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "a file-size limit must not kill the run";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saving stalled at the limit and resumed after it";

    SqlitePreferenceStore next(m_Folder.Path());
    for (int i = 0; i < 400; ++i) EXPECT_TRUE(next.HasKey("Key" + std::to_string(i))) << i;
    EXPECT_EQ(next.GetInt("After"), 1);
    std::error_code missing;
    // On an error file_size returns the largest possible number, so a missing log is counted as 0
    // below.
    const std::uintmax_t wal = fs::file_size(m_Folder.Path() / "prefs.sqlite-wal", missing);
    EXPECT_LT(missing ? 0 : wal, 1024u * 1024u) << "the log is checkpointed and cut back";
}

TEST_F(SqlitePreferenceStoreTest, ValuesOfNoKindOfOursReadAsTheDefaultButStillExist) {
    {
        // Opening and closing a store creates the prefs table that the raw insert needs.
        SqlitePreferenceStore store(m_Folder.Path());
    }
    {
        RawDatabase raw(File());
        // A blob and a NULL are no number or text, 5000000000 is above the 32-bit limit of
        // 2147483647, and 1e300 is far above the largest float, about 3.4e38.
        raw.Exec("INSERT INTO prefs VALUES ('Blob', x'00ff'), ('Null', NULL), ('Big', 5000000000), ('Wide', 1e300)");
    }
    SqlitePreferenceStore store(m_Folder.Path());

    for (const char* key : {"Blob", "Null", "Big", "Wide"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_FALSE(store.Find(key).has_value());
        EXPECT_EQ(store.GetInt(key, -1), -1);
        EXPECT_EQ(store.GetFloat(key, -1.0f), -1.0f);
    }
    EXPECT_EQ(store.Keys().size(), 4u);
}

}  // namespace
}  // namespace engine
