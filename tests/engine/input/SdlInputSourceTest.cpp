/*
 * Feeds hand-made SDL events to SdlInputSource and checks what the scene's Input sees and what a
 * listener hears. Handle takes events as a window would deliver them, and a runner.Step lets Input
 * poll the source, so checks follow a step. The listener's events are also kept as script text,
 * which one test parses and plays back in a second run to compare both results. Screen holds its
 * size outside any runner, so that test resets it between the runs.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// SDL_Event is a union, and motion and button events keep their position in different members, so
// the type decides which one to fill.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in pixels
// as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// SDL sends further key-down events while a key is held and marks them with the repeat flag.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = &Input::Of(runner.scene());
        // Input is given a plain pointer here, so the fixture keeps the source; AdoptSource, used
        // for the replay below, takes ownership instead.
        input->AddSource(&source);
        // A HiDPI window: 100 x 200 in its own units, 200 x 400 drawable pixels.
        source.SetSizes(100, 200, 200, 400, 220.0f);
        // The three lists grow together, so one index gives an event's text, the event and its
        // frame. The sizes are set before this listener, yet the tests expect a screen line first,
        // so the size is reported later than the SetSizes call.
        source.SetListener([this](const engine::DeviceEvent& event) {
            written.push_back(engine::InputRecorder::Describe(event));
            heard.push_back(event);
            frames.push_back(engine::Time::FrameCount());
        });
    }
    engine::HeadlessRunner runner;
    engine::SdlInputSource source;
    Input* input = nullptr;
    std::vector<std::string> written;
    std::vector<engine::DeviceEvent> heard;
    std::vector<int> frames;  // the frame each was heard in
};

TEST_F(SdlInputSourceTest, TheMouseIsFingerZeroInDrawablePixelsFromTheBottomLeft) {
    runner.Step(1);
    EXPECT_EQ(engine::Screen::Width(), 200);
    EXPECT_EQ(engine::Screen::Height(), 400);
    EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 220.0f);

    // The window has two drawable pixels per unit, so (10, 20) becomes (20, 40) from the top left.
    // Counted from the bottom, the height is 400 - 40 = 360.
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    runner.Step(1);
    ASSERT_TRUE(input->GetPointerDown(Input::kPrimaryPointer));
    EXPECT_EQ(input->PointerPosition(), Vector2(20.0f, 360.0f));

    // Moves between two polls arrive as the last of them.
    source.Handle(Mouse(SDL_MOUSEMOTION, 30, 20));
    source.Handle(Mouse(SDL_MOUSEMOTION, 40, 50));
    runner.Step(1);
    EXPECT_TRUE(input->GetPointerHeld(Input::kPrimaryPointer));
    EXPECT_EQ(input->GetPointer(0).Position, Vector2(80.0f, 300.0f));

    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 40, 50));
    runner.Step(1);
    EXPECT_TRUE(input->GetPointerUp(Input::kPrimaryPointer));

    const std::vector<std::string> expected = {"screen 200 400 220", "pointer down 20 360", "pointer move 80 300",
                                               "pointer up"};
    EXPECT_EQ(written, expected);
}

TEST_F(SdlInputSourceTest, KeysSteerTheAxesAndRepeatsAndUnknownKeysAreIgnored) {
    source.Handle(Key(SDL_KEYDOWN, SDLK_d));
    source.Handle(Key(SDL_KEYDOWN, SDLK_d, true));
    source.Handle(Key(SDL_KEYDOWN, SDLK_UP));
    source.Handle(Key(SDL_KEYDOWN, SDLK_PRINTSCREEN));
    runner.Step(1);
    EXPECT_FLOAT_EQ(input->GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input->GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(input->GetKeyDown(KeyCode::D));

    // Space goes down and is released between the same two polls. It is not held when the frame is
    // checked, but its release must still be seen.
    source.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    source.ReleaseEverything();  // the window lost focus
    runner.Step(1);
    EXPECT_FLOAT_EQ(input->GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(input->GetKey(KeyCode::Space));
    EXPECT_TRUE(input->GetKeyUp(KeyCode::Space));
    const std::vector<std::string> expected = {"screen 200 400 220", "key down D", "key down UpArrow",
                                               "key down Space", "key up D", "key up UpArrow", "key up Space"};
    EXPECT_EQ(written, expected);
}

// Fingers take the lowest free pointer id from 1; the mouse events a touch also raises are not a
// second pointer.
TEST_F(SdlInputSourceTest, FingersTakeTheLowestFreeIdAndTheirMouseEchoIsDropped) {
    // A quarter of 200 pixels is 50, and halfway up 400 is 200, which gives "pointer down 50 200
    // 1".
    source.Handle(Finger(SDL_FINGERDOWN, 70, 0.25f, 0.5f));
    source.Handle(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f));
    SDL_Event echo = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL puts this ID on mouse events it makes up from touches. Without it the event would count
    // as a real press of pointer 0.
    echo.button.which = SDL_TOUCH_MOUSEID;
    source.Handle(echo);
    source.Handle(Finger(SDL_FINGERUP, 70, 0.25f, 0.5f));
    // Finger 70 has just gone up and freed ID 1, so finger 72 gets it, at 0.75 * 200 = 150 across
    // and (1 - 0.25) * 400 = 300 up. Finger 71 keeps ID 2.
    source.Handle(Finger(SDL_FINGERDOWN, 72, 0.75f, 0.25f));
    source.Handle(Finger(SDL_FINGERMOTION, 71, 0.5f, 0.75f));
    source.Handle(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.75f));  // never went down
    runner.Step(1);
    EXPECT_FALSE(input->GetPointerHeld(Input::kPrimaryPointer));
    ASSERT_TRUE(input->FindPointer(1) && input->FindPointer(2));
    EXPECT_EQ(input->FindPointer(1)->Position, Vector2(150.0f, 300.0f)) << "the third finger took the first's id";
    EXPECT_EQ(input->FindPointer(2)->Position, Vector2(100.0f, 100.0f));
    const std::vector<std::string> expected = {"screen 200 400 220", "pointer down 50 200 1",
                                               "pointer down 100 200 2", "pointer up 1",
                                               "pointer down 150 300 1", "pointer move 100 100 2"};
    EXPECT_EQ(written, expected);
}

// The window's devices, the recording and a script's device lines carry one kind of event: what
// the window reported, written down and read back, is the same events and replays to the same state.
TEST_F(SdlInputSourceTest, WhatTheWindowReportsReadsBackAsTheSameEventsAndReplaysAlike) {
    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    source.Handle(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    source.Handle(Key(SDL_KEYDOWN, SDLK_a));
    runner.Step(1);
    // The second frame moves the mouse, lets go of A and presses the right arrow, so the replay
    // must get changes right as well as first presses.
    source.Handle(Mouse(SDL_MOUSEMOTION, 12, 22));
    source.Handle(Key(SDL_KEYUP, SDLK_a));
    source.Handle(Key(SDL_KEYDOWN, SDLK_RIGHT));
    runner.Step(1);

    // As `brawl play --record` writes them: each at its frame's start.
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // The described events carry no time, so the start of the frame each was heard in goes in
        // front, making a full script line.
        text += engine::InputRecorder::FrameTime(frames[i]) + " " + written[i] + "\n";
    }
    const std::optional<engine::InputScript> script = engine::InputScript::Parse(text, "session.txt");
    ASSERT_TRUE(script);
    ASSERT_EQ(script->Commands.size(), heard.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(script->Commands[i].What, engine::InputScriptCommand::Kind::Device) << written[i];
        EXPECT_EQ(script->Commands[i].Device, heard[i]) << written[i];
    }

    // Without this the width of 200 would be left over from the first run, and the check after the
    // replay would prove nothing.
    engine::Screen::Reset();
    engine::HeadlessRunner replay;
    Input& replayed = Input::Of(replay.scene());
    replayed.AdoptSource(std::make_unique<engine::ScriptedInputSource>(*script));
    // Two steps, like the two in which the events were heard.
    replay.Step(2);
    EXPECT_EQ(engine::Screen::Width(), 200);
    // Pointer 0 is the mouse and 1 is the finger. Neither was let go, so both must still be held.
    for (int pointer : {0, 1}) {
        ASSERT_TRUE(replayed.FindPointer(pointer) && input->FindPointer(pointer)) << pointer;
        EXPECT_EQ(replayed.FindPointer(pointer)->Position, input->FindPointer(pointer)->Position) << pointer;
        EXPECT_TRUE(replayed.GetPointerHeld(pointer)) << pointer;
    }
    EXPECT_FALSE(replayed.GetKey(KeyCode::A));
    EXPECT_FLOAT_EQ(replayed.GetAxisRaw("Horizontal"), input->GetAxisRaw("Horizontal"));
}

TEST(SdlInputSourceKeys, KeysMapToTheirNames) {
    struct Case {
        SDL_Keycode Sdl;
        KeyCode Key;
    };
    // Takes the first and last letter and digit, to catch a range that is off by one, and a key
    // without a name here, which must give None.
    for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
                          Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_LEFT, KeyCode::LeftArrow},
                          Case{SDLK_F12, KeyCode::F12}, Case{SDLK_SPACE, KeyCode::Space},
                          Case{SDLK_PRINTSCREEN, KeyCode::None}}) {
        EXPECT_EQ(engine::SdlInputSource::ToKeyCode(c.Sdl), c.Key) << SDL_GetKeyName(c.Sdl);
    }
}

}  // namespace
