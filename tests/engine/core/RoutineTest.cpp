/*
 * Drives coroutines on a component through a headless frame loop and checks when they resume and
 * what ends them. The routines append to Owner's Log, mostly with the frame number, and
 * runner.Step(n) advances n frames, so the order and frame of a resumption can be read off the
 * strings. StartCoroutine runs a routine up to its first wait before returning; after that it
 * moves on inside Step.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

class Owner : public engine::Component {
public:
    std::vector<std::string> Log;

    Routine Steps() {
        Log.push_back("start@" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        Log.push_back("next@" + std::to_string(Time::FrameCount()));
        co_await EndOfFrame{};
        Log.push_back("end@" + std::to_string(Time::FrameCount()));
    }

    Routine WaitScaled(float seconds) {
        co_await WaitForSeconds{seconds};
        Log.push_back("scaled@" + std::to_string(Time::FrameCount()));
    }

    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        Log.push_back("real@" + std::to_string(Time::FrameCount()));
    }

    Routine Child() {
        Log.push_back("child-start");
        co_await NextFrame{};
        Log.push_back("child-end");
    }

    Routine Parent() {
        Log.push_back("parent-start");
        co_await Child();
        Log.push_back("parent-end");
    }

    // Has no end of its own, so its ticks stop through the owner, a deactivation or the
    // destruction. The wait in each pass hands control back; without it StartCoroutine would not
    // return.
    Routine Forever() {
        for (;;) {
            Log.push_back("tick");
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
    // Declared after runner because its initializer creates the object in the runner's scene.
    Owner* owner = runner.scene().CreateGameObject("owner")->AddComponent<Owner>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenNextFrameThenEndOfFrame) {
    owner->StartCoroutine(owner->Steps());
    EXPECT_EQ(owner->Log, (std::vector<std::string>{"start@0"}));
    runner.Step(1);  // frame 0 ends: nothing due yet
    EXPECT_EQ(owner->Log.size(), 1u);
    runner.Step(1);  // frame 1: next frame after its updates, then its end
    EXPECT_EQ(owner->Log, (std::vector<std::string>{"start@0", "next@1", "end@1"}));
}

TEST_F(RoutineTest, ScaledWaitsStretchWithTheTimeScaleRealOnesDoNot) {
    Time::SetTimeScale(0.5f);
    owner->StartCoroutine(owner->WaitScaled(0.5f));
    owner->StartCoroutine(owner->WaitReal(0.5f));
    // Frame 0 counts towards both waits: 0.5 s takes frames 0 to 29 in real time, and 0 to 59 when
    // each frame adds half of 1/60 s. 35 frames therefore separate the two.
    runner.Step(35);
    EXPECT_EQ(owner->Log, (std::vector<std::string>{"real@29"}));  // 30 frames of 1/60 s
    runner.Step(30);
    ASSERT_EQ(owner->Log.size(), 2u);
    EXPECT_EQ(owner->Log[1], "scaled@59");  // 60 frames at half speed
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    owner->StartCoroutine(owner->Parent());
    // The child runs inside the parent's await, up to its own wait, before StartCoroutine returns.
    EXPECT_EQ(owner->Log, (std::vector<std::string>{"parent-start", "child-start"}));
    runner.Step(2);
    EXPECT_EQ(owner->Log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StoppedByItsOwnerByDeactivationAndByDestruction) {
    auto handle = owner->StartCoroutine(owner->Forever());
    runner.Step(2);
    owner->StopCoroutine(handle);
    const auto ticks = owner->Log.size();
    runner.Step(2);
    EXPECT_EQ(owner->Log.size(), ticks);

    owner->StartCoroutine(owner->Forever());
    owner->gameObject().SetActive(false);
    owner->gameObject().SetActive(true);  // coming back does not resume it
    // Taken after the start has already logged its first tick, so equality means no later tick.
    const auto afterDeactivation = owner->Log.size();
    runner.Step(2);
    EXPECT_EQ(owner->Log.size(), afterDeactivation);

    owner->StartCoroutine(owner->Forever());
    // One, not three: the stopped and the deactivated routine have left the count.
    EXPECT_EQ(runner.scene().Routines().Count(), 1);
    runner.scene().Destroy(&owner->gameObject());
    runner.Step(1);
    EXPECT_EQ(runner.scene().Routines().Count(), 0);
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    owner->gameObject().SetActive(false);
    engine::LogCapture log;
    EXPECT_FALSE(owner->StartCoroutine(owner->Forever()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Coroutine couldn't be started because the game object 'owner' is inactive!"));
}

}  // namespace
