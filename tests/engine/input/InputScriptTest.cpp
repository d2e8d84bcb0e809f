/*
 * Checks how InputScript turns text into a list of timed commands, and which errors it logs for
 * bad input. Load reads a file, while Parse takes the text itself and a name to show in messages;
 * both give an empty optional when even one line is broken. The error tests set up a LogCapture
 * before the call and compare the logged text, mostly word for word, so a change of wording in the
 * parser must be made here too. Game words such as lamp and mode are known where a test passes
 * LampWords as the vocabulary. Longer lists of bad input are tables, run as one test case per row.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "tests/engine/input/LampWords.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using engine::ControlLine;
using engine::InputScript;
using input_tests::LampWords;
using Kind = engine::InputScriptCommand::Kind;
using DeviceKind = engine::DeviceEvent::Kind;

// A scratch folder of its own under the system's temp folder.
class TempScriptFolder {
public:
    // The folder is named after the running test, so this must be built inside a test body, where
    // current_test_info() is not null.
    TempScriptFolder()
        : m_Path(std::filesystem::temp_directory_path() /
                 ("brawl-input-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(m_Path);
    }
    ~TempScriptFolder() { std::filesystem::remove_all(m_Path); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = m_Path / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed out. Binary mode keeps "\r\n" and "\n" in the text
        // exactly as the test wrote them.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::filesystem::path m_Path;
};

TEST(InputScript, AGoodFileGivesEveryCommandInOrderWithItsLine) {
    TempScriptFolder folder;
    // The text mixes what the reader must put up with: comments on their own line and after a
    // command, an empty line, tabs, doubled spaces, one Windows line ending, two commands at the
    // same time, and a last line with no line break.
    const std::filesystem::path path = folder.Write("good.txt",
                                                    "# the lights, then every device\n"
                                                    "\n"
                                                    "0      lamp on\n"
                                                    "0.5    control lamp off   # spelled out\r\n"
                                                    "1.25\tlamp on\n"
                                                    "1.5    control\tlamp  off\n"
                                                    "1.5    lamp on\n"
                                                    "1.6    lamp off\n"
                                                    "2      key down LeftArrow\n"
                                                    "2.5    key up LeftArrow\n"
                                                    "3      pointer down 100 200\n"
                                                    "3.1    pointer move 110 220 2\n"
                                                    "3.2    pointer up\n"
                                                    "4      pad 2 connect\n"
                                                    "4      pad 2 down 1\n"
                                                    "4.1    pad 2 up 1\n"
                                                    "4.2    pad 2 disconnect\n"
                                                    "5      screen 720 1280 320\n"
                                                    "5      screen 800 600");
    engine::LogCapture log;
    const std::optional<InputScript> script = InputScript::Load(path, LampWords());
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(script->Name, path.string());

    // Device lines hold the device event; control lines their name and words, either spelling.
    struct Expected {
        Kind What;
        // For control rows this default is just a filler; the loop below compares it for device
        // rows alone.
        DeviceKind Device = DeviceKind::PointerDown;
    };
    const std::vector<Expected> expected{
        {Kind::Control}, {Kind::Control}, {Kind::Control}, {Kind::Control},
        {Kind::Control}, {Kind::Control}, {Kind::Device, DeviceKind::KeyDown},
        {Kind::Device, DeviceKind::KeyUp}, {Kind::Device, DeviceKind::PointerDown},
        {Kind::Device, DeviceKind::PointerMove}, {Kind::Device, DeviceKind::PointerUp},
        {Kind::Device, DeviceKind::PadConnect}, {Kind::Device, DeviceKind::PadButtonDown},
        {Kind::Device, DeviceKind::PadButtonUp}, {Kind::Device, DeviceKind::PadDisconnect},
        {Kind::Device, DeviceKind::Screen}, {Kind::Device, DeviceKind::Screen}};
    ASSERT_EQ(script->Commands.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(script->Commands[i].What, expected[i].What) << "command " << i;
        if (expected[i].What == Kind::Device) {
            EXPECT_EQ(script->Commands[i].Device.What, expected[i].Device) << "command " << i;
        }
    }

    const auto& commands = script->Commands;
    EXPECT_EQ(commands[0].Line, 3);
    const std::vector<ControlLine> lamps{{"lamp", {"on"}}, {"lamp", {"off"}}, {"lamp", {"on"}},
                                         {"lamp", {"off"}}, {"lamp", {"on"}}, {"lamp", {"off"}}};
    // Commands 1 and 3 were written with "control" in front, yet their lines start at "lamp" like
    // the others: the keyword is not kept as part of the name or the words.
    for (std::size_t i = 0; i < lamps.size(); ++i) EXPECT_EQ(script->ControlOf(commands[i]), lamps[i]) << "command " << i;
    EXPECT_FLOAT_EQ(commands[2].Time, 1.25f);
    EXPECT_EQ(commands[6].Device.Key, engine::KeyCode::LeftArrow);
    // A pointer line without an ID means pointer 0, while the move after it names pointer 2.
    EXPECT_EQ(commands[8].Device.PointerId, 0);
    EXPECT_EQ(commands[9].Device.PointerId, 2);
    EXPECT_EQ(commands[9].Device.Point, engine::Vector2(110, 220));
    EXPECT_EQ(commands[12].Device.Pad, 2);
    EXPECT_EQ(commands[12].Device.Button, 1);
    EXPECT_EQ(commands[15].Device.Width, 720);
    EXPECT_EQ(commands[15].Device.Height, 1280);
    EXPECT_FLOAT_EQ(commands[15].Device.Dpi, 320.0f);
    // A screen line without a density reads as 0. No written density can give that value, because
    // "screen 800 600 0" is refused, so 0 can stand for "not given".
    EXPECT_EQ(commands[16].Device.Dpi, 0.0f);
    EXPECT_EQ(commands[16].Line, 19);
}

// One thing that Load must refuse to read, with the reason it has to log.
struct UnreadableCase {
    // Becomes the end of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* Name;
    // Makes the thing to read in a fresh folder; returns its path.
    std::filesystem::path (*Make)(const std::filesystem::path& folder);
    // The part of the error that follows the path and a colon.
    const char* Problem;
};

class InputScriptUnreadableTest : public testing::TestWithParam<UnreadableCase> {};

// Only a regular file of a sane size is read; anything else is one error naming it, and a pipe
// with no writer does not hang the run.
TEST_P(InputScriptUnreadableTest, IsOneErrorNamingTheFileAndWhy) {
    const UnreadableCase& c = GetParam();
    // A random number keeps cases that run side by side apart. The test's own name would not do as
    // it stands, because the name of a parameterised test holds a slash, which would split the
    // path.
    std::random_device random;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("brawl-script-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    // The folder has to exist by now, since some of the makers create a file or a pipe in it.
    const std::filesystem::path path = c.Make(folder);

    engine::LogCapture log;
    EXPECT_FALSE(InputScript::Load(path).has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"Cannot read input script " + path.string() + ": " + c.Problem});
    // What goes is the folder, not the path that was read: in the Device case that path is
    // /dev/zero, outside the folder. The checks above do not end the test when they fail, so the
    // folder is cleared then too.
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InputScriptUnreadableTest,
    testing::Values(
        UnreadableCase{"Missing", [](const std::filesystem::path& f) { return f / "none.txt"; },
                       "No such file or directory"},
        UnreadableCase{"Folder", [](const std::filesystem::path& f) { return f; }, "it is not a regular file"},
        UnreadableCase{"PipeWithoutWriter",
                       [](const std::filesystem::path& f) {
                           ::mkfifo((f / "pipe").c_str(), 0600);
                           // Opening a pipe for reading normally waits until something opens it
                           // for writing, so the kind of file has to be found out before any such
                           // open.
                           return f / "pipe";
                       },
                       "it is not a regular file"},
        UnreadableCase{"Device", [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); },
                       "it is not a regular file"},
        UnreadableCase{"TooLarge",
                       [](const std::filesystem::path& f) {
                           // One byte over the limit: 33554432 + 1 = 33554433. The text is a
                           // single long comment, which would parse as an empty script, so nothing
                           // but its size can get it refused.
                           std::ofstream(f / "big.txt") << std::string(InputScript::kMaxBytes + 1, '#');
                           return f / "big.txt";
                       },
                       "it is 33554433 bytes, more than the limit of 33554432"}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.Name; });

TEST(InputScript, AfterAScreenfulOfBrokenLinesTheRestAreCounted) {
    std::string text;
    // With a limit of 20 this makes 27 broken lines: 20 are logged one by one and a last error
    // counts the other 7, which gives the 21 errors expected below.
    for (int i = 0; i < InputScript::kMaxErrorsShown + 7; ++i) text += "0 hop\n";
    engine::LogCapture log;
    EXPECT_FALSE(InputScript::Parse(text, "noisy.txt").has_value());
    const auto errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), static_cast<std::size_t>(InputScript::kMaxErrorsShown) + 1);
    EXPECT_EQ(errors[InputScript::kMaxErrorsShown - 1].rfind("noisy.txt:20: ", 0), 0u);
    EXPECT_EQ(errors.back(), "noisy.txt: 7 more broken lines not shown");
}

// A line that cannot be read, and the error text expected after the "run.txt:3: " that the test
// puts in front.
struct BrokenLine {
    const char* Line;
    const char* Error;
};

class BrokenScriptLine : public testing::TestWithParam<BrokenLine> {};

// The broken line is the third, after a good one and a comment, and its error names file and line.
TEST_P(BrokenScriptLine, IsNamedWithFileAndLineAndGivesNoScript) {
    engine::LogCapture log;
    // The last line is good as well, and its time of 9 lies after the valid times used in the
    // table, so it adds no error about time going back. That leaves exactly one error to expect.
    const std::string text = std::string("0 key down W\n# fine so far\n") + GetParam().Line + "\n9 key up W\n";
    EXPECT_FALSE(InputScript::Parse(text, "run.txt", LampWords()).has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{std::string("run.txt:3: ") + GetParam().Error});
}

// Many rows step just past a limit: 11 for pointer IDs 0 to 10, 3 for pads 1 and 2, 20 for buttons
// 0 to 19, 0 for a size or density. Numbers are quoted as the script spells them, so 3.6e7 is not
// written out. Rows without a time show how a first word that is not a number is treated: "mode"
// is taken as a setup line and gets its own complaint, "lamp" is told it needs a time, and "soon"
// is taken for a bad time.
INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenScriptLine,
    testing::Values(
        BrokenLine{"soon key down W", "a line starts with its time in seconds, found 'soon'"},
        BrokenLine{"-1 key down W", "the time must be 0 to 86400 seconds, found -1"},
        BrokenLine{"3.6e7 end", "the time must be 0 to 86400 seconds, found 3.6e7"},
        BrokenLine{"1.5", "a command must follow the time 1.5"},
        BrokenLine{"1 jump", "unknown command 'jump': the commands are pointer, key, pad, screen and lamp"},
        BrokenLine{"1 key down Jump", "unknown key 'Jump'"},
        BrokenLine{"1 key press W", "key needs down or up, found 'press'"},
        BrokenLine{"1 key down", "'key down' takes a key name"},
        BrokenLine{"1 pointer down 10", "'pointer down' takes X Y and an optional pointer ID"},
        BrokenLine{"1 pointer move ten 20", "X must be a number, found 'ten'"},
        BrokenLine{"1 pointer up 1.5", "the pointer ID must be a whole number, found '1.5'"},
        BrokenLine{"1 pointer up -2", "the pointer ID must be 0 to 10, found -2"},
        BrokenLine{"1 pointer down 5 5 11", "the pointer ID must be 0 to 10, found 11"},
        BrokenLine{"1 pointer tap", "pointer needs down, move or up, found 'tap'"},
        BrokenLine{"1 pad 3 down 0", "the pad number must be 1 or 2, found 3"},
        BrokenLine{"1 pad 1 down 20", "the button must be 0 to 19, found 20"},
        BrokenLine{"1 pad 1 down", "'pad 1 down' takes a button number"},
        BrokenLine{"1 pad 1 shake", "pad needs connect, disconnect, down or up, found 'shake'"},
        BrokenLine{"1 pad", "pad needs a pad number and connect, disconnect, down or up"},
        BrokenLine{"1 screen 0 600", "the screen size must be positive, found 0x600"},
        BrokenLine{"1 screen 800 600 0", "the density must be positive, found 0"},
        BrokenLine{"1 screen 800", "'screen' takes a width and a height in pixels and optional dots per inch"},
        // Control lines: the engine names what it cannot place, the vocabulary what is wrong with its words.
        BrokenLine{"1 control", "control needs the name of a control"},
        BrokenLine{"1 control jump up", "unknown control 'jump': the controls are lamp and mode"},
        BrokenLine{"1 lamp dim", "lamp needs on or off, found 'dim'"},
        BrokenLine{"1 control lamp", "lamp needs on or off"},
        BrokenLine{"1 mode fast", "'mode' is a setup line and takes no time"},
        BrokenLine{"control lamp on", "'lamp' is a timed line: it needs a time before it"},
        BrokenLine{"lamp on", "'lamp' is a timed line: it needs a time before it"},
        BrokenLine{"mode", "mode takes one name"},
        BrokenLine{"control jump", "unknown control 'jump': the controls are lamp and mode"}));

// Without a vocabulary only the engine's own lines read; a control line names what is unknown.
TEST(InputScript, WithoutAVocabularyAControlLineIsUnknownByName) {
    engine::LogCapture log;
    EXPECT_FALSE(InputScript::Parse("0 key down W\n1 control lamp on\n2 lamp on\n", "bare.txt").has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"bare.txt:2: unknown control 'lamp': no controls are known",
                                        "bare.txt:3: unknown command 'lamp': the commands are pointer, key, pad and screen"}));
}

TEST(InputScript, SetupLinesOfTheVocabularyAreKeptInOrderInEitherSpelling) {
    // Setup lines need not come first: the second mode line follows a timed line and is still
    // accepted. It does not replace the first either, so a repeated name stays in the list twice.
    const std::optional<InputScript> script =
        InputScript::Parse("seed 3\nmode fast\n0 lamp on\ncontrol mode slow\n", "setup.txt", LampWords());
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->Setup, (std::vector<ControlLine>{{"mode", {"fast"}}, {"mode", {"slow"}}}));
    EXPECT_TRUE(script->HasSetup("mode"));
    // HasSetup looks at the setup lines the script holds, so a word that is known and used, but as
    // a timed command, does not count.
    EXPECT_FALSE(script->HasSetup("lamp"));
    EXPECT_EQ(script->Seed, 3u);
    // Neither the seed nor the setup lines turn into commands; the lamp line is the one that does.
    EXPECT_EQ(script->Commands.size(), 1u);
}

// A name that Add must refuse, and the reason expected at the end of its error.
struct BadWord {
    const char* Name;
    const char* Error;
};

class ScriptVocabularyBadWord : public testing::TestWithParam<BadWord> {};

// A word that could not read back as its own, or that would take over one of the engine's, is refused.
TEST_P(ScriptVocabularyBadWord, IsRefusedWithTheReason) {
    // Starts with lamp and mode already in it, which is what makes the "lamp" row a repeated name.
    engine::ScriptVocabulary words = LampWords();
    engine::LogCapture log;
    // This check would accept any words, as an empty string means no complaint, so a refusal can
    // come from the name alone.
    EXPECT_FALSE(words.Add(GetParam().Name, engine::ScriptVocabulary::Timing::Timed,
                           [](const ControlLine&) { return std::string(); }));
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{fmt::format("The script word '{}' cannot be added: {}", GetParam().Name,
                                                   GetParam().Error)});
    // A refused word leaves the vocabulary as it was, and the names still come in the order they
    // were added.
    EXPECT_EQ(words.Names(), (std::vector<std::string>{"lamp", "mode"}));
}

// A script line starts with a time or a word, so the two must be easy to tell apart: "-lamp" is no
// number, yet its start is enough to refuse it. A space would cut a name in two and '#' would
// begin a comment. "control" and "end" are taken too, although the list of commands in the
// unknown-command error leaves them out.
INSTANTIATE_TEST_SUITE_P(Names, ScriptVocabularyBadWord,
                         testing::Values(BadWord{"", "it is empty"}, BadWord{"5", "it would read as a time"},
                                         BadWord{"-lamp", "it would read as a time"},
                                         BadWord{"red lamp", "it holds a space or '#'"},
                                         BadWord{"lamp#2", "it holds a space or '#'"},
                                         BadWord{"pointer", "the engine reads it itself"},
                                         BadWord{"control", "the engine reads it itself"},
                                         BadWord{"end", "the engine reads it itself"},
                                         BadWord{"lamp", "it was added before"}));

TEST(InputScript, TimeGoingBackIsAnErrorOnTheLineThatGoesBack) {
    engine::LogCapture log;
    // The step from 2 back to 1.5 is the fault. Equal times are allowed, as the good file above
    // shows with two commands at 1.5.
    EXPECT_FALSE(InputScript::Parse("1 key down A\n2 key up A\n1.5 key down A\n", "back.txt").has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"back.txt:3: the time 1.5 comes before the previous line's 2"});
}

TEST(InputScript, EveryBrokenLineIsReported) {
    engine::LogCapture log;
    EXPECT_FALSE(InputScript::Parse("0 key down Q1\n1 lamp on\n2 hop\n", "many.txt", LampWords()).has_value());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"many.txt:1: unknown key 'Q1'",
                                        "many.txt:3: unknown command 'hop': the commands are pointer, key, pad, "
                                        "screen and lamp"}));
}

TEST(InputScript, AnEmptyScriptIsAScriptWithNothingToDo) {
    // Comments and lines of nothing but spaces are skipped. The result is a script with an empty
    // list, which callers can tell from the empty optional that a broken script gives.
    const std::optional<InputScript> script = InputScript::Parse("# nothing\n\n   \n", "empty.txt");
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(script->Commands.empty());
}

}  // namespace
