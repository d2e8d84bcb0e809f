/*
 * Brings fighters to their death by a fall, by a ragdoll's touch and by direct calls to Die, then
 * checks the state of the body, the level and the game. ExpectDead holds the shared picture of a
 * dead fighter, whatever the cause. The level tests hook an Endings counter to the static game
 * events, so a second Die that announced the end again would show up as a count of 2. Those tests
 * must call BuildLevel first, since it fills the pointers they use.
 */
#include "CombatWorld.h"

#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/fighters/SpineCollision.h"
#include "game/level/Level.h"

namespace fighter_tests {
namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::GameManagerBase;

class CombatDeathTest : public CombatWorld {
protected:
    // Death swaps the upright body for the ragdoll: collider and animator go off and the main body
    // turns kinematic, so that it no longer competes with the bones.
    static void ExpectDead(const CharacterBase& i_Fighter) {
        EXPECT_TRUE(i_Fighter.IsDead);
        EXPECT_FALSE(i_Fighter.m_Collider->Enabled());
        EXPECT_TRUE(i_Fighter.m_Body->IsKinematic());
        EXPECT_FALSE(i_Fighter.m_CharacterAnimator->Enabled());
        EXPECT_TRUE(i_Fighter.m_Ragdoll->IsRagdolled);
    }

    // A zone below the fighters, 3 units down, carrying the tag.
    void Below(const std::string& i_Tag) { Box(i_Tag, Vector3(0.0f, -3.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f)); }
};

class CombatOutTest : public CombatDeathTest, public testing::WithParamInterface<const char*> {};

TEST_P(CombatOutTest, AFighterFallingOntoTheOutZoneDiesAndOntoAnythingElseLives) {
    const std::string tag = GetParam();
    // The box is the one thing placed under the fighter, which drops from y 0 to the box top at
    // -3. Asking for a height below -2 in the living cases proves that it really reached the zone
    // and did not live for want of a fall.
    Below(tag);
    Fighter* fighter = Make("Fighter", Vector3(0.0f));
    Seconds(1.5f);
    if (tag == "Out") {
        ExpectDead(*fighter);
    } else {
        EXPECT_FALSE(fighter->IsDead);
        EXPECT_LT(fighter->transform().Position().y, -2.0f) << "it did land";
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, CombatOutTest, testing::Values("Out", "Ground", "Tile"));

class CombatRagdollOutTest : public CombatDeathTest, public testing::WithParamInterface<bool> {};

// Knocked out, only the ragdoll's core collides; its relay is what reports the zone.
TEST_P(CombatRagdollOutTest, AKnockedOutFighterWhoseRagdollTouchesTheOutZoneDies) {
    const bool relay = GetParam();
    config().GamePlay.PlayerAttacks.PushBackStrength = 1.0f;
    config().GamePlay.PlayerAttacks.BaseKnockdownTime = 3.0f;  // 4.8 s down
    StartPlaying();
    Below("Out");
    Fighter* puncher = Make("Puncher", Vector3(0.0f, 0.0f, -2.0f), 0.6f);
    Fighter* victim = Make("Victim", Vector3(0.0f), 0.2f);
    // Taking the relay away before the hit makes the control case: the same ragdoll lands in the
    // same zone, but the fighter is not told and lives.
    if (!relay) scene().Destroy(victim->m_Ragdoll->m_Core->gameObject().GetComponent<SpineCollision>());
    Frames(1);
    puncher->HitSomeone(victim, 1.0f);
    Frames(1);
    ASSERT_FALSE(victim->m_Collider->Enabled()) << "knocked out: the upright collider is off";

    // 2.5 s covers the fall yet stays short of the 4.8 s knock-out, so the victim cannot stand up
    // and touch the zone with its upright collider, which would blur what the relay does.
    Seconds(2.5f);
    EXPECT_EQ(victim->IsDead, relay);
    EXPECT_TRUE(victim->IsKnockedOut());
    EXPECT_LT(victim->m_Ragdoll->CenterPosition().y, -2.0f) << "the ragdoll did land";
}

INSTANTIATE_TEST_SUITE_P(Relays, CombatRagdollOutTest, testing::Bool());

TEST_F(CombatDeathTest, TheDeadStayWhereTheirRagdollFellUntilAReset) {
    StartPlaying();
    Ground();
    Fighter* fighter = Make("Fighter", Vector3(0.0f));
    Frames(1);
    fighter->Die();
    fighter->Die();  // once is enough
    Seconds(1.0f);
    ExpectDead(*fighter);

    fighter->ResetCharacter();
    Frames(1);
    EXPECT_FALSE(fighter->IsDead);
    EXPECT_FALSE(fighter->m_Ragdoll->IsRagdolled);
    EXPECT_TRUE(fighter->m_Collider->Enabled());
}

// Counts the level's endings.
struct Endings {
    int Failed = 0;
    int Completed = 0;
    void OnFailed() { ++Failed; }
    void OnCompleted() { ++Completed; }
};

// A level holding the player and two bots, in play.
class CombatLevelDeathTest : public CombatDeathTest {
protected:
    CombatLevelDeathTest() {
        GameManagerBase::OnLevelFailed.Add(&m_Endings, &Endings::OnFailed);
        GameManagerBase::OnLevelCompleted.Add(&m_Endings, &Endings::OnCompleted);
    }

    // The events are static and outlive the fixture, so the same object and method pairs that were
    // added must be removed here; one left behind would call into a destroyed Endings.
    ~CombatLevelDeathTest() override {
        GameManagerBase::OnLevelFailed.Remove(&m_Endings, &Endings::OnFailed);
        GameManagerBase::OnLevelCompleted.Remove(&m_Endings, &Endings::OnCompleted);
    }

    void BuildLevel() {
        m_Flow = StartPlaying();
        Ground();
        m_Level = scene().CreateGameObject("Level")->AddComponent<::Level>();
        // Deaths are reported to the flow's current level, so this must be set before a fighter
        // dies; otherwise the death is just logged as an error.
        m_Flow->CurrentLevel = m_Level;
        m_Player = MakeFighter<::Player>("Player", Vector3(0.0f));
        m_Bot1 = MakeFighter<::Enemy>("Bot 1", Vector3(5.0f, 0.0f, 0.0f));
        m_Bot2 = MakeFighter<::Enemy>("Bot 2", Vector3(-5.0f, 0.0f, 0.0f));
        // The list is filled by hand and includes the player, so counts start at 3 and the level
        // is won at 1, when both bots are gone.
        m_Level->AliveCharacters = {m_Player, m_Bot1, m_Bot2};
    }

    Endings m_Endings;
    GameManager* m_Flow = nullptr;
    ::Level* m_Level = nullptr;
    ::Player* m_Player = nullptr;
    ::Enemy* m_Bot1 = nullptr;
    ::Enemy* m_Bot2 = nullptr;
};

TEST_F(CombatLevelDeathTest, TheLastBotsDeathWinsTheLevelOnce) {
    BuildLevel();
    m_Bot1->Die();
    m_Bot1->Die();
    // Two Die calls on one bot take the count from 3 to 2. Were the second one counted, it would
    // reach 1 and end the level with Bot 2 still alive.
    EXPECT_EQ(m_Level->AliveCharacterCount(), 2);
    EXPECT_EQ(m_Flow->GameState(), eGameState::Playing);

    m_Bot2->Die();
    EXPECT_EQ(m_Level->AliveCharacterCount(), 1);
    EXPECT_EQ(m_Flow->GameState(), eGameState::Completed);
    m_Bot2->Die();
    EXPECT_EQ(m_Endings.Completed, 1);
}

TEST_F(CombatLevelDeathTest, ThePlayersDeathLosesTheLevelOnceAndLeavesItCounted) {
    BuildLevel();
    m_Player->Die();
    m_Player->Die();
    EXPECT_EQ(m_Flow->GameState(), eGameState::GamePreOver);
    EXPECT_EQ(m_Endings.Failed, 1);
    // Unlike a bot, the player stays on the list when dead, so the count is still 3 and the loss
    // shows in the game state instead.
    EXPECT_EQ(m_Level->AliveCharacterCount(), 3);
    ExpectDead(*m_Player);
}

// Pushed off the arena, a bot reports its own death.
TEST_F(CombatLevelDeathTest, ABotTouchingTheOutZoneLeavesTheLevel) {
    BuildLevel();
    // The zone spans x 25 to 35 with its top at y -3, clear of the other fighters at x 0 and -5,
    // so Bot 1 alone falls onto it.
    Box("Out", Vector3(30.0f, -3.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    m_Bot1->transform().SetPosition(Vector3(30.0f, 0.0f, 0.0f));
    Seconds(1.5f);
    EXPECT_TRUE(m_Bot1->IsDead);
    EXPECT_EQ(m_Level->AliveCharacterCount(), 2);
}

TEST_F(CombatDeathTest, WithoutALevelADeathIsStillADeathAndSaysSo) {
    GameManager* flow = StartPlaying();
    ASSERT_FALSE(flow->CurrentLevel);
    ::Player* player = MakeFighter<::Player>("Player", Vector3(0.0f));
    ::Enemy* bot = MakeFighter<::Enemy>("Bot", Vector3(5.0f, 0.0f, 0.0f));
    player->Die();
    bot->Die();
    EXPECT_TRUE(player->IsDead);
    EXPECT_TRUE(bot->IsDead);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "Player: no current level to report the death of 'Player' to"));
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "Enemy: no current level to report the death of 'Bot' to"));
}

}  // namespace
}  // namespace fighter_tests
