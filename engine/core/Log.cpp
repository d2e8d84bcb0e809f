/*
 * Sends each log line in turn to standard error, to the open log file and to every registered
 * LogCapture. The level overloads end in Log::Write, which works on one LogState taken from the
 * current EngineContext. The settings, the file and the list of captures all live in that state,
 * so a capture sees a line only when both were made under the same context.
 */
#include "engine/core/Log.h"

#include "engine/core/EngineContext.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace engine {
namespace {

struct LogState : EngineContext::Part {
    AppendOnlyFile File;
    LogLevel ConsoleLevel = LogLevel::Info;
    bool ConsoleEnabled = true;
    std::vector<LogCapture*> Captures;
};

LogState& State() { return EngineContext::Current().Get<LogState>(); }

}  // namespace

std::span<const EnumName<LogLevel>> EnumNames(LogLevel) {
    static constexpr std::array<EnumName<LogLevel>, 3> k_Names{{
        {LogLevel::Info, "info"},
        {LogLevel::Warning, "warning"},
        {LogLevel::Error, "error"},
    }};
    return k_Names;
}

const char* ToString(LogLevel level) { return EnumToString(level, "info"); }

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.ConsoleEnabled && level >= state.ConsoleLevel) {
        // The text is a view with no guaranteed terminator, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    if (state.File.IsOpen()) {
        std::string line = fmt::format("[{}] {}\n", ToString(level), text);
        std::string reason;
        // A log that fails mid-run has nowhere to say so but the console, once.
        if (!state.File.Append(line, reason)) {
            // Written straight to stderr: going through Log::Error would re-enter Write with the
            // file still open and try the same append again. Closing the file afterwards keeps
            // this message from repeating on the next line.
            std::fprintf(stderr, "[error] cannot write the log file %s: %s\n", state.File.Path().c_str(), reason.c_str());
            state.File.Close();
        }
    }
    for (LogCapture* capture : state.Captures) {
        capture->m_Lines.push_back({level, std::string(text)});
    }
}

bool Log::OpenFile(const std::filesystem::path& path, AppendOnlyFile::Rotation rotation) {
    LogState& state = State();
    std::error_code error;
    // The error code form does not throw, and its result is ignored: the Open below decides
    // whether the call succeeds.
    std::filesystem::create_directories(path.parent_path(), error);
    std::string reason;
    if (!state.File.Open(path, rotation, reason)) {
        std::fprintf(stderr, "[error] cannot open log file %s: %s\n", path.string().c_str(), reason.c_str());
        return false;
    }
    return true;
}

void Log::CloseFile() { State().File.Close(); }

void Log::SetConsoleLevel(LogLevel level) { State().ConsoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().ConsoleEnabled = enabled; }

// Registers a raw pointer, so the capture must stay at this address until its destructor takes it
// out again.
LogCapture::LogCapture() { State().Captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().Captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : m_Lines) {
        if (line.Level == level) texts.push_back(line.Text);
    }
    return texts;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& line) { return line.Level == level && line.Text == text; });
}

// Compares whole texts, not parts: after "ab" and "abc" are logged, Count("ab") is 1.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                          [&](const LogLine& line) { return line.Text == text; }));
}

}  // namespace engine
