#include "CombatWorld.h"

namespace fighter_tests {
namespace {

// A puncher and its victim 2 units ahead (+z), both at rest on the floor. Each pair gets a lane
// of its own, so the cases of a table do not touch.
class CombatHitTest : public CombatWorld {
protected:
    void Place(float i_PuncherSize, float i_VictimSize) {
        if (m_Lane == 0) Ground();
        const float x = -15.0f + 5.0f * static_cast<float>(m_Lane++);
        m_Puncher = Make("Puncher", Vector3(x, 0.0f, 0.0f));
        m_Victim = Make<BotKind>("Victim", Vector3(x, 0.0f, 2.0f));
        Frames(1);
        SetSize(*m_Puncher, i_PuncherSize);
        SetSize(*m_Victim, i_VictimSize);
    }

    Vector3 VictimVelocity() const { return m_Victim->m_Body->Velocity(); }
    Vector3 BoneVelocity() const { return m_Victim->m_Ragdoll->m_Core->Velocity(); }

    int m_Lane = 0;
    Fighter* m_Puncher = nullptr;
    BotKind* m_Victim = nullptr;
};

struct ShoveCase {
    float PuncherSize;
    float VictimSize;
    float Charge;
    bool ChargePunch;
    float Speed;  // of the victim, along the line from the puncher, with mass 1
};

class CombatShoveTest : public CombatHitTest, public testing::WithParamInterface<ShoveCase> {};

// Equal sizes and smaller punchers only shove: impulse (1 - d) x push x 0.5 along the line.
TEST_P(CombatShoveTest, AnEqualOrSmallerPuncherShovesAndNeverKnocksOut) {
    const ShoveCase c = GetParam();
    config().GamePlay.ChargePunch = c.ChargePunch;
    Place(c.PuncherSize, c.VictimSize);

    m_Puncher->HitSomeone(m_Victim, c.Charge);

    EXPECT_NEAR(VictimVelocity().z, c.Speed, 0.05f);
    EXPECT_NEAR(VictimVelocity().x, 0.0f, 0.05f);
    EXPECT_FALSE(m_Victim->IsKnockedOut());
    EXPECT_FALSE(m_Victim->m_Ragdoll->IsRagdolled);
    ASSERT_EQ(m_Journal.size(), 1u);
    EXPECT_FLOAT_EQ(m_Journal[0].Push, c.ChargePunch ? (c.Charge + 1.0f) * 15.0f : 15.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CombatShoveTest,
                         testing::Values(ShoveCase{0.0f, 0.0f, 0.0f, true, 7.5f},
                                         ShoveCase{0.5f, 0.5f, 1.0f, true, 15.0f},
                                         ShoveCase{1.0f, 1.0f, 0.5f, true, 11.25f},
                                         ShoveCase{0.5f, 0.5f, 1.0f, false, 7.5f},
                                         ShoveCase{0.2f, 0.6f, 0.0f, true, 4.5f},
                                         ShoveCase{0.0f, 1.0f, 1.0f, true, 0.0f}));

TEST_F(CombatHitTest, BetweenEqualsBothShrinkByReduceAmount) {
    Place(0.5f, 0.5f);
    m_Puncher->HitSomeone(m_Victim, 0.0f);
    EXPECT_FLOAT_EQ(m_Puncher->TotalScale(), 0.25f);
    EXPECT_FLOAT_EQ(m_Victim->TotalScale(), 0.25f);
}

struct KnockOutCase {
    float PuncherSize;
    float VictimSize;
    float Charge;
    float BaseKnockdownTime;  // the puncher's
    float Seconds;
    float BoneSpeed;  // per axis: the fling goes along the line and up alike
};

class CombatKnockOutTest : public CombatHitTest, public testing::WithParamInterface<KnockOutCase> {};

// The knock-out lasts (the puncher's size + 1) x the puncher's BaseKnockdownTime, and every bone
// is flung with (d + 1) x push along the line plus up.
TEST_P(CombatKnockOutTest, ABiggerPuncherKnocksOutAndFlings) {
    const KnockOutCase c = GetParam();
    config().GamePlay.PlayerAttacks.BaseKnockdownTime = c.BaseKnockdownTime;
    // The victim's own record has no say in the knock-out or the push.
    config().GamePlay.EnemyAttacks.BaseKnockdownTime = 100.0f;
    config().GamePlay.EnemyAttacks.PushBackStrength = 100.0f;
    Place(c.PuncherSize, c.VictimSize);

    m_Puncher->HitSomeone(m_Victim, c.Charge);

    EXPECT_TRUE(m_Victim->IsKnockedOut());
    EXPECT_NEAR(m_Victim->m_knockdownTime, c.Seconds, 1e-5f);
    EXPECT_TRUE(m_Victim->m_Ragdoll->IsRagdolled);
    EXPECT_NEAR(BoneVelocity().z, c.BoneSpeed, 1e-3f);
    EXPECT_NEAR(BoneVelocity().y, c.BoneSpeed, 1e-3f);
    EXPECT_NEAR(BoneVelocity().x, 0.0f, 1e-3f);
    // Flung as a ragdoll, not shoved upright.
    EXPECT_NEAR(VictimVelocity().z, 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CombatKnockOutTest,
                         testing::Values(
                             // A full charge at size 0.6 on size 0.2: 1.6 s, push 30, fling 1.4 x 30.
                             KnockOutCase{0.6f, 0.2f, 1.0f, 1.0f, 1.6f, 42.0f},
                             KnockOutCase{1.0f, 0.5f, 0.0f, 2.0f, 4.0f, 22.5f},
                             KnockOutCase{0.3f, 0.0f, 0.5f, 0.5f, 0.65f, 29.25f}));

TEST_F(CombatHitTest, AfterAFullyChargedKnockOutThePuncherIsAt035AndTheVictimAt0) {
    Place(0.6f, 0.2f);
    m_Puncher->HitSomeone(m_Victim, 1.0f);
    EXPECT_NEAR(m_Puncher->TotalScale(), 0.35f, 1e-6f);
    EXPECT_FLOAT_EQ(m_Victim->TotalScale(), 0.0f);
}

TEST_F(CombatHitTest, KnockOutTimesAddUp) {
    Place(0.6f, 0.2f);
    m_Puncher->HitSomeone(m_Victim, 1.0f);  // 1.6 s; sizes now 0.35 and 0
    m_Puncher->HitSomeone(m_Victim, 0.0f);  // (0.35 + 1) s more
    EXPECT_NEAR(m_Victim->m_knockdownTime, 1.6f + 1.35f, 1e-5f);
}

// The puncher's size stands in for its charge from the hit on: it sets the damage, and the
// victim receives it as the charge.
TEST_F(CombatHitTest, DamageIsPunchBaseDamageTimesSizePlusOneRoundedHalvesToEven) {
    struct Case {
        float Size;
        int Damage;
    };
    for (const Case c : {Case{0.0f, 50}, Case{0.25f, 62}, Case{0.75f, 88}, Case{1.0f, 100}}) {
        m_Journal.clear();
        Place(c.Size, 1.0f);
        m_Puncher->m_PunchCharge = 0.9f;
        m_Puncher->HitSomeone(m_Victim, 0.9f);
        ASSERT_EQ(m_Journal.size(), 1u);
        EXPECT_EQ(m_Journal[0].Damage, c.Damage) << c.Size;
        EXPECT_FLOAT_EQ(m_Journal[0].Charge, c.Size);
        EXPECT_EQ(m_Victim->m_HealthPoints, 100) << "the damage is handed on, not taken off";
    }
}

TEST_F(CombatHitTest, ReduceMuscleOnPunchShrinksThePuncherAndOnPunchedTheVictim) {
    struct Case {
        bool OnPunch;     // the puncher's record
        bool OnPunched;   // the victim's record
        float Puncher;
        float Victim;
    };
    for (const Case c : {Case{true, true, 0.25f, 0.25f}, Case{false, true, 0.5f, 0.25f},
                         Case{true, false, 0.25f, 0.5f}, Case{false, false, 0.5f, 0.5f}}) {
        config().GamePlay.PlayerAttacks.ReduceMuscleOnPunch = c.OnPunch;
        config().GamePlay.EnemyAttacks.ReduceMuscleOnPunched = c.OnPunched;
        // The other two switches are the wrong records and must not matter.
        config().GamePlay.PlayerAttacks.ReduceMuscleOnPunched = !c.OnPunched;
        config().GamePlay.EnemyAttacks.ReduceMuscleOnPunch = !c.OnPunch;
        Place(0.5f, 0.5f);
        m_Puncher->HitSomeone(m_Victim, 0.0f);
        EXPECT_FLOAT_EQ(m_Puncher->TotalScale(), c.Puncher) << c.OnPunch << c.OnPunched;
        EXPECT_FLOAT_EQ(m_Victim->TotalScale(), c.Victim) << c.OnPunch << c.OnPunched;
    }
}

TEST_F(CombatHitTest, ShrinkingStopsAtZero) {
    Place(0.1f, 0.0f);
    m_Puncher->HitSomeone(m_Victim, 0.0f);
    EXPECT_FLOAT_EQ(m_Puncher->TotalScale(), 0.0f);
    EXPECT_FLOAT_EQ(m_Victim->TotalScale(), 0.0f);
}

// Health only decides death through its starting value: at or below 0 every hit kills, right
// after its push and knock-out; above 0 no hit ever does.
TEST_F(CombatHitTest, AHitKillsOnlyAFighterWhoseHealthIsUsedUp) {
    struct Case {
        int StartHealth;
        bool Dies;
    };
    for (const Case c : {Case{0, true}, Case{-5, true}, Case{1, false}}) {
        config().GamePlay.EnemyAttacks.StartHealth = c.StartHealth;
        Place(0.6f, 0.2f);
        m_Puncher->HitSomeone(m_Victim, 1.0f);
        for (int i = 0; i < 3; ++i) m_Puncher->HitSomeone(m_Victim, 1.0f);
        EXPECT_EQ(m_Victim->IsDead, c.Dies) << c.StartHealth;
        EXPECT_TRUE(m_Victim->IsKnockedOut()) << "knocked out before it died";
        EXPECT_EQ(m_Victim->m_Collider->Enabled(), !c.Dies);
        EXPECT_EQ(m_Victim->m_Body->IsKinematic(), c.Dies);
    }
}

TEST_F(CombatHitTest, AHitFromNoFighterIsIgnoredWithAnError) {
    Place(0.0f, 0.5f);
    m_Victim->RecieveDamage(50, 0.0f, nullptr, 15.0f);
    EXPECT_TRUE(
        m_Log.Contains(engine::LogLevel::Error, "CharacterBase: 'Victim' was hit by no fighter; the hit is ignored"));
    EXPECT_FLOAT_EQ(m_Victim->TotalScale(), 0.5f);
    EXPECT_FALSE(m_Victim->IsDead);
}

}  // namespace
}  // namespace fighter_tests
