/*
 * Checks which game pads a haptic pattern reaches, how strong its buzzes are and what is logged
 * when none can rumble. A headless runner supplies the scene, and pads are plugged in through its
 * input. Haptic() sets off the first buzz at once; the later ones show up as frames are stepped,
 * and need an owner component to time them. The tests therefore read the rumble straight after the
 * call and again over the following frames.
 */
#include "platform/haptics/Haptics.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/haptics/HapticPatterns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Haptics;
using platform::HapticTypes;

// The component that times a pattern's later buzzes.
class Owner : public engine::Component {};

class HapticsTest : public testing::Test {
protected:
    void SetUp() override {
        m_Owner = m_Runner.scene().CreateGameObject("Owner")->AddComponent<Owner>();
    }

    engine::Input& Pads() { return engine::Input::Of(m_Runner.scene()); }

    // Connects the pads and then runs one frame, so patterns left from before also move on by that
    // frame.
    void Plug(std::initializer_list<int> i_Pads) {
        for (int pad : i_Pads) Pads().SetPadConnected(pad, true);
        m_Runner.Step();
    }

    // The strongest rumble pad 1 gets over the next frames.
    float StrongestOver(int i_Frames) {
        // Samples after each step, so a strength seen only before the first step is not counted.
        float strongest = 0.0f;
        for (int frame = 0; frame < i_Frames; ++frame) {
            m_Runner.Step();
            strongest = std::max(strongest, Pads().GetPadRumble(1).Strength);
        }
        return strongest;
    }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    Owner* m_Owner = nullptr;
};

TEST_F(HapticsTest, EveryPatternButNoneBuzzesWithinTheMotorsRange) {
    // The range is written out by hand: a type with a value above 9 is not covered until the limit
    // is raised.
    for (int value = 0; value <= 9; ++value) {
        const auto type = static_cast<HapticTypes>(value);
        SCOPED_TRACE(platform::ToString(type));
        const auto pulses = platform::HapticPatterns::Of(type);
        // Holds in both directions: None has no pulses, and any other type tried here has at least
        // one.
        EXPECT_EQ(pulses.empty(), type == HapticTypes::None);
        for (const platform::HapticPulse& pulse : pulses) {
            EXPECT_GT(pulse.Strength, 0.0f);
            EXPECT_LE(pulse.Strength, 1.0f);
            EXPECT_GT(pulse.Seconds, 0.0f);
        }
    }
}

TEST_F(HapticsTest, TheControllerIdPicksThePads) {
    struct Case {
        int ControllerId;
        bool Pad1;
        bool Pad2;
    };
    for (const Case& c : {Case{Haptics::kAllControllers, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.ControllerId);
        Plug({1, 2});
        // The pads are shared by the three cases. Without the stop, pad 2 could still be buzzing
        // from the first case when the second expects it idle.
        Pads().StopPadRumble(1);
        Pads().StopPadRumble(2);
        Haptics::Haptic(HapticTypes::MediumImpact, false, true, nullptr, c.ControllerId);
        EXPECT_EQ(Pads().GetPadRumble(1).IsActive(), c.Pad1);
        EXPECT_EQ(Pads().GetPadRumble(2).IsActive(), c.Pad2);
    }
}

TEST_F(HapticsTest, WithoutRumbleOrWithoutAPadADebugLineStandsIn) {
    // No pad is connected yet. The second call has a pad but is told not to rumble, and the third
    // asks for a pad that is not plugged in.
    Haptics::Haptic(HapticTypes::Success, false, true);
    Plug({1});
    Haptics::Haptic(HapticTypes::Warning, false, false);
    Haptics::Haptic(HapticTypes::Failure, false, true, nullptr, 2);  // pad 2 is not there
    EXPECT_EQ(m_Log.Texts(engine::LogLevel::Info),
              (std::vector<std::string>{"[Haptics] Success: no game pad to rumble",
                                        "[Haptics] Warning: no game pad to rumble",
                                        "[Haptics] Failure: no game pad to rumble"}));
    EXPECT_FALSE(Pads().GetPadRumble(1).IsActive());
}

TEST_F(HapticsTest, NoneDoesNothingAtAll) {
    Plug({1});
    Haptics::Haptic(HapticTypes::None, false, true, m_Owner);
    EXPECT_FALSE(Pads().GetPadRumble(1).IsActive());
    // Not even the line for a missing pad may appear, at any level.
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(HapticsTest, LaterBuzzesNeedAnOwnerToTimeThem) {
    Plug({1});
    Haptics::Haptic(HapticTypes::Success, false, true);
    EXPECT_FLOAT_EQ(Pads().GetPadRumble(1).Strength, 0.4f);
    // Without an owner the first buzz, 0.4, plays alone, and the 0.8 that follows it never comes.
    // The first buzz must outlast one step for this maximum to be seen.
    EXPECT_FLOAT_EQ(StrongestOver(30), 0.4f);

    Haptics::Haptic(HapticTypes::Success, false, true, m_Owner);
    EXPECT_FLOAT_EQ(StrongestOver(30), 0.8f);
}

TEST_F(HapticsTest, ANewPatternCutsOffTheLaterBuzzesOfTheLast) {
    Plug({1});
    Haptics::Haptic(HapticTypes::Failure, false, true, m_Owner);
    Haptics::Haptic(HapticTypes::LightImpact, false, true, m_Owner);
    EXPECT_FLOAT_EQ(Pads().GetPadRumble(1).Strength, 0.3f);
    // If a later buzz of the failure pattern were still waiting, it could raise the maximum above
    // the light impact's 0.3.
    EXPECT_FLOAT_EQ(StrongestOver(30), 0.3f);
}

}  // namespace
