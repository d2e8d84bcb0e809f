// A press and a drag on the window, as SDL delivers them, steer the player through the on-screen
// joystick. Needs a display (make test runs under a virtual one); without one it is skipped.
#include "app/CommandLine.h"
#include "app/Configuration.h"
#include "engine/app/SdlWindow.h"
#include "tests/engine/app/HiddenWindow.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/GlRenderer.h"
#include "game/fighters/Player.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"
#include "game/scene/MainScene.h"
#include "platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// SDL_Event is a union, so the type decides which member may be filled. A motion event carries the
// held buttons as a mask, while any other type given here is written as a left-button event whose
// state is pressed for SDL_MOUSEBUTTONDOWN and released otherwise.
SDL_Event MouseEvent(Uint32 type, Uint32 window, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = window;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.windowID = window;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

class WindowDragTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, but TearDown still
    // follows. After a skip the folder is still an empty path.
    void SetUp() override {
        std::string problem;
        window = testing_window::OpenHidden(270, 480, problem);
        if (!window) GTEST_SKIP() << "no window can be opened here: " << problem;
        folder = std::filesystem::temp_directory_path() /
                 ("brawl-drag-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        platform::DataFolder::Set(folder);
        engine::PlayerPrefs::SetStore(&store);
        brawl::CommandLine commandLine;
        commandLine.AssetsDir = std::filesystem::path(BRAWL_SOURCE_DIR) / "assets";
        std::ostringstream err;
        ASSERT_TRUE(brawl::LoadConfiguration(commandLine, err)) << err.str();
    }
    void TearDown() override {
        // The store was handed over by address and dies with the fixture, so it is taken back
        // before that happens.
        engine::PlayerPrefs::SetStore(nullptr);
        platform::DataFolder::Set({});
        std::filesystem::remove_all(folder);
    }

    std::unique_ptr<engine::SdlWindow> window;
    engine::MemoryPreferenceStore store;
    std::filesystem::path folder;
};

TEST_F(WindowDragTest, PressingLowOnTheScreenAndDraggingRightSteersThePlayerRight) {
    engine::GlRenderer renderer;
    engine::WindowRunner runner(*window, renderer, 1);
    MainScene::Build(runner.scene());
    engine::Vector3 start{0.0f};
    bool started = false;
    const Uint32 id = window->Id();
    // The check returns true to keep the run going and false to end it at frame 130. It captures
    // locals by reference, which works because Run returns before they go out of scope.
    runner.SetFrameCheck([&](int frames) {
        GameManager* flow = GameManager::Instance();
        const Level* level = Level::Current();
        const Player* player = level ? level->Player.Get() : nullptr;
        // The game starts at frame 5 and the press waits until frame 60, which gives the level
        // time to have a current player.
        if (frames == 5 && flow) flow->StartGame();
        if (frames == 60 && player) {
            start = player->transform().Position();
            started = true;
            SDL_Event press = MouseEvent(SDL_MOUSEBUTTONDOWN, id, 135, 400);
            // SDL copies the event into its queue, so a local event may go out of scope right
            // after the push.
            SDL_PushEvent(&press);
        }
        // Ten moves of 5 pixels follow the press at x 135: frame 61 sends x 140 and frame 70 sends
        // x 185, with y kept at 400. No release is sent, so the drag stays held until the end.
        if (frames > 60 && frames <= 70) {
            SDL_Event drag = MouseEvent(SDL_MOUSEMOTION, id, 135 + (frames - 60) * 5, 400);
            SDL_PushEvent(&drag);
        }
        if (frames < 130) return true;
        if (player) {
            const engine::Vector3 moved = player->transform().Position() - start;
            EXPECT_GT(moved.x, 1.0f) << "the player went right";
            // A move of (3, 0, 1) passes because 3 is more than 2, while (3, 0, 2) fails because 3
            // is not more than 4.
            EXPECT_GT(moved.x, 2.0f * std::abs(moved.z)) << "mostly right";
        }
        return false;
    });
    runner.Run();
    // The checks inside the callback are passed over when there is no player, so this flag is what
    // fails the test if none was there at frame 60.
    EXPECT_TRUE(started) << "the level had a player";
    EXPECT_GE(runner.Frames(), 130);
    runner.Shutdown();
}

}  // namespace
