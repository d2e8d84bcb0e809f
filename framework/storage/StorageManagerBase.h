#pragma once

#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "framework/core/eExecutionOrderBase.h"

namespace CopperleafSDK {

class StorageManager;

// Carries the new money amount.
using CoinsAmountChangedEvent = engine::Event<int>;

// The player's progress and settings in the preference store. Nothing is held in memory: every
// read and write goes to the store, so the properties are static and work before the manager
// exists; StorageManager::Instance()->CurrentLevel() reads the same.
class StorageManagerBase : public Singleton<StorageManager> {
public:
    static inline CoinsAmountChangedEvent OnMoneyAmountChanged;

    // Levels won so far, counting from 0; a negative stored value reads as 0. Writing also raises
    // HighScoreLevel to the new value, in the same commit of the store.
    static int CurrentLevel();
    static void SetCurrentLevel(int i_Value);
    // One more won level; at the largest int the counter stays there. The level's reward is kept
    // as pending in the same commit, so quitting before its coins land loses none of it.
    static void AdvanceLevel(int i_Reward = 0);
    // At start-up: play resumes at the furthest level reached, never behind the stored counter.
    static void ResumeFurthestLevel();
    // The largest CurrentLevel ever stored; a negative stored value reads as 0.
    static int HighScoreLevel();
    static void SetHighScoreLevel(int i_Value);
    // Writers compute the new total; every write raises OnMoneyAmountChanged, changed or not.
    static int PlayerMoney();
    static void SetPlayerMoney(int i_Value);
    // The stored money changed by i_Change, held within the range of an int.
    static void AddPlayerMoney(long long i_Change);

    // The won level's money that has not reached PlayerMoney yet (0 or more).
    static int PendingReward();
    // The doubled reward of a watched video: the pending reward grows by i_Extra.
    static void AddPendingReward(int i_Extra);
    // A coin of the reward landed: up to i_Amount moves from the pending reward to the money, in
    // one commit; returns what moved.
    static int LandPendingReward(int i_Amount);
    // Everything still pending goes to the money (at start-up and when the game quits).
    static int PayPendingReward();

    // Flags are stored as 1 and 0; anything but 1 reads as off.
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool i_Value);
    static bool IsSoundEffectsOn();
    static void SetIsSoundEffectsOn(bool i_Value);
    static bool IsMusicOn();
    static void SetIsMusicOn(bool i_Value);
    static bool HasRatedGame();
    static void SetHasRatedGame(bool i_Value);
    static bool HasSeenPlayHint();
    static void SetHasSeenPlayHint(bool i_Value);

    int ExecutionOrder() const override { return eExecutionOrderBase::StorageManager; }

protected:
    // Quitting pays what is still pending at once.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuitting();
};

}  // namespace CopperleafSDK
