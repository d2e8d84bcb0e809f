/*
 * Swaps in a preference store whose saving can be stopped and resumed, and follows the HUD's
 * notice from hidden to shown and back to hidden.
 */
#include "tests/game/screens/ScreensWorld.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/ui/SaveWarning.h"
#include "tests/engine/prefs/FreezingStore.h"

namespace {

class SaveWarningTest : public brawl_tests::ScreensWorld {
protected:
    engine::test::FreezingStore m_Store;
};

// The window tells the player while progress cannot be saved, and stops once it can.
TEST_F(SaveWarningTest, TheHudSaysSoWhileProgressCannotBeSaved) {
    engine::PlayerPrefs::SetStore(&m_Store);
    Start();
    engine::GameObject* hud = scene().Find("SaveWarning");
    ASSERT_NE(hud, nullptr);
    engine::GameObject* notice = hud->GetComponent<CopperleafSDK::SaveWarning>()->m_Notice.Get();
    ASSERT_NE(notice, nullptr);
    m_Runner.Step(2);
    EXPECT_FALSE(notice->ActiveSelf());

    // The notice is read a frame after each change to the store, which gives it time to follow.
    m_Store.FreezeAfter(0);
    m_Runner.Step(1);
    EXPECT_TRUE(notice->ActiveInHierarchy()) << "shown over the game";

    m_Store.FreezeAfter(-1);
    m_Runner.Step(1);
    EXPECT_FALSE(notice->ActiveSelf());
}

}  // namespace
