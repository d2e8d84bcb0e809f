#include "rig/RigWorld.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "game/fighters/CharacterHand.h"
#include "framework/flow/GameManagerBase.h"
#include "game/level/GameManager.h"

namespace rig_tests {
namespace {

// Fighters as the game builds them: the shipped punch animations, their events, the punch
// rays' layer mask and the upright collider the rays start in.
class CombatTemplateTest : public RigWorld {
protected:
    CombatTemplateTest() { config().GamePlay.PlayerAttacks.StartHealth = 100; }

    void StartPlaying() {
        auto* manager = scene().CreateGameObject("GameManager")->AddComponent<GameManager>();
        m_Runner.Step(1);
        manager->StartGame();
    }
};

TEST_F(CombatTemplateTest, AShippedFightersPunchLandsOnTheFighterInFrontAndNotOnItself) {
    StartPlaying();
    Ground();
    CharacterBase& puncher = Fighter(FighterTemplates::k_Player, Vector3(0.0f));
    CharacterBase& victim = Fighter(FighterTemplates::k_Player, Vector3(0.0f, 0.0f, 2.0f));
    m_Runner.Step(30);
    const float victimStart = victim.transform().Position().z;

    puncher.Punch();
    m_Runner.Step(60);

    EXPECT_FALSE(puncher.IsPunching()) << "the punch ended";
    EXPECT_GT(victim.transform().Position().z, victimStart + 0.1f) << "the victim was shoved away";
    EXPECT_FALSE(victim.IsKnockedOut());
    EXPECT_NEAR(puncher.transform().Position().z, 0.0f, 0.05f) << "the puncher did not hit itself";
}

// The punching arm's hand shows the charge and the impact; the other hand stays dark.
TEST_F(CombatTemplateTest, TheChargingHandLightsUpAndItsImpactMatchesTheCharge) {
    StartPlaying();
    Ground();
    CharacterBase& fighter = Fighter(FighterTemplates::k_Player, Vector3(0.0f));
    m_Runner.Step(1);
    const CharacterHand& right = *Rig(fighter).m_RightHand.Get();
    const CharacterHand& left = *Rig(fighter).m_LeftHand.Get();
    auto lit = [](const CharacterHand& i_Hand) {
        int count = 0;
        for (const auto& effect : i_Hand.ChargeActiveFx()) count += effect->gameObject().ActiveSelf() ? 1 : 0;
        return count;
    };

    fighter.StartChargingPunch();  // the right arm's turn
    m_Runner.Step(30);             // charge 0.3: the first of four steps
    EXPECT_NEAR(fighter.PunchCharge(), 0.3f, 1e-3f);
    EXPECT_EQ(lit(right), 1);
    EXPECT_EQ(lit(left), 0);

    fighter.EndChargingPunch();
    m_Runner.Step(12);  // past the impact
    EXPECT_TRUE(right.PunchFx()[1]->IsPlaying()) << "strength 0.3 of four effects: the second";
    EXPECT_FALSE(left.PunchFx()[1]->IsPlaying());

    m_Runner.Step(20);  // past the end
    EXPECT_FALSE(fighter.IsPunching());
    EXPECT_EQ(lit(right), 0);
}

}  // namespace
}  // namespace rig_tests
