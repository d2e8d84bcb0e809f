/*
 * Runs the simulator with symbolic links in or on the way to its data folder, and checks which
 * files are written and which stay untouched.
 */
#include "tests/e2e/BrawlProcess.h"

namespace e2e {
namespace {

// Every file a run keeps lands in the one data folder, however it was named.
TEST_F(BrawlCommandTest, ALinkAndDotDotInTheDataFolderKeepEveryFileInOnePlace) {
    fs::create_directories(m_Dir / "real" / "inner");
    fs::create_symlink(m_Dir / "real" / "inner", m_Dir / "link");
    // The path keeps its dot-dot. The system follows the link first, so link/.. is real and the
    // data belongs in real/data; shortening the text instead would give a data folder next to the
    // link, which the last check rules out.
    const std::string given = (m_Dir / "link" / ".." / "data").string();

    ASSERT_EQ(Run({"--data-dir", given, "sim", "--frames", "30"}).Status, 0);

    const fs::path folder = m_Dir / "real" / "data";
    EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(folder / "logs" / "brawl.log"));
    EXPECT_TRUE(fs::exists(folder / "analytics" / "game-analytics.jsonl"));
    EXPECT_FALSE(fs::exists(m_Dir / "data"));
}

TEST_F(BrawlCommandTest, ALogLinkPlantedInTheDataFolderIsNotWrittenThroughAndTheRunGoesOn) {
    fs::create_directories(Data() / "logs");
    { std::ofstream(m_Dir / "victim") << "precious\n"; }
    fs::create_symlink(m_Dir / "victim", Data() / "logs" / "brawl.log");

    const Result result = Run(WithData({"sim", "--frames", "30"}));

    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Err.find("cannot open log file"), std::string::npos) << result.Err;
    // The link leads outside the data folder, so any log line written through it would change this
    // text.
    EXPECT_EQ(Slurp(m_Dir / "victim"), "precious\n");
}

}  // namespace
}  // namespace e2e
