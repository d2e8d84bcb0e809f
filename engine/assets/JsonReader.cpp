/*
 * Turns JSON values into typed fields, counting and reporting whatever does not fit. The visitor
 * in the header finds a field by name and hands its value and path to the matching ReadValue,
 * which either stores the converted value or calls TypeError and leaves the field as it was. Paths
 * grow through Join and Element on the way down, and the same paths are matched against the marked
 * overrides to choose warnings and origin notes. Overrides must therefore be marked before reading
 * starts.
 */
#include "engine/assets/JsonReader.h"

#include "engine/assets/AssetReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::object: return "an object";
        case Json::value_t::array: return "a list";
        case Json::value_t::string: {
            // The replace handler matters: with the default one, dump throws on text that is not
            // valid UTF-8, and an error message would end in an exception. The dumped text
            // includes its quotes, so the cut adds a closing one.
            std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (text.size() > 40) text = text.substr(0, 37) + "...\"";
            return "the text " + text;
        }
        default: return "the number " + value.dump();
    }
}

}  // namespace

JsonReader::JsonReader(std::string source) : m_Source(std::move(source)) {}

void JsonReader::MarkOverridden(std::string path, bool object, std::string origin) {
    if (object) m_OverriddenObjects.insert(path);
    m_OverrideOrigins[path] = std::move(origin);
    // The path is moved from last, since both lines above still need it.
    m_OverriddenPaths.insert(std::move(path));
}

std::string JsonReader::OriginNote(const std::string& path) const {
    // The longest overridden path that holds this one set it.
    const std::string* origin = nullptr;
    std::size_t longest = 0;
    for (const auto& [overridden, from] : m_OverrideOrigins) {
        // A shorter match never replaces a longer one: with origins for "Audio" and "Audio.Music",
        // the path "Audio.Music.Volume" gets the origin of "Audio.Music".
        if (overridden.size() < longest || !IsUnder({overridden}, path)) continue;
        longest = overridden.size();
        origin = &from;
    }
    return origin ? " (set by " + *origin + ")" : std::string();
}

std::string JsonReader::Where(const std::string& path) const {
    return path.empty() ? m_Source : m_Source + ": " + path;
}

std::string JsonReader::Join(const std::string& path, std::string_view name) {
    if (path.empty()) return std::string(name);
    std::string joined = path;
    joined += '.';
    joined += name;
    return joined;
}

std::string JsonReader::Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// True when a path equals one of the given paths or lies inside it. The character after the prefix
// must be '.' or '[', so "Audio" covers "Audio.Volume" and "Audio[2]" but not "AudioVolume".
bool JsonReader::IsUnder(const std::set<std::string>& paths, const std::string& path) {
    for (const std::string& overridden : paths) {
        if (path.compare(0, overridden.size(), overridden) != 0) continue;
        if (path.size() == overridden.size() || path[overridden.size()] == '.' || path[overridden.size()] == '[') {
            return true;
        }
    }
    return false;
}

void JsonReader::TypeError(const std::string& path, std::string_view expected, const Json& found) {
    ++m_Errors;
    AssetReport::Error("{}: expected {}, found {}{}", Where(path), expected, Describe(found), OriginNote(path));
}

void JsonReader::UnknownField(const std::string& path) {
    const bool inObject = IsUnder(m_OverriddenObjects, path);
    // Stays silent for a path under a plain override, but a path inside an overridden object still
    // gets its warning, with the origin added.
    if (!inObject && IsOverridden(path)) return;
    ++m_Warnings;
    AssetReport::Warning("{}: unknown field {}{}", m_Source, path, inObject ? OriginNote(path) : std::string());
}

// Must run after the record's Visit: Seen holds the names Visit asked for, including those the
// JSON lacked, and any key not among them is unknown.
void JsonReader::WarnUnknownFields(const Frame& frame) {
    for (const auto& item : frame.Object->items()) {
        const bool known = std::find(frame.Seen.begin(), frame.Seen.end(), item.key()) != frame.Seen.end();
        if (!known) UnknownField(Join(frame.Path, item.key()));
    }
}

void JsonReader::ReadValue(const Json& json, bool& value, const std::string& path) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else {
        TypeError(path, "true or false", json);
    }
}

void JsonReader::ReadValue(const Json& json, int& value, const std::string& path) {
    if (json.is_number_integer()) {
        // Unsigned values are read as unsigned first; taken as signed, 18446744073709551615 would
        // turn into -1 and pass the range test below.
        const auto number = json.is_number_unsigned() ? static_cast<long double>(json.get<std::uint64_t>())
                                                      : static_cast<long double>(json.get<std::int64_t>());
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
            return;
        }
    } else if (json.is_number_float()) {
        // 3.0 is still a whole number; 2.5 is not.
        const double number = json.get<double>();
        // The range test comes before the cast because casting an out-of-range double to int is
        // undefined. NaN fails the first comparison, and infinity passes it but fails the range.
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
            return;
        }
    }
    TypeError(path, "a whole number", json);
}

bool JsonReader::IsFiniteFloat(const Json& json) {
    if (!json.is_number()) return false;
    // Integers need no range test: the largest 64-bit one, about 1.8e19, is far below the largest
    // float, about 3.4e38.
    if (!json.is_number_float()) return true;
    const double number = json.get<double>();
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

void JsonReader::ReadValue(const Json& json, float& value, const std::string& path) {
    if (IsFiniteFloat(json)) {
        value = json.get<float>();
    } else {
        TypeError(path, json.is_number() ? "a finite number" : "a number", json);
    }
}

void JsonReader::ReadValue(const Json& json, std::string& value, const std::string& path) {
    if (json.is_string()) {
        value = json.get_ref<const Json::string_t&>();
    } else {
        TypeError(path, "a text", json);
    }
}

void JsonReader::ReadValue(const Json& json, glm::quat& value, const std::string& path) {
    // Starts from the current value, so after an error, or for components an object leaves out,
    // the same numbers are written back.
    float components[4] = {value.x, value.y, value.z, value.w};
    ReadComponents(json, components, 4, path);
    value.x = components[0];
    value.y = components[1];
    value.z = components[2];
    value.w = components[3];
}

void JsonReader::ReadValue(const Json& json, AnimationCurve& value, const std::string& path) {
    // Tested here, although the list overload tests it too, so that the message speaks of curve
    // keys. Bad fields inside a key are reported under paths such as "Curve[1]" and the curve is
    // still set.
    if (!json.is_array()) {
        TypeError(path, "a list of curve keys", json);
        return;
    }
    std::vector<Keyframe> keys;
    ReadValue(json, keys, path);
    value.SetKeys(std::move(keys));
}

// Either stores a complete result or, after a type error, leaves components untouched. Callers
// pass in the current values and rely on this when they copy the array back.
void JsonReader::ReadComponents(const Json& json, float* components, int count, const std::string& path) {
    static constexpr const char* k_Expected[] = {"", "", "a list of 2 numbers or an object {x, y}",
                                                 "a list of 3 numbers or an object {x, y, z}",
                                                 "a list of 4 numbers or an object {x, y, z, w}"};
    const char* expected = k_Expected[std::clamp(count, 0, 4)];
    if (json.is_array()) {
        const bool numbers = std::all_of(json.begin(), json.end(), IsFiniteFloat);
        if (json.size() != static_cast<std::size_t>(count) || !numbers) {
            TypeError(path, expected, json);
            return;
        }
        for (int i = 0; i < count; ++i) components[i] = json[static_cast<std::size_t>(i)].get<float>();
        return;
    }
    if (!json.is_object()) {
        TypeError(path, expected, json);
        return;
    }
    static constexpr char k_Axes[] = "xyzw";
    static constexpr char k_Channels[] = "rgba";
    // Components are gathered in a copy, so an error at the second key does not leave the first
    // one already changed.
    float read[4] = {};
    for (int i = 0; i < count; ++i) read[i] = components[i];
    for (const auto& item : json.items()) {
        const std::string& key = item.key();
        int index = -1;
        for (int i = 0; i < count && key.size() == 1; ++i) {
            // With four components "g" and "y" both mean index 1, and if both are given the later
            // key wins. With three, "g" matches nothing and is reported as an unknown field.
            if (key[0] == k_Axes[i] || (count == 4 && key[0] == k_Channels[i])) index = i;
        }
        const std::string componentPath = Join(path, key);
        if (index < 0) {
            UnknownField(componentPath);
        } else if (!IsFiniteFloat(item.value())) {
            TypeError(componentPath, item.value().is_number() ? "a finite number" : "a number", item.value());
            return;
        } else {
            read[index] = item.value().get<float>();
        }
    }
    for (int i = 0; i < count; ++i) components[i] = read[i];
}

}  // namespace engine
