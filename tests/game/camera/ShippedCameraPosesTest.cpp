#include "tests/game/camera/CameraWorld.h"

namespace camera_tests {
namespace {

// The shipped configuration, with the player standing at the rig's root facing +z, as it does
// on its start spot.
class ShippedCameraWorld : public CameraWorld {
protected:
    ShippedCameraWorld() : CameraWorld(true) {}
};

class AuthoredCameraPosesTest : public ShippedCameraWorld, public testing::WithParamInterface<eGameState> {};

using ShippedPlayPoseTest = ShippedCameraWorld;

TEST_P(AuthoredCameraPosesTest, ThePlayerIsOnScreenAtEveryZoomSeenFromAbove) {
    const eGameState state = GetParam();
    CameraBehaviour* camera = Rig();
    ASSERT_NE(camera->Positions().GetCameraPosition(state), nullptr) << ToString(state);
    camera->SetPositionInstantly(state);
    for (const float size : {0.0f, 1.0f}) {
        camera->HandleZoom(size);
        Seconds(0.3f);
        camera->SetPositionInstantly(state);  // the activation's tween to Idle may still be running
        const Transform& view = View(*camera);
        SCOPED_TRACE(testing::Message() << ToString(state) << " at size " << size);
        EXPECT_TRUE(camera->IsOnScreen(Vector3(0.0f, 0.05f, 0.0f))) << "the feet";
        EXPECT_TRUE(camera->IsOnScreen(Vector3(0.0f, 2.0f + size, 0.0f))) << "the head";
        EXPECT_GT(view.Position().y, 2.5f);
        EXPECT_LT(view.Forward().y, -0.3f) << "looking down";
        const float distance = engine::math::Magnitude(view.Position());
        EXPECT_GT(distance, 4.0f);
        EXPECT_LT(distance, 24.0f);
    }
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryStateTheGameEnters, AuthoredCameraPosesTest,
                         testing::Values(eGameState::Idle, eGameState::Playing, eGameState::Paused,
                                         eGameState::GamePreOver, eGameState::GameOver, eGameState::Completed),
                         [](const testing::TestParamInfo<eGameState>& i_Info) { return ToString(i_Info.param); });

TEST_F(ShippedPlayPoseTest, WhileTheLevelIsPlayedTheCameraIsBehindThePlayer) {
    CameraBehaviour* camera = Rig();
    for (const eGameState state : {eGameState::Idle, eGameState::Playing}) {
        camera->SetPositionInstantly(state);
        const Transform& view = View(*camera);
        EXPECT_LT(view.Position().z, -2.0f) << ToString(state);
        // Joystick up moves the player away from the camera, as it looks on screen.
        EXPECT_GT(view.Forward().z, 0.3f) << ToString(state);
        EXPECT_NEAR(view.Forward().x, 0.0f, 1e-4f) << ToString(state);
    }
}

}  // namespace
}  // namespace camera_tests
