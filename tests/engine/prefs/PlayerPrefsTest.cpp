/*
 * Checks that the static PlayerPrefs calls go to whichever store is current: a built-in memory
 * store, or one the caller sets by pointer. The tests write on one side and read on the other to
 * show which store was reached, and how the memory store behaves when it comes back.
 */
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {};

TEST_F(PlayerPrefsTest, WorksWithoutSetupOverTheProcessMemoryStore) {
    PlayerPrefs::SetInt("CurrentLevel", 2);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::SetString("Name", "Boxer");

    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Name", ""), "Boxer");
    // The key holds a string, so asking for an int gives the fallback instead of a conversion.
    EXPECT_EQ(PlayerPrefs::GetInt("Name", -1), -1);
    // Keys come back in alphabetical order, not in the order they were written.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"CurrentLevel", "Name", "Volume"}));
    PlayerPrefs::DeleteKey("Name");
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsTest, GoesThroughTheStoreThatWasSet) {
    MemoryPreferenceStore store;
    store.SetInt("PlayerMoney", 30);

    PlayerPrefs::SetStore(&store);
    PlayerPrefs::SetInt("CurrentLevel", 4);

    EXPECT_EQ(PlayerPrefs::GetInt("PlayerMoney", 0), 30);
    EXPECT_EQ(store.GetInt("CurrentLevel"), 4);
    EXPECT_EQ(&PlayerPrefs::Store(), &store);
}

TEST_F(PlayerPrefsTest, ResetToMemoryLeavesTheSetStoreAndStartsEmpty) {
    PlayerPrefs::SetInt("Before", 1);
    MemoryPreferenceStore store;
    PlayerPrefs::SetStore(&store);

    PlayerPrefs::ResetToMemory();

    EXPECT_NE(&PlayerPrefs::Store(), &store);
    EXPECT_FALSE(PlayerPrefs::HasKey("Before"));
    PlayerPrefs::SetInt("After", 1);
    EXPECT_FALSE(store.HasKey("After"));
}

TEST_F(PlayerPrefsTest, SettingNoStoreGoesBackToTheMemoryStore) {
    PlayerPrefs::SetInt("Kept", 9);
    MemoryPreferenceStore store;
    PlayerPrefs::SetStore(&store);

    PlayerPrefs::SetStore(nullptr);

    // Passing null keeps what the memory store held before, whereas ResetToMemory empties it.
    EXPECT_EQ(PlayerPrefs::GetInt("Kept", 0), 9);
}

}  // namespace
}  // namespace engine
