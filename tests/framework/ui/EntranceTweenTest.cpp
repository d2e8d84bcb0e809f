/*
 * Runs the two entrance animations frame by frame in a headless scene and reads the resulting
 * position off the object. Each test sets the tween's fields while its object is inactive, because
 * activation is what puts the object at its start offset. The first checks a one-shot slide, the
 * second a drop that keeps repeating.
 */
#include "framework/ui/TweenPRS.h"
#include "framework/ui/UITween.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

class EntranceTweenTest : public testing::Test {
protected:
    void TearDown() override { m_Runner.Shutdown(); }
    engine::HeadlessRunner m_Runner;
};

TEST_F(EntranceTweenTest, AUITweenSlidesInFromAScreenBelowToItsPlace) {
    auto* canvas = m_Runner.scene().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    engine::GameObject* object = m_Runner.scene().CreateGameObject("Panel", &canvas->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(engine::Vector2(10.0f, 50.0f));
    object->SetActive(false);
    auto* entrance = object->AddComponent<CopperleafSDK::UITween>();
    entrance->StartPosition = engine::Vector3(0.0f, -1.0f, 0.0f);
    entrance->Durration = 0.5f;
    object->SetActive(true);
    // A StartPosition of -1 in y means one 1920-unit canvas height below the resting place: 50 -
    // 1920 = -1870.
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(10.0f, 50.0f - 1920.0f));
    m_Runner.Step(15);
    EXPECT_GT(rect->AnchoredPosition().y, 50.0f - 1920.0f);
    EXPECT_LT(rect->AnchoredPosition().y, 50.0f);
    // 15 + 16 = 31 frames, one past the 30 that 0.5 s takes.
    m_Runner.Step(16);
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(10.0f, 50.0f));
}

TEST_F(EntranceTweenTest, TweenPRSDropsFromAboveAgainAndAgain) {
    engine::GameObject* object = m_Runner.scene().CreateGameObject("Dumbbell");
    object->transform().SetLocalPosition(engine::Vector3(2.0f, 0.0f, 0.0f));
    object->SetActive(false);
    auto* drop = object->AddComponent<CopperleafSDK::TweenPRS>();
    drop->TargetPosition = engine::Vector3(0.0f, 1.0f, 0.0f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().y, 1.0f);
    float lowest = 1.0f;
    float highestLater = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        m_Runner.Step(1);
        const float y = object->transform().LocalPosition().y;
        // Frames 29 to 31 count for neither value, as the loop turns over there. Leaving out the
        // first drop also keeps its own start at 1.0 from passing as the repeat.
        if (frame < 29) lowest = std::min(lowest, y);
        if (frame > 31) highestLater = std::max(highestLater, y);
    }
    EXPECT_NEAR(lowest, 0.0f, 0.05f) << "down to its place in half a second";
    EXPECT_GT(highestLater, 0.9f) << "and from above again";
    EXPECT_FLOAT_EQ(object->transform().LocalPosition().x, 2.0f);
}

}  // namespace
