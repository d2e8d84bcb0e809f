#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetReport.h"
#include "engine/assets/TextPosition.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}

// nlohmann's message repeats the position it counted itself; keep only the reason after it.
std::string_view ParseErrorReason(std::string_view message) {
    const auto column = message.find("column ");
    if (column != std::string_view::npos) {
        const auto colon = message.find(": ", column);
        if (colon != std::string_view::npos) return message.substr(colon + 2);
    }
    const auto bracket = message.find("] ");
    return bracket == std::string_view::npos ? message : message.substr(bracket + 2);
}

}  // namespace

void AssetDatabase::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& AssetDatabase::Root() { return RootPath(); }

std::string AssetDatabase::DisplayPath(std::string_view assetPath) {
    return (RootPath() / std::filesystem::path(assetPath)).generic_string();
}

std::optional<Json> AssetDatabase::LoadJson(std::string_view assetPath) {
    const std::string source = DisplayPath(assetPath);
    std::ifstream file(RootPath() / std::filesystem::path(assetPath), std::ios::binary);
    if (!file) {
        AssetReport::Error("{}: cannot open the file", source);
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseJson(text.str(), source);
}

std::optional<Json> AssetDatabase::ParseJson(std::string_view text, std::string_view source) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // `byte` counts from 1 and points at the character that could not be read.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const TextPosition position = TextPositionAt(text, offset);
        AssetReport::Error("{}:{}:{}: {}", source, position.Line, position.Column, ParseErrorReason(error.what()));
    } catch (const std::exception& error) {
        AssetReport::Error("{}: {}", source, error.what());
    }
    return std::nullopt;
}

}  // namespace engine
