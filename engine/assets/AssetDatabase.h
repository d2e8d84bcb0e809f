#pragma once

#include "engine/assets/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// JSON assets by path under the assets folder ("assets" in the working directory unless the
// command was given --assets DIR). Loading never throws: problems are reported and give none.
class AssetDatabase {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file's path as messages name it: the root joined with the asset path.
    static std::string DisplayPath(std::string_view assetPath);

    // Reads and parses assets/<assetPath>. A missing file or a syntax error is an error naming
    // the file (and the line and column of the mistake) and gives none.
    static std::optional<Json> LoadJson(std::string_view assetPath);

    // Parses JSON text read from `source`, reporting a syntax error as LoadJson does.
    static std::optional<Json> ParseJson(std::string_view text, std::string_view source);
};

}  // namespace engine
