#pragma once

#include "platform/DataFolder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>

namespace brawl_tests {

// A fresh temporary folder holding the data folder "data" and its neighbours, so that a test can
// tell whether anything outside the data folder was touched. The data folder is set while the
// sandbox lives; everything goes at the end.
class DataFolderSandbox {
public:
    DataFolderSandbox() {
        static int counter = 0;
        m_Root = std::filesystem::temp_directory_path() /
                 ("brawl-util-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(Data());
        platform::DataFolder::Set(Data());
    }
    ~DataFolderSandbox() {
        platform::DataFolder::Set({});
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    DataFolderSandbox(const DataFolderSandbox&) = delete;
    DataFolderSandbox& operator=(const DataFolderSandbox&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }
    std::filesystem::path Data() const { return m_Root / "data"; }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Every entry below a folder with the text of its files (links as "-> target"), to compare
    // before and after.
    static std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
        std::map<std::string, std::string> entries;
        if (!std::filesystem::exists(folder)) return entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = std::filesystem::relative(entry.path(), folder).string();
            if (entry.is_symlink()) {
                entries[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
            } else if (entry.is_regular_file()) {
                entries[name] = Read(entry.path());
            } else {
                entries[name] = "/";
            }
        }
        return entries;
    }

private:
    std::filesystem::path m_Root;
};

}  // namespace brawl_tests
