/*
 * Checks when the list of debug lines is cleared: it outlives the end of the frame that drew it,
 * and is emptied by the next frame's first draw or by that frame ending without one.
 */
#include "engine/core/Debug.h"

#include "engine/app/HeadlessRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugLinesTest, AFrameKeepsItsLinesUntilTheNextFrameDrawsOrEnds) {
    engine::HeadlessRunner runner;
    engine::Debug::DrawLine(engine::Vector3(0.0f), engine::Vector3(1.0f, 0.0f, 0.0f), engine::Debug::kYellow);
    engine::Debug::DrawRay(engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 3.0f));
    ASSERT_EQ(engine::Debug::Lines().size(), 2u);
    EXPECT_EQ(engine::Debug::Lines()[1].to, engine::Vector3(0.0f, 1.0f, 3.0f));
    EXPECT_EQ(engine::Debug::Lines()[0].color, engine::Debug::kYellow);

    runner.Step(1);
    EXPECT_EQ(engine::Debug::Lines().size(), 2u) << "the frame just ended keeps its lines";
    engine::Debug::DrawLine(engine::Vector3(0.0f), engine::Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(engine::Debug::Lines().size(), 1u) << "a new frame starts a new list";
    // The first of these frames ends with the line above still listed; the second draws nothing,
    // so its end empties the list.
    runner.Step(2);
    EXPECT_TRUE(engine::Debug::Lines().empty()) << "a frame that drew nothing leaves nothing";
}

}  // namespace
