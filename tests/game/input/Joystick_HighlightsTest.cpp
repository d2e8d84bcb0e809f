/*
 * Checks how the joystick's direction sets the colour of four marks. The fixture hangs the marks
 * under a joystick and gives them a tint other than white; a test then steps one frame, mostly
 * with a direction held, and reads the colours back. A tint still in place shows that the mark was
 * left alone.
 */
#include "game/input/Joystick_Highlights.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/joystick/Joystick.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using engine::Color;
using engine::Vector2;

class Joystick_HighlightsTest : public testing::Test {
protected:
    Joystick_HighlightsTest() {
        highlights->m_Joystick = joystick;
        for (int i = 0; i < 4; ++i) {
            auto* mark = runner.scene().CreateGameObject("Mark", &joystick->transform())->AddComponent<engine::Image>();
            mark->SetColor(Color(0.2f, 0.3f, 0.4f, 0.5f));
            marks.push_back(mark);
            highlights->m_DirectionHighlights.emplace_back(mark);
        }
    }

    // Declared first because the initializers below create their objects in its scene; the
    // constructor body runs after them and finds the joystick and highlights ready.
    engine::HeadlessRunner runner;
    platform::Joystick* joystick = runner.scene().CreateGameObject("Joystick")->AddComponent<platform::Joystick>();
    Joystick_Highlights* highlights = joystick->gameObject().AddComponent<Joystick_Highlights>();
    std::vector<engine::Image*> marks;
};

struct LeanCase {
    Vector2 Direction;
    std::array<float, 4> Alphas;  // up-right, down-right, down-left, up-left
};

class JoystickLean : public Joystick_HighlightsTest, public testing::WithParamInterface<LeanCase> {};

TEST_P(JoystickLean, LightsEachMarkByHowFarTheJoystickLeansTowardIt) {
    joystick->HoldDirection(GetParam().Direction);
    runner.Step(1);
    for (int i = 0; i < 4; ++i) {
        const Color& mark = marks[static_cast<std::size_t>(i)]->GetColor();
        // The alpha is replaced by 1 so that only the colour is compared here: a mark that is not
        // lit must turn white too.
        EXPECT_EQ(Color(mark.x, mark.y, mark.z, 1), Color(1, 1, 1, 1)) << "mark " << i;
        EXPECT_NEAR(mark.w, GetParam().Alphas[static_cast<std::size_t>(i)], 1e-5f) << "mark " << i;
    }
}

// The alphas fit half the sum of the direction's parts toward each corner, with negatives cut to
// 0. For (0.6, 0.8), up-right is (0.6 + 0.8) / 2 = 0.7 and up-left is (0.8 - 0.6) / 2 = 0.1, while
// both lower marks come out negative and stay at 0.
INSTANTIATE_TEST_SUITE_P(Directions, JoystickLean,
                         testing::Values(LeanCase{{0, 0}, {0, 0, 0, 0}}, LeanCase{{1, 0}, {0.5f, 0.5f, 0, 0}},
                                         LeanCase{{0, -1}, {0, 0.5f, 0.5f, 0}},
                                         LeanCase{{0.6f, 0.8f}, {0.7f, 0, 0, 0.1f}},
                                         LeanCase{{-0.6f, -0.8f}, {0, 0.1f, 0.7f, 0}},
                                         LeanCase{{-0.8f, 0.6f}, {0, 0, 0.1f, 0.7f}}));

TEST(Joystick_HighlightsAlpha, IsWhiteWithTheAlphaClampedToZeroAndOne) {
    EXPECT_EQ(Joystick_Highlights::AlphaLerp(-0.5f), Color(1, 1, 1, 0));
    EXPECT_EQ(Joystick_Highlights::AlphaLerp(0.25f), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(Joystick_Highlights::AlphaLerp(3.0f), Color(1, 1, 1, 1));
}

TEST_F(Joystick_HighlightsTest, FewerThanFourMarksAreLeftAlone) {
    highlights->m_DirectionHighlights.resize(3);
    joystick->HoldDirection(Vector2(1, 0));
    runner.Step(1);
    for (const engine::Image* mark : marks) EXPECT_EQ(mark->GetColor(), Color(0.2f, 0.3f, 0.4f, 0.5f));
}

TEST_F(Joystick_HighlightsTest, AMissingMarkIsSkippedAndTheOthersStillLight) {
    runner.scene().Destroy(&marks[1]->gameObject());
    // The destruction is carried out before the frame runs, and marks[1] is not read after this.
    runner.scene().FlushDestroyed();
    joystick->HoldDirection(Vector2(1, 0));
    runner.Step(1);
    EXPECT_EQ(marks[0]->GetColor(), Color(1, 1, 1, 0.5f));
    // White with alpha 0, not the tint, shows that the update went on past the missing entry.
    EXPECT_EQ(marks[3]->GetColor(), Color(1, 1, 1, 0));
}

TEST_F(Joystick_HighlightsTest, WithoutAJoystickTheMarksAreLeftAlone) {
    highlights->m_Joystick = nullptr;
    runner.Step(1);
    for (const engine::Image* mark : marks) EXPECT_EQ(mark->GetColor(), Color(0.2f, 0.3f, 0.4f, 0.5f));
}

}  // namespace
