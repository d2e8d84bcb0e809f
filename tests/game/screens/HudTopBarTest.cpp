#include "tests/game/screens/ScreensWorld.h"

#include "engine/app/Application.h"
#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "framework/ui/HUDManager.h"
#include "framework/ui/MoneyUpdater.h"

#include <ostream>
#include <string>

namespace {

using CopperleafSDK::HUDManager;
using CopperleafSDK::StorageManager;

struct TopBarCase {
    int Money;
    int Counter;  // the stored level; the title reads one more
    int ScreenWidth;
    int ScreenHeight;
};

void PrintTo(const TopBarCase& i_Case, std::ostream* o_Out) {
    *o_Out << i_Case.Money << " coins, level " << i_Case.Counter + 1 << ", " << i_Case.ScreenWidth << "x"
           << i_Case.ScreenHeight;
}

// Left and right ends of a rectangle on the screen, in pixels.
struct Span {
    float Left, Right;
};

Span SpanOf(const engine::RectTransform& i_Rect) {
    const auto corners = i_Rect.GetWorldCorners();
    return {corners[0].x, corners[2].x};
}

// Where a label's words are drawn, centred in its rectangle or from its left.
Span WordsOf(const engine::Text& i_Text, float i_PixelsPerUnit) {
    const Span rect = SpanOf(*i_Text.rectTransform());
    const float words = i_Text.PreferredWidth() * i_PixelsPerUnit;
    if (i_Text.Alignment == engine::TextAnchor::MiddleLeft) return {rect.Left, rect.Left + words};
    const float centre = (rect.Left + rect.Right) * 0.5f;
    return {centre - words * 0.5f, centre + words * 0.5f};
}

class HudTopBarTest : public brawl_tests::ScreensWorld, public testing::WithParamInterface<TopBarCase> {
protected:
    void SetUp() override {
        brawl_tests::ScreensWorld::SetUp();
        engine::Application::SetHeadless(false);  // only a window lays the bar out
    }
};

// Whatever the money and the level, the number fits its pill, the pill the screen, and the title
// stays clear of the pill, at a size still read at arm's length.
TEST_P(HudTopBarTest, TheMoneyAndTheTitleFitSideBySide) {
    const TopBarCase& c = GetParam();
    engine::Screen::SetResolution(c.ScreenWidth, c.ScreenHeight);
    StorageManager::SetPlayerMoney(c.Money);
    ASSERT_NO_FATAL_FAILURE(Start({}, c.Counter));
    m_Runner.Step(2);
    const HUDManager& hud = *HUDManager::Instance();
    const engine::Text& title = *hud.m_LevelText.Get();
    const engine::Text& amount = *hud.m_CoinUpdater->m_CoinText.Get();
    ASSERT_EQ(amount.GetText(), std::to_string(c.Money));
    ASSERT_EQ(title.GetText(), "Level " + std::to_string(c.Counter + 1));

    const float perUnit = static_cast<float>(c.ScreenHeight) / 1920.0f;
    const Span pill = SpanOf(*hud.m_CoinUpdater->gameObject().GetComponent<engine::RectTransform>());
    const Span number = WordsOf(amount, perUnit);
    const Span words = WordsOf(title, perUnit);
    const float slack = 1.0f;
    EXPECT_LE(number.Right, SpanOf(*amount.rectTransform()).Right + slack) << "the number is not clipped";
    EXPECT_GE(number.Left, pill.Left);
    EXPECT_LE(pill.Right, static_cast<float>(c.ScreenWidth) + slack);
    EXPECT_GE(words.Left, -slack);
    EXPECT_LE(words.Right, pill.Left + slack) << "the title stays clear of the pill";
    // Up to seven digits; the ten of the largest amount may go smaller.
    if (amount.GetText().size() <= 7) {
        EXPECT_GE(amount.FontSize, 48.0f) << "2.5% of the screen's height at least";
    }
    EXPECT_GE(title.FontSize, 48.0f);
}

INSTANTIATE_TEST_SUITE_P(Amounts, HudTopBarTest,
                         testing::Values(TopBarCase{0, 0, 1080, 1920}, TopBarCase{9999, 9, 1080, 1920},
                                         TopBarCase{9999999, 99, 1080, 1920}, TopBarCase{2147483647, 999, 1080, 1920},
                                         TopBarCase{9999999, 99, 540, 960}, TopBarCase{1234567, 99, 1080, 2400}));

}  // namespace
