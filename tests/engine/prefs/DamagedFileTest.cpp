/*
 * Checks how a damaged preference file is moved aside under a name made from the time, together
 * with the two companion files SQLite keeps beside it. Each test works in a temporary folder and
 * passes a fixed time, so the expected names can be written out in full.
 */
#include "engine/prefs/DamagedFile.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next call looks at it.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Gives 2 January 2024, 12:05:09, which appears in file names as 20240102-120509. std::tm counts
// years from 1900 and months from 0.
std::tm NewYearNoon() {
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 12;
    when.tm_min = 5;
    when.tm_sec = 9;
    return when;
}

class DamagedFileTest : public ::testing::Test {
protected:
    fs::path File() const { return m_Folder.Path() / "prefs.sqlite"; }
    fs::path InFolder(const std::string& name) const { return m_Folder.Path() / name; }

    test::TempFolder m_Folder;
};

TEST_F(DamagedFileTest, MovesTheFileAndItsCompanionsToATimestampedName) {
    WriteFile(File(), "main");
    WriteFile(InFolder("prefs.sqlite-wal"), "wal");
    WriteFile(InFolder("prefs.sqlite-shm"), "shm");
    std::string error;

    const std::optional<fs::path> aside = DamagedFile::MoveAside(File(), NewYearNoon(), error);

    ASSERT_TRUE(aside.has_value()) << error;
    EXPECT_EQ(*aside, InFolder("prefs.sqlite.corrupt-20240102-120509"));
    EXPECT_TRUE(fs::exists(*aside));
    // The suffix stays at the very end, after the timestamp, because SQLite finds a database's log
    // by adding -wal to its full name.
    EXPECT_TRUE(fs::exists(InFolder("prefs.sqlite.corrupt-20240102-120509-wal")));
    EXPECT_TRUE(fs::exists(InFolder("prefs.sqlite.corrupt-20240102-120509-shm")));
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(fs::exists(InFolder("prefs.sqlite-wal")));
    EXPECT_FALSE(fs::exists(InFolder("prefs.sqlite-shm")));
}

TEST_F(DamagedFileTest, ATakenNameGetsACounterAndNothingIsOverwritten) {
    WriteFile(InFolder("prefs.sqlite.corrupt-20240102-120509"), "first");
    WriteFile(InFolder("prefs.sqlite.corrupt-20240102-120509-1"), "second");
    WriteFile(File(), "third");
    std::string error;

    const std::optional<fs::path> aside = DamagedFile::MoveAside(File(), NewYearNoon(), error);

    ASSERT_TRUE(aside.has_value()) << error;
    // The plain name and -1 are taken, so the counter goes on to 2.
    EXPECT_EQ(*aside, InFolder("prefs.sqlite.corrupt-20240102-120509-2"));
    std::string first;
    std::ifstream(InFolder("prefs.sqlite.corrupt-20240102-120509")) >> first;
    EXPECT_EQ(first, "first");
}

TEST_F(DamagedFileTest, AMissingFileIsReportedNotInvented) {
    std::string error;

    EXPECT_FALSE(DamagedFile::MoveAside(File(), NewYearNoon(), error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
