#pragma once

#include "engine/assets/AssetDatabase.h"

#include <filesystem>

namespace brawl_tests {

// Points the asset root at the repository's own assets folder while it lives.
class ShippedAssets {
public:
    ShippedAssets() : m_PreviousRoot(engine::AssetDatabase::Root()) {
        engine::AssetDatabase::SetRoot(std::filesystem::path(BRAWL_SOURCE_DIR) / "assets");
    }
    ~ShippedAssets() { engine::AssetDatabase::SetRoot(m_PreviousRoot); }
    ShippedAssets(const ShippedAssets&) = delete;
    ShippedAssets& operator=(const ShippedAssets&) = delete;

private:
    std::filesystem::path m_PreviousRoot;
};

}  // namespace brawl_tests
