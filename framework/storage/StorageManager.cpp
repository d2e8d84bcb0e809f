/*
 * Passes the selected item indices and one spare integer straight through to the preference store.
 * Key and default both come from the same KnownPreferences entry, so a reader and a writer cannot
 * drift apart, and nothing is cached in between.
 */
#include "framework/storage/StorageManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/KnownPreferences.h"

namespace CopperleafSDK {

int StorageManager::ExtendedVariablePersistent() {
    return engine::PlayerPrefs::GetInt(KnownPreferences::ExtendedVariablePersistent.Key, KnownPreferences::ExtendedVariablePersistent.Default);
}

void StorageManager::SetExtendedVariablePersistent(int i_Value) {
    engine::PlayerPrefs::SetInt(KnownPreferences::ExtendedVariablePersistent.Key, i_Value);
}

// The index comes back exactly as stored: unlike the level counters in the base class, a negative
// value is not raised to 0 here.
int StorageManager::SelectedFist() { return engine::PlayerPrefs::GetInt(KnownPreferences::Fist.Key, KnownPreferences::Fist.Default); }

// The body's item type is called Outfit.
int StorageManager::SelectedBody() { return engine::PlayerPrefs::GetInt(KnownPreferences::Outfit.Key, KnownPreferences::Outfit.Default); }

int StorageManager::SelectedWeapon() { return engine::PlayerPrefs::GetInt(KnownPreferences::Weapon.Key, KnownPreferences::Weapon.Default); }

}  // namespace CopperleafSDK
