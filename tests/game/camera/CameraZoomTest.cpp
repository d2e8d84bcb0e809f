/*
 * Checks that the player's size is mapped to a depth for the zoom node, that the node is tweened
 * there, and that a newer zoom wins over a running one.
 */
#include "tests/game/camera/CameraWorld.h"

#include <ostream>

namespace camera_tests {
namespace {

struct ZoomCase {
    float Scale;
    float Depth;  // with the default MinZoom -6.6 and MaxZoom -10
};

void PrintTo(const ZoomCase& i_Case, std::ostream* o_Out) { *o_Out << "size " << i_Case.Scale; }

class CameraZoomTest : public CameraWorld, public testing::WithParamInterface<ZoomCase> {};

using CameraZoomNodeTest = CameraWorld;

TEST_P(CameraZoomTest, ThePlayersSizeTweensTheZoomNodeBetweenMinAndMaxZoom) {
    const ZoomCase& c = GetParam();
    CameraBehaviour* camera = Rig();
    Transform& zoom = Node(camera->ZoomNode);
    // Start from the far end, so that every goal is a move.
    zoom.SetLocalPosition(Vector3(0.0f, 0.0f, -20.0f));

    camera->HandleZoom(c.Scale);
    m_Runner.Step(1);
    EXPECT_NE(zoom.LocalPosition().z, c.Depth) << "tweened, not set";
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(zoom.LocalPosition().z, c.Depth);
    EXPECT_EQ(zoom.LocalPosition().x, 0.0f);
    EXPECT_EQ(zoom.LocalPosition().y, 0.0f);
}

// Sizes are clamped to 0..1 and blended between the two depths: 0.5 gives -6.6 + 0.5 * (-10 + 6.6)
// = -8.3, while -0.5 counts as 0 and 3 counts as 1.
INSTANTIATE_TEST_SUITE_P(Sizes, CameraZoomTest,
                         testing::Values(ZoomCase{0.0f, -6.6f}, ZoomCase{1.0f, -10.0f}, ZoomCase{0.5f, -8.3f},
                                         ZoomCase{-0.5f, -6.6f}, ZoomCase{3.0f, -10.0f}));

TEST_F(CameraZoomNodeTest, ANewZoomReplacesTheRunningOne) {
    CameraBehaviour* camera = Rig();
    Transform& zoom = Node(camera->ZoomNode);
    camera->HandleZoom(1.0f);
    // Three frames leave the first tween under way, so it would pull toward -10 if it were not
    // stopped.
    m_Runner.Step(3);
    camera->HandleZoom(0.0f);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(zoom.LocalPosition().z, -6.6f);
}

TEST_F(CameraZoomNodeTest, TheRigStartsAtTheSmallestPlayersDepth) {
    // Set before Rig(), because the starting depth is taken from the configuration while the rig
    // is built.
    camera().ZoomData.MinZoom = -5.0f;
    CameraBehaviour* camera = Rig();
    EXPECT_EQ(Node(camera->ZoomNode).LocalPosition(), Vector3(0.0f, 0.0f, -5.0f));
}

}  // namespace
}  // namespace camera_tests
