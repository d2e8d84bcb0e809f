/*
 * Feeds hand-made SDL events to an SdlInputSource and checks both of its outputs: the scene's
 * Input after the next step, and the commands passed to its listener, which are kept as text.
 * Events are handed over between frames and take effect when a step polls the source. Mouse
 * positions are turned from window units with y down into drawable pixels with y up.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// SDL_Event is a union, so the motion and button parts share memory and only the one that fits the
// type may be filled. Types other than motion are taken as the left button.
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

// A set repeat flag marks the events that SDL sends while a key is simply being held.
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
        // Screen is global, so it is reset before each test as well as after it.
        engine::Screen::Reset();
        input = &Input::Of(runner.scene());
        input->AddSource(&source);
        // A HiDPI window: 100 x 200 in its own units, 200 x 400 drawable pixels.
        source.SetSizes(100, 200, 200, 400, 220.0f);
        // The listener captures the fixture, which owns the source and so outlives it. Describe
        // gives the command without a time, in the words that the expected lists below use.
        source.SetListener([this](const engine::InputScriptCommand& command) {
            written.push_back(engine::InputRecorder::Describe(command));
        });
    }
    void TearDown() override { engine::Screen::Reset(); }

    engine::HeadlessRunner runner;
    engine::SdlInputSource source;
    Input* input = nullptr;
    std::vector<std::string> written;
};

TEST_F(SdlInputSourceTest, TheMouseIsFingerZeroInDrawablePixelsFromTheBottomLeft) {
    // No event has come yet: the first poll alone passes the sizes on to Screen, and the listener
    // gets them as its first line.
    runner.Step(1);
    EXPECT_EQ(engine::Screen::Width(), 200);
    EXPECT_EQ(engine::Screen::Height(), 400);
    EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 220.0f);

    source.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    runner.Step(1);
    ASSERT_TRUE(input->GetPointerDown(Input::kPrimaryPointer));
    // The scale is 200 / 100 = 2 on both axes and y is flipped: x is 10 * 2 = 20 and y is (200 -
    // 20) * 2 = 360.
    EXPECT_EQ(input->PointerPosition(), Vector2(20.0f, 360.0f));

    // Moves between two polls arrive as the last of them.
    source.Handle(Mouse(SDL_MOUSEMOTION, 30, 20));
    source.Handle(Mouse(SDL_MOUSEMOTION, 40, 50));
    runner.Step(1);
    EXPECT_TRUE(input->GetPointerHeld(Input::kPrimaryPointer));
    // Only the second move counts: 40 * 2 = 80 and (200 - 50) * 2 = 300.
    EXPECT_EQ(input->GetPointer(0).Position, Vector2(80.0f, 300.0f));

    source.Handle(Mouse(SDL_MOUSEBUTTONUP, 40, 50));
    runner.Step(1);
    EXPECT_TRUE(input->GetPointerUp(Input::kPrimaryPointer));

    // The two moves give one line, because the listener gets what the poll passes on and not each
    // SDL event.
    const std::vector<std::string> expected = {"screen 200 400 220", "pointer down 20 360", "pointer move 80 300",
                                               "pointer up"};
    EXPECT_EQ(written, expected);
}

TEST_F(SdlInputSourceTest, KeysSteerTheAxesAndRepeatsAndUnknownKeysAreIgnored) {
    source.Handle(Key(SDL_KEYDOWN, SDLK_d));
    source.Handle(Key(SDL_KEYDOWN, SDLK_d, true));
    source.Handle(Key(SDL_KEYDOWN, SDLK_UP));
    // Print Screen has no KeyCode, so it must leave no trace in the state or in the written lines.
    source.Handle(Key(SDL_KEYDOWN, SDLK_PRINTSCREEN));
    runner.Step(1);
    EXPECT_FLOAT_EQ(input->GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input->GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(input->GetKeyDown(KeyCode::D));

    source.Handle(Key(SDL_KEYDOWN, SDLK_SPACE));
    // Space goes down and up before any poll, so it shows a release but no hold. D and the up
    // arrow, held since the frame before, are let go as well, which brings the axes back to 0.
    source.ReleaseEverything();  // the window lost focus
    runner.Step(1);
    EXPECT_FLOAT_EQ(input->GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(input->GetKey(KeyCode::Space));
    EXPECT_TRUE(input->GetKeyUp(KeyCode::Space));
    // D appears once although its repeat was sent too. The releases are written like real ones, so
    // a script made from these lines leaves no key held.
    const std::vector<std::string> expected = {"screen 200 400 220", "key down D", "key down UpArrow",
                                               "key down Space", "key up D", "key up UpArrow", "key up Space"};
    EXPECT_EQ(written, expected);
}

TEST(SdlInputSourceKeys, KeysMapToTheirNames) {
    struct Case {
        SDL_Keycode Sdl;
        KeyCode Key;
    };
    // Takes both ends of the letters and of the digits, a few named keys, and one key without a
    // match, which must give None.
    for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_0, KeyCode::Alpha0},
                          Case{SDLK_9, KeyCode::Alpha9}, Case{SDLK_LEFT, KeyCode::LeftArrow},
                          Case{SDLK_F12, KeyCode::F12}, Case{SDLK_SPACE, KeyCode::Space},
                          Case{SDLK_PRINTSCREEN, KeyCode::None}}) {
        EXPECT_EQ(engine::SdlInputSource::ToKeyCode(c.Sdl), c.Key) << SDL_GetKeyName(c.Sdl);
    }
}

}  // namespace
