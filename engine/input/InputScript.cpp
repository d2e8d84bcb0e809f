/*
 * Reads an input script into setup lines, settings, a seed and a time-ordered list of commands.
 * Load brings a regular file of limited size into memory and hands it to Parse, which splits it
 * into lines and words. Each line is tried as a setting, then as a setup control, then as a timed
 * line, whose command is read by LineReader for devices or ReadControlLine for controls. A broken
 * line is logged and parsing goes on, so one run shows several mistakes, but a single broken line
 * means no script is returned.
 */
#include "engine/input/InputScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptNumbers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using Kind = InputScriptCommand::Kind;
using Timing = ScriptVocabulary::Timing;
using DeviceKind = DeviceEvent::Kind;

// The words are views into the line, so the text must outlive them. A carriage return counts as a
// blank, which lets files with Windows line endings read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        // Blanks at the end of a line leave end equal to at, and no empty word is added.
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Reads the arguments of one line; the first problem is kept as the line's error.
class LineReader {
public:
    // Takes the whole line: word 0 is the time, word 1 the command and the rest its arguments. The
    // command is held by reference and filled in as the words are read, so after a failure it may
    // be half filled and must be dropped.
    LineReader(std::vector<std::string_view> words, InputScriptCommand& command)
        : m_Words(std::move(words)), m_Command(command) {}

    std::string Error;

    // Whether the command word is a device's, which this reads.
    static bool IsDeviceLine(std::string_view what) {
        return what == "pointer" || what == "key" || what == "pad" || what == "screen";
    }

    // Needs at least two words and a command that IsDeviceLine accepts, as anything but the first
    // three is taken for a screen line.
    bool Read() {
        const std::string_view what = m_Words[1];
        if (what == "pointer") return Pointer();
        if (what == "key") return Key();
        if (what == "pad") return Pad();
        return Screen();
    }

private:
    // Leaves out the time and the command word: "0.5 key down A" has four words and two arguments.
    // With fewer than two words the subtraction would wrap round.
    std::size_t Arguments() const { return m_Words.size() - 2; }
    std::string_view Argument(std::size_t index) const { return m_Words[index + 2]; }

    // Always false, so a reader can return it directly and stop at the first problem.
    bool Fail(std::string error) {
        if (Error.empty()) Error = std::move(error);
        return false;
    }

    // "key needs down or up, found 'press'"; without the finding when the line stops short.
    bool Needs(std::string_view what, std::string_view choices, std::string_view found) {
        // An empty finding means the line stopped before this word, so there is nothing to quote.
        if (found.empty()) return Fail(fmt::format("{} needs {}", what, choices));
        return Fail(fmt::format("{} needs {}, found '{}'", what, choices, found));
    }

    bool Usage(std::string_view usage) {
        // Quotes the word after the command, so it may be called only once a verb is known to be
        // there.
        return Fail(fmt::format("'{} {}' takes {}", m_Words[1], m_Words[2], usage));
    }

    bool Number(std::size_t index, std::string_view name, float& out) {
        if (auto value = ReadScriptFloat(Argument(index))) {
            out = *value;
            return true;
        }
        return Fail(fmt::format("{} must be a number, found '{}'", name, Argument(index)));
    }

    bool Whole(std::size_t index, std::string_view name, int& out) {
        if (auto value = ReadScriptInt(Argument(index))) {
            out = *value;
            return true;
        }
        return Fail(fmt::format("{} must be a whole number, found '{}'", name, Argument(index)));
    }

    bool Point(std::size_t index, Vector2& out) {
        // Y is not looked at when X is wrong, so the error names the first bad number. The caller
        // must have checked that both arguments exist.
        return Number(index, "X", out.x) && Number(index + 1, "Y", out.y);
    }

    // The line is a device's: what it did is read into the command's device event.
    DeviceEvent& Device(DeviceKind what) {
        m_Command.Device.What = what;
        return m_Command.Device;
    }

    // The verb after the command word; empty when the line stops there.
    std::string_view Verb() const { return Arguments() >= 1 ? Argument(0) : std::string_view(); }

    bool Pointer() {
        const std::string_view verb = Verb();
        if (verb == "down" || verb == "move") {
            DeviceEvent& event = Device(verb == "down" ? DeviceKind::PointerDown : DeviceKind::PointerMove);
            // The count is checked before any argument is read, as Argument does no bounds check.
            // In "0.5 pointer down 100 200 1" there are four: the verb, X at 1, Y at 2 and the ID
            // at 3.
            if (Arguments() != 3 && Arguments() != 4) return Usage("X Y and an optional pointer ID");
            if (!Point(1, event.Point)) return false;
            return Arguments() == 3 || PointerId(3);
        }
        if (verb == "up") {
            Device(DeviceKind::PointerUp);
            if (Arguments() > 2) return Usage("an optional pointer ID");
            // With the verb alone the ID keeps its default of 0, the primary pointer.
            return Arguments() == 1 || PointerId(1);
        }
        return Needs("pointer", "down, move or up", verb);
    }

    bool PointerId(std::size_t index) {
        int& id = m_Command.Device.PointerId;
        if (!Whole(index, "the pointer ID", id)) return false;
        // The ID is already stored when the range is checked; that does no harm because a failed
        // line's command is never added to the script.
        if (id < 0 || id > InputScript::kMaxPointerId) {
            return Fail(fmt::format("the pointer ID must be 0 to {}, found {}", InputScript::kMaxPointerId, id));
        }
        return true;
    }

    bool Key() {
        const std::string_view verb = Verb();
        if (verb != "down" && verb != "up") return Needs("key", "down or up", verb);
        DeviceEvent& event = Device(verb == "down" ? DeviceKind::KeyDown : DeviceKind::KeyUp);
        if (Arguments() != 2) return Usage("a key name");
        const std::optional<KeyCode> key = ParseEnum<KeyCode>(Argument(1));
        // None is refused even if it parses as a name, because Input ignores it and the line would
        // replay as nothing.
        if (!key || *key == KeyCode::None) return Fail(fmt::format("unknown key '{}'", Argument(1)));
        event.Key = *key;
        return true;
    }

    bool Pad() {
        // Here the pad number comes before the verb, so "2 pad 1 down 3" has 1 at argument 0, the
        // verb at 1 and the button at 2. Usage would quote the number as the verb, so these errors
        // spell out their own text.
        if (Arguments() < 2) return Fail("pad needs a pad number and connect, disconnect, down or up");
        int& pad = m_Command.Device.Pad;
        if (!Whole(0, "the pad number", pad)) return false;
        if (pad < 1 || pad > Input::kPadCount) return Fail(fmt::format("the pad number must be 1 or 2, found {}", pad));
        const std::string_view verb = Argument(1);
        if (verb == "connect" || verb == "disconnect") {
            Device(verb == "connect" ? DeviceKind::PadConnect : DeviceKind::PadDisconnect);
            if (Arguments() != 2) return Fail(fmt::format("'pad {} {}' takes nothing more", pad, verb));
            return true;
        }
        if (verb == "down" || verb == "up") {
            DeviceEvent& event = Device(verb == "down" ? DeviceKind::PadButtonDown : DeviceKind::PadButtonUp);
            if (Arguments() != 3) return Fail(fmt::format("'pad {} {}' takes a button number", pad, verb));
            if (!Whole(2, "the button", event.Button)) return false;
            if (event.Button < 0 || event.Button >= Input::kPadButtonCount) {
                return Fail(fmt::format("the button must be 0 to {}, found {}", Input::kPadButtonCount - 1,
                                        event.Button));
            }
            return true;
        }
        return Needs("pad", "connect, disconnect, down or up", verb);
    }

    // A screen line has no verb, so its arguments start straight at the width.
    bool Screen() {
        DeviceEvent& event = Device(DeviceKind::Screen);
        if (Arguments() != 2 && Arguments() != 3) {
            return Fail("'screen' takes a width and a height in pixels and optional dots per inch");
        }
        if (!Whole(0, "the width", event.Width) || !Whole(1, "the height", event.Height)) return false;
        if (event.Width <= 0 || event.Height <= 0) {
            return Fail(fmt::format("the screen size must be positive, found {}x{}", event.Width, event.Height));
        }
        // Left out, the density stays 0, which Report takes as no change. A written 0 is refused,
        // so it cannot be mistaken for that.
        if (Arguments() == 3) {
            if (!Number(2, "the density", event.Dpi)) return false;
            if (event.Dpi <= 0.0f) return Fail(fmt::format("the density must be positive, found {}", event.Dpi));
        }
        return true;
    }

    std::vector<std::string_view> m_Words;
    InputScriptCommand& m_Command;
};

// A control line as read, and what is wrong with it (empty when nothing).
struct ReadControl {
    // Meant for use only when Error is empty: some errors leave it blank, others come with a line
    // already filled in.
    ControlLine Line;
    std::string Error;
};

// Reads the control line that starts at words[first], spelled `control NAME WORDS...` or
// `NAME WORDS...`; nothing when words[first] is neither `control` nor a name of the vocabulary.
std::optional<ReadControl> ReadControlLine(const std::vector<std::string_view>& words, std::size_t first,
                                           const ScriptVocabulary& vocabulary, Timing timing) {
    // Has three outcomes: nothing, so the caller can try another reading; an error; or a finished
    // line. A line spelled with `control` never gives nothing, since the writer clearly meant a
    // control.
    std::size_t at = first;
    const bool spelledOut = words[first] == "control";
    // The position moves past `control` only when that word is present; being then at the end
    // means no name follows.
    if (spelledOut && ++at == words.size()) return ReadControl{{}, "control needs the name of a control"};
    const ScriptVocabulary::Entry* entry = vocabulary.Find(words[at]);
    if (!entry) {
        if (!spelledOut) return std::nullopt;
        const std::vector<std::string> names = vocabulary.Names();
        if (names.empty()) return ReadControl{{}, fmt::format("unknown control '{}': no controls are known", words[at])};
        return ReadControl{{}, fmt::format("unknown control '{}': the controls are {}", words[at], JoinWithAnd(names))};
    }
    ReadControl read;
    read.Line.Name = entry->Name;
    // The words are copied into strings, so the control line outlives the script text. There may
    // be none.
    for (std::size_t i = at + 1; i < words.size(); ++i) read.Line.Words.emplace_back(words[i]);
    if (entry->When == timing) {
        // The entry judges the words only when the line stands in the right place, so a misplaced
        // line gets the error about its time and no other.
        read.Error = entry->Accepts(read.Line);
    } else if (timing == Timing::Timed) {
        read.Error = fmt::format("'{}' is a setup line and takes no time", entry->Name);
    } else {
        read.Error = fmt::format("'{}' is a timed line: it needs a time before it", entry->Name);
    }
    return read;
}

// Names just the timed controls, because this is used after a time was read, where a setup control
// would be refused.
std::string UnknownCommand(std::string_view what, const ScriptVocabulary& vocabulary) {
    std::vector<std::string> commands{"pointer", "key", "pad", "screen"};
    for (std::string& name : vocabulary.Names(Timing::Timed)) commands.push_back(std::move(name));
    return fmt::format("unknown command '{}': the commands are {}", what, JoinWithAnd(commands));
}

}  // namespace

bool InputScript::HasSetup(std::string_view name) const {
    return std::any_of(Setup.begin(), Setup.end(), [name](const ControlLine& line) { return line.Name == name; });
}

// Blank and comment-only lines are skipped but still counted, so error messages give the line
// number an editor shows. Setup lines may stand anywhere, even between timed lines, and do not
// affect the time order.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string name,
                                              const ScriptVocabulary& vocabulary) {
    InputScript script;
    script.Name = std::move(name);
    int broken = 0;
    float previousTime = 0.0f;
    int lineNumber = 0;
    std::size_t at = 0;
    // The last line needs no newline: when none is found, end is the text size and at goes one
    // past it, which stops the loop. Text that ends in a newline gives one more, empty line, which
    // is skipped.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;

        const auto fail = [&](const std::string& error) {
            // Every broken line is counted, also those past the limit, so the total is right for
            // the summary.
            if (++broken <= kMaxErrorsShown) Log::Error("{}:{}: {}", script.Name, lineNumber, error);
        };
        if (words[0] == "seed" || words[0] == "set") {
            if (std::string error = script.ReadSetup(words); !error.empty()) fail(error);
            continue;
        }
        // A line that begins with a time finds no control here and falls through. A timed control
        // written without its time is caught here with an error saying so.
        if (std::optional<ReadControl> setup = ReadControlLine(words, 0, vocabulary, Timing::Setup)) {
            if (setup->Error.empty()) {
                script.Setup.push_back(std::move(setup->Line));
            } else {
                fail(setup->Error);
            }
            continue;
        }
        InputScriptCommand command;
        command.Line = lineNumber;
        const std::optional<float> time = ReadScriptFloat(words[0]);
        if (!time) {
            fail(fmt::format("a line starts with its time in seconds, found '{}'", words[0]));
            continue;
        }
        if (*time < 0.0f || *time > kMaxSeconds) {
            fail(fmt::format("the time must be 0 to {} seconds, found {}", kMaxSeconds, words[0]));
            continue;
        }
        // Equal times are fine, and such commands keep the order of their lines.
        if (*time < previousTime) {
            fail(fmt::format("the time {} comes before the previous line's {}", words[0], previousTime));
            continue;
        }
        if (words.size() < 2) {
            fail(fmt::format("a command must follow the time {}", words[0]));
            continue;
        }
        // The time counts even if the command after it turns out broken, while a line refused for
        // its time leaves it alone. With 1.0, 0.5 and 0.8, both later lines are measured against
        // 1.0 and refused.
        command.Time = previousTime = *time;
        // Checked ahead of devices and controls, and kept as a time in End instead of becoming a
        // command.
        if (words[1] == "end") {
            if (words.size() != 2) {
                fail("'end' takes nothing more");
            } else if (script.End) {
                fail("a script ends only once");
            } else {
                script.End = *time;
            }
            continue;
        }
        if (script.End) {
            fail(fmt::format("nothing can follow the end at {}", *script.End));
            continue;
        }
        // Device words win over a control of the same name, which can still be reached by writing
        // `control` before it.
        if (LineReader::IsDeviceLine(words[1])) {
            LineReader reader(std::move(words), command);
            if (!reader.Read()) {
                fail(reader.Error);
                continue;
            }
        } else if (std::optional<ReadControl> control = ReadControlLine(words, 1, vocabulary, Timing::Timed)) {
            if (!control->Error.empty()) {
                fail(control->Error);
                continue;
            }
            command.What = Kind::Control;
            // Taken before the push, so the size is the index the new line is about to get: 0 for
            // the first control.
            command.Control = static_cast<std::uint32_t>(script.Controls.size());
            script.Controls.push_back(std::move(control->Line));
        } else {
            fail(UnknownCommand(words[1], vocabulary));
            continue;
        }
        script.Commands.push_back(std::move(command));
    }
    if (broken > kMaxErrorsShown) {
        // With a limit of 10, 13 broken lines would show 10 and report 3 more.
        const int rest = broken - kMaxErrorsShown;
        Log::Error("{}: {} more broken {} not shown", script.Name, rest, rest == 1 ? "line" : "lines");
    }
    // No partial script is handed out, since a replay with lines left out would go differently.
    if (broken > 0) return std::nullopt;
    return script;
}

// Returns the error, or an empty string when the value was stored. Settings add up in the order
// written, while a later seed replaces an earlier one.
std::string InputScript::ReadSetup(const std::vector<std::string_view>& words) {
    if (words.size() != 2) return fmt::format("'{}' takes one value", words[0]);
    if (words[0] == "set") {
        const std::string_view setting = words[1];
        // A missing dot gives npos, the largest value, so it also counts as after the '='.
        // "Group.Field=1.5" passes with its dot at 5 and '=' at 11; "Field=1.5" fails with its dot
        // at 7 and '=' at 5.
        if (setting.find('=') == std::string_view::npos || setting.find('.') > setting.find('=')) {
            return fmt::format("set takes Group.Field=VALUE, found '{}'", setting);
        }
        Settings.emplace_back(setting);
        return {};
    }
    unsigned long long seed = 0;
    const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), seed);
    // Parsing stops at the first character that is no digit, so "12abc" succeeds but ends early
    // and is refused here. A minus sign or a number too large gives an error code.
    if (error != std::errc() || end != words[1].data() + words[1].size()) {
        return fmt::format("the seed must be a whole number of 0 or more, found '{}'", words[1]);
    }
    Seed = seed;
    return {};
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, const ScriptVocabulary& vocabulary) {
    // Non-blocking: opening a pipe that has no writer would otherwise wait for one.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Error("Cannot read input script {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    struct stat status {};
    std::string problem;
    // Asks about the open descriptor, not the path, so the file that is checked is the one that is
    // read. The type is tested before the size, which means little for a pipe or a device.
    if (::fstat(descriptor, &status) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem = "it is not a regular file";
    } else if (static_cast<std::uint64_t>(status.st_size) > kMaxBytes) {
        problem = fmt::format("it is {} bytes, more than the limit of {}", status.st_size, kMaxBytes);
    }
    std::string text;
    if (problem.empty()) {
        text.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        // One read may return fewer bytes than asked, so it repeats until the size from fstat is
        // reached. A signal only causes another try; an error or an early end of file leaves the
        // loop with bytes missing.
        while (done < text.size()) {
            const ssize_t got = ::read(descriptor, text.data() + done, text.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        if (done < text.size()) problem = "it was cut short while it was read";
    }
    ::close(descriptor);
    // Tested after the close, so the descriptor is given back on failure as well as on success.
    if (!problem.empty()) {
        Log::Error("Cannot read input script {}: {}", path.string(), problem);
        return std::nullopt;
    }
    return Parse(text, path.string(), vocabulary);
}

}  // namespace engine
