/*
 * Checks the lookup of a camera pose by game state, first on a hand-built list and then on the
 * shipped configuration. The lookup returns a pointer into the list, or null when no pose has the
 * state.
 */
#include "framework/core/CameraPositionsData.h"

#include "engine/core/Log.h"
#include "framework/core/GameConfig.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

namespace {

using CopperleafSDK::CameraPositions;
using CopperleafSDK::CameraPositionsData;
using CopperleafSDK::eGameState;

TEST(CameraPositionsDataTest, GetCameraPositionGivesTheFirstPoseOfTheState) {
    CameraPositionsData data;
    data.CameraPositions.resize(3);
    data.CameraPositions[0].GameState = eGameState::Playing;
    data.CameraPositions[1].GameState = eGameState::Idle;
    data.CameraPositions[2].GameState = eGameState::Playing;
    // Compares addresses, so a copy of the right pose would fail. Playing is held by entries 0 and
    // 2, and the earlier one wins.
    EXPECT_EQ(data.GetCameraPosition(eGameState::Idle), &data.CameraPositions[1]);
    EXPECT_EQ(data.GetCameraPosition(eGameState::Playing), &data.CameraPositions[0]);
    EXPECT_EQ(data.GetCameraPosition(eGameState::GameOver), nullptr);
    EXPECT_EQ(CameraPositionsData().GetCameraPosition(eGameState::Idle), nullptr);
}

class ShippedCameraPosesTest : public brawl_tests::ConfigAssetFixture {};

TEST_F(ShippedCameraPosesTest, EveryStateTheGameEntersHasAPoseBehindAndAboveLookingDown) {
    brawl_tests::ShippedAssets shipped;
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    const CameraPositionsData& poses = config->Camera.CameraPositions;
    // Six states are tried; IsReloading is left out, so the shipped list may lack a pose for it.
    for (const eGameState state : {eGameState::Idle, eGameState::Playing, eGameState::Paused, eGameState::GamePreOver,
                                   eGameState::GameOver, eGameState::Completed}) {
        const CameraPositions* pose = poses.GetCameraPosition(state);
        // Ends the test on a missing pose, which protects the reads below and the unchecked one
        // after the loop, as Playing is among the states.
        ASSERT_NE(pose, nullptr) << ToString(state);
        EXPECT_GT(pose->RotatorRotation.x, 20.0f) << ToString(state);
        EXPECT_LT(pose->RotatorRotation.x, 70.0f) << ToString(state);
    }
    EXPECT_EQ(poses.GetCameraPosition(eGameState::Playing)->RotatorRotation.x, 56.0f);
}

}  // namespace
