// The window's run driven one Tick at a time, as a browser's frame callback drives it. Needs a
// display (make test runs under a virtual one); without one the test is skipped.
#include "engine/app/WindowRunner.h"

#include "engine/app/Application.h"
#include "engine/app/SdlWindow.h"
#include "tests/engine/app/HiddenWindow.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/GlRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class CountsUpdates : public engine::Component {
public:
    explicit CountsUpdates(int& updates) : m_Updates(updates) {}
    void Update() override { ++m_Updates; }

private:
    int& m_Updates;
};

TEST(WindowRunnerTest, TicksFromOutsideRunTheSameFramesAndEndInTheFinishCallbackOnce) {
    std::string problem;
    std::unique_ptr<engine::SdlWindow> window = testing_window::OpenHidden(96, 96, problem);
    if (!window) GTEST_SKIP() << "no window can be opened here: " << problem;
    engine::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());

    // Made on the heap and driven only through Tick: nothing lives on a loop's stack.
    auto runner = std::make_unique<engine::WindowRunner>(*window, renderer, 1);
    int updates = 0;
    runner->scene().CreateGameObject("Counter")->AddComponent<CountsUpdates>(updates);
    runner->SetFrameCheck([](int frames) { return frames < 5; });
    int finished = 0;
    int framesAtFinish = -1;
    bool playingAtFinish = true;
    runner->SetOnFinish([&] {
        ++finished;
        framesAtFinish = runner->Frames();
        playingAtFinish = engine::Application::IsPlaying();
    });

    int ticks = 0;
    while (runner->Tick()) {
        ASSERT_LT(++ticks, 100000) << "the run never ended";
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(framesAtFinish, 5);
    EXPECT_EQ(updates, 5) << "every frame the clock owed was simulated, none after the check said stop";
    EXPECT_FALSE(playingAtFinish) << "the run had shut down when the callback came";
    EXPECT_FALSE(runner->Tick()) << "an ended run stays ended";
    EXPECT_EQ(finished, 1);
}

}  // namespace
