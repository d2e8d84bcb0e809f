#include "CombatWorld.h"

#include <fmt/format.h>

#include <cmath>

namespace fighter_tests {
namespace {

using engine::Debug;

// A puncher at the origin, facing i_Yaw; targets are placed by their angle from its facing
// (positive toward its right) and their distance.
class CombatPunchFanTest : public CombatWorld {
protected:
    void Arena(float i_Yaw = 0.0f) {
        Ground();
        m_Yaw = i_Yaw;
        m_Puncher = Make("Puncher", Vector3(0.0f));
        Face(*m_Puncher, i_Yaw);
    }

    Vector3 At(float i_Degrees, float i_Distance) const {
        const float yaw = (m_Yaw + i_Degrees) * engine::kDeg2Rad;
        return Vector3(std::sin(yaw), 0.0f, std::cos(yaw)) * i_Distance;
    }

    // The debug lines drawn since Settle.
    static const std::vector<Debug::Line>& Lines() { return Debug::Lines(); }

    // A line's heading from the puncher's facing, in degrees.
    float Heading(const Debug::Line& i_Line) const {
        const Vector3 d = i_Line.to - i_Line.from;
        return std::atan2(d.x, d.z) * engine::kRad2Deg - m_Yaw;
    }

    static bool IsYellow(const Debug::Line& i_Line) { return i_Line.color == Debug::kYellow; }
    static bool IsWhite(const Debug::Line& i_Line) { return i_Line.color == Debug::kWhite; }

    std::vector<std::string> Victims() const {
        std::vector<std::string> names;
        for (const ReceivedHit& hit : m_Journal) names.push_back(hit.Victim);
        return names;
    }

    // One frame for the fighters to stand, then a clean slate of debug lines.
    void Settle() {
        Frames(1);
        Debug::Clear();
    }

    float m_Yaw = 0.0f;
    Fighter* m_Puncher = nullptr;
};

// The rays run from the left edge of the fan to the right; the targets are hit in the order
// the rays first met them, not the order they were made in.
TEST_F(CombatPunchFanTest, AFanCoveringTwoFightersHitsBothInRayOrder) {
    Arena();
    Fighter* right = Make("Right", At(10.0f, 2.5f), 0.5f);
    Fighter* left = Make("Left", At(-10.0f, 2.5f), 0.5f);
    Settle();
    SetSize(*m_Puncher, 0.5f);
    m_Puncher->m_PunchCharge = 1.0f;

    m_Puncher->PunchCharactersInRange();

    ASSERT_EQ(m_Puncher->m_EnemiesInRange.size(), 2u);
    EXPECT_EQ(m_Puncher->m_EnemiesInRange[0].Get(), left);
    EXPECT_EQ(m_Puncher->m_EnemiesInRange[1].Get(), right);
    ASSERT_EQ(Victims(), (std::vector<std::string>{"Left", "Right"}));
    // The first target gets the charge; the second the puncher's size, which stood in for the
    // charge from the first hit on, and the puncher's size after that hit's shrink.
    EXPECT_FLOAT_EQ(m_Journal[0].Push, 30.0f);
    EXPECT_FLOAT_EQ(m_Journal[0].Charge, 0.5f);
    EXPECT_EQ(m_Journal[0].Damage, 75);
    EXPECT_FLOAT_EQ(m_Journal[1].Push, 22.5f);
    EXPECT_FLOAT_EQ(m_Journal[1].Charge, 0.25f);
    EXPECT_EQ(m_Journal[1].Damage, 62);
    EXPECT_FLOAT_EQ(m_Puncher->TotalScale(), 0.0f) << "the puncher shrinks once per fighter hit";
}

TEST_F(CombatPunchFanTest, AFighterStandingBehindAnotherIsShieldedFromEveryRay) {
    Arena();
    Make("Front", At(0.0f, 1.5f));
    Make("Back", At(0.0f, 2.8f));
    Settle();
    m_Puncher->PunchCharactersInRange();
    EXPECT_EQ(Victims(), (std::vector<std::string>{"Front"}));
}

class CombatPunchBlockTest : public CombatPunchFanTest, public testing::WithParamInterface<const char*> {};

// A wall, or something tagged "Character" that is no fighter, takes the rays and is not hit.
TEST_P(CombatPunchBlockTest, OnlyFightersAreHitAndAnythingElseStopsTheRays) {
    Arena();
    Box(GetParam(), At(0.0f, 1.5f), Vector3(4.0f, 3.0f, 0.5f));
    Make("Behind", At(0.0f, 2.5f));
    Settle();
    m_Puncher->PunchCharactersInRange();
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_TRUE(m_Puncher->m_EnemiesInRange.empty());
    ASSERT_EQ(Lines().size(), 6u);
    for (const Debug::Line& line : Lines()) {
        EXPECT_TRUE(IsYellow(line));
        EXPECT_NEAR(line.to.z, 1.25f, 1e-3f) << "yellow up to the hit point";
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, CombatPunchBlockTest, testing::Values("Tile", "Character"));

struct ReachCase {
    float Degrees;
    float Distance;  // of the target's centre; its surface is 0.5 nearer
    float PunchAngle;
    float PunchRange;
    bool Hit;
};

class CombatPunchReachTest : public CombatPunchFanTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(CombatPunchReachTest, TheFanReachesPunchRangeWithinPunchAngle) {
    const ReachCase c = GetParam();
    config().GamePlay.PlayerAttacks.PunchAngle = c.PunchAngle;
    config().GamePlay.PlayerAttacks.PunchRange = c.PunchRange;
    Arena(30.0f);
    Make("Target", At(c.Degrees, c.Distance));
    Settle();
    m_Puncher->PunchCharactersInRange();
    EXPECT_EQ(m_Journal.size(), c.Hit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Targets, CombatPunchReachTest,
                         testing::Values(ReachCase{0.0f, 3.4f, 30.0f, 3.0f, true},
                                         ReachCase{0.0f, 3.6f, 30.0f, 3.0f, false},
                                         ReachCase{0.0f, 3.6f, 30.0f, 3.2f, true},
                                         ReachCase{35.0f, 2.0f, 30.0f, 3.0f, false},
                                         ReachCase{35.0f, 2.0f, 90.0f, 3.0f, true},
                                         ReachCase{-35.0f, 2.0f, 90.0f, 3.0f, true},
                                         ReachCase{180.0f, 2.0f, 30.0f, 3.0f, false}));

struct FanCase {
    int LockRaycastStep;
    float PunchAngle;
    std::vector<float> Degrees;
};

class CombatFanShapeTest : public CombatPunchFanTest, public testing::WithParamInterface<FanCase> {};

// LockRaycastStep intervals give one ray more, spread evenly over PunchAngle around the facing.
TEST_P(CombatFanShapeTest, TheRaysSpreadEvenlyAcrossTheFan) {
    const FanCase c = GetParam();
    config().GamePlay.PlayerAttacks.LockRaycastStep = c.LockRaycastStep;
    config().GamePlay.PlayerAttacks.PunchAngle = c.PunchAngle;
    Arena(90.0f);
    Settle();
    m_Puncher->RaycastTest();
    ASSERT_EQ(Lines().size(), c.Degrees.size());
    for (std::size_t i = 0; i < c.Degrees.size(); ++i) {
        const Debug::Line& line = Lines()[i];
        EXPECT_NEAR(Heading(line), c.Degrees[i], 1e-3f) << i;
        EXPECT_TRUE(IsWhite(line));
        EXPECT_NEAR(engine::math::Magnitude(line.to - line.from), 3.0f, 1e-4f) << "white over the full range";
        EXPECT_NEAR(line.from.y, 1.0f, 1e-2f) << "one unit above the fighter's feet";
    }
    EXPECT_FLOAT_EQ(m_Puncher->m_Angle, c.Degrees.back());
}

INSTANTIATE_TEST_SUITE_P(Steps, CombatFanShapeTest,
                         testing::Values(FanCase{5, 30.0f, {-15.0f, -9.0f, -3.0f, 3.0f, 9.0f, 15.0f}},
                                         FanCase{1, 30.0f, {-15.0f, 15.0f}},
                                         FanCase{2, 60.0f, {-30.0f, 0.0f, 30.0f}}));

TEST_F(CombatPunchFanTest, RaysThatHitAreYellowUpToTheHitAndTheOthersWhite) {
    Arena(90.0f);
    Make("Target", At(10.0f, 2.5f));
    Settle();
    m_Puncher->PunchCharactersInRange();
    ASSERT_EQ(Lines().size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(IsWhite(Lines()[i])) << i;
        EXPECT_NEAR(engine::math::Magnitude(Lines()[i].to - Lines()[i].from), 3.0f, 1e-4f);
    }
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_TRUE(IsYellow(Lines()[i])) << i;
        EXPECT_LT(engine::math::Magnitude(Lines()[i].to - Lines()[i].from), 2.5f);
    }
    EXPECT_EQ(m_Journal.size(), 1u) << "one fighter met by three rays is hit once";
}

TEST_F(CombatPunchFanTest, RaycastTestOnlyDraws) {
    Arena();
    Make("Target", At(0.0f, 2.0f), 0.5f);
    Settle();
    m_Puncher->RaycastTest();
    EXPECT_EQ(Lines().size(), 6u);
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_TRUE(m_Puncher->m_EnemiesInRange.empty());
}

TEST_F(CombatPunchFanTest, AutoPunchFindsAnythingOnThePunchLayersAndStopsAtTheFirstRay) {
    Arena();
    EXPECT_FALSE(m_Puncher->RaycastForAutoPunch()) << "nothing in reach";

    // Any collider counts, whatever its tag; the probe hits nobody.
    // Just right of the facing: the rays at -15, -9 and -3 pass it, the one at 3 meets it.
    GameObject& wall = Box("Untagged", Vector3(0.8f, 0.0f, 2.5f), Vector3(1.5f, 3.0f, 0.5f));
    Settle();
    EXPECT_TRUE(m_Puncher->RaycastForAutoPunch());
    EXPECT_FLOAT_EQ(m_Puncher->m_Angle, 3.0f);
    EXPECT_TRUE(m_Journal.empty());

    // Rays see only the layers of the mask.
    wall.SetLayer(3);
    m_Puncher->m_LayerMask = ~(1 << 3);
    Settle();
    EXPECT_FALSE(m_Puncher->RaycastForAutoPunch());
}

class CombatNoFanTest : public CombatPunchFanTest, public testing::WithParamInterface<int> {};

// Without an interval there is no fan: nothing is found, nothing divides by zero, and the
// fighter says so once.
TEST_P(CombatNoFanTest, ALockRaycastStepBelowOneFindsNothing) {
    const int steps = GetParam();
    config().GamePlay.PlayerAttacks.LockRaycastStep = steps;
    Arena();
    Make("Target", At(0.0f, 2.0f));
    Settle();

    m_Puncher->PunchCharactersInRange();
    EXPECT_FALSE(m_Puncher->RaycastForAutoPunch());
    m_Puncher->RaycastTest();
    m_Puncher->PunchCharactersInRange();

    EXPECT_TRUE(m_Journal.empty());
    EXPECT_TRUE(m_Puncher->m_EnemiesInRange.empty());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(m_Log.Count(fmt::format("CharacterBase: 'Puncher' has LockRaycastStep {}; the punch fan needs at "
                                      "least 1 and finds nothing",
                                      steps)),
              1);
    EXPECT_FALSE(std::isnan(m_Puncher->m_Angle));
}

INSTANTIATE_TEST_SUITE_P(Steps, CombatNoFanTest, testing::Values(0, -1));

}  // namespace
}  // namespace fighter_tests
