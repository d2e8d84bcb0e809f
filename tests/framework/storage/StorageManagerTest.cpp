/*
 * Tests the progress, money and settings that StorageManager keeps in PlayerPrefs. Most tests
 * write on one side and read on the other, through the accessor and through the literal key, so
 * renaming a key fails here; on a player's device it would orphan the saved value. Money has an
 * extra duty: its setter raises a static event, which is observed with a small listener. The
 * fresh-install test and the key count need a store that starts out empty.
 */
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/StorageManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace CopperleafSDK {
namespace {

using engine::PlayerPrefs;

class StorageManagerTest : public ::testing::Test {
protected:
    // Each listener is a local of its test, so a handler left on the static event would point at a
    // dead object in the next one.
    void TearDown() override { StorageManager::OnMoneyAmountChanged.Clear(); }
};

TEST_F(StorageManagerTest, AFreshInstallStartsAtTheBeginningWithEverythingOn) {
    EXPECT_EQ(StorageManager::CurrentLevel(), 0);
    EXPECT_EQ(StorageManager::HighScoreLevel(), 0);
    EXPECT_EQ(StorageManager::PlayerMoney(), 0);
    EXPECT_TRUE(StorageManager::IsVibrationOn());
    EXPECT_TRUE(StorageManager::IsSoundEffectsOn());
    EXPECT_TRUE(StorageManager::IsMusicOn());
    EXPECT_FALSE(StorageManager::HasRatedGame());
    EXPECT_EQ(StorageManager::ExtendedVariablePersistent(), 0);
    EXPECT_EQ(StorageManager::SelectedBody(), 0);
    EXPECT_EQ(StorageManager::SelectedFist(), 0);
    EXPECT_EQ(StorageManager::SelectedWeapon(), 0);
    EXPECT_TRUE(PlayerPrefs::Keys().empty()) << "reading must not write defaults";
}

TEST_F(StorageManagerTest, RaisingTheLevelRaisesTheHighScoreButLoweringItDoesNot) {
    // Starts between the two levels used below: 5 lifts the high score from 3, then 2 lowers the
    // current level alone.
    StorageManager::SetHighScoreLevel(3);

    StorageManager::SetCurrentLevel(5);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreLevel", -1), 5);

    StorageManager::SetCurrentLevel(2);
    EXPECT_EQ(StorageManager::CurrentLevel(), 2);
    EXPECT_EQ(StorageManager::HighScoreLevel(), 5);
}

TEST_F(StorageManagerTest, TheFirstWinOfAFreshInstallIsTheHighScore) {
    // With no high score stored, it reads as 0, so level 1 already beats it and the key gets
    // written.
    StorageManager::SetCurrentLevel(1);

    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreLevel", -1), 1);
}

struct IntProperty {
    const char* Key;
    int (*Get)();
    void (*Set)(int);  // null: read only
};

// Each property reads its own key at every access, so a change made elsewhere shows at once.
TEST_F(StorageManagerTest, EachNumberLivesUnderItsOwnKeyAndIsNeverCached) {
    // SetCurrentLevel is not exercised here, as it can write HighScoreLevel too; the tests above
    // cover it. SelectedBody lives under the key Outfit, the one the shop's equipped-item lookup
    // reads.
    const std::vector<IntProperty> properties = {
        {"CurrentLevel", &StorageManager::CurrentLevel, nullptr},
        {"HighScoreLevel", &StorageManager::HighScoreLevel, &StorageManager::SetHighScoreLevel},
        {"PlayerMoney", &StorageManager::PlayerMoney, &StorageManager::SetPlayerMoney},
        {"ExtendedVariablePersistent", &StorageManager::ExtendedVariablePersistent,
         &StorageManager::SetExtendedVariablePersistent},
        {"Outfit", &StorageManager::SelectedBody, nullptr},
        {"Fist", &StorageManager::SelectedFist, nullptr},
        {"Weapon", &StorageManager::SelectedWeapon, nullptr},
    };
    // Each key gets a number of its own, 11 to 17, so a getter that reads a neighbour's key cannot
    // pass by chance. The setters then write the negated number, which differs from what was
    // there.
    int value = 10;
    for (const IntProperty& property : properties) {
        SCOPED_TRACE(property.Key);
        PlayerPrefs::SetInt(property.Key, ++value);
        EXPECT_EQ(property.Get(), value);
        if (property.Set) {
            property.Set(-value);
            EXPECT_EQ(PlayerPrefs::GetInt(property.Key, 0), -value);
        }
    }
    // Seven properties must leave exactly seven keys, so a setter that wrote a side key would show
    // up here.
    EXPECT_EQ(PlayerPrefs::Keys().size(), properties.size());
}

struct FlagProperty {
    const char* Key;
    bool (*Get)();
    void (*Set)(bool);
    // What the getter gives while the key is absent; it plays no part once anything is stored.
    bool Default;
};

TEST_F(StorageManagerTest, FlagsAreOnOnlyWhenStoredAsExactlyOne) {
    const std::vector<FlagProperty> flags = {
        {"IsVibrationOn", &StorageManager::IsVibrationOn, &StorageManager::SetIsVibrationOn, true},
        {"IsSoundEffectsOn", &StorageManager::IsSoundEffectsOn, &StorageManager::SetIsSoundEffectsOn, true},
        {"IsMusicOn", &StorageManager::IsMusicOn, &StorageManager::SetIsMusicOn, true},
        {"HasRatedGame", &StorageManager::HasRatedGame, &StorageManager::SetHasRatedGame, false},
        {"HasSeenPlayHint", &StorageManager::HasSeenPlayHint, &StorageManager::SetHasSeenPlayHint, false},
    };
    for (const FlagProperty& flag : flags) {
        SCOPED_TRACE(flag.Key);
        PlayerPrefs::DeleteKey(flag.Key);
        EXPECT_EQ(flag.Get(), flag.Default);
        // All three must read false, even for the flags that default to true: a stored value is
        // never replaced by the default.
        for (const int stored : {2, -1, 0}) {
            PlayerPrefs::SetInt(flag.Key, stored);
            EXPECT_FALSE(flag.Get()) << "stored " << stored;
        }
        PlayerPrefs::SetInt(flag.Key, 1);
        EXPECT_TRUE(flag.Get());

        // The key holds 1 at this point, so the 0 must come from this call, and the 1 after it
        // from the next.
        flag.Set(false);
        EXPECT_EQ(PlayerPrefs::GetInt(flag.Key, -1), 0);
        flag.Set(true);
        EXPECT_EQ(PlayerPrefs::GetInt(flag.Key, -1), 1);
    }
}

class MoneyListener {
public:
    void OnMoneyAmountChanged(int i_CoinsAmount) {
        Amounts.push_back(i_CoinsAmount);
        // Reads the total back inside the handler. If the event were raised before the write, the
        // old total would be recorded here and differ from the amount announced.
        StoredWhenRaised.push_back(StorageManager::PlayerMoney());
    }

    std::vector<int> Amounts;
    std::vector<int> StoredWhenRaised;
};

TEST_F(StorageManagerTest, EveryMoneyWriteAnnouncesTheNewTotalAfterStoringIt) {
    MoneyListener listener;
    StorageManager::OnMoneyAmountChanged.Add(&listener, &MoneyListener::OnMoneyAmountChanged);

    // The repeated 40 changes nothing and is still announced. The third write stores 40 - 55 =
    // -15, so the total is not held at zero.
    StorageManager::SetPlayerMoney(40);
    StorageManager::SetPlayerMoney(40);
    StorageManager::SetPlayerMoney(StorageManager::PlayerMoney() - 55);

    EXPECT_EQ(listener.Amounts, (std::vector<int>{40, 40, -15}));
    EXPECT_EQ(listener.StoredWhenRaised, listener.Amounts);
    // Removal takes the same object and method as Add; the write of 1 that follows must leave the
    // count at 3.
    StorageManager::OnMoneyAmountChanged.Remove(&listener, &MoneyListener::OnMoneyAmountChanged);
    StorageManager::SetPlayerMoney(1);
    EXPECT_EQ(listener.Amounts.size(), 3u);
}

TEST_F(StorageManagerTest, OtherKeysDoNotAnnounceMoney) {
    MoneyListener listener;
    StorageManager::OnMoneyAmountChanged.Add(&listener, &MoneyListener::OnMoneyAmountChanged);

    StorageManager::SetCurrentLevel(3);
    StorageManager::SetExtendedVariablePersistent(3);
    // Writing the money key directly bypasses SetPlayerMoney, so listeners hear nothing. Code that
    // wants the change announced has to go through StorageManager.
    PlayerPrefs::SetInt("PlayerMoney", 9);

    EXPECT_TRUE(listener.Amounts.empty());
    StorageManager::OnMoneyAmountChanged.Remove(&listener, &MoneyListener::OnMoneyAmountChanged);
}

TEST_F(StorageManagerTest, TheManagerInTheSceneReadsAndWritesTheSameStore) {
    engine::Scene scene;
    scene.MakeActive();
    // Stored before this test asks for the manager, so the 70 it reports has to come from the
    // shared store.
    PlayerPrefs::SetInt("PlayerMoney", 70);

    StorageManager* manager = StorageManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->PlayerMoney(), 70);
    manager->SetCurrentLevel(6);

    // Written through the instance and read through the class: both see one store, and the raise
    // to level 6 carried the high score along.
    EXPECT_EQ(StorageManager::HighScoreLevel(), 6);
    EXPECT_EQ(manager->ExecutionOrder(), eExecutionOrderBase::StorageManager);
}

}  // namespace
}  // namespace CopperleafSDK
