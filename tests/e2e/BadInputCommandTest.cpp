/*
 * Runs the sim command with input scripts it has to refuse or complain about, and checks the exit
 * status and the text on standard error. One parameterized test covers paths that are no usable
 * script; a separate test covers a readable script full of broken lines.
 */
#include "tests/e2e/BrawlProcess.h"

#include <sys/stat.h>

namespace e2e {
namespace {

struct BadInputCase {
    const char* Name;
    // Creates the bad input inside dir, if it needs creating, and returns its path. A plain
    // function pointer, so the lambdas below cannot capture anything.
    fs::path (*Make)(const fs::path& dir);
    const char* Problem;
};

class BadInputCommandTest : public BrawlCommandTest, public testing::WithParamInterface<BadInputCase> {};

// Only a regular file of a sane size is a script: anything else is named with the reason and
// nothing runs; a pipe with no writer does not hang the command.
TEST_P(BadInputCommandTest, IsNamedWithTheReasonAndExitsTwo) {
    const BadInputCase& c = GetParam();
    const fs::path script = c.Make(m_Dir);
    const Result result = Run(WithData({"sim", "--levels", "1", "--input", script.string()}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("Cannot read input script " + script.string() + ": " + c.Problem), std::string::npos)
        << result.Err;
}

// The device never reaches an end of file, so a command that read it to the end would not finish.
// The names become part of the test names, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputCommandTest,
    testing::Values(
        BadInputCase{"Folder", [](const fs::path& d) { return d; }, "it is not a regular file"},
        BadInputCase{"PipeWithoutWriter",
                     [](const fs::path& d) {
                         ::mkfifo((d / "pipe").c_str(), 0600);
                         return d / "pipe";
                     },
                     "it is not a regular file"},
        BadInputCase{"Device", [](const fs::path&) { return fs::path("/dev/zero"); }, "it is not a regular file"},
        BadInputCase{"TooLarge",
                     [](const fs::path& d) {
                         // 33 shifted left by 20 is 33 * 1048576 = 34603008 bytes, one mebibyte
                         // over the limit of 32.
                         std::ofstream(d / "big.txt") << std::string(33u << 20, '#');
                         return d / "big.txt";
                     },
                     "it is 34603008 bytes, more than the limit of 33554432"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return info.param.Name; });

TEST_F(BrawlCommandTest, AScriptOfManyBrokenLinesShowsAScreenfulAndCountsTheRest) {
    const fs::path script = m_Dir / "noisy.txt";
    {
        // The inner scope closes the file, so all lines are on disk before the command reads it.
        std::ofstream out(script);
        for (int i = 0; i < 500; ++i) out << "0 hop\n";
    }
    const Result result = Run(WithData({"sim", "--levels", "1", "--input", script.string()}));
    EXPECT_EQ(result.Status, 2);
    EXPECT_LE(Lines(result.Err), 25) << result.Err;
    EXPECT_NE(result.Err.find(script.string() + ": 480 more broken lines not shown"), std::string::npos) << result.Err;
}

}  // namespace
}  // namespace e2e
