#include "framework/storage/StorageManager.h"

#include "engine/prefs/PlayerPrefs.h"

namespace CopperleafSDK {

int StorageManager::ExtendedVariablePersistent() {
    return engine::PlayerPrefs::GetInt("ExtendedVariablePersistent", 0);
}

void StorageManager::SetExtendedVariablePersistent(int i_Value) {
    engine::PlayerPrefs::SetInt("ExtendedVariablePersistent", i_Value);
}

int StorageManager::SelectedFist() { return engine::PlayerPrefs::GetInt("Fist", 0); }

// The body's item type is called Outfit.
int StorageManager::SelectedBody() { return engine::PlayerPrefs::GetInt("Outfit", 0); }

int StorageManager::SelectedWeapon() { return engine::PlayerPrefs::GetInt("Weapon", 0); }

}  // namespace CopperleafSDK
