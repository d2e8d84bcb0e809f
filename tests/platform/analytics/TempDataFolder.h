#pragma once

#include "engine/assets/Json.h"
#include "platform/DataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace brawl_tests {

// A fresh folder under the system's temporary folder, set as the data folder while it lives and
// removed with everything in it at the end.
class TempDataFolder {
public:
    TempDataFolder() {
        static int counter = 0;
        m_Path = std::filesystem::temp_directory_path() /
                 ("brawl-analytics-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
        platform::DataFolder::Set(m_Path);
    }
    ~TempDataFolder() {
        platform::DataFolder::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path AnalyticsFile(const std::string& name) const { return m_Path / "analytics" / name; }

    // Every line of an analytics file, parsed; a line that is not JSON fails the test at the caller.
    std::vector<engine::Json> Lines(const std::string& name) const {
        std::vector<engine::Json> lines;
        std::ifstream in(AnalyticsFile(name));
        for (std::string text; std::getline(in, text);) {
            lines.push_back(engine::Json::parse(text, nullptr, false));
        }
        return lines;
    }

    std::string Text(const std::string& name) const {
        std::ifstream in(AnalyticsFile(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path m_Path;
};

}  // namespace brawl_tests
