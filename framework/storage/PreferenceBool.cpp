/*
 * Stores a bool as an integer preference and tests that the key exists before reading, so the
 * caller's default applies only to an absent key.
 */
#include "framework/storage/PreferenceBool.h"

#include "engine/prefs/PlayerPrefs.h"

namespace CopperleafSDK {

bool PreferenceBool::GetBool(std::string_view key, bool i_Default) {
    if (!engine::PlayerPrefs::HasKey(key)) return i_Default;
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void PreferenceBool::SetBool(std::string_view key, bool state) { engine::PlayerPrefs::SetInt(key, state ? 1 : 0); }

}  // namespace CopperleafSDK
