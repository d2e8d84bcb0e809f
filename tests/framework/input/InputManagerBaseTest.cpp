/*
 * Covers the press tracker that the game's input manager builds on: where a press starts, how far
 * it has dragged, how that drag is scaled to the screen, and what makes it forgotten. Tests put
 * the scripted pointer somewhere, step a frame, then call InputDown or InputUp by hand, as nothing
 * here touches the joystick. InputDown fixes the start point, later frames move the current point,
 * and the drag is the difference between the two. The screen measures are computed on first use
 * and kept, so a test that wants another screen sets it before asking.
 */
#include "engine/core/Screen.h"
#include "tests/framework/input/InputWorld.h"

#include <limits>

namespace input_tests {
namespace {

using CopperleafSDK::GameManagerBase;
using CopperleafSDK::InputManagerBase;
using engine::Vector2;
using engine::Vector3;

// The press tracker of the base, read past the game's overrides.
class InputManagerBaseTest : public InputWorld {
protected:
    // The qualified name switches off virtual dispatch. A plain input->IsInputDown() would answer
    // from the joystick and the keyboard, which stay idle here.
    bool Pressed() { return input->InputManagerBase::IsInputDown(); }
    Vector2 RawDrag() { return input->InputManagerBase::Drag2D(); }
    void PointerAt(const Vector2& position) {
        // One frame per move, so that DeltaDrag afterwards covers exactly this move.
        devices().MovePointer(0, position);
        Frame();
    }
};

TEST_F(InputManagerBaseTest, APressStartsAtThePointerAndIsAnnounced) {
    InputEventRecorder recorder;
    devices().PressPointer(0, Vector2(300, 400));
    // The press has to pass through a frame before InputDown takes the pointer's position as the
    // start.
    Frame();
    input->InputDown();
    EXPECT_TRUE(Pressed());
    EXPECT_EQ(input->TapStartPosition(), Vector3(300, 400, 0));
    EXPECT_EQ(input->TouchPosition(), Vector3(300, 400, 0));
    // Comparing the whole list also rules out a second announcement. There is no steering note,
    // because the recorder asks the game's override and neither joystick nor key is in use.
    EXPECT_EQ(recorder.Heard, std::vector<std::string>{"OnPointerDown"});

    input->InputUp();
    EXPECT_FALSE(Pressed());
    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnPointerDown", "OnPointerUp"}));
}

TEST_F(InputManagerBaseTest, TheDragFollowsThePointerFromWhereThePressBegan) {
    devices().PressPointer(0, Vector2(100, 100));
    Frame();
    input->InputDown();
    PointerAt(Vector2(130, 140));
    EXPECT_EQ(RawDrag(), Vector2(30, 40));
    PointerAt(Vector2(135, 150));
    // Measured from the press at (100, 100), not from the previous stop at (130, 140).
    EXPECT_EQ(RawDrag(), Vector2(35, 50));
    // Only the last frame's step, scaled like the drag.
    const Vector2 ratio = input->GetScreenRatio();
    EXPECT_FLOAT_EQ(input->DeltaDrag().x, 5 * ratio.x);
    EXPECT_FLOAT_EQ(input->DeltaDrag().y, 10 * ratio.y);

    input->InputUp();
    // Releasing clears both the drag and the last step, although the pointer itself has not moved
    // back.
    EXPECT_EQ(RawDrag(), Vector2(0, 0));
    EXPECT_EQ(input->DeltaDrag(), Vector2(0, 0));
}

TEST_F(InputManagerBaseTest, ADragShorterThanTheThresholdReadsZeroButItsStepDoesNot) {
    // 1080 pixels over 6.75 inches: ScreenRatio.x is 0.16, so the threshold is 16 square pixels.
    config().Input.InputThreshold = 100.0f;
    devices().PressPointer(0, Vector2(100, 100));
    Frame();
    input->InputDown();

    // 3 * 3 + 2 * 2 = 13 stays under 16, so the drag reads zero, scaled or not.
    PointerAt(Vector2(103, 102));  // 13 square pixels
    EXPECT_EQ(RawDrag(), Vector2(0, 0));
    EXPECT_EQ(input->Drag(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(input->DeltaDrag().x, 3 * input->GetScreenRatio().x);

    // 3 * 3 + 3 * 3 = 18 passes 16. The drag then counts in full from the press point, not just
    // the part beyond the threshold.
    PointerAt(Vector2(103, 103));  // 18 square pixels
    EXPECT_EQ(RawDrag(), Vector2(3, 3));
}

TEST_F(InputManagerBaseTest, TheScaledDragUsesSensitivityAndTheScreenRatioPerAxis) {
    // Different values per axis, so that mixing up the axes would show.
    config().Input.DragSensitivity = Vector2(2.0f, 0.5f);
    devices().PressPointer(0, Vector2(100, 100));
    Frame();
    input->InputDown();
    PointerAt(Vector2(130, 140));
    // 160 dpi: 160 pixels per inch across, 1920 / 6.75 up.
    EXPECT_FLOAT_EQ(input->Drag().x, 30 * 2.0f * 0.16f);
    EXPECT_FLOAT_EQ(input->Drag().y, 40 * 0.5f * (1920.0f / 6.75f) * 0.001f);
    // The screen's vertical drag lands on the world's z axis, and y stays 0.
    const Vector3 drag3D = input->InputManagerBase::Drag3D();
    EXPECT_FLOAT_EQ(drag3D.x, input->Drag().x);
    EXPECT_EQ(drag3D.y, 0.0f);
    EXPECT_FLOAT_EQ(drag3D.z, input->Drag().y);
}

TEST_F(InputManagerBaseTest, TheScreenSizeAndRatioAreComputedOnceAndKept) {
    engine::Screen::SetResolution(720, 1440);
    engine::Screen::SetDpi(240.0f);
    // 720 pixels at 240 per inch are 3 inches. The ratios follow as 720 / 3 = 240 and 1440 / 3 =
    // 480, times 0.001.
    EXPECT_FLOAT_EQ(input->GetScreenPhysicalSize(), 3.0f);
    const Vector2 ratio = input->GetScreenRatio();
    EXPECT_FLOAT_EQ(ratio.x, 0.24f);
    EXPECT_FLOAT_EQ(ratio.y, 0.48f);  // the height over the width in inches
    EXPECT_FLOAT_EQ(input->ScreenXRatio, 240.0f);
    EXPECT_FLOAT_EQ(input->ScreenYRatio, 480.0f);

    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(480.0f);
    // Computed afresh, this screen would be 1080 / 480 = 2.25 inches wide.
    EXPECT_FLOAT_EQ(input->GetScreenPhysicalSize(), 3.0f);
    EXPECT_EQ(input->GetScreenRatio(), ratio);
}

TEST_F(InputManagerBaseTest, AScreenWithoutADensityAssumes350PixelsPerInch) {
    // The screen refuses a density of 0; a width of 1 / 0 inches is what such a device gives.
    input->ScreenPhysicalSize = std::numeric_limits<float>::infinity();
    // 350 pixels per inch times 0.001 gives 0.35, the same on both axes.
    const Vector2 ratio = input->GetScreenRatio();
    EXPECT_FLOAT_EQ(ratio.x, 0.35f);
    EXPECT_FLOAT_EQ(ratio.y, 0.35f);
}

TEST_F(InputManagerBaseTest, ALevelStartOrContinueForgetsThePressSilently) {
    using Operation = void (GameManagerBase::*)();
    for (Operation level : {Operation(&GameManagerBase::StartGame), Operation(&GameManagerBase::LevelContinue)}) {
        devices().PressPointer(0, Vector2(100, 100));
        Frame();
        input->InputDown();
        PointerAt(Vector2(160, 100));
        ASSERT_EQ(RawDrag(), Vector2(60, 0));

        // Made after the press, so its OnPointerDown is not in the list. An empty list then means
        // that the level change raised no OnPointerUp either.
        InputEventRecorder recorder;
        (flow->*level)();
        EXPECT_FALSE(Pressed());
        EXPECT_EQ(RawDrag(), Vector2(0, 0));
        EXPECT_EQ(input->DeltaDrag(), Vector2(0, 0));
        EXPECT_TRUE(recorder.Heard.empty());
        // Lets go of the device too, so that the second operation starts from a fresh press.
        devices().ReleasePointer(0);
        Frame();
    }
}

TEST_F(InputManagerBaseTest, ADeactivatedManagerNoLongerHearsTheLevel) {
    // Other objects may listen to these events as well, so the counts are compared with what they
    // were before.
    const int startedHandlers = GameManagerBase::OnLevelStarted.Count();
    const int continueHandlers = GameManagerBase::OnLevelContinue.Count();
    input->InputDown();
    input->gameObject().SetActive(false);
    EXPECT_EQ(GameManagerBase::OnLevelStarted.Count(), startedHandlers - 1);
    EXPECT_EQ(GameManagerBase::OnLevelContinue.Count(), continueHandlers - 1);
    flow->StartGame();
    // The press outlives the level start, because the handler that would have cleared it is gone.
    EXPECT_TRUE(Pressed());
}

TEST_F(InputManagerBaseTest, ActivationClearsTheGamePadFlag) {
    input->IsUsingGamePad = true;
    input->gameObject().SetActive(false);
    // Still set here, which shows that switching on clears the flag, not switching off.
    EXPECT_TRUE(input->IsUsingGamePad);
    input->gameObject().SetActive(true);
    EXPECT_FALSE(input->IsUsingGamePad);
}

}  // namespace
}  // namespace input_tests
