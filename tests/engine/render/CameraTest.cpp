/*
 * Checks how a camera maps between world points, screen points and rays, which camera of a scene
 * counts as the main one, and which settings Camera and Screen refuse. Cameras are placed in the
 * scene of a headless runner, and the expected pixels are worked out from a portrait screen of
 * 1080 by 1920 counted from the bottom-left, so its centre is (540, 960). The size belongs to
 * Screen as a whole and not to a camera, so the tests that change it change the mapping of every
 * camera. In a screen point, z is the distance ahead of the camera in world units.
 */
#include "engine/render/Camera.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Camera;
using engine::Screen;
using engine::Vector3;

// The tolerance is absolute and shared by the three axes. For a screen point that means pixels in
// x and y but world units in z.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class CameraTest : public ::testing::Test {
protected:

    Camera* MakeCamera(const std::string& name, const Vector3& position, const Vector3& euler) {
        engine::GameObject* object = runner.scene().CreateGameObject(name);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }

    // GoogleTest builds a new fixture for each test, so the scene starts without the cameras of
    // earlier tests, which matters when the main camera is looked up.
    engine::HeadlessRunner runner;
};

// Each projection, from a camera that is moved and turned so that no axis lines up by chance.
class CameraProjectionTest : public CameraTest, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter selects the projection: false is perspective, true is orthographic.
    void SetUp() override {
        CameraTest::SetUp();
        camera = MakeCamera("camera", Vector3(1.0f, 2.0f, -3.0f), Vector3(30.0f, 45.0f, 10.0f));
        camera->SetOrthographic(GetParam());
    }
    Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, TheLookPointIsTheScreenCentreAtItsDistance) {
    const engine::Transform& view = camera->transform();
    for (const float distance : {0.5f, 10.0f, 500.0f}) {
        // A point straight along the forward direction lies on the view axis, so both projections
        // must put it at the centre, however far away it is.
        const Vector3 screen = camera->WorldToScreenPoint(view.Position() + view.Forward() * distance);
        // A tenth of a pixel: float precision 500 units away.
        ExpectNear(screen, Vector3(540.0f, 960.0f, distance), 0.1f);
    }
}

TEST_P(CameraProjectionTest, TheCentreRayRunsAlongTheForwardFromTheNearPlane) {
    const engine::Transform& view = camera->transform();
    const engine::Ray ray = camera->ScreenPointToRay(Vector3(540.0f, 960.0f, 0.0f));
    ExpectNear(ray.Direction, view.Forward(), 1e-5f);
    // The ray starts on the near plane and not at the camera's position, so distances along it are
    // counted from there.
    ExpectNear(ray.Origin, view.Position() + view.Forward() * camera->NearClipPlane(), 1e-4f);
}

TEST_P(CameraProjectionTest, OffCentreRaysPassThroughTheirScreenPoint) {
    // The bottom-left corner, a point on the right edge and one 20 pixels below the top: far from
    // the centre, where a wrong aspect ratio would show most.
    for (const Vector3 screen : {Vector3(0.0f, 0.0f, 0.0f), Vector3(1080.0f, 300.0f, 0.0f), Vector3(200.0f, 1900.0f, 0.0f)}) {
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
        // All points of one ray share a pixel, so a point 7 units along it must project back to
        // where the ray was asked for.
        const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(7.0f));
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
        EXPECT_GT(back.z, camera->NearClipPlane());
    }
}

TEST_P(CameraProjectionTest, WorldToScreenToWorldComesBack) {
    const engine::Transform& view = camera->transform();
    // Offsets in the camera's own axes, with z ahead. The nearest, 0.4, lies just past the default
    // near plane of 0.3.
    const std::vector<Vector3> offsets = {{0.0f, 0.0f, 2.0f}, {1.5f, -0.7f, 4.0f}, {-3.0f, 2.0f, 25.0f}, {0.2f, 0.1f, 0.4f}};
    for (const Vector3& offset : offsets) {
        const Vector3 world = view.TransformPoint(offset);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // The way back works because the screen point carries its depth in z; x and y alone would
        // only fix a ray.
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
    }
}

TEST_P(CameraProjectionTest, TheMatricesProjectAsTheScreenMappingDoes) {
    const engine::Transform& view = camera->transform();
    // Vectors are columns, so the right-hand matrix acts first: world to camera, then camera to
    // clip space.
    const glm::mat4 viewProjection = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
    for (const Vector3& offset : {Vector3(1.0f, -2.0f, 6.0f), Vector3(-0.5f, 0.5f, 30.0f)}) {
        const Vector3 world = view.TransformPoint(offset);
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        // With perspective w grows with depth and this division makes far things small; with the
        // orthographic projection w is 1 and nothing changes.
        const Vector3 ndc = Vector3(clip) / clip.w;
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // Maps -1..1 to pixels: 0 gives 540 and 1 gives 1080.
        EXPECT_NEAR((ndc.x + 1.0f) * 0.5f * 1080.0f, screen.x, 0.05f);
        EXPECT_NEAR((ndc.y + 1.0f) * 0.5f * 1920.0f, screen.y, 0.05f);
        EXPECT_NEAR(screen.z, offset.z, 1e-3f);
    }
    // Depth runs from -1 at the near plane to 1 at the far plane.
    for (const auto& [distance, depth] : {std::pair{camera->NearClipPlane(), -1.0f}, std::pair{camera->FarClipPlane(), 1.0f}}) {
        const glm::vec4 clip = viewProjection * glm::vec4(view.Position() + view.Forward() * distance, 1.0f);
        EXPECT_NEAR(clip.z / clip.w, depth, 1e-3f) << "at distance " << distance;
    }
    // An arbitrary point: going into camera space and back must return it, so the two matrices
    // have to be inverses of each other.
    const Vector3 point(4.0f, -1.0f, 2.0f);
    ExpectNear(Vector3(camera->CameraToWorldMatrix() * camera->WorldToCameraMatrix() * glm::vec4(point, 1.0f)), point,
               1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraProjectionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Orthographic") : std::string("Perspective");
                         });

// One placement and the half of the screen it must land in. Right means x above 540 and Above
// means y above 960, whichever way the camera is turned.
struct SideCase {
    const char* Name;
    float Yaw;
    Vector3 Offset;  // from the point 5 units ahead, in world axes
    bool Right;
    bool Above;
};

class CameraSideTest : public CameraTest, public ::testing::WithParamInterface<SideCase> {};

// A turn of +90 about up faces the camera along +x, so its right is -z: the left-handed frame.
TEST_P(CameraSideTest, AnObjectLandsOnItsSideOfTheScreen) {
    const SideCase& side = GetParam();
    Camera* camera = MakeCamera("camera", Vector3(0.0f), Vector3(0.0f, side.Yaw, 0.0f));
    // The camera stands at the origin, so this is the point 5 units along its view. At yaw 90 it
    // is (5, 0, 0), and an offset of -1 in z from there must appear to the right.
    const Vector3 ahead = camera->transform().Forward() * 5.0f;
    const Vector3 screen = camera->WorldToScreenPoint(ahead + side.Offset);
    EXPECT_EQ(screen.x > 540.0f, side.Right) << "x " << screen.x;
    EXPECT_EQ(screen.y > 960.0f, side.Above) << "y " << screen.y;
    EXPECT_GT(screen.z, 0.0f);
}

// Each offset has a sideways and a vertical part, so no case lies on a centre line, where the
// comparison would depend on rounding.
INSTANTIATE_TEST_SUITE_P(
    Sides, CameraSideTest,
    ::testing::Values(SideCase{"RightOfForward", 0.0f, {1.0f, -0.5f, 0.0f}, true, false},
                      SideCase{"LeftAndUp", 0.0f, {-1.0f, 1.0f, 0.0f}, false, true},
                      SideCase{"TurnedRightItsRightIsMinusZ", 90.0f, {0.0f, -0.5f, -1.0f}, true, false},
                      SideCase{"TurnedRightPlusZIsLeft", 90.0f, {0.0f, 0.5f, 1.0f}, false, true},
                      SideCase{"TurnedAroundPlusXIsLeft", 180.0f, {1.0f, -0.5f, 0.0f}, false, false}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.Name); });

TEST_F(CameraTest, FieldOfViewIsVerticalAndTheWidthFollowsTheScreen) {
    Camera* camera = MakeCamera("camera", Vector3(0.0f), Vector3(0.0f));
    camera->SetFieldOfView(90.0f);
    // At 45 degrees up the point sits on the top edge; the same angle sideways is past the
    // narrow portrait width.
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0.0f, 2.0f, 2.0f)).y, 1920.0f, 0.05f);
    // The half-height at depth 2 is 2, so the half-width is 2 * 1080 / 1920 = 1.125, and x = 2
    // falls well outside.
    EXPECT_GT(camera->WorldToScreenPoint(Vector3(2.0f, 0.0f, 2.0f)).x, 1080.0f);

    // The camera was made before this change and must follow it without being told.
    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(camera->PixelWidth(), 1920);
    EXPECT_EQ(camera->PixelHeight(), 1080);
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0.0f, 2.0f, 2.0f)).y, 1080.0f, 0.05f);
    // At depth 1 the half-height is 1 and the half-width 1920 / 1080 = 16/9, so this point sits on
    // the right edge.
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(16.0f / 9.0f, 0.0f, 1.0f)).x, 1920.0f, 0.05f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightAtAnyDistance) {
    Camera* camera = MakeCamera("camera", Vector3(0.0f), Vector3(0.0f));
    camera->SetOrthographic(true);
    // Half the height is 4 units, so 1920 pixels show 8 units, 240 pixels each. Half the width is
    // 4 * 1080 / 1920 = 2.25 units, the left edge tested below.
    camera->SetOrthographicSize(4.0f);
    for (const float distance : {1.0f, 50.0f}) {
        EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(0.0f, 4.0f, distance)).y, 1920.0f, 0.05f);
        EXPECT_NEAR(camera->WorldToScreenPoint(Vector3(-4.0f * 1080.0f / 1920.0f, 0.0f, distance)).x, 0.0f, 0.05f);
    }
}

TEST_F(CameraTest, APointBehindTheCameraHasANegativeDepth) {
    Camera* camera = MakeCamera("camera", Vector3(0.0f), Vector3(0.0f));
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0.3f, 0.0f, -4.0f)).z, 0.0f);
    // At depth 0 a perspective division would divide by zero. The test asks only for finite
    // numbers, not for a particular place.
    const Vector3 inPlane = camera->WorldToScreenPoint(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST_F(CameraTest, AScaledParentDoesNotStretchTheView) {
    engine::GameObject* rig = runner.scene().CreateGameObject("rig");
    // The scale differs on each axis, so if it leaked into the view the points would shift against
    // those of the unscaled camera below.
    rig->transform().SetLocalScale(Vector3(3.0f, 0.5f, 2.0f));
    engine::GameObject* object = runner.scene().CreateGameObject("camera", &rig->transform());
    Camera* camera = object->AddComponent<Camera>();
    Camera* plain = MakeCamera("plain", Vector3(0.0f), Vector3(0.0f));
    for (const Vector3& point : {Vector3(1.0f, 1.0f, 5.0f), Vector3(-2.0f, 0.5f, 9.0f)}) {
        ExpectNear(camera->WorldToScreenPoint(point), plain->WorldToScreenPoint(point), 1e-3f);
    }
}

class MainCameraTest : public CameraTest {
protected:
    Camera* Make(const std::string& name, const std::string& tag = "Untagged") {
        Camera* camera = MakeCamera(name, Vector3(0.0f), Vector3(0.0f));
        camera->gameObject().SetTag(tag);
        return camera;
    }
};

TEST_F(MainCameraTest, NoCameraGivesNone) { EXPECT_EQ(Camera::Main(runner.scene()), nullptr); }

TEST_F(MainCameraTest, TheTaggedCameraWinsOverAnOlderOne) {
    // Made first, so it would be chosen if age alone decided.
    Make("ui");
    Camera* main = Make("game", "MainCamera");
    EXPECT_EQ(Camera::Main(runner.scene()), main);
}

TEST_F(MainCameraTest, WithoutATagTheOldestEnabledCameraIsMain) {
    Camera* first = Make("first");
    Camera* second = Make("second");
    EXPECT_EQ(Camera::Main(runner.scene()), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(runner.scene()), second);
    // Coming back does not make it the newest.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(runner.scene()), first);
}

TEST_F(MainCameraTest, HiddenDisabledAndDestroyedCamerasAreSkipped) {
    Camera* fallback = Make("fallback");
    Camera* hidden = Make("hidden", "MainCamera");
    // Two tagged cameras that must not count, one hidden and one destroyed, so the choice falls to
    // the untagged one.
    Camera* destroyed = Make("destroyed", "MainCamera");
    hidden->gameObject().SetActive(false);
    runner.scene().Destroy(&destroyed->gameObject());
    // Main is asked only after a full step, so the test says nothing about its answer between
    // Destroy and the end of that step.
    runner.Step(1);
    EXPECT_EQ(Camera::Main(runner.scene()), fallback);
    // A tag given later counts.
    Camera* retagged = Make("retagged");
    retagged->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(runner.scene()), retagged);
}

TEST_F(CameraTest, InvalidSettingsAreRefusedWithTheirReason) {
    struct Case {
        void (*Apply)(Camera&);
        std::string Error;
    };
    // The limits themselves are refused: 0 and 180 degrees, a near plane at 0, and a near plane
    // equal to the far one.
    const std::vector<Case> cases = {
        {[](Camera& c) { c.SetFieldOfView(0.0f); }, "Camera 'lens': field of view 0 is outside (0, 180) degrees"},
        {[](Camera& c) { c.SetFieldOfView(180.0f); }, "Camera 'lens': field of view 180 is outside (0, 180) degrees"},
        {[](Camera& c) { c.SetClipPlanes(0.0f, 10.0f); },
         "Camera 'lens': clip planes 0 to 10 are not valid: near must be above 0 and below far"},
        {[](Camera& c) { c.SetClipPlanes(5.0f, 5.0f); },
         "Camera 'lens': clip planes 5 to 5 are not valid: near must be above 0 and below far"},
        {[](Camera& c) { c.SetOrthographicSize(-1.0f); }, "Camera 'lens': orthographic size -1 must be positive"},
    };
    Camera* camera = MakeCamera("lens", Vector3(0.0f), Vector3(0.0f));
    for (const Case& bad : cases) {
        // A new capture for each case, so the comparison also proves that a bad call logs exactly
        // one error.
        engine::LogCapture log;
        bad.Apply(*camera);
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{bad.Error});
    }
    // After five refused calls the camera still has the values it was made with: a refusal changes
    // nothing.
    EXPECT_EQ(camera->FieldOfView(), 60.0f);
    EXPECT_EQ(camera->NearClipPlane(), 0.3f);
    EXPECT_EQ(camera->FarClipPlane(), 1000.0f);
    EXPECT_EQ(camera->OrthographicSize(), 5.0f);
}

TEST_F(CameraTest, ScreenRefusesASizeOrDensityThatIsNotPositive) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::Dpi(), 160.0f);
    engine::LogCapture log;
    // One bad side refuses the whole call: the width stays 1080 and does not become 0.
    Screen::SetResolution(0, 800);
    Screen::SetDpi(-2.0f);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"Screen size 0x800 is not valid: width and height must be positive",
                                        "Screen density -2 dpi is not valid: it must be positive"}));
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Dpi(), 160.0f);
    Screen::SetResolution(720, 1280);
    Screen::SetDpi(320.0f);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Screen::Dpi(), 320.0f);
}

}  // namespace
