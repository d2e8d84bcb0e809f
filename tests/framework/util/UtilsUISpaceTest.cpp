/*
 * Checks the conversion of world and screen points into positions on a canvas, using a camera
 * whose view can be worked out by hand. World points go through the scene's main camera to screen
 * pixels and then onto the canvas plane; screen points skip the camera. After a resolution change
 * the canvas must be refreshed before converting. A missing canvas or camera gives zero and a
 * logged error.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/Utils.h"

#include <gtest/gtest.h>

namespace CopperleafSDK {
namespace {

using engine::Vector3;

// A camera ten units behind the origin looking along +z with a 60-degree view, over a canvas.
class UtilsUISpaceTest : public testing::Test {
protected:
    engine::HeadlessRunner runner;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::GameObject* eye = runner.scene().CreateGameObject("Main Camera");
        // The conversion looks for a main camera, and this tag marks the camera as one.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform().SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        canvas = runner.scene().CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    }
};

TEST_F(UtilsUISpaceTest, AWorldPointLandsWhereTheCameraShowsIt) {
    struct Case {
        int Width, Height;
        Vector3 World;
        Vector3 Expected;  // screen pixels from the bottom-left
    };
    // At ten units deep the view is 2 * 10 * tan(30°) = 11.547 units tall; width by the aspect.
    const float halfHeight = 10.0f * std::tan(30.0f * engine::kDeg2Rad);
    // For (1, 2, 0) on 1080 x 1920 the half height is 5.774 and the half width 5.774 * 0.5625 =
    // 3.248, giving x = 540 + 540 / 3.248 = 706.3 and y = 960 + 1920 / 5.774 = 1292.6. Half the
    // resolution halves both. The last point is 20 units deep, so both half sizes double: x =
    // 373.7, y = 876.9.
    const Case cases[] = {
        {1080, 1920, {0, 0, 0}, {540, 960, 0}},
        {1080, 1920, {1, 2, 0}, {540 + 540 / (halfHeight * 0.5625f), 960 + 960 * 2 / halfHeight, 0}},
        {540, 960, {1, 2, 0}, {270 + 270 / (halfHeight * 0.5625f), 480 + 480 * 2 / halfHeight, 0}},
        {1080, 1920, {-2, -1, 10}, {540 - 540 * 2 / (2 * halfHeight * 0.5625f), 960 - 960 / (2 * halfHeight), 0}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.Width, c.Height);
        // Brings the canvas up to the resolution just set; otherwise it could still have the size
        // of the previous case.
        canvas->Refresh();
        const Vector3 ui = Utils::WorldToUISpace(canvas, c.World);
        EXPECT_NEAR(ui.x, c.Expected.x, 0.05f) << c.Width;
        EXPECT_NEAR(ui.y, c.Expected.y, 0.05f) << c.Width;
        // The result lies on the canvas plane whatever the depth of the world point.
        EXPECT_EQ(ui.z, 0.0f);

        // A label put there covers the point on screen, at any canvas scale.
        engine::GameObject* label = runner.scene().CreateGameObject("Label", &canvas->transform());
        auto* rect = label->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({80, 40});
        rect->transform().SetPosition(ui);
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonally opposite, so their midpoint is the label's centre.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        EXPECT_NEAR(centre.x, c.Expected.x, 0.05f);
        EXPECT_NEAR(centre.y, c.Expected.y, 0.05f);
    }
}

TEST_F(UtilsUISpaceTest, AScreenPointIsThePointOnTheCanvasPlane) {
    engine::Screen::SetResolution(540, 960);
    canvas->Refresh();
    // The 35 in z must be dropped, while x and y pass through unchanged.
    const Vector3 ui = Utils::ScreenToUISpace(canvas, {100, 200, 35});
    EXPECT_NEAR(ui.x, 100.0f, 1e-3f);
    EXPECT_NEAR(ui.y, 200.0f, 1e-3f);
    EXPECT_NEAR(ui.z, 0.0f, 1e-5f);
}

TEST_F(UtilsUISpaceTest, WithoutACanvasOrACameraTheAnswerIsZeroWithAnError) {
    engine::LogCapture log;
    EXPECT_EQ(Utils::ScreenToUISpace(nullptr, {1, 2, 0}), Vector3(0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScreenToUISpace(): the canvas is missing"));
    // The camera is still on here, so the error can only come from the missing canvas.
    EXPECT_EQ(Utils::WorldToUISpace(nullptr, {1, 2, 0}), Vector3(0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WorldToUISpace(): the canvas is missing"));
    // A disabled camera counts as none, even though it keeps its tag.
    camera->SetEnabled(false);
    EXPECT_EQ(Utils::WorldToUISpace(canvas, {0, 0, 0}), Vector3(0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WorldToUISpace(): there is no main camera"));
}

TEST_F(UtilsUISpaceTest, ACanvasIsSeenOnlyThroughTheCameraOfItsOwnScene) {
    // This scene has a canvas but no camera, while the runner's scene still has a working one that
    // must not be borrowed.
    engine::Scene other;
    auto* lonely = other.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    engine::LogCapture log;
    EXPECT_EQ(Utils::WorldToUISpace(lonely, {0, 0, 0}), Vector3(0.0f))
        << "the active scene's camera does not look at another scene's canvas";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "WorldToUISpace(): there is no main camera"));
    // The counter-check: the same point on the fixture's own canvas is the screen centre, so the
    // zero above is due to the scene and not to the point.
    EXPECT_NE(Utils::WorldToUISpace(canvas, {0, 0, 0}), Vector3(0.0f));
}

}  // namespace
}  // namespace CopperleafSDK
