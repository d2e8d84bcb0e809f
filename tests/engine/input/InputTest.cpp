/*
 * Checks the scene's Input, which takes reports from its sources and turns them into state that
 * holds for one frame. A headless runner steps the frames; each step polls the fixture's source,
 * which passes on the report queued for it, if there is one, and the test then reads the result.
 * Presses and releases show for a single frame, while holds, pointer positions and rumble carry
 * over from frame to frame.
 */
#include "engine/input/Input.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/input/InputSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// A source that reports whatever the test hands it at the next poll.
class LambdaSource : public engine::InputSource {
public:
    // The report for the next poll only; empty means that the source stays silent.
    std::function<void(Input&)> Next;
    int Polls = 0;
    void Poll(Input& input) override {
        ++Polls;
        // exchange empties Next before the report runs, so a report is given once and the frames
        // after it are silent until a test sets another.
        if (Next) std::exchange(Next, nullptr)(input);
    }
};

class InputTest : public testing::Test {
protected:
    engine::HeadlessRunner runner;
    // Refers into the runner's scene, so runner has to be declared, and thus built, before it.
    Input& input = Input::Of(runner.scene());
    LambdaSource source;
    engine::LogCapture log;

    // AddSource is given the address of a fixture member. Sources that Input should own go through
    // AdoptSource instead.
    void SetUp() override { input.AddSource(&source); }
    // One frame in which the source reports `report`.
    void Frame(std::function<void(Input&)> report = nullptr) {
        // The default nullptr makes an empty function, which Poll skips, so Frame() is a frame
        // without news.
        source.Next = std::move(report);
        runner.Step(1);
    }
};

TEST_F(InputTest, TheSceneHasOneInputPolledOncePerFrame) {
    EXPECT_EQ(&Input::Of(runner.scene()), &input);
    runner.Step(3);
    EXPECT_EQ(source.Polls, 3);
}

TEST_F(InputTest, APressLastsOneFrameAndTheHoldUntilTheRelease) {
    Frame([](Input& in) { in.PressKey(KeyCode::Space); });
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));

    // Nothing is reported in this frame. The hold must survive by itself, without the source
    // repeating it, while the press flag must go.
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));

    Frame([](Input& in) { in.ReleaseKey(KeyCode::Space); });
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));

    Frame();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, APressAndReleaseInOneFrameShowBothAndLeaveNothingHeld) {
    // All four reports arrive in a single poll. A tap shorter than a frame must still be seen as
    // pressed and released, although nothing is held when the frame reads it.
    Frame([](Input& in) {
        in.PressKey(KeyCode::A);
        in.ReleaseKey(KeyCode::A);
        in.PressPadButton(1, 0);
        in.ReleasePadButton(1, 0);
    });
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.GetKey(KeyCode::A));
    EXPECT_TRUE(input.GetPadButtonDown(1, 0));
    EXPECT_TRUE(input.GetPadButtonUp(1, 0));
    EXPECT_FALSE(input.GetPadButton(1, 0));
}

TEST_F(InputTest, ReportsBetweenFramesTakeEffectAtTheNextPoll) {
    // Called outside a frame, a report waits: the key reads as up until the step polls, and only
    // then does its press begin.
    input.PressKey(KeyCode::W);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    runner.Step(1);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
}

// The keys held together in one frame and the value each axis must then have.
struct AxisCase {
    std::vector<KeyCode> Held;
    float Horizontal;
    float Vertical;
};

// InputTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second copy of that base.
class KeyboardAxes : public InputTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(KeyboardAxes, ArrowsAndWasdGiveRawValues) {
    for (KeyCode key : GetParam().Held) input.PressKey(key);
    runner.Step(1);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), GetParam().Horizontal);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), GetParam().Vertical);
    // No smoothing: the smoothed axis reads the raw value in the very first frame.
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), GetParam().Horizontal);
    EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), GetParam().Vertical);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardAxes,
                         testing::Values(AxisCase{{}, 0, 0}, AxisCase{{KeyCode::RightArrow}, 1, 0},
                                         AxisCase{{KeyCode::A}, -1, 0}, AxisCase{{KeyCode::W}, 0, 1},
                                         AxisCase{{KeyCode::DownArrow}, 0, -1},
                                         AxisCase{{KeyCode::D, KeyCode::S}, 1, -1},
                                         // Both ways at once cancel; the same way twice is still 1.
                                         AxisCase{{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
                                         AxisCase{{KeyCode::UpArrow, KeyCode::W}, 0, 1}));

TEST_F(InputTest, AnUnknownAxisIsAnErrorAndReadsZero) {
    // Axes are looked up by name. An unknown one does not stop the run: it reads 0 and logs an
    // error that lists the valid names.
    EXPECT_EQ(input.GetAxisRaw("Jump"), 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Input axis 'Jump' is not set up: the axes are Horizontal and Vertical"));
}

TEST_F(InputTest, PointersTrackPositionAndPressUntilTheFrameAfterTheirRelease) {
    Frame([](Input& in) {
        in.PressPointer(0, Vector2(100, 200));
        in.PressPointer(3, Vector2(500, 600));
    });
    // IDs are not indexes: pointers 0 and 3 are down, with nothing in between, and the count is 2.
    ASSERT_EQ(input.PointerCount(), 2);
    EXPECT_TRUE(input.GetPointerDown(0));
    EXPECT_TRUE(input.GetPointerHeld(3));
    // Without an ID the position is that of pointer 0, even though pointer 3 was pressed after it.
    EXPECT_EQ(input.PointerPosition(), Vector2(100, 200));

    Frame([](Input& in) {
        in.MovePointer(0, Vector2(150, 260));
        in.ReleasePointer(3);
    });
    const engine::Pointer* primary = input.FindPointer(0);
    ASSERT_NE(primary, nullptr);
    EXPECT_EQ(primary->Position, Vector2(150, 260));
    // Position follows the moves, while PressPosition stays where the pointer went down, so the
    // two together give the length of a drag: here 50 across and 60 up.
    EXPECT_EQ(primary->PressPosition, Vector2(100, 200));
    EXPECT_FALSE(primary->PressedThisFrame);
    EXPECT_TRUE(input.GetPointerUp(3));
    EXPECT_FALSE(input.GetPointerHeld(3));
    // A released pointer still counts in the frame of its release, so that its release can be
    // read. One frame later FindPointer gives null for it.
    EXPECT_EQ(input.PointerCount(), 2);

    Frame([](Input& in) { in.ReleasePointer(0); });
    EXPECT_EQ(input.FindPointer(3), nullptr);
    EXPECT_TRUE(input.GetPointerUp(0));

    Frame();
    EXPECT_EQ(input.PointerCount(), 0);
    // The primary position outlives the finger, as a mouse's does.
    EXPECT_EQ(input.PointerPosition(), Vector2(150, 260));
}

TEST_F(InputTest, MovesAndReleasesOfAPointerThatIsNotDownAreIgnored) {
    // Pointer 5 was not pressed, so its reports leave no trace. Pointer 0 is the exception: its
    // move updates the primary position without making it count as a pointer that is down.
    Frame([](Input& in) {
        in.MovePointer(5, Vector2(1, 1));
        in.ReleasePointer(5);
        in.MovePointer(0, Vector2(40, 50));  // the mouse hovering
    });
    EXPECT_EQ(input.PointerCount(), 0);
    EXPECT_EQ(input.PointerPosition(), Vector2(40, 50));
}

TEST_F(InputTest, APointerLiftedAndPressedAgainInOneFrameIsDownUpAndHeld) {
    Frame([](Input& in) { in.PressPointer(0, Vector2(10, 10)); });
    // The order matters: the release ends the old press and the press after it starts a new one
    // under the same ID. Up, down and held are then true together, the count stays 1, and the
    // press position is the new one.
    Frame([](Input& in) {
        in.ReleasePointer(0);
        in.PressPointer(0, Vector2(90, 90));
    });
    ASSERT_EQ(input.PointerCount(), 1);
    EXPECT_TRUE(input.GetPointerUp(0));
    EXPECT_TRUE(input.GetPointerDown(0));
    EXPECT_TRUE(input.GetPointerHeld(0));
    EXPECT_EQ(input.FindPointer(0)->PressPosition, Vector2(90, 90));
}

TEST_F(InputTest, PadsAreSeparateAndAButtonConnectsItsPad) {
    EXPECT_FALSE(input.IsPadConnected(1));
    // The arguments are the pad and then the button; pads count from 1 and buttons from 0. Pad 2
    // was not reported as connected before this press.
    Frame([](Input& in) { in.PressPadButton(2, 1); });
    EXPECT_TRUE(input.IsPadConnected(2));
    EXPECT_FALSE(input.IsPadConnected(1));
    EXPECT_TRUE(input.GetPadButtonDown(2, 1));
    EXPECT_FALSE(input.GetPadButtonDown(1, 1));
    EXPECT_FALSE(input.GetPadButtonDown(2, 0));
}

TEST_F(InputTest, DisconnectingAPadReleasesItsButtonsAndStopsItsMotors) {
    Frame([](Input& in) { in.PressPadButton(1, 4); });
    // Rumble needs a connected pad, which the button press above provides. It would run for 2
    // seconds, so when it is off one frame later, only the disconnect can have ended it.
    ASSERT_TRUE(input.SetPadRumble(1, 0.5f, 2.0f));
    Frame([](Input& in) { in.SetPadConnected(1, false); });
    EXPECT_TRUE(input.GetPadButtonUp(1, 4));
    EXPECT_FALSE(input.GetPadButton(1, 4));
    EXPECT_FALSE(input.GetPadRumble(1).IsActive());
}

TEST_F(InputTest, RumbleKeepsItsStrengthForItsDurationOfRealTime) {
    Frame([](Input& in) { in.SetPadConnected(1, true); });
    // The strength asked for is over the top of the range and is cut to 1; the duration is kept as
    // given.
    ASSERT_TRUE(input.SetPadRumble(1, 1.5f, 0.5f));
    engine::PadRumble rumble = input.GetPadRumble(1);
    EXPECT_FLOAT_EQ(rumble.Strength, 1.0f);  // clamped
    EXPECT_NEAR(rumble.SecondsLeft, 0.5f, 1e-5f);

    // 15 frames of 1/60 s are 0.25 s, half of the duration.
    runner.Step(15);
    EXPECT_NEAR(input.GetPadRumble(1).SecondsLeft, 0.25f, 1e-4f);
    // Together that is 31 frames, about 0.517 s. The one frame past the 30 that make 0.5 s keeps
    // rounding from deciding the result. The strength goes back to 0 when the time is up.
    runner.Step(16);
    EXPECT_FALSE(input.GetPadRumble(1).IsActive());
    EXPECT_EQ(input.GetPadRumble(1).Strength, 0.0f);
}

TEST_F(InputTest, RumbleOnAPadThatIsNotConnectedIsRefused) {
    // Pad 2 is a valid number without a pad behind it, so the refusal shows only in the return
    // value and nothing is logged. Numbers outside the range do log an error, as the next test
    // checks.
    EXPECT_FALSE(input.SetPadRumble(2, 1.0f, 1.0f));
    EXPECT_FALSE(input.GetPadRumble(2).IsActive());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(InputTest, PadAndButtonNumbersOutsideTheRangeAreErrors) {
    EXPECT_FALSE(input.GetPadButton(0, 0));
    EXPECT_FALSE(input.GetPadButton(3, 0));
    EXPECT_FALSE(input.GetPadButtonDown(1, 20));
    // No frame is stepped in this test, so a bad number must be reported at the call itself and
    // not at the next poll.
    input.PressPadButton(1, -1);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Game pad 0 does not exist: the pads are 1 and 2",
                                        "Game pad 3 does not exist: the pads are 1 and 2",
                                        "Game pad button 20 does not exist: the buttons are 0 to 19",
                                        "Game pad button -1 does not exist: the buttons are 0 to 19"}));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    Frame([](Input& in) {
        in.PressKey(KeyCode::D);
        in.PressPointer(0, Vector2(5, 5));
        in.PressPadButton(1, 0);
    });
    // Letting go of everything counts as real releases: keys, pointers and pad buttons each show
    // their up flag in this frame, so code waiting for a release still gets one.
    Frame([](Input& in) { in.ReleaseAll(); });
    EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
    EXPECT_TRUE(input.GetPointerUp(0));
    EXPECT_TRUE(input.GetPadButtonUp(1, 0));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, SourcesArePolledInTheOrderAddedAndAdoptedOnesCanBeRemoved) {
    std::vector<int> order;
    // Writes its Id into a list shared by all the recorders, so the list shows the order in which
    // they were polled.
    struct Recorder : engine::InputSource {
        std::vector<int>& Order;
        int Id;
        Recorder(std::vector<int>& order, int id) : Order(order), Id(id) {}
        void Poll(Input&) override { Order.push_back(Id); }
    };
    input.RemoveSource(&source);
    Recorder first(order, 1);
    input.AddSource(&first);
    engine::InputSource& second = input.AdoptSource(std::make_unique<Recorder>(order, 2));
    input.AddSource(&first);  // twice is once
    runner.Step(1);
    input.RemoveSource(&second);
    runner.Step(1);
    // The first step gives 1, 2 and the second just 1. If adding the first source again had
    // counted, the list would be 1, 2, 1, 1, 1.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

}  // namespace
