/*
 * Base fixture that wipes the static configuration state before and after each test, so neither a
 * failed test nor its order in the run can affect the next. A derived fixture that overrides SetUp
 * or TearDown has to call this one's as well.
 */
#pragma once

#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "framework/core/ConfigAssetLoaders.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"

#include <gtest/gtest.h>

namespace brawl_tests {

// Starts every test with no configuration loaded, no overrides and fresh preferences, and the
// configuration loaders registered.
class ConfigAssetFixture : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        CopperleafSDK::RegisterConfigAssetLoaders();
        engine::Resources::Clear();
        // The singletons are forgotten along with the resources, so the next Instance() call has
        // to look its asset up again.
        CopperleafSDK::GameConfig::ResetInstanceForTests();
        CopperleafSDK::GameSettings::ResetInstanceForTests();
        engine::AssetOverrides::Clear();
        engine::AssetReport::Reset();
        engine::MaterialLibrary::Clear();
        engine::PlayerPrefs::ResetToMemory();
    }
};

}  // namespace brawl_tests
