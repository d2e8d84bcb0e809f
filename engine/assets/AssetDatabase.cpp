/*
 * Finds JSON files under a root folder and parses them within the JsonLimits bounds, turning
 * failures into AssetReport errors. LoadJson reads the bytes and hands them to ParseJson, which
 * also serves text read elsewhere. The root lives in the current EngineContext, so it must be set
 * there before loading starts.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonLimits.h"
#include "engine/assets/TextPosition.h"
#include "engine/core/EngineContext.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

struct AssetRoot : EngineContext::Part {
    std::filesystem::path Path = "assets";
};

std::filesystem::path& RootPath() { return EngineContext::Current().Get<AssetRoot>().Path; }

}  // namespace

void AssetDatabase::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& AssetDatabase::Root() { return RootPath(); }

// An absolute asset path replaces the root, as std::filesystem joins paths that way. The generic
// form uses forward slashes on every platform.
std::string AssetDatabase::DisplayPath(std::string_view assetPath) {
    return (RootPath() / std::filesystem::path(assetPath)).generic_string();
}

std::optional<Json> AssetDatabase::LoadJson(std::string_view assetPath) {
    const std::string source = DisplayPath(assetPath);
    const std::filesystem::path path = RootPath() / std::filesystem::path(assetPath);
    std::error_code error;
    // A folder or a device opens as a stream too; only a file is an asset.
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        AssetReport::Error("{}: not a regular file", source);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        AssetReport::Error("{}: cannot open the file", source);
        return std::nullopt;
    }
    // One byte past the limit is enough to tell the file is too long.
    std::string text;
    char buffer[1 << 16];
    // The last, partial read sets the fail bit but still delivers bytes, so the loop tests gcount
    // rather than the stream's state. Text may exceed the limit by up to one buffer.
    while (text.size() <= JsonLimits::kMaxDocumentBytes && file.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    }
    return ParseJson(text, source);
}

std::optional<Json> AssetDatabase::ParseJson(std::string_view text, std::string_view source) {
    JsonLimits::Failure failure;
    std::optional<Json> json = JsonLimits::Parse(text, JsonLimits::kMaxDocumentBytes, failure);
    if (!json) {
        // The offset is clamped to the text's length, so a failure located past the end is
        // reported at the end.
        const TextPosition position = TextPositionAt(text, std::min(failure.Offset, text.size()));
        AssetReport::Error("{}:{}:{}: {}", source, position.Line, position.Column, failure.Reason);
    }
    return json;
}

}  // namespace engine
