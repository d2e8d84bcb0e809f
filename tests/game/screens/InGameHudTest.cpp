/*
 * Drives the in-game HUD on the real first level, with simulated touches and direct calls, and
 * checks what a player would see: the punch charge, the muscle bar, the pop-up labels and the
 * joystick. Play carries a test from the welcome screen into the playing state; the test then
 * acts, steps the runner and reads the screen. The game moves on as the runner steps, so the waits
 * belong to the checks. Positions are screen pixels, with y growing upwards.
 */
#include "tests/game/screens/ScreensWorld.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/flow/eGameState.h"
#include "framework/input/InputManager.h"
#include "framework/ui/ExtendedButton.h"
#include "game/fighters/Player.h"
#include "game/level/Dumbell.h"
#include "game/level/Level.h"
#include "game/screens/Screen_InGame.h"
#include "game/screens/Screen_Welcome.h"
#include "platform/joystick/Joystick.h"

#include <string>
#include <vector>

namespace {

using CopperleafSDK::eGameState;

// The first level in play with its bot held still, so nothing interrupts the player.
class InGameHudTest : public brawl_tests::ScreensWorld {
protected:
    // Overrides have to be in place before Start, which loads the assets they change. A failed
    // ASSERT returns from Play only and not from the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Play(std::initializer_list<const char*> i_Settings = {}) {
        std::vector<const char*> settings = {"GamePlay.EnemyMouvement.MouvementSpeed=0"};
        settings.insert(settings.end(), i_Settings.begin(), i_Settings.end());
        for (const char* setting : settings) ASSERT_TRUE(engine::AssetOverrides::AddArgument(setting)) << setting;
        ASSERT_NO_FATAL_FAILURE(Start());
        Tap(screen<Screen_Welcome>().m_TapToStart.Get());
        ASSERT_EQ(flow().GameState(), eGameState::Playing);
    }

    static Level& level() { return *Level::Current(); }
    static Player& player() { return *level().Player.Get(); }
    static Screen_InGame& hud() { return screen<Screen_InGame>(); }

    // The dumbbells the player may take, still on the floor.
    static std::vector<Dumbell*> PlayersDumbells() {
        std::vector<Dumbell*> found;
        // A dumbbell is the player's when the tag on its first child equals the name of the
        // player's material. An inactive child counts as taken, so the list shrinks as dumbbells
        // are used up.
        const std::string colour = player().CharacterMaterial->Name();
        for (const auto& ref : level().m_Dumbells) {
            const engine::GameObject& pickup = ref->transform().GetChild(0)->gameObject();
            if (pickup.ActiveSelf() && pickup.CompareTag(colour)) found.push_back(ref.Get());
        }
        return found;
    }

    static int DrawnMeshes(const engine::Transform& i_Root) {
        engine::RenderQueue queue;
        queue.Collect(i_Root);
        return queue.InstanceCount();
    }

    // The centre of a label on the screen, in pixels.
    static engine::Vector2 OnScreen(const engine::Text& i_Label) {
        const auto corners = i_Label.rectTransform()->GetWorldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return {centre.x, centre.y};
    }

    // Walks the player onto a dumbbell of its colour and waits for the growth to show.
    Dumbell& TakeADumbbell() {
        std::vector<Dumbell*> mine = PlayersDumbells();
        EXPECT_FALSE(mine.empty());
        Dumbell& taken = *mine.front();
        player().transform().SetPosition(taken.transform().Position());
        m_Runner.Step(3);
        return taken;
    }
};

TEST_F(InGameHudTest, HoldingPunchLightsTheChargeStepsAndReleasingGreysThem) {
    ASSERT_NO_FATAL_FAILURE(Play({"GamePlay.PlayerAttacks.PunchChargeSpeed=2"}));
    const engine::Button* action = hud().m_ActionButton.Get();
    const auto corners = action->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Pressed and left down: Tap would let go a frame later and end the charge.
    engine::Input::Of(scene()).PressPointer(0, engine::Vector2(centre.x, centre.y));

    // Matches colours exactly, so a step part-way between the two colours counts for neither. Two
    // empty steps out of four therefore mean that the other two have begun to light.
    auto count = [this](const engine::Color& i_Colour) {
        int steps = 0;
        for (const auto& step : hud().m_ChargeSprites) steps += step->GetColor() == i_Colour ? 1 : 0;
        return steps;
    };
    Seconds(0.3f);  // a charge of about 0.6
    EXPECT_TRUE(player().IsChargingPunch());
    EXPECT_NEAR(hud().m_ChargeFill->FillAmount(), player().PunchCharge(), 1e-6f);
    EXPECT_EQ(count(hud().m_EmptyColor), 2) << "two steps on their way to lit";
    // The pointer is still down, so the charge has now had 0.8 s in all: 0.8 * 2 = 1.6, past a
    // full charge, and the fill is expected to stop at 1.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(hud().m_ChargeFill->FillAmount(), 1.0f);
    EXPECT_EQ(count(hud().m_FilledColor), 4) << "a full charge lights every step";

    engine::Input::Of(scene()).ReleasePointer(0);
    m_Runner.Step(1);
    EXPECT_FLOAT_EQ(hud().m_ChargeFill->FillAmount(), 0.0f);
    for (const auto& step : hud().m_ChargeSprites) EXPECT_EQ(step->GetColor(), hud().m_EmptyColor) << "greyed at once";
}

TEST_F(InGameHudTest, ATakenDumbbellVanishesAndTheGrowthShowsOnTheHud) {
    ASSERT_NO_FATAL_FAILURE(Play());
    const std::size_t before = PlayersDumbells().size();
    Dumbell& taken = TakeADumbbell();
    ASSERT_GT(player().TotalScale(), 0.0f) << "the player grew";
    EXPECT_EQ(PlayersDumbells().size(), before - 1);
    EXPECT_EQ(DrawnMeshes(taken.transform()), 0) << "nothing of a used-up pick-up is drawn";
    // The list is built anew here without the taken dumbbell, so front() is another one; the level
    // needs at least two of the player's colour for this.
    EXPECT_GT(DrawnMeshes(PlayersDumbells().front()->transform()), 0) << "the others still show";

    Seconds(0.3f);
    EXPECT_FLOAT_EQ(hud().m_MuscleFill->FillAmount(), player().TotalScale());
    // The first pop-up of a fresh level takes label 0 and moves CurrentIndex on to 1. Its text is
    // worked out from a scale of 0, since this is the player's first growth.
    const engine::Text& popup = *hud().m_PopupTexts[0].Get();
    EXPECT_TRUE(popup.gameObject().ActiveInHierarchy());
    EXPECT_EQ(popup.GetText(), Player::GrowthText(0.0f, player().TotalScale()));
    EXPECT_EQ(hud().CurrentIndex(), 1);
}

// "+N" rises the same share of the screen whatever its pixel count: a pixel count in canvas units
// would rise twice as far on a screen of twice the pixels.
TEST_F(InGameHudTest, TheGrowthTextRisesAFixedShareOfTheScreensHeight) {
    ASSERT_NO_FATAL_FAILURE(Play());
    for (const engine::Vector2 size : {engine::Vector2(1080.0f, 1920.0f), engine::Vector2(540.0f, 960.0f)}) {
        engine::Screen::SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
        m_Runner.Step(1);
        Screen_InGame& inGame = hud();
        // Read before PopupText, which moves the index on; read afterwards it would pick a label
        // that is not showing this text.
        const int index = inGame.CurrentIndex();
        const engine::Text& label = *inGame.m_PopupTexts[static_cast<std::size_t>(index)].Get();
        inGame.PopupText(engine::Vector3(0.0f), "+10");
        m_Runner.Step(1);
        const engine::Vector2 start = OnScreen(label);
        Seconds(0.6f);
        const engine::Vector2 end = OnScreen(label);
        // The rise wanted is 144 pixels on the 1920 screen and 72 on the 960 one, within 1% of the
        // height (19.2 and 9.6). A fixed 144 pixels would miss the second by 72.
        EXPECT_NEAR(end.y - start.y, 0.075f * size.y, 0.01f * size.y) << size.y << " pixels high";
        EXPECT_NEAR(end.x, start.x, 0.5f);
    }
}

TEST_F(InGameHudTest, ALossShowsInItsOwnColourFromTheSameLabels) {
    ASSERT_NO_FATAL_FAILURE(Play());
    Screen_InGame& inGame = hud();
    inGame.PopupText(engine::Vector3(0.0f), "+10");
    inGame.PopupLossText(engine::Vector3(0.0f), "-25");
    const engine::Text& gain = *inGame.m_PopupTexts[0].Get();
    const engine::Text& loss = *inGame.m_PopupTexts[1].Get();
    EXPECT_EQ(loss.GetText(), "-25");
    EXPECT_EQ(loss.GetColor(), inGame.LossColor);
    EXPECT_EQ(gain.GetColor(), inGame.StartColor);
    EXPECT_NE(inGame.LossColor, inGame.StartColor);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(loss.GetColor().w, 0.0f) << "faded out";
    // Converting to three components drops the alpha, so this compares the colour alone: the loss
    // fades by alpha and keeps its red, while the gain ends at EndColor.
    EXPECT_EQ(engine::Vector3(loss.GetColor()), engine::Vector3(inGame.LossColor)) << "still red while it fades";
    EXPECT_EQ(gain.GetColor(), inGame.EndColor);
}

// One thumb gesture. Name becomes part of the test's name, so it has to be unique among the cases
// and free of spaces.
struct ThumbCase {
    const char* Name;
    engine::Vector2 Press;  // pixels on the 1080x1920 screen, away from the drawn ring
    engine::Vector2 Move;   // how far the thumb then slides
};

class FloatingJoystickTest : public InGameHudTest, public testing::WithParamInterface<ThumbCase> {};

// The ring jumps to the press, so the first slide steers exactly the way the thumb went, wherever
// on the lower half it landed.
TEST_P(FloatingJoystickTest, TheFirstSlideSteersWhereTheThumbWent) {
    const ThumbCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Play());
    platform::Joystick& joystick = *hud().Joystick.Get();
    // With a press inside the ring, a joystick that stayed put could steer nearly right too, and
    // the test would prove little.
    ASSERT_GT(glm::distance(c.Press, joystick.RestCenter), joystick.Radius) << "away from the drawn ring";
    engine::Input& input = engine::Input::Of(scene());
    input.PressPointer(0, c.Press);
    m_Runner.Step(1);
    EXPECT_EQ(joystick.Center(), c.Press) << "the ring is under the thumb";
    input.MovePointer(0, c.Press + c.Move);
    m_Runner.Step(1);

    const engine::Vector2 wanted = glm::normalize(c.Move);
    const engine::Vector2 read = CopperleafSDK::InputManager::Instance()->Drag2D();
    // Both vectors have length 1, so the dot product is the cosine of the angle between them:
    // 0.9999 allows about 0.8 degrees, the 0.999 below about 2.6. A slide of (60, -60) is wanted
    // as (0.707, -0.707).
    EXPECT_GT(glm::dot(glm::normalize(read), wanted), 0.9999f) << read.x << ", " << read.y;
    Seconds(0.5f);
    // Up on the screen is along z in the world, so the facing's x and z are held against the
    // thumb's x and y.
    const engine::Vector3 facing = player().transform().Forward();
    EXPECT_GT(glm::dot(glm::normalize(engine::Vector2(facing.x, facing.z)), wanted), 0.999f) << "the player turned that way";
    input.ReleasePointer(0);
    m_Runner.Step(1);
    EXPECT_EQ(joystick.Center(), joystick.RestCenter) << "back at rest once let go";
}

INSTANTIATE_TEST_SUITE_P(
    Thumbs, FloatingJoystickTest,
    testing::Values(ThumbCase{"UpFromTheLeft", {150.0f, 700.0f}, {0.0f, 120.0f}},
                    ThumbCase{"LeftFromTheRight", {900.0f, 250.0f}, {-120.0f, 0.0f}},
                    ThumbCase{"DownRightFromHigh", {300.0f, 900.0f}, {60.0f, -60.0f}}),
    [](const testing::TestParamInfo<ThumbCase>& info) { return std::string(info.param.Name); });

}  // namespace
