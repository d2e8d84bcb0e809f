/*
 * Checks that punch and shake tweens move a transform away and bring it back to where it started.
 * The tests step frames on a headless runner and sample the transform after each step or after the
 * whole duration. Position and scale must come back exactly, while rotation is compared by angle
 * within a small tolerance. Shakes draw on the runner's seed, so equal seeds must give equal
 * paths.
 */
#include "TweenFixture.h"

#include "platform/tween/TransformTweens.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <vector>

namespace {

using engine::Vector3;
using platform::Ease;

// The cases include the edges: no vibrato, a single one, and an elasticity of zero.
struct PunchCase {
    int vibrato;
    float elasticity;
    float duration;
};

class PunchTest : public TweenFixture, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchTest, PositionAndScaleSettleExactlyWhereTheyStarted) {
    const PunchCase& c = GetParam();
    const Vector3 position{1.3f, -2.7f, 0.1f};
    const Vector3 scale{0.85f, 0.85f, 0.85f};
    box.SetLocalPosition(position);
    box.SetLocalScale(scale);
    platform::PunchPosition(box, {0.3f, 1.1f, -0.4f}, c.duration, c.vibrato, c.elasticity);
    // Runs together with the position punch on the same transform. OutElastic passes 1 before it
    // settles, so the scale must come to rest even when the eased fraction overshoots.
    platform::PunchScale(box, Vector3(0.5f), c.duration, c.vibrato, c.elasticity).SetEase(Ease::OutElastic);
    runner.Step(2);
    EXPECT_NE(box.LocalPosition(), position);
    // Two frames have already run, so a full duration more takes both tweens past their end.
    StepSeconds(c.duration);
    // Exact on purpose: a small error left by each punch would add up over repeated ones.
    EXPECT_EQ(box.LocalPosition(), position);
    EXPECT_EQ(box.LocalScale(), scale);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(VibratoAndElasticity, PunchTest,
                         ::testing::Values(PunchCase{10, 1.0f, 0.5f}, PunchCase{1, 0.0f, 0.2f}, PunchCase{2, 0.1f, 0.25f},
                                           PunchCase{2, 0.5f, 0.5f}, PunchCase{0, 1.0f, 0.3f}));

class PunchShape : public TweenFixture {
protected:
    // The offset along the punch at every frame of a linear punch of one second.
    std::vector<float> Track(int vibrato, float elasticity) {
        // A linear ease ties frames to progress: along[i] holds the state after i + 1 frames, so
        // along[29] is half a second in.
        platform::PunchPosition(box, {0.0f, 2.0f, 0.0f}, 1.0f, vibrato, elasticity).SetEase(Ease::Linear);
        std::vector<float> along;
        for (int i = 0; i < kFramesPerSecond; ++i) {
            runner.Step(1);
            // The raw position equals the offset only while the box starts at y = 0.
            along.push_back(box.LocalPosition().y);
        }
        return along;
    }
};

TEST_F(PunchShape, SpringsToTheFullPunchFirst) {
    const std::vector<float> along = Track(1, 1.0f);
    EXPECT_NEAR(along[29], 2.0f, 1e-4f);  // halfway through: out and back in one swing
    EXPECT_NEAR(*std::max_element(along.begin(), along.end()), 2.0f, 1e-4f);
    EXPECT_GE(*std::min_element(along.begin(), along.end()), 0.0f);
}

TEST_F(PunchShape, ElasticitySetsHowFarItSwingsBehindTheStart) {
    // Without elasticity the box returns to its start but does not swing behind it. With 1 it goes
    // more than 1 unit behind, over half the punch of 2.
    const std::vector<float> stiff = Track(4, 0.0f);
    EXPECT_GE(*std::min_element(stiff.begin(), stiff.end()), 0.0f);
    box.SetLocalPosition(Vector3(0.0f));
    const std::vector<float> springy = Track(4, 1.0f);
    EXPECT_LT(*std::min_element(springy.begin(), springy.end()), -1.0f);
}

TEST_F(PunchShape, SwingsShrinkTowardTheEnd) {
    const std::vector<float> along = Track(6, 1.0f);
    // Finds the value furthest from zero on either side, since the swings change sign.
    const auto peak = [](auto from, auto to) {
        return std::abs(*std::max_element(from, to, [](float a, float b) { return std::abs(a) < std::abs(b); }));
    };
    // Splits the second into two halves of 30 frames; the factor 1.5 asks for a clear decay, not a
    // rounding difference.
    EXPECT_GT(peak(along.begin(), along.begin() + 30), peak(along.begin() + 30, along.end()) * 1.5f);
}

TEST_F(PunchShape, RotationPunchReturnsToTheStartingRotation) {
    const engine::Quaternion start = engine::math::Euler(10.0f, 20.0f, 30.0f);
    box.SetLocalRotation(start);
    platform::PunchRotation(box, {0.0f, 0.0f, 25.0f}, 0.3f, 3, 0.5f);
    runner.Step(5);
    EXPECT_GT(engine::math::Angle(box.LocalRotation(), start), 1.0f);
    StepSeconds(0.3f);
    EXPECT_LT(engine::math::Angle(box.LocalRotation(), start), 1e-3f);
}

TEST_F(TweenFixture, ShakeStaysWithinItsStrengthAndSettlesExactly) {
    const Vector3 start{0.5f, 1.0f, -2.0f};
    box.SetLocalPosition(start);
    const Vector3 strength{0.1f, 0.2f, 0.0f};
    platform::ShakePosition(box, strength, 0.5f, 10, 90.0f);
    bool moved = false;
    // Half a second is 30 frames: 29 are checked while the shake runs, and the step after the loop
    // must land on the start.
    for (int i = 0; i < 29; ++i) {
        runner.Step(1);
        const Vector3 offset = box.LocalPosition() - start;
        // One frame away from the start is enough, as a shake may pass through it on others.
        moved = moved || offset != Vector3(0.0f);
        // The slack covers rounding from adding the offset to the start and subtracting it again.
        EXPECT_LE(std::abs(offset.x), strength.x + 1e-5f);
        EXPECT_LE(std::abs(offset.y), strength.y + 1e-5f);
        EXPECT_EQ(box.LocalPosition().z, start.z);  // an axis without strength does not move
    }
    EXPECT_TRUE(moved);
    runner.Step(1);
    EXPECT_EQ(box.LocalPosition(), start);
}

TEST(ShakeDeterminism, TheSameSeedShakesTheSameWay) {
    const auto track = [](std::uint64_t seed) {
        // A fresh runner per call keeps random state from carrying over between the compared
        // tracks.
        engine::HeadlessRunner runner(seed);
        engine::Transform& t = runner.scene().CreateGameObject("Camera")->transform();
        platform::ShakeRotation(t, Vector3(5.0f), 0.3f, 8, 60.0f, false);
        std::vector<engine::Quaternion> path;
        // 18 frames cover the whole 0.3 seconds.
        for (int i = 0; i < 18; ++i) {
            runner.Step(1);
            path.push_back(t.LocalRotation());
        }
        return path;
    };
    EXPECT_EQ(track(11), track(11));
    // Without this check, a shake that ignored the seed would pass too.
    EXPECT_NE(track(11), track(12));
}

}  // namespace
