#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's door to its preferences: static calls over the current store. The application sets
// its file store; until then (and in tests) a memory store of the engine context answers, which
// EngineContext::Reset empties and makes current again.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::vector<std::string> Keys();

    // The store is not owned and must outlive its use; nullptr goes back to the memory store.
    static void SetStore(PreferenceStore* store);
    static PreferenceStore& Store();
    // Empties the memory store and makes it current.
    static void ResetToMemory();
};

}  // namespace engine
