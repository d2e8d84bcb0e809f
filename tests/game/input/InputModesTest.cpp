#include "framework/input/eInputMode.h"
#include "tests/framework/input/InputWorld.h"

namespace input_tests {
namespace {

using CopperleafSDK::eInputMode;
using engine::Vector2;

// What the player's handlers hear in each punch mode. The input manager raises the same events
// whatever the mode: the player alone decides what a release or the action button means, so a
// joystick release that strikes in ReleaseToPunch is heard in every mode, and the action button
// of a game pad still reaches the player when the screen hides its own.
class InputModes : public InputWorld, public testing::WithParamInterface<eInputMode> {
protected:
    InputModes() { config().Input.InputType = GetParam(); }
    InputEventRecorder recorder;
};

TEST_P(InputModes, EveryPressSourceRaisesItsEvents) {
    Play();
    joystick->PointerDown(Vector2(200, 300));  // steer up
    Frame();
    joystick->PointerUp();                     // the end of a press: a strike in ReleaseToPunch
    input->InputDown();                        // the HUD's touch surface
    input->InputUp();
    devices().PressPadButton(1, 0);            // hold to charge in ActionButton
    Frame();
    devices().ReleasePadButton(1, 0);          // strike
    Frame();
    input->ActionButtonDown();                 // the in-game screen's button
    input->ActionButtonUp();

    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnPointerDown (steering)", "OnPointerUp", "OnPointerDown",
                                                        "OnPointerUp", "OnActionButtonDown", "OnActionButtonUp",
                                                        "OnActionButtonDown", "OnActionButtonUp"}));
}

TEST_P(InputModes, SteeringIsReadTheSameWayInEveryMode) {
    Play();
    joystick->HoldDirection(Vector2(-1, 0));
    EXPECT_TRUE(input->IsInputDown());
    ExpectNear(input->Drag3D(), engine::Vector3(-1, 0, 0));
    joystick->PointerUp();
    EXPECT_FALSE(input->IsInputDown());
}

INSTANTIATE_TEST_SUITE_P(Modes, InputModes,
                         testing::Values(eInputMode::ActionButton, eInputMode::ReleaseToPunch,
                                         eInputMode::AlwaysPunch, eInputMode::AutoPunch),
                         [](const testing::TestParamInfo<eInputMode>& info) { return ToString(info.param); });

}  // namespace
}  // namespace input_tests
