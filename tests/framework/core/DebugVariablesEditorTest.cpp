/*
 * Checks that debug mode needs two switches at once: the game's own field and the developer-mode
 * flag in GameSettings. The parameterized part covers all four combinations with settings
 * registered in memory; the last test covers settings that cannot be loaded.
 */
#include "framework/core/DebugVariablesEditor.h"

#include "engine/core/Log.h"
#include "tests/engine/assets/TempAssetFolder.h"
#include "tests/framework/core/ConfigAssetFixture.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::GameSettings;

// The game's switch is the editor's field; a test sets it the way the editor would.
class DebugSwitch : public CopperleafSDK::DebugVariablesEditor {
public:
    // Deriving gives access to m_EnableDebug, which is then set directly instead of being read
    // from an asset.
    explicit DebugSwitch(bool i_Enabled) { m_EnableDebug = i_Enabled; }
};

struct DebugCase {
    bool GameSwitch;
    bool DeveloperMode;
    bool Expected;
};

class DebugVariablesEditorTest : public brawl_tests::ConfigAssetFixture,
                                 public testing::WithParamInterface<DebugCase> {};

TEST_P(DebugVariablesEditorTest, IsDebugModeNeedsTheGameSwitchAndTheBuildsDeveloperMode) {
    auto settings = std::make_unique<GameSettings>();
    settings->BuildSettings.IsDeveloperMode = GetParam().DeveloperMode;
    // Ownership passes to Resources, and this must come before IsDebugMode, which looks the
    // settings up through it. The developer-mode flag is therefore set first, while the pointer is
    // still held here.
    engine::Resources::Add(std::move(settings));
    EXPECT_EQ(DebugSwitch(GetParam().GameSwitch).IsDebugMode(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Switches, DebugVariablesEditorTest,
                         testing::Values(DebugCase{true, true, true}, DebugCase{true, false, false},
                                         DebugCase{false, true, false}, DebugCase{false, false, false}));

class DebugWithoutSettingsTest : public brawl_tests::ConfigAssetFixture {};

TEST_F(DebugWithoutSettingsTest, IsDebugModeIsOffWhenTheSettingsCannotBeFound) {
    brawl_tests::TempAssetFolder emptyFolder;
    engine::LogCapture log;
    // The game switch is on, so the false answer can come only from the missing settings.
    EXPECT_FALSE(DebugSwitch(true).IsDebugMode());
    // The failed lookup has to be reported exactly once, and must not throw or crash.
    EXPECT_EQ(log.Count("[SingletonConfigAsset] Something is wrong. Can't find the object - CopperleafSDK.GameSettings. "
                        "Make sure it's on the Resources folder."),
              1);
}

}  // namespace
