/*
 * Builds the typed getters and setters on two virtual calls: getters go through Find and setters
 * through Set, which checks the value before handing it to the derived store's Write.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {

// There is no conversion between kinds: with int 5 stored, ReadAs<float> returns the default, not
// 5.0. An absent key gives the same result, so callers cannot tell the two apart.
template <typename T>
T ReadAs(const PreferenceStore& store, std::string_view key, T defaultValue) {
    const std::optional<PreferenceValue> value = store.Find(key);
    if (!value) return defaultValue;
    const T* held = std::get_if<T>(&*value);
    return held ? *held : defaultValue;
}

}  // namespace

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return ReadAs<int>(*this, key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return ReadAs<float>(*this, key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadAs<std::string>(*this, key, std::string(defaultValue));
}

bool PreferenceStore::SetInt(std::string_view key, int value) { return Set(key, PreferenceValue(value)); }

bool PreferenceStore::SetFloat(std::string_view key, float value) { return Set(key, PreferenceValue(value)); }

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Set(key, PreferenceValue(std::string(value)));
}

bool PreferenceStore::Set(std::string_view key, const PreferenceValue& value) {
    const float* number = std::get_if<float>(&value);
    // Only NaN is stopped; infinities go on to Write.
    if (number && std::isnan(*number)) {
        Log::Warning("[Prefs] Refused to store NaN under \"{}\"; kept its old value", key);
        return false;
    }
    return Write(key, value);
}

}  // namespace engine
