// `brawl play` in a real window: a screenshot of a level in play, and a recorded session that
// `brawl sim --input` replays to the same level lines and saved data. Needs a display (make test
// runs under a virtual one); without one the tests are skipped.
#include "BrawlProcess.h"

#include "engine/app/SdlWindow.h"

#include <sys/stat.h>

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <set>

namespace e2e {
namespace {

// Opens a small hidden window and drops it at once; only whether it opened matters. On failure the
// reason is left in problem for the skip message.
bool CanOpenWindow(std::string& problem) {
    engine::WindowOptions options;
    options.Width = options.Height = 64;
    options.Hidden = true;
    return engine::SdlWindow::Open(options, problem) != nullptr;
}

// The lines a session printed for its finished levels.
std::vector<std::string> LevelLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start, so "level 3" is taken
        // and a line with "level " further in is not.
        if (line.rfind("level ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

class WindowPlayTest : public BrawlCommandTest {
protected:
    void SetUp() override {
        BrawlCommandTest::SetUp();
        std::string problem;
        // The window is tried in this process before brawl is started, so a machine without a
        // display skips the test instead of failing on the command's exit status.
        if (!CanOpenWindow(problem)) GTEST_SKIP() << "no window can be opened here: " << problem;
    }
};

TEST_F(WindowPlayTest, AScreenshotShowsTheArenaTheFightersAndTheVoid) {
    const fs::path shot = m_Dir / "shot.png";
    const Result run = Run(WithData({"play", "--autopilot", "--size", "270x480", "--screenshot", shot.string(),
                                     "--after", "1.5"}));
    ASSERT_EQ(run.Status, 0) << run.Err;
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes every pixel four bytes wide whatever the PNG holds, which the i
    // * 4 steps below rely on. The channels variable receives the file's own count.
    stbi_uc* pixels = stbi_load(shot.string().c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << "the screenshot is a PNG";
    EXPECT_EQ(width, 270);
    EXPECT_EQ(height, 480);
    int playerBlue = 0, floor = 0, voidBlue = 0;
    std::set<int> colours;
    for (int i = 0; i < width * height; ++i) {
        const int r = pixels[i * 4], g = pixels[i * 4 + 1], b = pixels[i * 4 + 2];
        // Each channel is cut to 16 steps and packed into 12 bits, so nearly equal shades count
        // once. For example (200, 100, 50) becomes 12, 6 and 3, packed as 3171.
        colours.insert((r / 16) << 8 | (g / 16) << 4 | (b / 16));
        // The three tests are independent, so a pixel may count twice: (100, 160, 220) is both
        // player blue and void blue. Floor and void cannot overlap, since one needs red above 200
        // and the other below it.
        if (b > 150 && r < 110 && g > 60 && g < 170 && b - r > 90) ++playerBlue;
        if (r > 200 && g > 195 && b > 185) ++floor;
        if (b > 200 && r < 200 && b - r > 40 && g > 150) ++voidBlue;
    }
    stbi_image_free(pixels);
    // At 270 by 480 the area is 129600 pixels, so the floor needs more than 12960, the player's
    // blue more than 259 and the void more than 1296.
    const int area = width * height;
    EXPECT_GT(floor, area / 10) << "the light arena floor fills much of the picture";
    EXPECT_GT(playerBlue, area / 500) << "the player's blue shows";
    EXPECT_GT(voidBlue, area / 100) << "the void shows past the arena's edge";
    EXPECT_GT(colours.size(), 40u) << "a lit scene, not a flat fill";
}

// The completed screen opened to be looked at has no won level behind it: its coins fly, its
// "no thanks" loads the next level, and the saved money stays as it was, however often.
TEST_F(WindowPlayTest, LookingAtTheCompletedScreenPaysNothing) {
    ASSERT_EQ(Run(WithData({"prefs", "set", "PlayerMoney", "40"})).Status, 0);
    // Both looks share one data folder, so a payment made on either visit would still show in the
    // saved money read afterwards.
    for (int look = 0; look < 2; ++look) {
        const Result run = Run(WithData({"play", "--open", "Screen_LevelCompleted", "--autopilot", "--size", "270x480",
                                         "--seconds", "6"}));
        ASSERT_EQ(run.Status, 0) << run.Err;
    }
    EXPECT_EQ(Run(WithData({"prefs", "get", "PlayerMoney"})).Out, "40\n");
    EXPECT_EQ(Run(WithData({"prefs", "get", "CurrentLevel"})).Out, "0\n");
}

TEST_F(WindowPlayTest, ARecordedSessionReplaysHeadlessToTheSameLevelsAndSavedData) {
    const fs::path recording = m_Dir / "session.txt";
    // The changed speed, the seed and the window size are given only to this run. The replay has
    // to get them from the recording, which is why the script is searched for each of them.
    const Result played = Run({"--data-dir", (m_Dir / "window").string(), "--set",
                               "GamePlay.PlayerMouvement.MouvementSpeed=7", "play", "--autopilot", "--seed", "5",
                               "--size", "270x480", "--seconds", "40", "--record", recording.string()});
    ASSERT_EQ(played.Status, 0) << played.Err;
    const std::string script = Slurp(recording);
    EXPECT_NE(script.find("seed 5\n"), std::string::npos) << script;
    EXPECT_NE(script.find("set GamePlay.PlayerMouvement.MouvementSpeed=7\n"), std::string::npos);
    EXPECT_NE(script.find("0.000000 screen 270 480"), std::string::npos) << "the window's size comes first";
    EXPECT_NE(script.find("40.000000 end\n"), std::string::npos) << "the recording ends where the session did";
    const std::vector<std::string> windowLevels = LevelLines(played.Out);
    // Two runs that finished no level would compare equal, so an empty list has to stop the test
    // here.
    ASSERT_FALSE(windowLevels.empty()) << "forty seconds of the autopilot finish a level";

    // The replay writes to its own data folder, so its saved data cannot be what the window
    // session left behind.
    const Result replayed = Run({"--data-dir", (m_Dir / "replay").string(), "sim", "--input", recording.string()});
    ASSERT_EQ(replayed.Status, 0) << replayed.Err;
    EXPECT_EQ(LevelLines(replayed.Out), windowLevels);

    const Result windowStore = Run({"--data-dir", (m_Dir / "window").string(), "prefs", "list"});
    const Result replayStore = Run({"--data-dir", (m_Dir / "replay").string(), "prefs", "list"});
    EXPECT_EQ(replayStore.Out, windowStore.Out);
    // Shows that the matching listings hold level progress and are not merely both empty.
    EXPECT_NE(windowStore.Out.find("CurrentLevel"), std::string::npos);
    // The analytics files are compared as whole text, so the order and content of every record
    // must match, not just their number.
    for (const char* file : {"game-analytics.jsonl", "app-events.jsonl"}) {
        const std::string window = Slurp(m_Dir / "window" / "analytics" / file);
        EXPECT_FALSE(window.empty()) << file;
        EXPECT_EQ(window.back(), '\n') << file << " ends on a whole line";
        EXPECT_EQ(Slurp(m_Dir / "replay" / "analytics" / file), window) << file;
    }
}

TEST_F(BrawlCommandTest, PlayWithoutADisplaySaysSoInOneLine) {
    // env -u removes both display variables for this one command, leaving the test's own
    // environment alone. Output and errors go to separate files so that the error text can be
    // counted by itself.
    const std::string command = "cd " + Quote(BRAWL_SOURCE_DIR) + " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                                Quote(BRAWL_BINARY) + " --data-dir " + Quote(Data().string()) + " play --seconds 2 >" +
                                Quote((m_Dir / "out").string()) + " 2>" + Quote((m_Dir / "err").string());
    const int raw = std::system(command.c_str());
    // system returns a wait status, not an exit code, so it must be known that the shell exited
    // normally before WEXITSTATUS means anything.
    ASSERT_TRUE(WIFEXITED(raw));
    // A missing display gives status 1, apart from the 2 that the wrong options in the tests below
    // give.
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    const std::string err = Slurp(m_Dir / "err");
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_NE(err.find("cannot open a window"), std::string::npos) << err;
    EXPECT_NE(err.find("brawl sim --autopilot"), std::string::npos) << "it names the headless run";
}

TEST_F(BrawlCommandTest, WrongPlayOptionsAreNamed) {
    // In order: a size without a height, a screenshot time without a screenshot, a negative
    // duration, and a record option without its file.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"play", "--size", "540"}, {"play", "--after", "2"}, {"play", "--seconds", "-1"}, {"play", "--record"}}) {
        const Result run = Run(WithData(args));
        EXPECT_EQ(run.Status, 2) << args[1];
        EXPECT_EQ(Lines(run.Err), 1) << run.Err;
    }
}

// An output that would block for good (a pipe), swallow the file (a device), or cannot be made
// is a wrong use, told in one line before any window opens; so is a screenshot after the end.
TEST_F(BrawlCommandTest, OutputsThatCannotBeWrittenAreRefusedBeforeTheRun) {
    const fs::path fifo = m_Dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Args needs at least three entries, because the failure message prints the second and third.
    struct Case {
        std::vector<std::string> Args;
        const char* Says;
    };
    // Opening a pipe for writing waits for a reader, and none exists here, so a command that
    // opened it instead of refusing would hang the test. The last case asks for a screenshot at 3
    // seconds in a run of 1 second.
    const std::vector<Case> cases = {
        {{"play", "--record", fifo.string()}, "is not a regular file"},
        {{"play", "--screenshot", fifo.string()}, "is not a regular file"},
        {{"play", "--record", "/dev/full"}, "is not a regular file"},
        {{"play", "--screenshot", "/dev/full"}, "is not a regular file"},
        {{"play", "--screenshot", m_Dir.string()}, "is not a regular file"},
        {{"play", "--record", (m_Dir / "missing" / "session.txt").string()}, "there is no folder"},
        {{"play", "--seconds", "1", "--screenshot", (m_Dir / "shot.png").string(), "--after", "3"},
         "ends the run before the screenshot"},
    };
    for (const Case& c : cases) {
        const Result run = Run(WithData(c.Args));
        EXPECT_EQ(run.Status, 2) << c.Args[1] << " " << c.Args[2];
        EXPECT_EQ(Lines(run.Err), 1) << run.Err;
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    }
    // The refused late screenshot must not leave a file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(m_Dir / "shot.png"));
    EXPECT_TRUE(fs::exists("/dev/full")) << "a refused device is left alone";
}

}  // namespace
}  // namespace e2e
