/*
 * Checks how a SkinnedBody stores blend shape weights and answers requests for shapes it lacks.
 * Each test starts with a body that has Muscle at index 0 and Belly at index 1, calls its setters
 * and getters directly, and compares values or captured log messages. No frames are run.
 */
#include "engine/animation/SkinnedBody.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::LogLevel;

class SkinnedBodyTest : public testing::Test {
protected:
    // Members are built in the order they are declared: the log capture comes first so that it
    // also covers the scene's creation, and m_Body comes last because its initializer uses
    // m_Runner.
    engine::LogCapture m_Log;
    engine::HeadlessRunner m_Runner;
    engine::SkinnedBody* m_Body =
        m_Runner.scene().CreateGameObject("Body")->AddComponent<engine::SkinnedBody>(std::vector<std::string>{"Muscle", "Belly"});
};

// Writes by index and reads by name, then the reverse, so both ways must reach the same stored
// weight.
TEST_F(SkinnedBodyTest, WeightsAreReachedByIndexAndByName) {
    EXPECT_EQ(m_Body->BlendShapeCount(), 2);
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight(0), 0.0f);
    m_Body->SetBlendShapeWeight(0, 36.5f);
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight("Muscle"), 36.5f);
    m_Body->SetBlendShapeWeight("Belly", 100.0f);
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight(1), 100.0f);
    EXPECT_EQ(m_Body->GetBlendShapeIndex("Belly"), 1);
    EXPECT_EQ(m_Body->GetBlendShapeName(1), "Belly");
    EXPECT_TRUE(m_Log.Lines().empty());
}

// A known name returns its existing index and adds nothing; a new one is appended, so Chin gets
// index 2.
TEST_F(SkinnedBodyTest, AddingANameTwiceGivesTheSameShape) {
    EXPECT_EQ(m_Body->AddBlendShape("Muscle"), 0);
    EXPECT_EQ(m_Body->AddBlendShape("Chin"), 2);
    EXPECT_EQ(m_Body->BlendShapeCount(), 3);
}

// Weights are not clamped at either end.
TEST_F(SkinnedBodyTest, AnOvershootingValueIsKept) {
    m_Body->SetBlendShapeWeight(0, 104.0f);  // an in-out-back tween passes beyond 100
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight(0), 104.0f);
    m_Body->SetBlendShapeWeight(0, -3.0f);
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight(0), -3.0f);
}

// Index 5 is used three times and Nose twice, yet each gives one message. Asking for the name at
// -1 gives an empty string and logs nothing.
TEST_F(SkinnedBodyTest, AShapeThatDoesNotExistIsReportedOnceAndReadsZero) {
    m_Body->SetBlendShapeWeight(5, 50.0f);
    m_Body->SetBlendShapeWeight(5, 60.0f);
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight(5), 0.0f);
    EXPECT_FLOAT_EQ(m_Body->GetBlendShapeWeight("Nose"), 0.0f);
    EXPECT_EQ(m_Body->GetBlendShapeIndex("Nose"), -1);
    EXPECT_EQ(m_Body->GetBlendShapeName(-1), "");
    EXPECT_EQ(m_Log.Texts(LogLevel::Error), (std::vector<std::string>{
                                                "SkinnedBody on 'Body': there is no blend shape 5 (it has 2)",
                                                "SkinnedBody on 'Body': there is no blend shape named 'Nose'",
                                            }));
}

}  // namespace
