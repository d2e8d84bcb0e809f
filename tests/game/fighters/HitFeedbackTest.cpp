/*
 * Plays a level and checks what the player sees when blows land and when the level is won: the hit
 * flash, the floating size texts and the celebration before the completed screen. Setup disables
 * the bots so that the tests alone decide who hits whom, and places one of them 1.5 units from the
 * player as the partner in each exchange. Blows are struck by calling the fighters directly, then
 * frames are run and the result is read from materials, texts and effects.
 */
#include "tests/game/camera/PlayedLevelWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/fighters/Character.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/screens/MenuManager.h"
#include "game/screens/Screen_InGame.h"
#include "game/screens/Screen_LevelCompleted.h"

#include <algorithm>

namespace played_tests {
namespace {

class HitFeedbackTest : public PlayedLevelWorld {
protected:
    void SetUp() override {
        PlayedLevelWorld::SetUp();
        // A failed ASSERT inside Play returns from Play alone; this macro stops the setup as well,
        // before Bots() is read.
        ASSERT_NO_FATAL_FAILURE(Play(0));
        for (Enemy* bot : Bots()) bot->SetEnabled(false);
        m_Bot = Bots().front();
        m_Bot->transform().SetPosition(player().transform().Position() + Vector3(0.0f, 0.0f, 1.5f));
    }

    static float Flash(const CharacterBase& i_Fighter) {
        const Skin* skin = i_Fighter.Character->m_BodySetter->CurrentSkin();
        // No current skin counts as no flash, so a fighter without one fails the brightness check
        // rather than crashing the test.
        return skin ? skin->FlashMaterial()->GetFloat(Skin::k_BlinkName) : 0.0f;
    }

    static Screen_InGame& InGame() { return *MenuManager::Instance()->GetInGameScreen(); }

    // The floating texts showing now: risen and faded ones stay active, but unseen.
    static std::vector<const engine::Text*> Popups() {
        std::vector<const engine::Text*> shown;
        for (const auto& text : InGame().m_PopupTexts) {
            if (text && text->gameObject().ActiveInHierarchy() && text->GetColor().w > 0.01f) shown.push_back(text.Get());
        }
        return shown;
    }

    Enemy* m_Bot = nullptr;
};

// A quick tap lands a blow as surely as a charged punch, and shows it the same way.
TEST_F(HitFeedbackTest, EveryLandedBlowFlashesTheFighterItHitATapToo) {
    struct Blow {
        const char* Name;
        CharacterBase* Puncher;
        CharacterBase* Victim;
        float Charge;
    };
    for (const Blow& blow : {Blow{"the player's tap", &player(), m_Bot, 0.0f},
                             Blow{"the player's charged punch", &player(), m_Bot, 1.0f},
                             Blow{"a bot's tap on the player", m_Bot, &player(), 0.0f}}) {
        SCOPED_TRACE(blow.Name);
        // Lets anything left from the previous blow fade, so the flash measured next belongs to
        // this one.
        m_Runner.RunSeconds(0.5f);
        ASSERT_EQ(Flash(*blow.Victim), 0.0f);
        blow.Puncher->HitSomeone(blow.Victim, blow.Charge);
        float brightest = 0.0f;
        // The flash rises and falls, so its peak over twelve frames is kept instead of sampling
        // one fixed frame.
        for (int frame = 0; frame < 12; ++frame) {
            m_Runner.Step(1);
            brightest = std::max(brightest, Flash(*blow.Victim));
        }
        EXPECT_GT(brightest, 0.8f);
        m_Runner.RunSeconds(0.5f);
        EXPECT_EQ(Flash(*blow.Victim), 0.0f) << "and fades";
    }
}

TEST_F(HitFeedbackTest, SizeThePlayerLosesShowsAsARedMinus) {
    for (int i = 0; i < 3; ++i) player().ScaleUp();  // 0.38
    m_Runner.RunSeconds(1.0f);                        // the growth texts have faded
    ASSERT_TRUE(Popups().empty());
    player().HitSomeone(m_Bot, 0.5f);  // the puncher shrinks by a step
    m_Runner.Step(1);
    const std::vector<const engine::Text*> shown = Popups();
    ASSERT_EQ(shown.size(), 1u);
    // 0.38 less a step of 0.25 leaves 0.13, which is all the next hit can take: hence -25 here and
    // -13 below.
    EXPECT_EQ(shown.front()->GetText(), "-25");
    EXPECT_EQ(shown.front()->GetColor(), InGame().LossColor);

    m_Runner.RunSeconds(1.0f);
    m_Bot->HitSomeone(&player(), 0.0f);  // and the one hit shrinks too, to nothing
    m_Runner.Step(1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().front()->GetText(), "-13");

    m_Runner.RunSeconds(1.0f);
    m_Bot->HitSomeone(&player(), 0.0f);  // nothing left to lose: nothing shows
    m_Runner.Step(1);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(HitFeedbackTest, AWinIsCelebratedInTheVictoryPoseBeforeTheCompletedScreen) {
    const ::Character& rig = *player().Character.Get();
    ASSERT_FALSE(rig.m_CelebrateFx->IsPlaying());
    flow().LevelCompleted();
    m_Runner.Step(1);
    EXPECT_TRUE(rig.m_CelebrateFx->IsPlaying());
    const float delay = CopperleafSDK::GameConfig::Instance()->HUD.ShowLevelCompleteDelay;
    EXPECT_GE(delay, 1.5f) << "a beat to see it";
    // Samples the screen about 0.2 seconds before the delay ends and 0.2 after it, since the 0.4
    // run below crosses the end.
    m_Runner.RunSeconds(delay - 0.2f);
    EXPECT_FALSE(MenuManager::Instance()->GetMenuScreen<Screen_LevelCompleted>()->gameObject().ActiveInHierarchy());
    m_Runner.RunSeconds(0.4f);
    EXPECT_TRUE(MenuManager::Instance()->GetMenuScreen<Screen_LevelCompleted>()->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace played_tests
