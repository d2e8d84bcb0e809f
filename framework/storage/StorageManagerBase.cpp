#include "framework/storage/StorageManagerBase.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceWriteGroup.h"
#include "framework/storage/StorageManager.h"

#include <algorithm>
#include <limits>

namespace CopperleafSDK {
namespace {

constexpr const char* k_CurrentLevelKey = "CurrentLevel";
constexpr const char* k_HighScoreLevelKey = "HighScoreLevel";
constexpr const char* k_PlayerMoneyKey = "PlayerMoney";
constexpr const char* k_IsVibrationOnKey = "IsVibrationOn";
constexpr const char* k_IsSoundEffectsOnKey = "IsSoundEffectsOn";
constexpr const char* k_IsMusicOnKey = "IsMusicOn";
constexpr const char* k_HasRatedGameKey = "HasRatedGame";

bool ReadFlag(const char* key, bool defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void WriteFlag(const char* key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }

}  // namespace

int StorageManagerBase::CurrentLevel() { return std::max(engine::PlayerPrefs::GetInt(k_CurrentLevelKey, 0), 0); }

void StorageManagerBase::SetCurrentLevel(int i_Value) {
    // A kill between the two writes must not leave the counter ahead of the highest level.
    engine::PreferenceWriteGroup group(engine::PlayerPrefs::Store());
    engine::PlayerPrefs::SetInt(k_CurrentLevelKey, i_Value);
    if (HighScoreLevel() < i_Value) SetHighScoreLevel(i_Value);
}

void StorageManagerBase::AdvanceLevel() {
    const int level = CurrentLevel();
    SetCurrentLevel(level == std::numeric_limits<int>::max() ? level : level + 1);
}

void StorageManagerBase::ResumeFurthestLevel() { SetCurrentLevel(std::max(CurrentLevel(), HighScoreLevel())); }

int StorageManagerBase::HighScoreLevel() { return std::max(engine::PlayerPrefs::GetInt(k_HighScoreLevelKey, 0), 0); }

void StorageManagerBase::SetHighScoreLevel(int i_Value) { engine::PlayerPrefs::SetInt(k_HighScoreLevelKey, i_Value); }

int StorageManagerBase::PlayerMoney() { return engine::PlayerPrefs::GetInt(k_PlayerMoneyKey, 0); }

void StorageManagerBase::SetPlayerMoney(int i_Value) {
    engine::PlayerPrefs::SetInt(k_PlayerMoneyKey, i_Value);
    OnMoneyAmountChanged.Raise(i_Value);
}

bool StorageManagerBase::IsVibrationOn() { return ReadFlag(k_IsVibrationOnKey, true); }

void StorageManagerBase::SetIsVibrationOn(bool i_Value) { WriteFlag(k_IsVibrationOnKey, i_Value); }

bool StorageManagerBase::IsSoundEffectsOn() { return ReadFlag(k_IsSoundEffectsOnKey, true); }

void StorageManagerBase::SetIsSoundEffectsOn(bool i_Value) { WriteFlag(k_IsSoundEffectsOnKey, i_Value); }

bool StorageManagerBase::IsMusicOn() { return ReadFlag(k_IsMusicOnKey, true); }

void StorageManagerBase::SetIsMusicOn(bool i_Value) { WriteFlag(k_IsMusicOnKey, i_Value); }

bool StorageManagerBase::HasRatedGame() { return ReadFlag(k_HasRatedGameKey, false); }

void StorageManagerBase::SetHasRatedGame(bool i_Value) { WriteFlag(k_HasRatedGameKey, i_Value); }

}  // namespace CopperleafSDK
