#include "engine/animation/AnimatorLayerPlayback.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using engine::AnimationEvent;
using engine::AnimatorLayerPlayback;
using engine::AnimatorState;

AnimatorState LoopingState(float length) {
    AnimatorState state;
    state.Clip = std::make_shared<engine::AnimationClip>("Loop", length, std::vector<engine::BoneCurve>{},
                                                         std::vector<AnimationEvent>{});
    state.Loop = true;
    state.Events.push_back({length / 2, "Tick", 0, 0.0f, ""});
    return state;
}

struct StepCase {
    const char* Name;
    float Delta;
    std::size_t MaxEvents;  // the passes beyond the last hundred are skipped
};

class AnimatorLayerPlaybackTest : public testing::TestWithParam<StepCase> {};

// A broken speed gives steps of any size. Each advance must end, send a bounded number of events
// and leave the clip time inside the clip.
TEST_P(AnimatorLayerPlaybackTest, AnyStepEndsWithBoundedEventsAndAClipTimeInsideTheClip) {
    const StepCase& c = GetParam();
    const AnimatorState state = LoopingState(0.5f);
    AnimatorLayerPlayback playback;
    playback.Enter(0);
    std::vector<const AnimationEvent*> passed;
    for (int frame = 0; frame < 3; ++frame) {
        passed.clear();
        playback.Advance(state, c.Delta, passed);
        EXPECT_LE(passed.size(), c.MaxEvents);
        const float clipTime = playback.ClipTime(state);
        EXPECT_TRUE(clipTime >= 0.0f && clipTime <= 0.5f) << clipTime;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AnimatorLayerPlaybackTest,
    testing::Values(StepCase{"Ordinary", 1.0f / 60.0f, 1}, StepCase{"ManyPasses", 1000.0f, 101},
                    // adding 1 to a pass number this large changes nothing
                    StepCase{"Huge", 3e38f, 101}, StepCase{"Infinite", std::numeric_limits<float>::infinity(), 0},
                    StepCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0},
                    StepCase{"Negative", -5.0f, 0}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.Name; });

}  // namespace
