/*
 * Exercises a fighter's punch from both ends: the early tests call its punch methods and animation
 * events by hand and read back the flags, charge and animator parameters, while the later ones
 * give it a real punch clip and let the animator send the events. Two fighters stand within
 * punching distance, and hits are counted in the shared journal that the victims write to. Tests
 * that need the charge to rise start the game flow before making the pair.
 */
#include "CombatWorld.h"

namespace fighter_tests {
namespace {

// A and B 2 units apart, facing each other.
class CombatPunchTest : public CombatWorld {
protected:
    void Pair() {
        Ground();
        m_A = Make("A", Vector3(0.0f));
        m_B = Make("B", Vector3(0.0f, 0.0f, 2.0f));
        Face(*m_B, 180.0f);
        Frames(1);
    }

    float PunchSpeed(const CharacterBase& i_Fighter) { return AnimatorOf(i_Fighter).GetFloat("PunchSpeed"); }
    // The arm triggers are read through the bool getter. The test that uses this runs no frame
    // between a punch and the reading, so the animator has no chance to consume the trigger first.
    bool Trigger(const CharacterBase& i_Fighter, const char* i_Name) { return AnimatorOf(i_Fighter).GetBool(i_Name); }

    std::size_t HitsOn(const std::string& i_Name) const {
        std::size_t count = 0;
        for (const ReceivedHit& hit : m_Journal) count += hit.Victim == i_Name ? 1 : 0;
        return count;
    }

    Fighter* m_A = nullptr;
    Fighter* m_B = nullptr;
};

// --- Starting, charging and ending a punch ---

TEST_F(CombatPunchTest, TheArmsAlternateFromPunchToPunch) {
    Pair();
    m_A->m_PunchCharge = 0.3f;

    m_A->Punch();  // the right arm first
    EXPECT_TRUE(m_A->m_UseRightArm);
    EXPECT_FALSE(AnimatorOf(*m_A).GetBool("LeftArm"));
    EXPECT_TRUE(Trigger(*m_A, "PunchR"));
    EXPECT_FALSE(Trigger(*m_A, "PunchL"));
    EXPECT_TRUE(m_A->IsPunching());
    EXPECT_FALSE(m_A->IsChargingPunch());
    EXPECT_FLOAT_EQ(PunchSpeed(*m_A), 1.0f);
    EXPECT_FLOAT_EQ(m_A->PunchCharge(), 0.3f) << "a plain punch leaves the charge alone";

    m_A->Punch();
    EXPECT_FALSE(m_A->m_UseRightArm);
    EXPECT_TRUE(AnimatorOf(*m_A).GetBool("LeftArm"));
    EXPECT_TRUE(Trigger(*m_A, "PunchL"));

    // No frame passes here, so PunchL must be cleared by the cancel or by the new charge itself;
    // left set, both arms would be triggered at once.
    m_A->CancelPunchCharge();
    m_A->StartChargingPunch();  // a charge takes its turn too
    EXPECT_TRUE(m_A->m_UseRightArm);
    EXPECT_TRUE(Trigger(*m_A, "PunchR"));
    EXPECT_FALSE(Trigger(*m_A, "PunchL"));
    EXPECT_FLOAT_EQ(m_A->PunchCharge(), 0.0f);
    EXPECT_TRUE(m_A->IsPunching());
    EXPECT_TRUE(m_A->IsChargingPunch());
}

TEST_F(CombatPunchTest, AChargeRisesAtPunchChargeSpeedUntilReleasedAndLastsUntilThePunchEnds) {
    StartPlaying();
    Pair();
    m_A->StartChargingPunch();
    Frames(30);
    // Half a second of charging gives 0.3, a rate of 0.6 per second; the longer tests below rest
    // on the same rate.
    EXPECT_NEAR(m_A->PunchCharge(), 0.3f, 1e-4f);

    const bool arm = m_A->m_UseRightArm;
    m_A->StartChargingPunch();  // already charging: nothing starts over
    EXPECT_NEAR(m_A->PunchCharge(), 0.3f, 1e-4f);
    EXPECT_EQ(m_A->m_UseRightArm, arm);

    m_A->EndChargingPunch();
    EXPECT_FALSE(m_A->IsChargingPunch());
    EXPECT_TRUE(m_A->IsPunching());
    EXPECT_FLOAT_EQ(PunchSpeed(*m_A), 1.0f);
    Frames(30);
    EXPECT_NEAR(m_A->PunchCharge(), 0.3f, 1e-4f) << "released: the charge stays as it was";

    m_A->PunchEnd();
    EXPECT_FLOAT_EQ(m_A->PunchCharge(), 0.0f);
    EXPECT_FALSE(m_A->IsPunching());
}

TEST_F(CombatPunchTest, AChargeStopsAtOne) {
    StartPlaying();
    Pair();
    m_A->StartChargingPunch();
    // At 0.6 per second two seconds would reach 1.2, so the exact 1.0 shows the cap.
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(m_A->PunchCharge(), 1.0f);
}

struct TickCase {
    const char* Name;
    bool Playing;
    bool KnockedOut;
    float Charge;  // after half a second
};

class CombatChargeTickTest : public CombatPunchTest, public testing::WithParamInterface<TickCase> {};

TEST_P(CombatChargeTickTest, TheChargeTicksOnlyWhilePlayingAndStanding) {
    const TickCase c = GetParam();
    if (c.Playing) StartPlaying();
    Pair();
    if (c.KnockedOut) m_A->m_knockdownTime = 5.0f;
    m_A->StartChargingPunch();
    Frames(30);
    EXPECT_NEAR(m_A->PunchCharge(), c.Charge, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(States, CombatChargeTickTest,
                         testing::Values(TickCase{"Playing", true, false, 0.3f}, TickCase{"Idle", false, false, 0.0f},
                                         TickCase{"KnockedOut", true, true, 0.0f}),
                         [](const testing::TestParamInfo<TickCase>& i_Info) { return i_Info.param.Name; });

TEST_F(CombatPunchTest, APunchHoldsAtItsStartOnlyWhileCharging) {
    Pair();
    m_A->StartChargingPunch();
    m_A->PunchStart();
    EXPECT_FLOAT_EQ(PunchSpeed(*m_A), 0.0f);
    m_A->EndChargingPunch();
    EXPECT_FLOAT_EQ(PunchSpeed(*m_A), 1.0f);

    m_B->Punch();
    m_B->PunchStart();
    EXPECT_FLOAT_EQ(PunchSpeed(*m_B), 1.0f);
}

// The animation events come in through the relay on the animated model.
TEST_F(CombatPunchTest, AnimationEventsStartLandAndEndThePunchAndTheRestAreIgnored) {
    Pair();
    GivePunchAnimations(*m_A);
    auto& relay = *AnimatorOf(*m_A).gameObject().GetComponent<AnimatorEventListner>();
    m_A->StartChargingPunch();

    relay.EventListner(static_cast<int>(eAnimationEvent::PunchStart));
    EXPECT_FLOAT_EQ(PunchSpeed(*m_A), 0.0f);

    for (int ignored : {static_cast<int>(eAnimationEvent::GotUp), 9}) relay.EventListner(ignored);
    EXPECT_TRUE(m_A->IsChargingPunch());
    EXPECT_TRUE(m_A->IsPunching());
    EXPECT_TRUE(m_Journal.empty());

    // The charge is still held when the impact arrives, and it lands all the same: the event
    // decides when a punch hits, not the release.
    relay.EventListner(static_cast<int>(eAnimationEvent::PunchImpact));
    EXPECT_EQ(HitsOn("B"), 1u);
    EXPECT_TRUE(m_A->IsPunching());

    relay.EventListner(static_cast<int>(eAnimationEvent::PunchEnd));
    EXPECT_FALSE(m_A->IsPunching());
    EXPECT_FLOAT_EQ(m_A->PunchCharge(), 0.0f);
}

// --- Punches played by the animator ---

TEST_F(CombatPunchTest, APunchLandsAtItsImpactFrameAndEndsAfterIt) {
    StartPlaying();
    Pair();
    GivePunchAnimations(*m_A);
    m_A->Punch();

    const int frames = FramesUntilHits(1);
    // The clip's impact event sits at 0.25 s, or 15 frames. The tolerance of two and a half frames
    // accepts 13 to 17, which leaves room for the frame in which the trigger starts the state.
    EXPECT_NEAR(frames * k_Frame, 0.25f, 2.5f * k_Frame);
    ASSERT_EQ(HitsOn("B"), 1u);
    EXPECT_FLOAT_EQ(m_Journal[0].Push, 15.0f);
    EXPECT_TRUE(m_A->IsPunching());

    Seconds(0.3f);
    EXPECT_FALSE(m_A->IsPunching());
    EXPECT_GT(m_B->transform().Position().z, 2.1f) << "shoved away from A";
    Seconds(1.0f);
    EXPECT_EQ(m_Journal.size(), 1u) << "one punch, one hit";
}

TEST_F(CombatPunchTest, AChargedPunchHoldsUntilReleasedAndPushesWithItsCharge) {
    StartPlaying();
    Pair();
    GivePunchAnimations(*m_A);
    m_A->StartChargingPunch();
    Seconds(1.0f);
    EXPECT_TRUE(m_Journal.empty()) << "held at the start of the punch";
    EXPECT_NEAR(m_A->PunchCharge(), 0.6f, 0.02f);

    m_A->EndChargingPunch();
    // The clip was frozen at its start event, 0.1 s in, so about 9 frames remain to the impact at
    // 0.25 s; 30 is a generous limit.
    FramesUntilHits(1, 30);
    ASSERT_EQ(HitsOn("B"), 1u);
    // The push is 15 times one plus the charge: 1.6 * 15 = 24 here, against 15 for the uncharged
    // punch above.
    EXPECT_NEAR(m_Journal[0].Push, (1.0f + 0.6f) * 15.0f, 0.3f);
}

TEST_F(CombatPunchTest, AVictimHitWhileChargingLosesItsPunchAndItNeverLands) {
    StartPlaying();
    Pair();
    GivePunchAnimations(*m_A);
    GivePunchAnimations(*m_B);
    m_B->StartChargingPunch();
    // Long enough for B's clip to reach 0.1 s and freeze there, so its own impact is still ahead
    // when A's punch lands.
    Seconds(0.3f);
    ASSERT_TRUE(m_B->IsChargingPunch());

    m_A->Punch();
    FramesUntilHits(1);
    ASSERT_EQ(HitsOn("B"), 1u);
    EXPECT_FALSE(m_B->IsChargingPunch());
    EXPECT_FALSE(m_B->IsPunching());
    EXPECT_FLOAT_EQ(m_B->PunchCharge(), 0.0f);
    // Layer 0 is the base layer, 1 the right arm and 2 the left. Both arms must be back in their
    // empty state, or a leftover clip could still send its impact.
    EXPECT_TRUE(AnimatorOf(*m_B).IsInState(1, "Empty")) << "the punch animation is gone";
    EXPECT_TRUE(AnimatorOf(*m_B).IsInState(2, "Empty"));

    m_B->EndChargingPunch();  // its button let go after the hit
    Seconds(1.0f);
    EXPECT_EQ(HitsOn("A"), 0u);
}

}  // namespace
}  // namespace fighter_tests
