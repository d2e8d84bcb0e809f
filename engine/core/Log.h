#pragma once

#include "engine/core/AppendOnlyFile.h"
#include "engine/core/EnumNames.h"

#include <fmt/format.h>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::span<const EnumName<LogLevel>> EnumNames(LogLevel);
// The level as log lines show it ("warning"); "info" for a value outside the enumeration.
const char* ToString(LogLevel level);

struct LogLine {
    LogLevel Level;
    std::string Text;
};

// The engine's log: every line goes to the console (standard error, so that standard output stays
// free for machine-readable results), to the log file once one is opened, and to any capture.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Info(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Warning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    // Past 8 MiB the log starts afresh, keeping the three before it ("NAME.log.1"...).
    static constexpr AppendOnlyFile::Rotation kFileRotation{8u << 20, 3};

    // Appends to this file (creating its folder), never through a link in its place; false with a
    // console error when it cannot.
    static bool OpenFile(const std::filesystem::path& path, AppendOnlyFile::Rotation rotation = kFileRotation);
    static void CloseFile();

    // Lines below this level are not written to the console (file and captures get all).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
};

// Records every line written while it lives; for tests that assert exact log lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_Lines; }
    // Lines of one level only, texts in order.
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { m_Lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> m_Lines;
};

}  // namespace engine
