/*
 * Drives the test ad views through the ads manager and the ad platform, and measures where they
 * land on a 1080 by 1920 screen. Each test starts the game with its own settings, lets simulated
 * time run with Seconds, then reads the active state and the world corners of the views. One test
 * follows the banner from hidden through shown to hidden again, with play started in between. The
 * other shows the medium rectangle and creates it anew at one position after another.
 */
#include "tests/game/screens/ScreensWorld.h"

#include "framework/ads/AdsManager.h"
#include "framework/ui/ExtendedButton.h"
#include "game/screens/Screen_InGame.h"
#include "game/screens/Screen_Welcome.h"
#include "game/ui/TestAdViews.h"

#include <string>

namespace {

using engine::RectTransform;
using engine::Vector3;

class TestAdViewsTest : public brawl_tests::ScreensWorld {
protected:
    // Call after Start: front() on an empty list is undefined, so the scene must already hold the
    // views.
    TestAdViews& views() { return *scene().FindObjectsOfType<TestAdViews>(true).front(); }
    static engine::GameObject& Object(const engine::Ref<RectTransform>& i_Rect) { return i_Rect->gameObject(); }
    // Bottom-left and top-right in screen pixels.
    static std::pair<Vector3, Vector3> Box(const RectTransform& i_Rect) {
        // Corners 0 and 2 lie on a diagonal, so they bound the whole rectangle as long as it is
        // not rotated.
        const auto corners = i_Rect.GetWorldCorners();
        return {corners[0], corners[2]};
    }
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at y
    // = 100 and one starting there give false.
    static bool Overlap(const RectTransform& i_A, const RectTransform& i_B) {
        const auto [a0, a1] = Box(i_A);
        const auto [b0, b1] = Box(i_B);
        return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
    }
    static bool HasText(engine::GameObject& i_Root, const std::string& i_Text) {
        bool found = false;
        i_Root.ForEachComponentInChildren<engine::Text>([&](engine::Text& text) { found |= text.GetText() == i_Text; });
        return found;
    }
};

TEST_F(TestAdViewsTest, TheBannerShowsAfterItsDelayAtTheBottomUnderTheControlsAndHides) {
    Start({"AdSettings.BannerShowDelay=3"});
    TestAdViews& shown = views();
    EXPECT_FALSE(Object(shown.m_Banner.m_Rect).ActiveInHierarchy());
    Seconds(3.9f);  // the network starts within a second, then the banner's delay runs
    EXPECT_FALSE(Object(shown.m_Banner.m_Rect).ActiveInHierarchy());
    // 3.9 + 0.2 = 4.1 seconds, just past the one second for the network plus the three of the
    // delay, so the two checks close in on the moment from both sides.
    Seconds(0.2f);
    ASSERT_TRUE(Object(shown.m_Banner.m_Rect).ActiveInHierarchy());
    EXPECT_TRUE(HasText(Object(shown.m_Banner.m_Card), "Test Ad"));

    // Bottom centre, over the whole width, the card centred in it; the settings' black behind.
    const auto [strip0, strip1] = Box(*shown.m_Banner.m_Rect);
    EXPECT_NEAR(strip0.y, 0.0f, 0.5f);
    EXPECT_NEAR(strip0.x, 0.0f, 0.5f);
    EXPECT_NEAR(strip1.x, 1080.0f, 0.5f);
    EXPECT_NEAR(strip1.y - strip0.y, TestAdViews::k_BannerSize.y, 0.5f);
    const auto [card0, card1] = Box(*shown.m_Banner.m_Card);
    EXPECT_NEAR((card0.x + card1.x) * 0.5f, 540.0f, 0.5f);
    EXPECT_EQ(shown.m_Banner.m_Background->GetColor(), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // In play, the action button and the joystick's resting place stand clear of it.
    Tap(screen<Screen_Welcome>().m_TapToStart.Get());
    ASSERT_TRUE(Opened("Screen_InGame"));
    const auto* action = screen<Screen_InGame>().m_ActionButton->gameObject().GetComponent<RectTransform>();
    EXPECT_FALSE(Overlap(*action, *shown.m_Banner.m_Rect));
    const engine::GameObject* rest = scene().Find("JoystickRest");
    ASSERT_NE(rest, nullptr);
    EXPECT_FALSE(Overlap(*rest->GetComponent<RectTransform>(), *shown.m_Banner.m_Rect));

    CopperleafSDK::AdsManager::Instance()->HideBanner();
    Seconds(0.1f);
    EXPECT_FALSE(Object(shown.m_Banner.m_Rect).ActiveInHierarchy());
}

TEST_F(TestAdViewsTest, AMediumRectangleShowsWhereTheSettingsPlaceItAndEachPositionKeepsToItsSide) {
    Start({"AdSettings.EnableMRecAd=true", "AdSettings.AdViewPosition=TopRight"});
    TestAdViews& shown = views();
    Seconds(1.5f);  // the network has started
    EXPECT_FALSE(Object(shown.m_MRec.m_Rect).ActiveInHierarchy());  // created hidden
    // A toggle shows the view only because it was hidden, which is why that is checked first.
    CopperleafSDK::AdsManager::Instance()->ToggleMRecVisibility();
    Seconds(0.1f);
    ASSERT_TRUE(Object(shown.m_MRec.m_Rect).ActiveInHierarchy());
    EXPECT_TRUE(HasText(Object(shown.m_MRec.m_Card), "Test Ad"));

    using P = platform::AdScreenPosition;
    const struct {
        P Position;
        float X, Y;  // the card's place, 0..1 of the room the screen leaves around it
    } k_Cases[] = {{P::TopRight, 1.0f, 1.0f}, {P::TopLeft, 0.0f, 1.0f},       {P::Centered, 0.5f, 0.5f},
                   {P::BottomRight, 1.0f, 0.0f}, {P::CenterLeft, 0.0f, 0.5f}, {P::BottomCenter, 0.5f, 0.0f}};
    const engine::Vector2 size = TestAdViews::k_MRecSize;
    for (const auto& c : k_Cases) {
        SCOPED_TRACE(platform::ToString(c.Position));
        if (c.Position != P::TopRight) {  // the first is the settings' own
            // The same ad unit id is used again with a new position, and the view is then shown
            // explicitly before it is measured.
            ads().CreateMRec(shown.m_MRec.m_AdUnitId, c.Position);
            ads().ShowMRec(shown.m_MRec.m_AdUnitId);
            Seconds(0.05f);
        }
        const auto [card0, card1] = Box(*shown.m_MRec.m_Card);
        EXPECT_NEAR(card1.x - card0.x, size.x, 0.5f);
        EXPECT_NEAR(card1.y - card0.y, size.y, 0.5f);
        // X = 0 puts the centre at half the card's width, so its left edge is at 0; X = 1 puts it
        // at 1080 minus that half, so its right edge is at 1080; 0.5 gives 540. Y works the same
        // way from the bottom, so the top positions have Y = 1.
        EXPECT_NEAR((card0.x + card1.x) * 0.5f, size.x * 0.5f + c.X * (1080.0f - size.x), 0.5f);
        EXPECT_NEAR((card0.y + card1.y) * 0.5f, size.y * 0.5f + c.Y * (1920.0f - size.y), 0.5f);
    }
}

}  // namespace
