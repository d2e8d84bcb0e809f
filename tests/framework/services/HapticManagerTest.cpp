/*
 * Checks where a haptic pattern ends up: as rumble on game pad 1, as a line in the log, or
 * nowhere. That depends on the vibration setting, on whether a pad is plugged in or in use, and on
 * the caller's last argument, which allows or refuses legacy vibration. Tests set these up, call
 * Haptic, and then look at the pad's rumble and at the log lines that start with the haptics tag.
 * Patterns with several buzzes also need frames to run, since the manager times the later ones.
 */
#include "framework/services/HapticManager.h"

#include "engine/app/Application.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/input/InputManager.h"
#include "framework/storage/StorageManager.h"
#include "platform/haptics/HapticTypes.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CopperleafSDK::HapticManager;
using CopperleafSDK::StorageManager;
using platform::HapticTypes;

// None is in the list because it has a rule of its own: it stays silent even where the other
// patterns leave a log line.
constexpr HapticTypes k_AllPatterns[] = {
    HapticTypes::Selection,   HapticTypes::Success,     HapticTypes::Warning,     HapticTypes::Failure,
    HapticTypes::LightImpact, HapticTypes::MediumImpact, HapticTypes::HeavyImpact, HapticTypes::RigidImpact,
    HapticTypes::SoftImpact,  HapticTypes::None,
};

// A haptic manager beside an input manager, with game pad 1 plugged in when a test asks.
class HapticManagerTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        // The configuration and settings go in before the managers are created and take their
        // first step.
        engine::Resources::Add(std::make_unique<CopperleafSDK::GameConfig>());
        auto settings = std::make_unique<CopperleafSDK::GameSettings>();
        settings->AdSettings.ShowInterestialsOnLevelFailed = false;
        settings->AdSettings.ShowInterestialsOnLevelCompleted = false;
        engine::Resources::Add(std::move(settings));
        m_Input = m_Runner.scene().CreateGameObject("InputManager")->AddComponent<CopperleafSDK::InputManager>();
        m_Haptics = m_Runner.scene().CreateGameObject("HapticManager")->AddComponent<HapticManager>();
        m_Runner.Step();
        // Drops whatever the start wrote, so that tests count just their own lines.
        m_Log.Clear();
    }

    void TearDown() override {
        // The flag is global and one test sets it. Clearing it here, where it happens even after a
        // failed check, keeps it from leaking into later tests.
        engine::Application::QuittingFlag() = false;
        m_Runner.Shutdown();
    }

    engine::Input& Pads() { return engine::Input::Of(m_Runner.scene()); }

    void PlugInPad() {
        Pads().SetPadConnected(1, true);
        // The step lets the new connection take effect before a pattern is played.
        m_Runner.Step();
    }

    // Counts by the tag at the start of the text, whatever the level of the line.
    int HapticLines() const {
        int lines = 0;
        for (const engine::LogLine& line : m_Log.Lines()) lines += line.Text.starts_with("[Haptics]") ? 1 : 0;
        return lines;
    }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
    CopperleafSDK::InputManager* m_Input = nullptr;
    HapticManager* m_Haptics = nullptr;
};

TEST_F(HapticManagerTest, WithVibrationOffNoPatternReachesPadOrLog) {
    PlugInPad();
    // A pad that is plugged in and in use would rumble for certain, so silence can come from the
    // vibration setting alone.
    m_Input->IsUsingGamePad = true;
    StorageManager::SetIsVibrationOn(false);
    for (HapticTypes pattern : k_AllPatterns) {
        m_Haptics->Haptic(pattern);
        m_Haptics->Haptic(pattern, true, true);
    }
    // Gives a delayed buzz time to show up, in case a pattern had been started after all.
    m_Runner.Step(30);
    EXPECT_FALSE(Pads().GetPadRumble(1).IsActive());
    EXPECT_EQ(HapticLines(), 0);
}

TEST_F(HapticManagerTest, WithoutAPadEachPatternIsADebugLine) {
    for (HapticTypes pattern : k_AllPatterns) {
        // Cleared for each pattern, or an earlier line could stand in for a missing one.
        m_Log.Clear();
        m_Haptics->Haptic(pattern);
        if (pattern == HapticTypes::None) {
            EXPECT_EQ(HapticLines(), 0);
        } else {
            EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Info, fmt::format("[Haptics] {}: no game pad to rumble",
                                                                           platform::ToString(pattern))));
        }
    }
}

TEST_F(HapticManagerTest, APluggedPadRumblesUnlessLegacyVibrationIsRefused) {
    PlugInPad();
    // The pad is plugged in but not in use, so the last argument decides.
    m_Haptics->Haptic(HapticTypes::HeavyImpact, false, true);
    EXPECT_FLOAT_EQ(Pads().GetPadRumble(1).Strength, 1.0f);
    EXPECT_EQ(HapticLines(), 0);

    // Stops the first rumble, so that it cannot be mistaken for one from the second call.
    Pads().StopPadRumble(1);
    m_Haptics->Haptic(HapticTypes::HeavyImpact, false, false);
    EXPECT_FALSE(Pads().GetPadRumble(1).IsActive());
    // The refused pattern is not lost without trace: it falls back to the log line used when there
    // is no pad.
    EXPECT_EQ(HapticLines(), 1);
}

TEST_F(HapticManagerTest, APadInUseRumblesEveryBuzzOfAPatternTimedByTheManager) {
    PlugInPad();
    m_Input->IsUsingGamePad = true;
    // Refusing legacy vibration does not matter once the player plays with a pad.
    m_Haptics->Haptic(HapticTypes::Failure, false, false);
    // The first buzz is on the pad as soon as Haptic returns, before any frame has run.
    EXPECT_FLOAT_EQ(Pads().GetPadRumble(1).Strength, 0.6f);
    float strongest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        m_Runner.Step();
        // Keeps the highest strength seen, as the exact frame of each buzz does not matter here.
        strongest = std::max(strongest, Pads().GetPadRumble(1).Strength);
    }
    EXPECT_FLOAT_EQ(strongest, 0.9f);  // the last, strongest buzz came
}

TEST_F(HapticManagerTest, NothingPlaysWhileTheManagersHolderCannotBeHad) {
    PlugInPad();
    // While the application is quitting, the managers can no longer be reached. The call must then
    // return quietly, with neither rumble nor the log line.
    engine::Application::QuittingFlag() = true;
    m_Haptics->Haptic(HapticTypes::HeavyImpact);
    EXPECT_FALSE(Pads().GetPadRumble(1).IsActive());
    EXPECT_EQ(HapticLines(), 0);
}

}  // namespace
