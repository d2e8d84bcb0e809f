/*
 * Pins down how a bool is kept in the preferences: written as the int 1 or 0, read as true only
 * from a stored int 1, with the default used only for an absent key.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/PreferenceBool.h"

#include <gtest/gtest.h>

namespace CopperleafSDK {
namespace {

using engine::PlayerPrefs;

class PreferenceBoolTest : public ::testing::Test {};

TEST_F(PreferenceBoolTest, AnAbsentKeyGivesTheDefault) {
    EXPECT_TRUE(PreferenceBool::GetBool("IsOwned3_Boxer_Fist", true));
    EXPECT_FALSE(PreferenceBool::GetBool("IsOwned3_Boxer_Fist", false));
}

TEST_F(PreferenceBoolTest, AStoredFlagWinsOverTheDefault) {
    PreferenceBool::SetBool("Flag", false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("Flag", -1), 0);
    EXPECT_FALSE(PreferenceBool::GetBool("Flag", true));
    EXPECT_FALSE(PreferenceBool::GetBool("Flag", false));

    PreferenceBool::SetBool("Flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("Flag", -1), 1);
    EXPECT_TRUE(PreferenceBool::GetBool("Flag", false));
}

TEST_F(PreferenceBoolTest, AnythingButOneReadsFalseEvenWithATrueDefault) {
    PlayerPrefs::SetInt("Two", 2);
    PlayerPrefs::SetInt("Minus", -1);
    PlayerPrefs::SetString("Text", "1");
    PlayerPrefs::SetFloat("Real", 1.0f);

    // The default passed is true, so a false can only come from the stored value being rejected.
    for (const char* key : {"Two", "Minus", "Text", "Real"}) {
        EXPECT_FALSE(PreferenceBool::GetBool(key, true)) << key;
    }
}

}  // namespace
}  // namespace CopperleafSDK
