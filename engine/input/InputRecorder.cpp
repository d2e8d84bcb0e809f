#include "engine/input/InputRecorder.h"

#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

namespace {
using Kind = InputScriptCommand::Kind;
constexpr double kFrameTime = 1.0 / 60.0;

std::string Number(float value) { return fmt::format("{}", value); }

// Only a file of our own making: never a device or a pipe the path named.
void RemovePartial(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular) {
        std::filesystem::remove(path, error);
    }
}
}  // namespace

bool InputRecorder::Open(const std::filesystem::path& path, unsigned long long seed,
                         const std::vector<std::string>& settings, bool autopilot) {
    m_Path = path;
    m_File.open(path, std::ios::out | std::ios::trunc);
    if (!m_File) {
        Log::Error("Cannot write the recording {}", path.string());
        return false;
    }
    m_File << "# brawl session recording: replay with brawl sim --input " << path.filename().string() << "\n";
    m_File << "seed " << seed << "\n";
    for (const std::string& setting : settings) m_File << "set " << setting << "\n";
    if (autopilot) m_File << "autopilot\n";
    m_File.flush();
    if (!m_File) {
        Log::Error("Cannot write the recording {}", path.string());
        m_File.close();
        RemovePartial(path);
        return false;
    }
    return true;
}

std::string InputRecorder::FrameTime(int frame) { return fmt::format("{:.6f}", frame * kFrameTime); }

std::string InputRecorder::Describe(const InputScriptCommand& command) {
    const std::string id = command.PointerId == 0 ? "" : " " + std::to_string(command.PointerId);
    const std::string point = Number(command.Point.x) + " " + Number(command.Point.y);
    switch (command.What) {
        case Kind::PointerDown: return "pointer down " + point + id;
        case Kind::PointerMove: return "pointer move " + point + id;
        case Kind::PointerUp: return "pointer up" + id;
        case Kind::KeyDown: return std::string("key down ") + ToString(command.Key);
        case Kind::KeyUp: return std::string("key up ") + ToString(command.Key);
        case Kind::PadConnect: return fmt::format("pad {} connect", command.Pad);
        case Kind::PadDisconnect: return fmt::format("pad {} disconnect", command.Pad);
        case Kind::PadButtonDown: return fmt::format("pad {} down {}", command.Pad, command.Button);
        case Kind::PadButtonUp: return fmt::format("pad {} up {}", command.Pad, command.Button);
        case Kind::Screen:
            return command.Dpi > 0.0f ? fmt::format("screen {} {} {}", command.Width, command.Height, command.Dpi)
                                      : fmt::format("screen {} {}", command.Width, command.Height);
        case Kind::JoystickDirection: return "joystick " + point;
        case Kind::JoystickPress: return "joystick press " + point;
        case Kind::JoystickDrag: return "joystick drag " + point;
        case Kind::JoystickRelease: return "joystick release";
        case Kind::ActionDown: return "action down";
        case Kind::ActionUp: return "action up";
    }
    return {};
}

void InputRecorder::Record(int frame, const InputScriptCommand& command) {
    if (!m_File.is_open() || m_Failed) return;
    m_File << FrameTime(frame) << ' ' << Describe(command) << '\n';
    m_File.flush();
    if (!m_File) {
        m_Failed = true;
        Log::Error("The recording {} could not be written; it stops here", m_Path.string());
    }
}

bool InputRecorder::Close(int frames) {
    if (!m_File.is_open()) return !m_Failed;
    if (!m_Failed) m_File << FrameTime(frames) << " end\n";
    m_File.close();
    if (!m_File && !m_Failed) {
        m_Failed = true;
        Log::Error("The recording {} could not be finished", m_Path.string());
    }
    if (m_Failed) RemovePartial(m_Path);
    return !m_Failed;
}

}  // namespace engine
