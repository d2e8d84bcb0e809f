/*
 * Builds the camera rig in a headless scene and checks its node hierarchy, how the main camera is
 * found, how a bare camera without nodes behaves, and which world points count as on screen. Most
 * tests go through CameraWorld, which supplies the scene, the configuration and the captured log
 * that has to stay empty. The on-screen tests use a derived fixture that places the view at the
 * origin, so that expected positions can be worked out by hand.
 */
#include "engine/core/Screen.h"
#include "tests/game/camera/CameraWorld.h"

namespace camera_tests {
namespace {

using CameraRigTest = CameraWorld;

TEST_F(CameraRigTest, TheRigNestsRotatorHandZoomAndTheMainCameraUnderTheBehaviour) {
    GameObject* root = scene().CreateGameObject("Camera");
    CameraBehaviour* camera = CopperleafSDK::CameraRig::Build(*root);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(&camera->gameObject(), root);
    EXPECT_EQ(CameraBehaviour::Instance(), camera);
    EXPECT_EQ(camera->ExecutionOrder(), 100);

    // Fatal, because Node() below dereferences these references without checking them.
    ASSERT_TRUE(camera->RotatorNode && camera->HandNode && camera->ZoomNode);
    EXPECT_EQ(Node(camera->RotatorNode).Parent(), &root->transform());
    EXPECT_EQ(Node(camera->HandNode).Parent(), &Node(camera->RotatorNode));
    EXPECT_EQ(Node(camera->ZoomNode).Parent(), &Node(camera->HandNode));
    ASSERT_NE(camera->MainCamera(), nullptr);
    EXPECT_EQ(View(*camera).Parent(), &Node(camera->ZoomNode));
    EXPECT_TRUE(camera->MainCamera()->gameObject().CompareTag("MainCamera"));
    EXPECT_EQ(engine::Camera::Main(scene()), camera->MainCamera());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(CameraRigTest, AnInactiveObjectStaysInactiveUntilItsManagerIsStarted) {
    GameObject* root = scene().CreateGameObject("Camera");
    // Deactivated before Build, so the rig's camera must not be reported as main until the object
    // is switched on.
    root->SetActive(false);
    CameraBehaviour* camera = CopperleafSDK::CameraRig::Build(*root);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(engine::Camera::Main(scene()), nullptr);
    root->SetActive(true);
    EXPECT_EQ(engine::Camera::Main(scene()), camera->MainCamera());
}

TEST_F(CameraRigTest, WithoutAnAssignedCameraTheFirstOneBelowIsUsed) {
    GameObject* root = scene().CreateGameObject("Camera");
    GameObject* child = scene().CreateGameObject("Lens", &root->transform());
    auto* lens = child->AddComponent<engine::Camera>();
    // Added without the rig builder, so nothing assigns a camera: the search among the children
    // happens during the first step, not inside AddComponent.
    auto* camera = root->AddComponent<CameraBehaviour>();
    EXPECT_EQ(camera->MainCamera(), nullptr);
    m_Runner.Step(1);
    EXPECT_EQ(camera->MainCamera(), lens);
}

TEST_F(CameraRigTest, ACameraWithoutNodesTakesPosesAndZoomsQuietly) {
    camera().CameraPositions.CameraPositions = {
        Pose(eGameState::Idle, Vector3(40.0f, 0.0f, 0.0f), Vector3(0.0f), 0.0f, 0.1f)};
    // What a fighter gets when it asks for the camera in a world that has none.
    CameraBehaviour* camera = CameraBehaviour::Instance();
    ASSERT_NE(camera, nullptr);
    camera->HandleZoom(0.5f);
    camera->SetPositionInstantly(eGameState::Idle);
    camera->DoShakeRoutine(CopperleafSDK::CameraShakeData());
    // Outlasts the pose's 0.1 seconds, so warnings raised by work spread over later frames are
    // caught too, not only those from the calls themselves.
    Seconds(0.5f);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

// The camera at the origin looking along +z, orthographic, so screen points map back exactly.
class CameraOnScreenTest : public CameraWorld {
protected:
    void SetUp() override {
        // No frame is stepped here: Build has already assigned the main camera, unlike the
        // fallback search tested above.
        m_Camera = Rig();
        Node(m_Camera->ZoomNode).SetLocalPosition(Vector3(0.0f));
        m_Camera->MainCamera()->SetOrthographic(true);
        m_Camera->MainCamera()->SetOrthographicSize(4.0f);
    }

    // The world point in front of the camera under a screen point.
    Vector3 Under(float i_X, float i_Y) const {
        return m_Camera->MainCamera()->ScreenToWorldPoint(Vector3(i_X, i_Y, 10.0f));
    }

    CameraBehaviour* m_Camera = nullptr;
};

TEST_F(CameraOnScreenTest, OnlyPointsStrictlyInsideTheScreenAreOnIt) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    EXPECT_TRUE(m_Camera->IsOnScreen(Under(w / 2.0f, h / 2.0f)));
    EXPECT_TRUE(m_Camera->IsOnScreen(Under(1.0f, 1.0f)));
    EXPECT_TRUE(m_Camera->IsOnScreen(Under(w - 1.0f, h - 1.0f)));
    // With a half-height of 4, a 9:16 screen has a half-width of 4 * 9 / 16 = 2.25, so this point
    // lies exactly on the border. The number depends on both the orthographic size in SetUp and
    // the screen's shape.
    EXPECT_FALSE(m_Camera->IsOnScreen(Vector3(-2.25f, 0.0f, 10.0f))) << "the left edge";
    EXPECT_FALSE(m_Camera->IsOnScreen(Under(w / 2.0f, 0.0f))) << "the bottom edge";
    EXPECT_FALSE(m_Camera->IsOnScreen(Under(w + 5.0f, h / 2.0f)));
    EXPECT_FALSE(m_Camera->IsOnScreen(Under(w / 2.0f, h + 5.0f)));
    // Behind the camera, yet an orthographic view maps it to the middle of the screen.
    EXPECT_TRUE(m_Camera->IsOnScreen(Vector3(0.0f, 0.0f, -10.0f))) << "depth is not tested";
}

}  // namespace
}  // namespace camera_tests
