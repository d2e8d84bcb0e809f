#pragma once

#include <fmt/format.h>

#include <string_view>

namespace engine {

// Every problem found in the assets goes through here: it is logged and counted, so a command can
// tell broken assets apart from good ones when loading is over (and exit 2).
class AssetReport {
public:
    static void Error(std::string_view text);
    static void Warning(std::string_view text);

    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Warning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    static int ErrorCount();
    static int WarningCount();
    static void Reset();
};

}  // namespace engine
