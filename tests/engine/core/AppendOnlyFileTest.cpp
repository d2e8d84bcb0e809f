#include "engine/core/AppendOnlyFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::AppendOnlyFile;

class AppendOnlyFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // A random name keeps runs at the same time out of each other's folders.
        m_Dir = fs::temp_directory_path() / ("brawl-append-" + std::to_string(random()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_Dir, ignored);
    }

    // Gives an empty string for a file that cannot be opened, so absence has to be checked with
    // exists instead.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path File() const { return m_Dir / "brawl.log"; }
    fs::path Victim() const { return m_Dir / "victim"; }

    fs::path m_Dir;
};

struct PlantedCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* Name;
    // Returns void, which lets a case use the ASSERT macros in its lambda.
    std::function<void(const fs::path& file, const fs::path& victim)> Plant;
    const char* Reason;
};

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlantedFileTest : public AppendOnlyFileTest, public testing::WithParamInterface<PlantedCase> {};

// Something planted where the file goes is never written through: the open fails with the reason,
// what a link points at is untouched (a dangling one does not create its target), and a pipe with
// no reader does not hang the open.
TEST_P(PlantedFileTest, IsRefusedAndWhatItLeadsToIsUntouched) {
    const PlantedCase& c = GetParam();
    { std::ofstream(Victim()) << "precious\n"; }
    // The inner block above has closed the victim's stream, so its text is on disk before anything
    // points at it.
    c.Plant(File(), Victim());

    AppendOnlyFile file;
    std::string reason;
    EXPECT_FALSE(file.Open(File(), {}, reason));
    EXPECT_EQ(reason, c.Reason);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Read(Victim()), "precious\n");
    // Only the dangling link names this path; for the other cases the check holds trivially.
    EXPECT_FALSE(fs::exists(m_Dir / "created"));
}

// The folder's reason is the system's own error text, while the other reasons are worded by the
// engine.
INSTANTIATE_TEST_SUITE_P(
    Plants, PlantedFileTest,
    testing::Values(
        PlantedCase{"LinkToAFile", [](const fs::path& f, const fs::path& v) { fs::create_symlink(v, f); },
                    "it is a link, which is not followed"},
        PlantedCase{"DanglingLink",
                    [](const fs::path& f, const fs::path& v) { fs::create_symlink(v.parent_path() / "created", f); },
                    "it is a link, which is not followed"},
        PlantedCase{"PipeWithoutReader", [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                    "it is not a regular file"},
        PlantedCase{"Folder", [](const fs::path& f, const fs::path&) { fs::create_directories(f); }, "Is a directory"}),
    [](const testing::TestParamInfo<PlantedCase>& info) { return info.param.Name; });

// A "logs" or "analytics" folder that is a link is not written through either, and nothing is
// made in what it points at.
TEST_F(AppendOnlyFileTest, AFolderThatIsALinkIsNotWrittenThrough) {
    const fs::path elsewhere = m_Dir / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere, m_Dir / "logs");

    AppendOnlyFile file;
    std::string reason;
    EXPECT_FALSE(file.Open(m_Dir / "logs" / "brawl.log", {}, reason));
    EXPECT_EQ(reason, "its folder " + (m_Dir / "logs").string() + " is a link, which is not followed");
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_FALSE(engine::Log::OpenFile(m_Dir / "logs" / "brawl.log"));
    engine::Log::Error("this line must not reach the linked folder");
    engine::Log::CloseFile();
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(AppendOnlyFileTest, TheLogRefusesALinkPlantedInItsPlace) {
    { std::ofstream(Victim()) << "precious\n"; }
    fs::create_symlink(Victim(), File());
    EXPECT_FALSE(engine::Log::OpenFile(File()));
    // Logging goes on after the failed open, which shows that no half-opened file is left to take
    // the line.
    engine::Log::Error("this line must not reach the victim");
    engine::Log::CloseFile();
    EXPECT_EQ(Read(Victim()), "precious\n");
}

// Tools and people read the level at the start of each line of the log file.
TEST_F(AppendOnlyFileTest, TheLogFileStartsEachLineWithItsLevel) {
    ASSERT_TRUE(engine::Log::OpenFile(File()));
    engine::Log::Info("one");
    engine::Log::Warning("two");
    engine::Log::Error("three");
    engine::Log::CloseFile();
    EXPECT_EQ(Read(File()), "[info] one\n[warning] two\n[error] three\n");
}

// 30-byte lines under a 100-byte limit: three to a file, the newest in the file itself, the two
// before it kept as .1 and .2, anything older gone.
TEST_F(AppendOnlyFileTest, RotatesAtTheLimitKeepingTheNewestOldFiles) {
    AppendOnlyFile file;
    std::string reason;
    ASSERT_TRUE(file.Open(File(), {100, 2}, reason)) << reason;
    for (int i = 0; i < 12; ++i) {
        // The padded number keeps the length fixed: 5 + 2 + 22 + 1 = 30 bytes.
        const std::string line = "line " + std::string(i < 10 ? "0" : "") + std::to_string(i) + std::string(22, '.') + "\n";
        ASSERT_EQ(line.size(), 30u);
        ASSERT_TRUE(file.Append(line, reason)) << reason;
        // The limit is checked before the write: three lines make 90 bytes and a fourth would make
        // 120, so the file is rotated first.
        EXPECT_LE(file.Size(), 100u);
    }
    file.Close();
    EXPECT_EQ(Read(File()).substr(0, 7), "line 09");
    EXPECT_EQ(Read(File()).size(), 90u);
    EXPECT_EQ(Read(AppendOnlyFile::OldFile(File(), 1)).substr(0, 7), "line 06");
    EXPECT_EQ(Read(AppendOnlyFile::OldFile(File(), 2)).substr(0, 7), "line 03");
    EXPECT_FALSE(fs::exists(AppendOnlyFile::OldFile(File(), 3)));
}

TEST_F(AppendOnlyFileTest, AReopenedFileGoesOnFromItsSizeAndAWriteLargerThanTheLimitStillLands) {
    { std::ofstream(File()) << std::string(80, 'x'); }
    AppendOnlyFile file;
    std::string reason;
    ASSERT_TRUE(file.Open(File(), {100, 1}, reason)) << reason;
    // The limit has to count what was in the file before it was opened.
    EXPECT_EQ(file.Size(), 80u);
    // 250 bytes exceed the limit even in an empty file, so the write goes in whole instead of
    // being split or refused.
    ASSERT_TRUE(file.Append(std::string(250, 'y'), reason));  // rotates the 80 bytes away first
    file.Close();
    EXPECT_EQ(Read(File()), std::string(250, 'y'));
    EXPECT_EQ(Read(AppendOnlyFile::OldFile(File(), 1)), std::string(80, 'x'));
}

}  // namespace
