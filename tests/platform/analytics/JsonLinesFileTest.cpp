/*
 * Writes analytics files in the states an earlier run could leave them in, then appends through
 * JsonLinesFile and checks the numbers given to the new lines. The number to go on from is found
 * in the files on disk, so each test prepares these before it makes the object. Other tests cover
 * a file without a usable number, a link in the file's place and rotation. The rotation limits are
 * shared by all JsonLinesFile objects, which is why the fixture restores them.
 */
#include "platform/analytics/JsonLinesFile.h"

#include "engine/core/Log.h"
#include "tests/platform/analytics/TempDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using platform::JsonLinesFile;

constexpr const char* k_Name = "test.jsonl";

std::string Numbered(long long from, long long to, std::size_t padding = 0) {
    std::string text;
    for (long long seq = from; seq <= to; ++seq) {
        text += "{\"seq\":" + std::to_string(seq) + ",\"pad\":\"" + std::string(padding, '.') + "\"}\n";
    }
    return text;
}

struct ExistingCase {
    const char* Name;
    std::string Current;  // the file as the last run left it
    std::string Older;    // its first old file, "" for none
    // The number the appended line must get; NextSeq() then stands one higher. For the empty file
    // the line gets 1 and NextSeq() gives 2.
    long long NextSeq;
};

class JsonLinesFileStartTest : public testing::TestWithParam<ExistingCase> {
protected:
    brawl_tests::TempDataFolder m_Folder;
    engine::LogCapture m_Log;
};

// The next run goes on after the largest number it finds near the end of the file, skipping lines
// it cannot use; a damaged line is never fatal.
TEST_P(JsonLinesFileStartTest, GoesOnAfterTheLastNumberItFinds) {
    const ExistingCase& c = GetParam();
    // The temporary data folder starts without its analytics subfolder, and a stream does not make
    // folders. The braces around the next stream close it, so that the text is on disk before
    // JsonLinesFile looks.
    fs::create_directories(m_Folder.AnalyticsFile(k_Name).parent_path());
    { std::ofstream(m_Folder.AnalyticsFile(k_Name), std::ios::binary) << c.Current; }
    if (!c.Older.empty()) {
        std::ofstream(engine::AppendOnlyFile::OldFile(m_Folder.AnalyticsFile(k_Name), 1), std::ios::binary) << c.Older;
    }
    JsonLinesFile file(k_Name);
    file.Append(engine::Json::object({{"name", "next"}}));
    EXPECT_EQ(file.NextSeq(), c.NextSeq + 1);
    const auto lines = m_Folder.Lines(k_Name);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().value("seq", -1LL), c.NextSeq);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, JsonLinesFileStartTest,
    testing::Values(
        ExistingCase{"Empty", "", "", 1},
        ExistingCase{"DeepLastLine", Numbered(1, 3) + std::string(100'000, '[') + "\n", "", 4},
        ExistingCase{"LineCutShort", Numbered(1, 6) + "{\"seq\":7,\"ti", "", 8},
        ExistingCase{"AfterARotation", "", Numbered(1, 5), 6},
        // Longer than the window read from the end: its first, cut line is not misread.
        ExistingCase{"LongerThanOneWindow", Numbered(1, 4000, 40), "", 4001},
        ExistingCase{"LastLinesWithoutNumbers", Numbered(1, 3) + std::string(200'000, 'x') + "\n", "", 4},
        ExistingCase{"NumberBeyondRange", "{\"seq\":9223372036854775807}\n", "", JsonLinesFile::kMaxSeq + 1}),
    [](const testing::TestParamInfo<ExistingCase>& info) { return info.param.Name; });

class JsonLinesFileTest : public testing::Test {
protected:
    // The limits are static, so a small one set by a test would otherwise carry over into the
    // tests after it.
    void TearDown() override { JsonLinesFile::SetRotation(JsonLinesFile::kRotation); }

    brawl_tests::TempDataFolder m_Folder;
    engine::LogCapture m_Log;
};

// Start-up reads a bounded tail: a file whose last megabyte holds no number (8 MiB of empty
// lines once took a minute to start) is moved aside, a new one started, and that is said once.
TEST_F(JsonLinesFileTest, AFileWithoutANumberNearItsEndIsKeptAsideAndANewOneStarted) {
    const fs::path path = m_Folder.AnalyticsFile(k_Name);
    fs::create_directories(path.parent_path());
    // The newlines are ten more than the tail that is read, which puts the numbers 1 to 3 out of
    // reach.
    const std::string old = Numbered(1, 3) + std::string(JsonLinesFile::kMaxTailBytes + 10, '\n');
    { std::ofstream(path, std::ios::binary) << old; }

    JsonLinesFile file(k_Name);
    file.Append(engine::Json::object({{"name", "next"}}));

    const auto lines = m_Folder.Lines(k_Name);
    ASSERT_EQ(lines.size(), 1u);
    // Numbering begins again at 1, not at 4, as the old numbers were not seen.
    EXPECT_EQ(lines[0].value("seq", -1LL), 1);
    const auto warnings = m_Log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("has no sequence number in its last 1048576 bytes; moved it to"), std::string::npos)
        << warnings[0];
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        // The end of the new name is not known here, so the file is found by how its name begins.
        if (entry.path().filename().string().rfind(std::string(k_Name) + ".corrupt-", 0) == 0) {
            ++aside;
            std::ifstream in(entry.path(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old) << "kept as it was";
        }
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(JsonLinesFileTest, ALinkPlantedInItsPlaceIsNotWrittenThrough) {
    const fs::path victim = m_Folder.Path() / "victim";
    { std::ofstream(victim) << "precious\n"; }
    fs::create_directories(m_Folder.AnalyticsFile(k_Name).parent_path());
    fs::create_symlink(victim, m_Folder.AnalyticsFile(k_Name));

    JsonLinesFile file(k_Name);
    file.Append(engine::Json::object({{"name", "dropped"}}));
    file.Append(engine::Json::object({{"name", "dropped"}}));

    const auto errors = m_Log.Texts(engine::LogLevel::Error);
    // Two lines were dropped but the error is logged once, so a lasting failure does not fill the
    // log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[Analytics] Cannot write " + m_Folder.AnalyticsFile(k_Name).string() +
                             ": it is a link, which is not followed. Its analytics events are dropped.");
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious\n");
}

TEST_F(JsonLinesFileTest, RotatesAtItsLimitAndTheNumberingGoesOnAcrossFilesAndRuns) {
    // At most 200 bytes in a file and two old files kept, as the checks below show.
    JsonLinesFile::SetRotation({200, 2});
    {
        JsonLinesFile file(k_Name);
        for (int i = 0; i < 20; ++i) file.Append(engine::Json::object({{"n", i}}));
    }
    // The first object is gone, so this one has to find the last number on disk, as a new run
    // would.
    JsonLinesFile next(k_Name);
    next.Append(engine::Json::object({{"n", 20}}));
    // The twenty lines took 1 to 20 and this one 21, so 22 is next.
    EXPECT_EQ(next.NextSeq(), 22);

    EXPECT_LE(fs::file_size(m_Folder.AnalyticsFile(k_Name)), 200u);
    EXPECT_TRUE(fs::exists(engine::AppendOnlyFile::OldFile(m_Folder.AnalyticsFile(k_Name), 2)));
    EXPECT_FALSE(fs::exists(engine::AppendOnlyFile::OldFile(m_Folder.AnalyticsFile(k_Name), 3)));
    // Oldest first: .2, .1, then the file itself; one number after the other, ending at 21.
    std::vector<long long> seqs;
    for (const fs::path& path : {engine::AppendOnlyFile::OldFile(m_Folder.AnalyticsFile(k_Name), 2),
                                 engine::AppendOnlyFile::OldFile(m_Folder.AnalyticsFile(k_Name), 1),
                                 m_Folder.AnalyticsFile(k_Name)}) {
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) seqs.push_back(JsonLinesFile::SeqOf(line));
    }
    ASSERT_FALSE(seqs.empty());
    EXPECT_EQ(seqs.back(), 21);
    // Only neighbours are compared, and the first number is left open, because rotation may have
    // removed the oldest lines. A number skipped or repeated where one file ends and the next
    // begins fails here.
    for (std::size_t i = 1; i < seqs.size(); ++i) EXPECT_EQ(seqs[i], seqs[i - 1] + 1) << "at " << i;
}

}  // namespace
