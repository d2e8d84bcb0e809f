#include "tests/e2e/BrawlProcess.h"

#include "platform/DataFolderLock.h"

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

// While another copy holds the data folder, every run that would write to it says so in one line
// and leaves the saved data alone; the prefs tool still reads. Once the holder is gone, runs go on.
TEST_F(BrawlCommandTest, ASecondCopyOnOneDataFolderIsRefusedAndTheFirstKeepsItsData) {
    ASSERT_EQ(Run(WithData({"prefs", "set", "PlayerMoney", "700"})).Status, 0);
    platform::DataFolderLock first;
    std::string reason;
    ASSERT_EQ(first.Acquire(Data(), reason), platform::DataFolderLock::Outcome::Held);

    const std::vector<std::vector<std::string>> writers = {
        {"sim", "--autopilot", "--frames", "600"},
        {"play", "--autopilot", "--seconds", "1"},
        {"prefs", "set", "PlayerMoney", "5"},
        {"prefs", "reset"},
    };
    for (const std::vector<std::string>& args : writers) {
        const Result run = Run(WithData(args));
        EXPECT_EQ(run.Status, 2) << args[0];
        EXPECT_EQ(Lines(run.Err), 1) << run.Err;
        EXPECT_NE(run.Err.find("is in use by another brawl"), std::string::npos) << run.Err;
        EXPECT_TRUE(run.Out.empty()) << run.Out;
    }
    const Result get = Run(WithData({"prefs", "get", "PlayerMoney"}));
    EXPECT_EQ(get.Status, 0) << get.Err;
    EXPECT_EQ(get.Out, "700\n");
    EXPECT_EQ(Run(WithData({"prefs", "list"})).Status, 0);

    first.Release();
    EXPECT_EQ(Run(WithData({"prefs", "set", "PlayerMoney", "5"})).Status, 0);
    EXPECT_EQ(Run(WithData({"prefs", "get", "PlayerMoney"})).Out, "5\n");
}

}  // namespace
}  // namespace e2e
