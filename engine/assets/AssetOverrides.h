#pragma once

#include "engine/assets/Json.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonReader;

// One --set Group.Field=VALUE of the command line, or one entry of an overrides file.
struct AssetOverride {
    std::string Path;
    std::string Value;
    std::string Origin;     // the overrides file it came from; empty for --set
    bool Matched = false;   // a loaded asset had this field
    bool Reported = false;  // its failure has already been logged
};

// The --set overrides of this run. When an asset loads, those whose first path segment names one
// of its top-level groups (or the asset itself: "GameConfig.Debug.m_EnableDebug") are written into
// its parsed JSON before binding, so the binder type-checks them like any authored value. An
// object value is merged into the group it names: fields it does not mention keep their values,
// and fields the group does not have are warnings.
class AssetOverrides {
public:
    // "Group.Field=VALUE"; false, with an error line, when the text is not of that form.
    static bool AddArgument(std::string_view argument);
    static void Add(std::string path, std::string value, std::string origin = {});
    // An overrides file: one JSON object whose keys are paths as --set takes them and whose
    // values are their JSON values. False, with an error line naming the file (and the key),
    // when it cannot be read or is not of that form; nothing of it is added then.
    static bool AddFile(const std::string& file);
    // How messages name the override: "--set Group.Field" or "file: Group.Field".
    static std::string Label(const AssetOverride& entry);
    static void Clear();
    static const std::vector<AssetOverride>& All();

    // JSON when the text parses as JSON (a number, true, false, a list...), else the text itself.
    static Json ParseValue(std::string_view text);

    // An override written into an asset's JSON, with its path inside that asset.
    struct Applied {
        std::size_t Index;
        std::string Path;
    };

    // Writes the overrides meant for this asset into its JSON and marks their paths on the reader.
    static std::vector<Applied> ApplyTo(std::string_view assetName, const std::vector<std::string>& topLevelFields,
                                        Json& json, JsonReader& reader);
    // After binding: an override whose path the reader bound has found its field.
    static void Confirm(const std::vector<Applied>& applied, const JsonReader& reader);

    // Once every asset is loaded: an error for each override that matched no field of any of them.
    // Returns how many there were.
    static int ReportUnmatched();
};

}  // namespace engine
