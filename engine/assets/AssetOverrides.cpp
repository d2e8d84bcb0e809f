/*
 * Keeps a list of path and value texts in the current EngineContext and writes them into asset
 * JSON as assets load. Entries arrive through AddArgument, AddFile or Add and stay as text until
 * ApplyTo parses the path, finds or creates the target and merges the value in. The caller then
 * binds the JSON and passes ApplyTo's result to Confirm, which marks the entries whose fields were
 * really read. ReportUnmatched belongs after the last asset, because until then an unmatched entry
 * may still find its owner. Two flags on each entry, Matched and Reported, carry its state between
 * these calls.
 */
#include "engine/assets/AssetOverrides.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonLimits.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/EngineContext.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <variant>

namespace engine {
namespace {

struct OverrideList : EngineContext::Part {
    std::vector<AssetOverride> Overrides;
};

std::vector<AssetOverride>& List() { return EngineContext::Current().Get<OverrideList>().Overrides; }

// One step of a path: a field name, or an index into a list ("Entries[2]").
using PathStep = std::variant<std::string, std::size_t>;

// The cast matters: std::isalnum is undefined for negative values, which a plain char may hold for
// non-ASCII bytes.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits a path into names and indices: "Entries[2].Name" gives "Entries", 2, "Name". Each
// dot-separated part must start with a name, so an empty path, "[2]", "A..B" and a trailing dot
// all give none.
std::optional<std::vector<PathStep>> ParsePath(std::string_view path) {
    std::vector<PathStep> steps;
    std::size_t i = 0;
    while (i < path.size()) {
        const std::size_t start = i;
        while (i < path.size() && IsNameChar(path[i])) ++i;
        if (i == start) return std::nullopt;
        steps.emplace_back(std::string(path.substr(start, i - start)));
        while (i < path.size() && path[i] == '[') {
            const std::size_t digits = ++i;
            std::size_t index = 0;
            while (i < path.size() && std::isdigit(static_cast<unsigned char>(path[i]))) {
                index = index * 10 + static_cast<std::size_t>(path[i] - '0');
                ++i;
            }
            // Rejects empty brackets, a non-digit inside them and a missing closing bracket.
            if (i == digits || i >= path.size() || path[i] != ']') return std::nullopt;
            ++i;
            steps.emplace_back(index);
        }
        if (i == path.size()) break;
        if (path[i] != '.' || i + 1 == path.size()) return std::nullopt;
        ++i;
    }
    if (steps.empty()) return std::nullopt;
    return steps;
}

// Rebuilds the text of steps from `from` up to but not including `to`. With from = 1,
// "GameConfig.Debug.Level" becomes "Debug.Level", the path as seen from inside the asset.
std::string StepsToPath(const std::vector<PathStep>& steps, std::size_t from, std::size_t to) {
    std::string path;
    for (std::size_t i = from; i < to && i < steps.size(); ++i) {
        if (const auto* name = std::get_if<std::string>(&steps[i])) {
            if (!path.empty()) path += '.';
            path += *name;
        } else {
            path += "[" + std::to_string(std::get<std::size_t>(steps[i])) + "]";
        }
    }
    return path;
}

// Walks to the value the steps name, creating missing groups on the way; none, with the reason,
// when the JSON holds something else there.
Json* Locate(Json& root, const std::vector<PathStep>& steps, std::size_t from, std::string& reason) {
    Json* node = &root;
    for (std::size_t i = from; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        if (const auto* name = std::get_if<std::string>(&steps[i])) {
            if (!node->is_object()) {
                reason = i == from ? std::string("the file is not an object") : StepsToPath(steps, from, i) + " is not a group";
                return nullptr;
            }
            auto found = node->find(*name);
            // A missing last field starts as null, which the merge then replaces; a missing field
            // on the way becomes an object so the walk can go on.
            if (found == node->end()) found = node->emplace(*name, last ? Json() : Json::object()).first;
            node = &*found;
        } else {
            const std::size_t index = std::get<std::size_t>(steps[i]);
            // Lists are never extended: an index must name an element that already exists.
            if (!node->is_array() || index >= node->size()) {
                reason = "there is no element " + StepsToPath(steps, from, i + 1);
                return nullptr;
            }
            node = &(*node)[index];
        }
    }
    return node;
}

// An object written over an object keeps the fields it does not mention, at every depth.
void MergeInto(Json& target, const Json& patch) {
    // Only two objects are merged; anything else, lists included, is replaced whole. Writing {"b":
    // 3} over {"a": 1, "b": 2} leaves {"a": 1, "b": 3}.
    if (!target.is_object() || !patch.is_object()) {
        target = patch;
        return;
    }
    for (const auto& item : patch.items()) {
        auto found = target.find(item.key());
        if (found == target.end()) {
            target[item.key()] = item.value();
        } else {
            MergeInto(*found, item.value());
        }
    }
}

}  // namespace

// Splits at the first '=', so the value may contain more of them: "A.B=x=y" sets A.B to "x=y".
bool AssetOverrides::AddArgument(std::string_view argument) {
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos || !ParsePath(argument.substr(0, equals))) {
        AssetReport::Error("--set {}: expected Group.Field=VALUE", argument);
        return false;
    }
    Add(std::string(argument.substr(0, equals)), std::string(argument.substr(equals + 1)));
    return true;
}

void AssetOverrides::Add(std::string path, std::string value, std::string origin) {
    List().push_back({std::move(path), std::move(value), std::move(origin), false, false});
}

std::string AssetOverrides::Label(const AssetOverride& entry) {
    return entry.Origin.empty() ? "--set " + entry.Path : entry.Origin + ": " + entry.Path;
}

bool AssetOverrides::AddFile(const std::string& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        AssetReport::Error("{}: cannot read the overrides file (it is missing or not a regular file)", file);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char buffer[1 << 16];
    // One byte past the limit is enough for the parser to tell the file is too long.
    while (in && text.size() <= JsonLimits::kMaxDocumentBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end of the file sets only the eof and fail bits; bad means a real read error,
    // and the partial text must not be parsed.
    if (in.bad()) {
        AssetReport::Error("{}: cannot read the overrides file", file);
        return false;
    }
    const std::optional<Json> json = AssetDatabase::ParseJson(text, file);
    if (!json) return false;
    if (!json->is_object()) {
        AssetReport::Error("{}: expected an object of \"Group.Field\": value, found {}", file, json->type_name());
        return false;
    }
    // All keys are checked before the first Add, so that one malformed path leaves the list
    // untouched.
    for (const auto& item : json->items()) {
        if (!ParsePath(item.key())) {
            AssetReport::Error("{}: {}: expected a Group.Field path", file, item.key());
            return false;
        }
    }
    // Values go back to JSON text because entries store text. A string keeps its quotes, so "12"
    // in a file stays a string when ParseValue reads it again.
    for (const auto& item : json->items()) Add(item.key(), item.value().dump(), file);
    return true;
}

void AssetOverrides::Clear() { List().clear(); }

const std::vector<AssetOverride>& AssetOverrides::All() { return List(); }

// The fallback lets a bare word be given without quotes: 12 becomes a number, while hello, which
// is not valid JSON, becomes the string "hello".
Json AssetOverrides::ParseValue(std::string_view text) {
    JsonLimits::Failure failure;
    if (std::optional<Json> parsed = JsonLimits::Parse(text, JsonLimits::kMaxDocumentBytes, failure)) return *parsed;
    return std::string(text);
}

// Entries are applied in list order, so a later override of the same field wins. A failed entry is
// marked Reported and skipped for the following assets, which keeps its error from repeating.
std::vector<AssetOverrides::Applied> AssetOverrides::ApplyTo(std::string_view assetName,
                                                             const std::vector<std::string>& topLevelFields,
                                                             Json& json, JsonReader& reader) {
    std::vector<Applied> applied;
    auto& overrides = List();
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        AssetOverride& entry = overrides[i];
        if (entry.Reported) continue;
        const auto steps = ParsePath(entry.Path);
        // Add stores paths unchecked, so a malformed one can first show up here.
        if (!steps) {
            entry.Reported = true;
            AssetReport::Error("{}: expected Group.Field=VALUE", Label(entry));
            continue;
        }
        // The asset's own name may lead the path, but only in front of one of its groups.
        std::size_t from = 0;
        const auto* first = std::get_if<std::string>(&(*steps)[0]);
        // "GameConfig.Debug.X" skips its first step when loading GameConfig; a lone "GameConfig"
        // is kept and looked up as a group.
        if (first && *first == assetName && steps->size() > 1) from = 1;
        // Null when an index follows the asset's name, as in "GameConfig[2]"; such a path
        // addresses no group.
        const auto* group = std::get_if<std::string>(&(*steps)[from]);
        // Not an error yet, since the group may belong to another asset. The entry stays
        // unreported for ReportUnmatched to judge.
        if (!group || std::find(topLevelFields.begin(), topLevelFields.end(), *group) == topLevelFields.end()) {
            continue;
        }
        // Taken as text, a value too deep or too long would be an odd message or a huge string.
        if (entry.Value.size() > JsonLimits::kMaxDocumentBytes || JsonLimits::TooDeepAt(entry.Value)) {
            entry.Reported = true;
            AssetReport::Error("{}: the value is nested deeper than {} levels or longer than {} bytes",
                               Label(entry), JsonLimits::kMaxDepth, JsonLimits::kMaxDocumentBytes);
            continue;
        }
        std::string reason;
        Json* target = Locate(json, *steps, from, reason);
        if (!target) {
            entry.Reported = true;
            AssetReport::Error("{}: {} in {}", Label(entry), reason, reader.Source());
            continue;
        }
        const Json value = ParseValue(entry.Value);
        MergeInto(*target, value);
        // Index is a position in the shared list, so the list must not be cleared or rebuilt
        // before Confirm uses it.
        applied.push_back({i, StepsToPath(*steps, from, steps->size())});
        reader.MarkOverridden(applied.back().Path, value.is_object(), entry.Origin.empty() ? "--set" : entry.Origin);
    }
    return applied;
}

// Being written into the JSON proves nothing, as Locate creates missing fields; only a path the
// reader bound counts as matched. One matching asset is enough, as the flag is not cleared here.
void AssetOverrides::Confirm(const std::vector<Applied>& applied, const JsonReader& reader) {
    auto& overrides = List();
    for (const Applied& entry : applied) {
        if (entry.Index < overrides.size() && reader.WasBound(entry.Path)) overrides[entry.Index].Matched = true;
    }
}

// Entries whose failure was logged earlier are left out of the count. Those found here are marked
// Reported, so a second call does not repeat them.
int AssetOverrides::ReportUnmatched() {
    int unmatched = 0;
    for (AssetOverride& entry : List()) {
        if (entry.Matched || entry.Reported) continue;
        entry.Reported = true;
        ++unmatched;
        AssetReport::Error("{}: matches no field of any loaded asset", Label(entry));
    }
    return unmatched;
}

}  // namespace engine
