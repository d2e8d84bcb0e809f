/*
 * Reads each stored integer as a clamped count, a money amount or a flag, and keeps values that
 * depend on each other in step. A won level raises the counter and the pending reward together;
 * landing coins then move that reward into the money, and whatever is left is paid on quitting.
 * Changes that span two keys open a write group before their first write, and money changes all
 * pass through SetPlayerMoney, so its event follows each of them.
 */
#include "framework/storage/StorageManagerBase.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceWriteGroup.h"
#include "framework/storage/KnownPreferences.h"
#include "framework/storage/StorageManager.h"

#include <algorithm>

namespace CopperleafSDK {
namespace {

using Known = KnownPreferences;

int Read(const KnownPreference& known) { return engine::PlayerPrefs::GetInt(known.Key, known.Default); }
void Write(const KnownPreference& known, int value) { engine::PlayerPrefs::SetInt(known.Key, value); }

// A stored 2 reads as off; an absent key takes its listed default, which is on for vibration,
// sound effects and music.
bool ReadFlag(const KnownPreference& known) { return Read(known) == 1; }
void WriteFlag(const KnownPreference& known, bool value) { Write(known, value ? 1 : 0); }

}  // namespace

int StorageManagerBase::CurrentLevel() { return std::max(Read(Known::CurrentLevel), 0); }

void StorageManagerBase::SetCurrentLevel(int i_Value) {
    // A kill between the two writes must not leave the counter ahead of the highest level.
    engine::PreferenceWriteGroup group(engine::PlayerPrefs::Store());
    Write(Known::CurrentLevel, i_Value);
    // With a highest level of 7, storing 5 leaves it at 7, while storing 8 raises it to 8.
    if (HighScoreLevel() < i_Value) SetHighScoreLevel(i_Value);
}

void StorageManagerBase::AdvanceLevel(int i_Reward) {
    engine::PreferenceWriteGroup group(engine::PlayerPrefs::Store());
    // SetCurrentLevel opens a group of its own inside this one; the reward below still belongs to
    // the same commit.
    SetCurrentLevel(engine::SaturatingAdd(CurrentLevel(), 1));
    if (i_Reward > 0) Write(Known::PendingReward, engine::SaturatingAdd(PendingReward(), i_Reward));
}

// A counter of 3 with a highest level of 5 resumes at 5; a counter of 6 stays, and the highest
// level is raised to 6.
void StorageManagerBase::ResumeFurthestLevel() { SetCurrentLevel(std::max(CurrentLevel(), HighScoreLevel())); }

int StorageManagerBase::HighScoreLevel() { return std::max(Read(Known::HighScoreLevel), 0); }

void StorageManagerBase::SetHighScoreLevel(int i_Value) { Write(Known::HighScoreLevel, i_Value); }

int StorageManagerBase::PlayerMoney() { return Read(Known::PlayerMoney); }

void StorageManagerBase::SetPlayerMoney(int i_Value) {
    Write(Known::PlayerMoney, i_Value);
    // For landing coins this runs inside LandPendingReward's write group, so listeners are called
    // before that group ends.
    OnMoneyAmountChanged.Raise(i_Value);
}

void StorageManagerBase::AddPlayerMoney(long long i_Change) {
    SetPlayerMoney(engine::SaturatingAdd(PlayerMoney(), i_Change));
}

int StorageManagerBase::PendingReward() { return std::max(Read(Known::PendingReward), 0); }

void StorageManagerBase::AddPendingReward(int i_Extra) {
    if (i_Extra <= 0) return;
    Write(Known::PendingReward, engine::SaturatingAdd(PendingReward(), i_Extra));
}

int StorageManagerBase::LandPendingReward(int i_Amount) {
    const int pending = PendingReward();
    // With 30 pending, a request for 50 moves 30 and a negative request moves nothing.
    const int landed = std::clamp(i_Amount, 0, pending);
    // Leaving here skips both writes, so no money event is raised when nothing moves.
    if (landed == 0) return 0;
    engine::PreferenceWriteGroup group(engine::PlayerPrefs::Store());
    Write(Known::PendingReward, pending - landed);
    AddPlayerMoney(landed);
    return landed;
}

int StorageManagerBase::PayPendingReward() {
    // A second call finds nothing pending and returns 0, so paying at start-up and again on
    // quitting cannot credit a reward twice.
    const int paid = LandPendingReward(PendingReward());
    if (paid > 0) engine::Log::Info("[Storage] Paid the {} coins of the last won level that had not landed", paid);
    return paid;
}

void StorageManagerBase::OnEnable() { engine::Application::OnQuitting.Add(this, &StorageManagerBase::OnQuitting); }

void StorageManagerBase::OnDisable() {
    Singleton::OnDisable();
    engine::Application::OnQuitting.Remove(this, &StorageManagerBase::OnQuitting);
}

void StorageManagerBase::OnQuitting() { PayPendingReward(); }

bool StorageManagerBase::IsVibrationOn() { return ReadFlag(Known::IsVibrationOn); }

void StorageManagerBase::SetIsVibrationOn(bool i_Value) { WriteFlag(Known::IsVibrationOn, i_Value); }

bool StorageManagerBase::IsSoundEffectsOn() { return ReadFlag(Known::IsSoundEffectsOn); }

void StorageManagerBase::SetIsSoundEffectsOn(bool i_Value) { WriteFlag(Known::IsSoundEffectsOn, i_Value); }

bool StorageManagerBase::IsMusicOn() { return ReadFlag(Known::IsMusicOn); }

void StorageManagerBase::SetIsMusicOn(bool i_Value) { WriteFlag(Known::IsMusicOn, i_Value); }

bool StorageManagerBase::HasRatedGame() { return ReadFlag(Known::HasRatedGame); }

void StorageManagerBase::SetHasRatedGame(bool i_Value) { WriteFlag(Known::HasRatedGame, i_Value); }

bool StorageManagerBase::HasSeenPlayHint() { return ReadFlag(Known::HasSeenPlayHint); }

void StorageManagerBase::SetHasSeenPlayHint(bool i_Value) { WriteFlag(Known::HasSeenPlayHint, i_Value); }

}  // namespace CopperleafSDK
