/*
 * Gives a test its own folder on disk and points the global asset root at it for the object's
 * lifetime. The old root is saved before the change and restored before the folder is deleted, so
 * nested instances must end in reverse order of creation.
 */
#pragma once

#include "engine/assets/AssetDatabase.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace brawl_tests {

// A fresh assets folder under the system's temp directory, made the asset root while it lives.
class TempAssetFolder {
public:
    TempAssetFolder() : m_PreviousRoot(engine::AssetDatabase::Root()) {
        std::random_device random;
        // Two random numbers make a clash unlikely; create_directories accepts an existing folder,
        // so a clash would go unnoticed.
        m_Path = std::filesystem::temp_directory_path() /
                 ("brawl-assets-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(m_Path);
        engine::AssetDatabase::SetRoot(m_Path);
    }
    ~TempAssetFolder() {
        engine::AssetDatabase::SetRoot(m_PreviousRoot);
        // With an error code, a failed removal does not throw out of the destructor, which would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    void Write(std::string_view assetPath, std::string_view text) const {
        // The path must be relative, since an absolute one would replace m_Path in the join.
        const std::filesystem::path file = m_Path / std::filesystem::path(assetPath);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_PreviousRoot;
    std::filesystem::path m_Path;
};

}  // namespace brawl_tests
