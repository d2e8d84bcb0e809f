/*
 * Writes a session as script text, one line per event or control, and tracks whether the file is
 * still whole. Open writes the header, seed, settings and setup lines; Record adds timed lines;
 * Close adds the end line and decides whether the file is kept. The first failure sets m_Failed,
 * after which Record does nothing and Close removes the file.
 */
#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

// The plain fmt form is the shortest text that reads back as the same float, so 0.1f is written as
// 0.1 and replays exactly.
std::string Number(float value) { return fmt::format("{}", value); }

// Only a file of our own making: never a device or a pipe the path named.
void RemovePartial(const std::filesystem::path& path) {
    // The status is that of the path itself, so a symbolic link counts as a link and is left in
    // place. Errors go into the code instead of being thrown.
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular) {
        std::filesystem::remove(path, error);
    }
}
}  // namespace

bool InputRecorder::Open(const std::filesystem::path& path, unsigned long long seed,
                         const std::vector<std::string>& settings, const std::vector<ControlLine>& setup) {
    m_Path = path;
    // Checked before the file is opened, because opening truncates: a refused setup line leaves an
    // existing file untouched.
    for (const ControlLine& line : setup) {
        if (!Writable(line)) {
            Log::Error("The recording {} cannot hold the setup line '{}'", path.string(), Describe(line));
            return false;
        }
    }
    m_File.open(path, std::ios::out | std::ios::trunc);
    if (!m_File) {
        Log::Error("Cannot write the recording {}", path.string());
        return false;
    }
    m_File << "# brawl session recording: replay with brawl sim --input " << path.filename().string() << "\n";
    m_File << "seed " << seed << "\n";
    for (const std::string& setting : settings) m_File << "set " << setting << "\n";
    for (const ControlLine& line : setup) m_File << Describe(line) << "\n";
    // The stream buffers its output, so a full disk may only show once it is flushed; the test has
    // to come after.
    m_File.flush();
    if (!m_File) {
        Log::Error("Cannot write the recording {}", path.string());
        m_File.close();
        RemovePartial(path);
        return false;
    }
    return true;
}

// Time is worked out from the frame number, so rounding does not add up over a session. At 60
// frames a second, frame 1 would be 0.016667 and frame 90 would be 1.500000.
std::string InputRecorder::FrameTime(int frame) { return fmt::format("{:.6f}", frame / static_cast<double>(Time::kFramesPerSecond)); }

std::string InputRecorder::Describe(const DeviceEvent& event) {
    using Kind = DeviceEvent::Kind;
    // Pointer 0 is written without its ID, since the script reader leaves the ID at 0 when none is
    // given.
    const std::string id = event.PointerId == 0 ? "" : " " + std::to_string(event.PointerId);
    const std::string point = Number(event.Point.x) + " " + Number(event.Point.y);
    switch (event.What) {
        case Kind::PointerDown: return "pointer down " + point + id;
        case Kind::PointerMove: return "pointer move " + point + id;
        case Kind::PointerUp: return "pointer up" + id;
        case Kind::KeyDown: return std::string("key down ") + ToString(event.Key);
        case Kind::KeyUp: return std::string("key up ") + ToString(event.Key);
        case Kind::PadConnect: return fmt::format("pad {} connect", event.Pad);
        case Kind::PadDisconnect: return fmt::format("pad {} disconnect", event.Pad);
        case Kind::PadButtonDown: return fmt::format("pad {} down {}", event.Pad, event.Button);
        case Kind::PadButtonUp: return fmt::format("pad {} up {}", event.Pad, event.Button);
        case Kind::Screen:
            return event.Dpi > 0.0f ? fmt::format("screen {} {} {}", event.Width, event.Height, event.Dpi)
                                    : fmt::format("screen {} {}", event.Width, event.Height);
    }
    return {};
}

bool InputRecorder::Writable(const ControlLine& line) {
    const auto plain = [](const std::string& word) {
        // A blank would split the word in two, a '#' would turn the rest into a comment, and an
        // empty word would vanish on reading.
        return !word.empty() && word.find_first_of(" \t\r\n#") == std::string::npos;
    };
    return plain(line.Name) && std::all_of(line.Words.begin(), line.Words.end(), plain);
}

std::string InputRecorder::Describe(const ControlLine& line) {
    std::string text = line.Name;
    for (const std::string& word : line.Words) text.append(" ").append(word);
    return text;
}

void InputRecorder::Record(int frame, const DeviceEvent& event) {
    if (!m_File.is_open() || m_Failed) return;
    WriteLine(FrameTime(frame) + ' ' + Describe(event));
}

void InputRecorder::Record(int frame, const ControlLine& line) {
    if (!m_File.is_open() || m_Failed) return;
    if (!Writable(line)) {
        // Marks the whole recording as failed, so Close will delete it rather than keep a script
        // with a gap.
        m_Failed = true;
        Log::Error("The recording {} cannot hold the control line '{}'; it stops here", m_Path.string(),
                   Describe(line));
        return;
    }
    WriteLine(FrameTime(frame) + ' ' + Describe(line));
}

void InputRecorder::WriteLine(const std::string& text) {
    m_File << text << '\n';
    m_File.flush();
    if (!m_File) {
        m_Failed = true;
        Log::Error("The recording {} could not be written; it stops here", m_Path.string());
    }
}

bool InputRecorder::Close(int frames) {
    // Closing again, or without an open file, writes nothing and repeats the earlier verdict.
    if (!m_File.is_open()) return !m_Failed;
    if (!m_Failed) m_File << FrameTime(frames) << " end\n";
    m_File.close();
    // Closing flushes the end line, so a write that fails this late shows only now.
    if (!m_File && !m_Failed) {
        m_Failed = true;
        Log::Error("The recording {} could not be finished", m_Path.string());
    }
    if (m_Failed) RemovePartial(m_Path);
    return !m_Failed;
}

}  // namespace engine
