#include "tests/game/camera/PlayedLevelWorld.h"

#include "engine/core/Time.h"
#include "framework/camera/CameraBehaviour.h"
#include "game/level/FloorGrid.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace played_tests {
namespace {

using CameraInPlayTest = PlayedLevelWorld;

// Bots this near the player are in the fight: two strides and a punch.
constexpr float k_NearBot = 6.5f;

// The nearest point round the player under which the floor ends, searched every 5 degrees.
Vector3 NearestEdge(Level& i_Level, const Vector3& i_From) {
    Vector3 nearest = i_From;
    float best = std::numeric_limits<float>::max();
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const float radians = static_cast<float>(degrees) * engine::kDeg2Rad;
        const Vector3 direction(std::sin(radians), 0.0f, std::cos(radians));
        for (float distance = 0.25f; distance < best && distance < 20.0f; distance += 0.25f) {
            const Vector3 point = i_From + direction * distance;
            if (i_Level.FloorGrid().At(point) != FloorGrid::eCell::Gap) continue;
            best = distance;
            nearest = point - direction * 0.25f;  // the last floor before the gap
            break;
        }
    }
    return Vector3(nearest.x, 0.0f, nearest.z);
}

// Second-pass counters: each shipped arena with four fighters, as the level starts.
class CameraFramingTest : public PlayedLevelWorld, public testing::WithParamInterface<int> {};

TEST_P(CameraFramingTest, ThePlayerTheBotsNearItAndTheNearestEdgeAreInViewAboveTheThumbs) {
    ASSERT_NO_FATAL_FAILURE(Build(GetParam()));
    // The bots stay on their spots while the camera takes its pose.
    for (Enemy* bot : Bots()) bot->SetEnabled(false);
    flow().StartGame();
    m_Runner.RunSeconds(1.5f);
    const std::string arena = level()->gameObject().Name();
    const Vector3 at = player().transform().Position();
    for (const Vector3& part : {at + Vector3(0.0f, 0.1f, 0.0f), at + Vector3(0.0f, 2.0f, 0.0f)}) {
        const Vector2 seen = OnScreen(part);
        EXPECT_TRUE(InView(part)) << arena;
        EXPECT_GT(seen.y, k_ThumbZoneTop) << arena << ": the player under the thumbs";
        EXPECT_LT(seen.y, 0.8f) << arena << ": the player under the title";
    }
    for (const Enemy* bot : Bots()) {
        if (engine::math::Magnitude(bot->transform().Position() - at) > k_NearBot) continue;
        const Vector2 seen = OnScreen(Body(*bot));
        EXPECT_TRUE(InView(Body(*bot))) << arena << ": a bot near the player at " << seen.x << ", " << seen.y;
    }
    const Vector3 edge = NearestEdge(*level(), at);
    EXPECT_TRUE(InView(edge)) << arena << ": the edge at " << edge.x << ", " << edge.z;
}

INSTANTIATE_TEST_SUITE_P(ShippedArenas, CameraFramingTest, testing::Values(5, 6, 7, 8, 9),
                         [](const testing::TestParamInfo<int>& info) { return "Counter" + std::to_string(info.param); });

struct NearBotCase {
    const char* Name;
    Vector3 Offset;  // from the player, who faces +z with the camera behind it
};

void PrintTo(const NearBotCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class CameraNearBotTest : public PlayedLevelWorld, public testing::WithParamInterface<NearBotCase> {};

// A bot a few metres away in any direction is in view, wherever the player stands.
TEST_P(CameraNearBotTest, ABotFightingAFewMetresAwayIsInView) {
    const NearBotCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(0));
    std::vector<Enemy*> bots = Bots();
    for (Enemy* bot : bots) bot->SetEnabled(false);
    const Vector3 middle(0.0f, 0.0f, 1.0f);
    player().transform().SetPosition(middle);
    bots.front()->transform().SetPosition(middle + c.Offset);
    flow().StartGame();
    m_Runner.RunSeconds(1.5f);
    const Vector2 seen = OnScreen(Body(*bots.front()));
    EXPECT_TRUE(InView(Body(*bots.front()))) << c.Name << " at " << seen.x << ", " << seen.y;
}

INSTANTIATE_TEST_SUITE_P(
    Around, CameraNearBotTest,
    testing::Values(NearBotCase{"Left", Vector3(-4.0f, 0.0f, 0.0f)}, NearBotCase{"Right", Vector3(4.0f, 0.0f, 0.0f)},
                    NearBotCase{"Ahead", Vector3(0.0f, 0.0f, 5.5f)}, NearBotCase{"AheadLeft", Vector3(-5.0f, 0.0f, 5.0f)},
                    NearBotCase{"Behind", Vector3(0.0f, 0.0f, -3.5f)}, NearBotCase{"BehindRight", Vector3(3.0f, 0.0f, -3.0f)}),
    [](const testing::TestParamInfo<NearBotCase>& info) { return std::string(info.param.Name); });

struct KnockBackCase {
    const char* Name;
    Vector3 From;  // where the puncher stands, from the player
};

void PrintTo(const KnockBackCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class CameraKnockBackTest : public PlayedLevelWorld, public testing::WithParamInterface<KnockBackCase> {};

// The hardest blow a bot deals (full size, full charge) throws the player across the arena's middle;
// the camera keeps it on screen and out from under the thumbs all the way.
TEST_P(CameraKnockBackTest, TheFlungPlayerStaysInViewAndAboveTheThumbs) {
    const KnockBackCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Build(0));
    std::vector<Enemy*> bots = Bots();
    ASSERT_FALSE(bots.empty());
    for (Enemy* bot : bots) bot->SetEnabled(false);
    Player& fighter = player();
    const Vector3 middle(0.0f, 0.0f, 0.0f);
    fighter.transform().SetPosition(middle);
    flow().StartGame();
    m_Runner.RunSeconds(1.5f);

    Enemy& puncher = *bots.front();
    puncher.transform().SetPosition(middle + c.From);
    for (int i = 0; i < 6; ++i) puncher.ScaleUp();
    ASSERT_FLOAT_EQ(puncher.TotalScale(), 1.0f);
    const float push = 2.0f * puncher.AttackSettings().PushBackStrength;
    fighter.RecieveDamage(100, 1.0f, &puncher, push);
    ASSERT_TRUE(fighter.IsKnockedOut());

    float lowest = 1.0f;
    float widest = 0.0f;
    float travelled = 0.0f;
    const int frames = static_cast<int>(3.0f / engine::Time::kFrameTime);
    for (int frame = 0; frame < frames && !fighter.IsDead; ++frame) {
        m_Runner.Step(1);
        const Vector2 seen = OnScreen(Body(fighter));
        lowest = std::min(lowest, seen.y);
        widest = std::max(widest, std::abs(seen.x - 0.5f));
        travelled = std::max(travelled, engine::math::Magnitude(fighter.transform().Position() - middle));
    }
    EXPECT_GT(travelled, 2.0f) << "the blow threw the player";
    EXPECT_GT(lowest, k_ThumbZoneTop) << c.Name;
    EXPECT_LT(widest, 0.45f) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Directions, CameraKnockBackTest,
    testing::Values(KnockBackCase{"TowardTheCamera", Vector3(0.0f, 0.0f, 1.2f)},
                    KnockBackCase{"AwayFromTheCamera", Vector3(0.0f, 0.0f, -1.2f)},
                    KnockBackCase{"ToTheLeft", Vector3(1.2f, 0.0f, 0.0f)},
                    KnockBackCase{"ToTheRight", Vector3(-1.2f, 0.0f, 0.0f)}),
    [](const testing::TestParamInfo<KnockBackCase>& info) { return std::string(info.param.Name); });

// The final duel: the camera turns to watch the knocked-out opponent and the player shrinks with
// each blow, but the view neither closes in on the player nor pulls back over the whole arena.
TEST_F(CameraInPlayTest, TheFinalDuelKeepsOneDistanceFromThePlayer) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    std::vector<Enemy*> bots = Bots();
    ASSERT_FALSE(bots.empty());
    for (Enemy* bot : bots) bot->SetEnabled(false);
    for (std::size_t i = 1; i < bots.size(); ++i) bots[i]->Die();
    ASSERT_EQ(level()->AliveCharacterCount(), 2);
    Player& fighter = player();
    fighter.transform().SetPosition(Vector3(0.0f));
    flow().StartGame();
    for (int i = 0; i < 6; ++i) fighter.ScaleUp();
    m_Runner.RunSeconds(1.5f);

    const CopperleafSDK::CameraBehaviour& camera = *CopperleafSDK::CameraBehaviour::Instance();
    const engine::Transform& view = camera.MainCamera()->transform();
    float nearest = std::numeric_limits<float>::max();
    float farthest = 0.0f;
    Enemy& opponent = *bots[0];
    bool watched = false;
    for (int blow = 0; blow < 3; ++blow) {
        opponent.transform().SetPosition(fighter.transform().Position() + Vector3(0.0f, 0.0f, 1.2f));
        fighter.HitSomeone(&opponent, 1.0f);
        for (int frame = 0; frame < 90; ++frame) {
            m_Runner.Step(1);
            watched = watched || (fighter.FollowTarget && opponent.IsKnockedOut());
            const float distance = engine::math::Magnitude(view.Position() - Body(fighter));
            nearest = std::min(nearest, distance);
            farthest = std::max(farthest, distance);
            EXPECT_TRUE(InView(Body(fighter))) << "blow " << blow << ", frame " << frame;
        }
    }
    EXPECT_TRUE(watched) << "the duel view was never taken";
    EXPECT_LT(fighter.TotalScale(), 0.5f) << "the blows shrank the player";
    EXPECT_LT(farthest / nearest, 1.25f) << nearest << " to " << farthest;
    EXPECT_GT(nearest, 8.0f);
}

}  // namespace
}  // namespace played_tests
