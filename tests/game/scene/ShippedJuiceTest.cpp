/*
 * Checks the feedback and sound settings of the shipped scene data. The fixture loads the data
 * before each test, and most tests only read it: every moment the fighters ask for needs an entry
 * that does something, and every sound needs a clip and a volume from 0 to 1. One test goes
 * further: it hands the feedback table to a live JuiceManager in a headless scene, plays the
 * moments one after another and looks at the global time scale that is left.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/services/JuiceManager.h"
#include "framework/storage/StorageManager.h"
#include "game/scene/MainSceneData.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::eJuice;
using CopperleafSDK::JuiceData;

// The moments the fighters ask for; Hit has no caller.
constexpr eJuice k_PlayedMoments[] = {eJuice::Win,        eJuice::Lose,        eJuice::Kill,       eJuice::GotHit,
                                      eJuice::LightPunch, eJuice::MediumPunch, eJuice::HeavyPunch, eJuice::SuperPunch};

class ShippedJuiceTest : public brawl_tests::ConfigAssetFixture {
protected:
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        m_Data = MainSceneData::Load();
    }

    brawl_tests::ShippedAssets m_Assets;
    engine::LogCapture m_Log;
    MainSceneData m_Data;
};

TEST_F(ShippedJuiceTest, TheSceneLoadsWithoutProblems) {
    // A warning fails this test just as an error does, both in the asset report and in the
    // captured log.
    m_Data = MainSceneData::Load();
    EXPECT_EQ(engine::AssetReport::ErrorCount(), 0);
    EXPECT_EQ(engine::AssetReport::WarningCount(), 0);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(ShippedJuiceTest, EveryPlayedMomentHasAWorkingEntry) {
    for (eJuice moment : k_PlayedMoments) {
        SCOPED_TRACE(CopperleafSDK::ToString(moment));
        const JuiceData* juice = m_Data.JuiceManager.JuiceItemDefinition.Find(moment);
        // The lines below dereference the entry, so a missing one ends the test here; the EXPECT
        // checks let the loop go on to the next moment.
        ASSERT_NE(juice, nullptr);
        EXPECT_TRUE(juice->DoShake || juice->DoHaptics || juice->DoSlowMo);
        if (juice->DoHaptics) {
            EXPECT_NE(juice->HapticType, platform::HapticTypes::None);
        }
        if (juice->DoShake) {
            // The shake's strength is the curve read from 1 down to 0: a flat zero shakes nothing.
            EXPECT_GT(juice->ShakeData.Durration, 0.0f);
            EXPECT_GT(juice->ShakeData.EaseCurve.Evaluate(1.0f), 0.0f);
        }
        if (juice->DoSlowMo) {
            const CopperleafSDK::SlowMoData& slow = juice->SlowMoData;
            EXPECT_GT(slow.SlowMoDurration, 0.0f);
            ASSERT_FALSE(slow.SlowMoCurve.Empty());
            // Adding 0.05 in float can land just past 1 on the last step and skip it, so the end
            // of the curve has a check of its own after the loop.
            for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
                EXPECT_GT(slow.SlowMoCurve.Evaluate(t), 0.0f) << "at " << t;
                EXPECT_LE(slow.SlowMoCurve.Evaluate(t), 1.0f) << "at " << t;
            }
            EXPECT_FLOAT_EQ(slow.SlowMoCurve.Evaluate(1.0f), 1.0f);  // no jolt when time comes back
        }
    }
}

TEST_F(ShippedJuiceTest, EveryShippedMomentPlayedInTurnEndsInNormalTime) {
    engine::HeadlessRunner runner;
    CopperleafSDK::StorageManager::SetIsVibrationOn(false);
    engine::GameObject* object = runner.scene().CreateGameObject("JuiceManager");
    // The object stays inactive until its table is filled in and adjusted, so activation finds the
    // settings complete.
    object->SetActive(false);
    auto* juice = object->AddComponent<CopperleafSDK::JuiceManager>();
    juice->JuiceItemDefinition = m_Data.JuiceManager.JuiceItemDefinition;
    for (eJuice moment : k_PlayedMoments) {
        if (JuiceData* entry = juice->JuiceItemDefinition.Find(moment)) entry->DoShake = false;  // no camera here
    }
    object->SetActive(true);

    for (eJuice moment : k_PlayedMoments) {
        juice->JuiceIt(moment);
        // Seven frames are short, so a moment may begin while the slow motion of an earlier one is
        // still running.
        runner.Step(7);
    }
    runner.RunSeconds(2.0f);
    // The comparison is exact: the scale has to be put back to 1, not just brought near it.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::Time::FixedDeltaTime(), engine::Time::kDefaultFixedDeltaTime);
}

TEST_F(ShippedJuiceTest, EverySoundHasAClipAndAVolumeWithinRange) {
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_GT(m_Data.SoundManager.SoundEffects.Count(), 0u);
    for (const auto& [key, sound] : m_Data.SoundManager.SoundEffects) {
        SCOPED_TRACE(static_cast<int>(key));
        EXPECT_FALSE(sound.AudioClip.IsNone());
        EXPECT_GE(sound.Volume, 0.0f);
        EXPECT_LE(sound.Volume, 1.0f);
    }
}

}  // namespace
