#pragma once

#include "framework/core/ConfigAssetLoaders.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"

#include <gtest/gtest.h>

namespace brawl_tests {

// The configuration loaders registered over the fresh engine context every test starts with
// (no configuration loaded, no overrides, empty preferences).
class ConfigAssetFixture : public testing::Test {
protected:
    void SetUp() override { CopperleafSDK::RegisterConfigAssetLoaders(); }
};

}  // namespace brawl_tests
