#pragma once

#include "engine/input/InputScriptCommand.h"
#include "engine/input/Pointer.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Timed input for headless runs, written as text, one command a line:
//
//     # run up, charge a punch, then steer right with the keyboard
//     0      joystick 0 1
//     0.5    action down
//     1.25   action up
//     1.5    joystick release
//     2      key down D
//     3      key up D
//
// A line is a time, a command and its arguments, apart by spaces or tabs. The time is in seconds
// of real time from the script's first frame and never goes back; a command fires in the first
// frame that begins at or after it. Blank lines, and everything from '#' on, are skipped.
//
//     pointer down X Y [ID]       a finger (ID, default 0: the primary one) at pixels X Y,
//     pointer move X Y [ID]       counted from the bottom-left corner
//     pointer up [ID]
//     key down KEY, key up KEY    KEY by name: A..Z, Alpha0..Alpha9, LeftArrow, RightArrow,
//                                 UpArrow, DownArrow, Space, Return, Escape, LeftShift...
//     pad N connect, pad N disconnect      N is 1 or 2
//     pad N down B, pad N up B    button B, 0..19
//     screen W H [DPI]            the screen's size in pixels and its dots per inch
//     joystick X Y                the on-screen joystick held at direction X Y, each -1..1
//     joystick press X Y, joystick drag X Y    a finger on the joystick, at pixels X Y
//     joystick release
//     action down, action up      the on-screen action button
//     end                         the recording stops here: a replay runs up to this time
//
// A recording of a window session (`brawl play --record`) also carries, on lines without a time,
// how the session was set up; a replay takes them over:
//
//     seed N                      the session's random seed
//     set Group.Field=VALUE       a configuration override the session ran with (repeatable)
//     autopilot                   the autopilot played the player
//
// A recording writes the screen's size and density first, then what each frame's devices did, at
// the frame's start time (frame N at N/60 s), pointers in the screen's pixels.
class InputScript {
public:
    std::string Name;  // the file, in messages
    std::vector<InputScriptCommand> Commands;
    std::optional<unsigned long long> Seed;
    std::vector<std::string> Settings;
    bool Autopilot = false;
    // Where an `end` line stops the replay, in seconds.
    std::optional<float> End;

    // A script longer than this is refused unread. A recording of steady steering takes about
    // 1 KB a second: three hours are some 11 MB, well inside it.
    static constexpr std::size_t kMaxBytes = 32u << 20;
    // Times are bounded as `--seconds` is (a day), so frame counts never wrap; fingers are few.
    static constexpr float kMaxSeconds = 86400.0f;
    static constexpr int kMaxPointerId = Pointer::kMaxId;
    // Broken lines shown one by one before the rest are only counted.
    static constexpr int kMaxErrorsShown = 20;

    // Each broken line is an error "NAME:LINE: what is wrong" (after the first kMaxErrorsShown,
    // one line counts the rest); any of them and there is no script.
    static std::optional<InputScript> Parse(std::string_view text, std::string name);
    // Only a regular file (or a link to one) of at most kMaxBytes: a pipe, a device or a folder
    // is an error, and reading never waits for a writer.
    static std::optional<InputScript> Load(const std::filesystem::path& path);

private:
    // A setup line; the problem, or empty.
    std::string ReadSetup(const std::vector<std::string_view>& words);
};

}  // namespace engine
