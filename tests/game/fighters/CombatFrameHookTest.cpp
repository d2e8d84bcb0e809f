/*
 * Checks how a knock-out plays out over frames, from the hit until the fighter stands again. Every
 * test first calls KnockOut, which sets the fighter pointers the helpers read, then steps frames
 * of 1/60 s and compares the remaining time with the game time passed.
 */
#include "CombatWorld.h"

namespace fighter_tests {
namespace {

// A big puncher knocks a small victim out for (0.6 + 1) x 1 s, with a gentle fling.
class CombatFrameHookTest : public CombatWorld {
protected:
    void KnockOut() {
        // With full charge the push is (1 + 1) x 1 = 2, so the fling is (0.4 + 1) x 2 = 2.8 per
        // axis.
        config().GamePlay.PlayerAttacks.PushBackStrength = 1.0f;
        m_Flow = StartPlaying();
        Ground();
        m_Puncher = Make("Puncher", Vector3(0.0f), 0.6f);
        m_Victim = Make("Victim", Vector3(0.0f, 0.0f, 2.0f), 0.2f);
        // MarkerShows and GotUpEffectPlays read these two effects from the rig.
        AddKnockOutEffects(*m_Victim);
        Frames(1);
        m_Puncher->HitSomeone(m_Victim, 1.0f);
        ASSERT_NEAR(m_Victim->m_knockdownTime, 1.6f, 1e-5f);
    }

    bool MarkerShows() const { return Rig(*m_Victim).m_KnockedDownFx->ActiveSelf(); }
    bool GotUpEffectPlays() const { return Rig(*m_Victim).m_BackUpFx->IsPlaying(); }
    bool Ragdolled() const { return m_Victim->m_Ragdoll->IsRagdolled; }

    GameManager* m_Flow = nullptr;
    Fighter* m_Puncher = nullptr;
    Fighter* m_Victim = nullptr;
};

TEST_F(CombatFrameHookTest, WhileKnockedOutTheFighterIsARagdollItsRootFollows) {
    KnockOut();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        ASSERT_TRUE(Ragdolled()) << frame;
        EXPECT_TRUE(m_Victim->m_Body->IsKinematic());
        EXPECT_FALSE(m_Victim->m_Collider->Enabled());
        EXPECT_TRUE(MarkerShows());
        EXPECT_TRUE(engine::math::Equal(m_Victim->transform().Position(), m_Victim->m_Ragdoll->CenterPosition()))
            << "the root is where the ragdoll is";
    }
    EXPECT_NEAR(m_Victim->m_knockdownTime, 0.6f, 1e-3f);
}

TEST_F(CombatFrameHookTest, AKnockOutEndsAndTheFighterGetsUpWhereItsRagdollLay) {
    KnockOut();
    Vector3 lastCenter(0.0f);
    int frames = 0;
    // 1.6 s takes about 96 frames; the cap ends the loop if the knock-out never does.
    while (m_Victim->IsKnockedOut() && frames < 200) {
        Frames(1);
        ++frames;
        // Checked again because the frame just run may have ended the knock-out.
        if (m_Victim->IsKnockedOut()) lastCenter = m_Victim->m_Ragdoll->CenterPosition();
    }
    EXPECT_NEAR(frames * k_Frame, 1.6f, 1.5f * k_Frame);
    EXPECT_FALSE(GotUpEffectPlays()) << "not before the next frame";

    Frames(1);
    EXPECT_FALSE(Ragdolled());
    EXPECT_FALSE(m_Victim->m_Body->IsKinematic());
    EXPECT_TRUE(m_Victim->m_Collider->Enabled());
    EXPECT_FALSE(MarkerShows());
    EXPECT_TRUE(GotUpEffectPlays());
    EXPECT_FALSE(m_Victim->IsDead);
    EXPECT_NEAR(m_Victim->transform().Position().x, lastCenter.x, 0.05f);
    EXPECT_NEAR(m_Victim->transform().Position().z, lastCenter.z, 0.05f);
    // The victim started at z = 2; without real travel the position checks above would prove
    // little.
    EXPECT_GT(lastCenter.z, 2.1f) << "flung away from the puncher";

    // Standing again, it can be knocked out again.
    m_Puncher->HitSomeone(m_Victim, 0.0f);
    // The first hit shrank the puncher from 0.6 to 0.35, still bigger than the victim, so even an
    // uncharged punch knocks out.
    EXPECT_TRUE(m_Victim->IsKnockedOut());
}

TEST_F(CombatFrameHookTest, KnockOutTimeFreezesWhileTheGameIsNotPlaying) {
    KnockOut();
    Frames(30);
    EXPECT_NEAR(m_Victim->m_knockdownTime, 1.1f, 1e-4f);
    m_Flow->PauseGame();
    Seconds(1.0f);
    // A timer running through the pause would be down to 0.1.
    EXPECT_NEAR(m_Victim->m_knockdownTime, 1.1f, 1e-4f);
    EXPECT_TRUE(Ragdolled());
    m_Flow->UnPauseGame();
    Frames(30);
    EXPECT_NEAR(m_Victim->m_knockdownTime, 0.6f, 1e-4f);
}

// Slow motion stretches a knock-out: it runs on game time.
TEST_F(CombatFrameHookTest, KnockOutTimeRunsOnGameTime) {
    KnockOut();
    engine::Time::SetTimeScale(0.5f);
    Frames(60);
    // 60 frames at half speed are 0.5 s of game time: 1.6 - 0.5; unscaled time would leave 0.6.
    EXPECT_NEAR(m_Victim->m_knockdownTime, 1.1f, 1e-3f);
}

}  // namespace
}  // namespace fighter_tests
