/*
 * Starts tweens on a UI element's image color, size and anchored position and steps the fixture's
 * clock to see where they stand. The start calls return before time moves, so a test can read or
 * destroy the element between start and first step. The fixture's tween object then answers how
 * many are left.
 */
#include "platform/tween/UITweens.h"

#include "TweenFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class UITweens : public TweenFixture {
protected:
    engine::RectTransform* rect = object->AddComponent<engine::RectTransform>();
    engine::Image* image = object->AddComponent<engine::Image>();
};

TEST_F(UITweens, EachChannelPassesHalfwayAndLandsOnItsEnd) {
    const engine::Color color(1.0f, 0.0f, 0.5f, 0.25f);
    platform::ColorTo(*image, color, 0.5f).SetEase(platform::Ease::Linear);
    platform::SizeTo(*rect, engine::Vector2(200.0f, 40.0f), 0.5f).SetEase(platform::Ease::Linear);
    platform::AnchoredMoveTo(*rect, engine::Vector2(-30.0f, 60.0f), 0.5f).SetEase(platform::Ease::Linear);
    // Read before the first step, while the elements still hold their start values. Halfway
    // through a linear tween is the mean: a start z of 1 gives (1 + 0.5) * 0.5 = 0.75.
    const engine::Color startColor = image->GetColor();
    const engine::Vector2 startSize = rect->Size();
    const engine::Vector2 startPosition = rect->AnchoredPosition();

    StepSeconds(0.25f);
    EXPECT_NEAR(image->GetColor().z, (startColor.z + 0.5f) * 0.5f, 1e-4f);
    EXPECT_NEAR(rect->Size().x, (startSize.x + 200.0f) * 0.5f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition().y, (startPosition.y + 60.0f) * 0.5f, 1e-3f);

    StepSeconds(0.25f);
    // Exact comparison: the last step must land on the end value, without rounding drift.
    EXPECT_EQ(image->GetColor(), color);
    EXPECT_EQ(rect->Size(), engine::Vector2(200.0f, 40.0f));
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(-30.0f, 60.0f));
}

TEST_F(UITweens, TheElementIsTheTarget) {
    platform::ColorTo(*image, engine::Color(0.0f), 1.0f);
    platform::SizeTo(*rect, engine::Vector2(5.0f), 1.0f);
    platform::AnchoredMoveTo(*rect, engine::Vector2(5.0f), 1.0f);
    EXPECT_EQ(tweens.KillTweensOf(*image), 1);
    // Size and position tweens share the rect as target, so one call ends both.
    EXPECT_EQ(tweens.KillTweensOf(*rect), 2);
}

TEST_F(UITweens, ATweenOfADestroyedElementDiesQuietly) {
    platform::ColorTo(*image, engine::Color(0.0f), 1.0f);
    platform::SizeTo(*rect, engine::Vector2(5.0f), 1.0f);
    runner.scene().Destroy(object);
    StepSeconds(1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
