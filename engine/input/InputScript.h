#pragma once

#include "engine/input/InputScriptCommand.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptVocabulary.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Timed input for headless runs, written as text, one command a line:
//
//     # steer right with the keyboard, then tap the screen
//     0      key down D
//     1      key up D
//     1.5    pointer down 270 480
//     1.6    pointer up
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
//     control NAME WORDS...       a control line: what NAME and its words mean is up to whoever
//                                 added NAME to the vocabulary the script is read with (see
//                                 ScriptVocabulary); `NAME WORDS...` alone says the same
//     end                         the recording stops here: a replay runs up to this time
//
// A recording of a window session also carries, on lines without a time, how the session was set
// up; a replay takes them over:
//
//     seed N                      the session's random seed
//     set Group.Field=VALUE       a configuration override the session ran with (repeatable)
//     control NAME WORDS...       a setup line of the vocabulary (`NAME WORDS...` alone says the
//                                 same), kept in Setup for whoever added it
//
// A recording writes the screen's size and density first, then what each frame's devices did, at
// the frame's start time (frame N at N/60 s), pointers in the screen's pixels.
class InputScript {
public:
    std::string Name;  // the file, in messages
    std::vector<InputScriptCommand> Commands;
    // The timed control lines, in order; their commands point into it.
    std::vector<ControlLine> Controls;
    std::optional<unsigned long long> Seed;
    std::vector<std::string> Settings;
    // The vocabulary's setup lines, in the order they were written.
    std::vector<ControlLine> Setup;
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

    // Whether a setup line of that name was written.
    bool HasSetup(std::string_view name) const;
    // The line of a control command of this script.
    const ControlLine& ControlOf(const InputScriptCommand& command) const { return Controls[command.Control]; }

    // Each broken line is an error "NAME:LINE: what is wrong" (after the first kMaxErrorsShown,
    // one line counts the rest); any of them and there is no script. Control lines are read with
    // `vocabulary`: without one, only the engine's own lines are known.
    static std::optional<InputScript> Parse(std::string_view text, std::string name,
                                            const ScriptVocabulary& vocabulary = ScriptVocabulary());
    // Only a regular file (or a link to one) of at most kMaxBytes: a pipe, a device or a folder
    // is an error, and reading never waits for a writer.
    static std::optional<InputScript> Load(const std::filesystem::path& path,
                                           const ScriptVocabulary& vocabulary = ScriptVocabulary());

private:
    // A setup line; the problem, or empty.
    std::string ReadSetup(const std::vector<std::string_view>& words);
};

}  // namespace engine
