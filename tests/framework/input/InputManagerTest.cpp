/*
 * Follows the joystick, the keyboard, the game pads, the on-screen action button and an input
 * script into the game's input manager, and checks what comes out as steering and as events.
 * Steering is the sum of joystick and keyboard, while pad buttons become action events. Keys and
 * pads are picked up once a frame and during play, so these tests call Play first and step a frame
 * after changing a device. Joystick calls count at once, without a frame.
 */
#include "tests/framework/input/InputWorld.h"

#include "engine/core/Math.h"
#include "engine/input/ScriptedInputSource.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/input/ScreenControlLine.h"
#include "framework/input/ScriptedScreenControls.h"

namespace input_tests {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

class InputManagerTest : public InputWorld {
protected:
    // All the keys go down before the one step, so the manager sees them together. They stay held
    // until a test releases them.
    void Keys(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) devices().PressKey(key);
        Frame();
    }
};

TEST_F(InputManagerTest, TheJoystickSteersAndItsPressAndReleaseComeThroughTheInputManager) {
    Play();
    InputEventRecorder recorder;
    // With the rest centre at (200, 200) and a radius of 100, a touch 50 pixels above the centre
    // is half a deflection, which steers 0.5 along z.
    joystick->PointerDown(Vector2(200, 250));
    EXPECT_TRUE(input->IsInputDown());
    ExpectNear(input->Drag3D(), Vector3(0, 0, 0.5f));

    joystick->PointerUp();
    EXPECT_FALSE(input->IsInputDown());
    EXPECT_EQ(input->Drag3D(), Vector3(0, 0, 0));
    // The release carries no steering note, so the joystick is already back at zero when listeners
    // hear of it.
    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnPointerDown (steering)", "OnPointerUp"}));
}

TEST_F(InputManagerTest, ReleasingTheJoystickWhileASteeringKeyIsHeldStillSteers) {
    Play();
    Keys({KeyCode::D});
    InputEventRecorder recorder;
    joystick->HoldDirection(Vector2(0, 1));
    joystick->PointerUp();
    // D is still down when the joystick lets go, so a listener that asks the manager during
    // OnPointerUp is told that steering goes on.
    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnPointerDown (steering)", "OnPointerUp (steering)"}));
    EXPECT_TRUE(input->IsInputDown());
}

// The keys held together and the steering they must give, in arena axes.
struct KeyCase {
    std::vector<KeyCode> Held;
    Vector3 Drag;
};

class KeyboardSteering : public InputManagerTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardSteering, AHeldKeyWithNoTouchSteersAlongTheArena) {
    Play();
    for (KeyCode key : GetParam().Held) devices().PressKey(key);
    Frame();
    // Makes sure that the press reported next comes from the keyboard and not from a touch.
    EXPECT_FALSE(joystick->IsPointerDown());
    EXPECT_TRUE(input->IsInputDown());
    EXPECT_EQ(input->Drag3D(), GetParam().Drag);
    EXPECT_EQ(input->Direction3D(), GetParam().Drag);
}

// The last case mixes a letter with an arrow and gives (-1, 0, 1). Each axis is set by itself, and
// the diagonal is not shortened to length one.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardSteering,
                         testing::Values(KeyCase{{KeyCode::D}, {1, 0, 0}}, KeyCase{{KeyCode::LeftArrow}, {-1, 0, 0}},
                                         KeyCase{{KeyCode::W}, {0, 0, 1}}, KeyCase{{KeyCode::DownArrow}, {0, 0, -1}},
                                         KeyCase{{KeyCode::A, KeyCode::UpArrow}, {-1, 0, 1}}));

TEST_F(InputManagerTest, NoKeyAndNoTouchIsNoSteering) {
    Play();
    Keys({KeyCode::A, KeyCode::D});  // opposite keys cancel
    EXPECT_FALSE(input->IsInputDown());
    EXPECT_EQ(input->Drag3D(), Vector3(0, 0, 0));
}

TEST_F(InputManagerTest, JoystickAndKeyboardAddUpPastLengthOne) {
    Play();
    Keys({KeyCode::W});
    joystick->HoldDirection(Vector2(1, 0.5f));
    // HoldDirection shortens (1, 0.5) to length one by dividing by sqrt(1.25), about (0.894,
    // 0.447). W adds 1 on z, giving (0.894, 0, 1.447), about 1.7 long.
    ExpectNear(input->Drag3D(), Vector3(1 / std::sqrt(1.25f), 0, 1 + 0.5f / std::sqrt(1.25f)));
    EXPECT_GT(engine::math::Magnitude(input->Drag3D()), 1.0f);
    // Drag2D is the same reading with z in place of y, so the sum goes into both.
    EXPECT_EQ(input->Drag2D(), Vector2(input->Drag3D().x, input->Drag3D().z));
}

TEST_F(InputManagerTest, OutsidePlayTheKeyboardKeepsItsLastValue) {
    Play();
    Keys({KeyCode::D});
    flow->PauseGame();
    // Both key changes happen during the pause, so neither may reach the steering yet.
    devices().ReleaseKey(KeyCode::D);
    devices().PressKey(KeyCode::W);
    Frame();
    EXPECT_EQ(input->Drag3D(), Vector3(1, 0, 0));
    // A second frame shows that the old value is held and does not merely lag by a frame.
    Frame();
    EXPECT_EQ(input->Drag3D(), Vector3(1, 0, 0));
    flow->UnPauseGame();  // back to Playing
    // The first frame back in play reads the keys as they are now: D is up and W is down.
    Frame();
    EXPECT_EQ(input->Drag3D(), Vector3(0, 0, 1));
}

TEST_F(InputManagerTest, WithoutAJoystickOnlyTheKeyboardSteers) {
    CopperleafSDK::HUDManager::Instance()->Joystick = nullptr;
    Play();
    // A missing joystick counts as no press.
    EXPECT_FALSE(input->IsInputDown());
    Keys({KeyCode::S});
    EXPECT_EQ(input->Drag3D(), Vector3(0, 0, -1));
}

// The on-screen action button's animations, noted among the events.
class ActionButtons : public InputManagerTest {
protected:
    ActionButtons() {
        // The animations write into the recorder's own list, so their order relative to the events
        // can be checked.
        input->ActionButtonDownFX = [this] { recorder.Heard.emplace_back("DownFX"); };
        input->ActionButtonUpFX = [this] { recorder.Heard.emplace_back("UpFX"); };
    }
    InputEventRecorder recorder;
};

TEST_F(ActionButtons, ButtonsZeroAndOneOfEitherPadAreTheActionButton) {
    Play();
    for (int pad : {1, 2}) {
        for (int button : {0, 1}) {
            // Starts each pad and button with an empty list, so the four entries below belong to
            // this round alone.
            recorder.Heard.clear();
            devices().PressPadButton(pad, button);
            Frame();
            Frame();  // held: no repeat
            devices().ReleasePadButton(pad, button);
            Frame();
            // On both the press and the release the event comes before its animation.
            EXPECT_EQ(recorder.Heard,
                      (std::vector<std::string>{"OnActionButtonDown", "DownFX", "OnActionButtonUp", "UpFX"}))
                << "pad " << pad << " button " << button;
        }
    }
    EXPECT_TRUE(input->IsUsingGamePad);
}

TEST_F(ActionButtons, OtherButtonsDoNothing) {
    Play();
    devices().PressPadButton(1, 2);
    devices().PressPadButton(2, 3);
    Frame();
    EXPECT_TRUE(recorder.Heard.empty());
    // A button that is not an action button does not mark the player as using a pad either.
    EXPECT_FALSE(input->IsUsingGamePad);
}

TEST_F(ActionButtons, AReleaseIsHandledBeforeAPressInTheSameFrame) {
    Play();
    // Pad 1 has to be down a frame earlier, so that there is something to release.
    devices().PressPadButton(1, 0);
    Frame();
    recorder.Heard.clear();
    // Pad 1 lets go while pad 2 presses, in the same frame.
    devices().ReleasePadButton(1, 0);
    devices().PressPadButton(2, 1);
    Frame();
    // The other order would leave listeners with a release as the last word while pad 2 is still
    // held.
    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnActionButtonUp", "UpFX", "OnActionButtonDown", "DownFX"}));
}

TEST_F(ActionButtons, APadButtonOutsidePlayRaisesNothing) {
    // Play is not called, so the game is not yet being played when the button goes down and up.
    devices().PressPadButton(1, 0);
    Frame();
    devices().ReleasePadButton(1, 0);
    Frame();
    EXPECT_TRUE(recorder.Heard.empty());
    EXPECT_FALSE(input->IsUsingGamePad);
}

TEST_F(ActionButtons, TheScreenButtonRaisesTheEventsWithoutTheAnimations) {
    // Calls the manager directly, as the button on the screen would, with no pad involved.
    input->ActionButtonDown();
    input->ActionButtonUp();
    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnActionButtonDown", "OnActionButtonUp"}));
    EXPECT_FALSE(input->IsUsingGamePad);
}

TEST_F(InputManagerTest, WhenTheCameraTurnsWithItsTargetUpIsTheRigsForward) {
    config().Camera.CameraMouvements.DoRotateWithTarget = true;
    auto* camera = scene().CreateGameObject("Camera")->AddComponent<CopperleafSDK::CameraBehaviour>();
    // A quarter turn about y takes the forward direction from +z to +x, so pushing the joystick up
    // must steer along (1, 0, 0).
    camera->transform().SetRotation(engine::math::Euler(0, 90, 0));
    Play();
    joystick->HoldDirection(Vector2(0, 1));
    ExpectNear(input->Drag3D(), camera->transform().Forward());
    ExpectNear(input->Drag3D(), Vector3(1, 0, 0));
    // The arena-space reading stays as it was.
    ExpectNear(input->Direction3D(), Vector3(0, 0, 1));
}

TEST_F(InputManagerTest, AScriptWorksTheJoystickAndTheActionButtonThroughTheRealPath) {
    // Leaves the manager without a joystick, so the script's first line has to bring one about.
    CopperleafSDK::HUDManager::Instance()->Joystick = nullptr;
    Play();
    InputEventRecorder recorder;
    engine::ScriptVocabulary words;
    // The words must be in before Parse, which rejects commands it does not know.
    CopperleafSDK::ScreenControlLine::AddWords(words);
    std::optional<engine::InputScript> script = engine::InputScript::Parse(
        "0 joystick 0 1\n0.1 action down\n0.2 control action up\n0.3 joystick release\n", "run.txt", words);
    ASSERT_TRUE(script.has_value());
    devices().AdoptSource(std::make_unique<engine::ScriptedInputSource>(
        std::move(*script), std::make_unique<CopperleafSDK::ScriptedScreenControls>()));

    // The line at time 0 is carried out in this first frame.
    Frame();
    ASSERT_NE(input->Joystick(), nullptr);  // made for the script, there being no screen
    EXPECT_TRUE(input->IsInputDown());
    EXPECT_EQ(input->Drag3D(), Vector3(0, 0, 1));
    // Enough frames to pass the script's last line, at 0.3 seconds.
    runner.Step(20);
    EXPECT_FALSE(input->IsInputDown());
    EXPECT_EQ(recorder.Heard, (std::vector<std::string>{"OnPointerDown (steering)", "OnActionButtonDown",
                                                        "OnActionButtonUp", "OnPointerUp"}));
}

}  // namespace
}  // namespace input_tests
