/*
 * Checks how the camera moves between configured poses as the game state changes: after a delay it
 * tweens the rotator's rotation and the hand's position, then flags that it has landed. The
 * fixture puts an Idle pose in the configuration, tests append their own, and Start() builds the
 * flow manager and the rig and waits out the Idle tween. From there tests drive the flow manager
 * or call the camera directly, advance simulated time and compare both nodes. Poses are added
 * before Start(), and the node helpers work only after it, since it sets m_Camera.
 */
#include "tests/game/camera/CameraWorld.h"

#include "framework/flow/GameManagerBase.h"

#include <ostream>

namespace camera_tests {
namespace {

using CopperleafSDK::GameManagerBase;
using platform::Ease;

const Vector3 k_IdleRotation{40.0f, 0.0f, 0.0f};
const Vector3 k_IdleHand{0.0f, 0.5f, 0.0f};

// Measures the angle in degrees between two quaternions, so different Euler triples for the same
// orientation count as equal.
float AngleToEuler(const Transform& i_Node, const Vector3& i_Euler) {
    return engine::math::Angle(i_Node.LocalRotation(), engine::math::Euler(i_Euler));
}

// Every test starts with the camera landed on its Idle pose, with the flow manager running.
class CameraPoseTest : public CameraWorld {
protected:
    void SetUp() override {
        camera().CameraPositions.CameraPositions = {Pose(eGameState::Idle, k_IdleRotation, k_IdleHand, 0.1f, 0.2f)};
    }

    // The half second covers the Idle pose's 0.1 s delay and 0.2 s tween. A failed ASSERT in here
    // returns from Start() only, not from the test that called it.
    void Start() {
        m_Flow = GameFlow();
        m_Camera = Rig();
        Seconds(0.5f);
        ASSERT_EQ(Node(m_Camera->HandNode).LocalPosition(), k_IdleHand);
        ASSERT_TRUE(m_Camera->CameraInPosition);
    }

    void AddPose(const CameraPositions& i_Pose) { camera().CameraPositions.CameraPositions.push_back(i_Pose); }

    Transform& Rotator() { return Node(m_Camera->RotatorNode); }
    Transform& Hand() { return Node(m_Camera->HandNode); }

    // The hand must land exactly on its goal, while the rotation gets 0.001 degrees of slack for
    // the Euler-to-quaternion conversion.
    void ExpectPose(const Vector3& i_Rotation, const Vector3& i_Hand, const char* i_When) {
        EXPECT_LT(AngleToEuler(Rotator(), i_Rotation), 1e-3f) << i_When;
        EXPECT_EQ(Hand().LocalPosition(), i_Hand) << i_When;
    }

    GameManager* m_Flow = nullptr;
    CameraBehaviour* m_Camera = nullptr;
};

struct StateCase {
    eGameState State;
    Ease EaseType;
    // Share of the way covered at half the duration, which is the ease's value at 0.5: InQuad
    // gives 0.5 * 0.5 = 0.25, OutSine gives sin(45 degrees) = 0.7071.
    float FractionAtHalfTime;
};

void PrintTo(const StateCase& i_Case, std::ostream* o_Out) {
    *o_Out << ToString(i_Case.State) << " with " << platform::ToString(i_Case.EaseType);
}

class CameraStatePoseTest : public CameraPoseTest, public testing::WithParamInterface<StateCase> {};

TEST_P(CameraStatePoseTest, AStateChangeTweensToThePoseAfterItsDelayAndLandsExactly) {
    const StateCase& c = GetParam();
    const Vector3 rotation{60.0f, 30.0f, 0.0f};
    const Vector3 hand{1.0f, 2.5f, -2.0f};
    AddPose(Pose(c.State, rotation, hand, 0.3f, 0.6f, c.EaseType));
    Start();

    m_Flow->SetGameState(c.State);
    // The flag drops inside SetGameState, before a frame has run and while the delay is still
    // ahead.
    EXPECT_FALSE(m_Camera->CameraInPosition);
    Seconds(0.25f);
    ExpectPose(k_IdleRotation, k_IdleHand, "still waiting out the delay");

    Seconds(0.35f);  // the delay and half the duration
    // For InCubic the hand's y should be 0.5 + (2.5 - 0.5) * 0.125 = 0.75 and its z -2 * 0.125 =
    // -0.25.
    const Vector3 expected = k_IdleHand + (hand - k_IdleHand) * c.FractionAtHalfTime;
    EXPECT_NEAR(Hand().LocalPosition().y, expected.y, 0.1f);
    EXPECT_NEAR(Hand().LocalPosition().z, expected.z, 0.1f);
    // The rotation is only required to lie clear of both ends; the shape of the ease is checked on
    // the hand.
    EXPECT_GT(AngleToEuler(Rotator(), k_IdleRotation), 1.0f);
    EXPECT_GT(AngleToEuler(Rotator(), rotation), 1.0f);
    EXPECT_FALSE(m_Camera->CameraInPosition);

    // This brings the total to 1.0 s, past the 0.9 s that delay and tween take together.
    Seconds(0.4f);
    ExpectPose(rotation, hand, "after the tween");
    EXPECT_TRUE(m_Camera->CameraInPosition);
}

INSTANTIATE_TEST_SUITE_P(EveryStateTheGameEnters, CameraStatePoseTest,
                         testing::Values(StateCase{eGameState::Playing, Ease::Linear, 0.5f},
                                         StateCase{eGameState::Paused, Ease::InQuad, 0.25f},
                                         StateCase{eGameState::GamePreOver, Ease::OutQuad, 0.75f},
                                         StateCase{eGameState::GameOver, Ease::InCubic, 0.125f},
                                         StateCase{eGameState::Completed, Ease::OutSine, 0.7071f}));

TEST_F(CameraPoseTest, AStateChangeDuringATweenStopsItAndStartsTheNextFromWhereItWas) {
    const Vector3 pausedRotation{20.0f, 180.0f, 0.0f};
    const Vector3 pausedHand{0.0f, 1.0f, 2.0f};
    AddPose(Pose(eGameState::Playing, Vector3(70.0f, 0.0f, 0.0f), Vector3(0.0f, 4.0f, 0.0f), 0.1f, 1.0f));
    AddPose(Pose(eGameState::Paused, pausedRotation, pausedHand, 0.5f, 0.3f));
    Start();

    m_Flow->SetGameState(eGameState::Playing);
    Seconds(0.5f);
    const engine::Quaternion rotationWhenLeft = Rotator().LocalRotation();
    const Vector3 handWhenLeft = Hand().LocalPosition();
    // After 0.1 s of delay the tween has run 0.4 of its 1 s, so y is near 0.5 + 3.5 * 0.4 = 1.9.
    // The bounds prove it was caught midway.
    ASSERT_GT(handWhenLeft.y, 1.5f);
    ASSERT_LT(handWhenLeft.y, 3.5f);

    m_Flow->SetGameState(eGameState::Paused);
    // Still inside the 0.5 s Paused delay, so movement here would come from the interrupted tween.
    Seconds(0.4f);
    EXPECT_EQ(Hand().LocalPosition(), handWhenLeft) << "the Playing tween goes on";
    EXPECT_LT(engine::math::Angle(Rotator().LocalRotation(), rotationWhenLeft), 1e-3f);

    Seconds(0.5f);
    ExpectPose(pausedRotation, pausedHand, "after the Paused tween");
    EXPECT_TRUE(m_Camera->CameraInPosition);
}

TEST_F(CameraPoseTest, AStateWithoutAPoseLeavesTheRigAsItIs) {
    Start();
    m_Flow->SetGameState(eGameState::GameOver);
    // The flag drops even though no pose matches, and it stays down because nothing ever lands.
    EXPECT_FALSE(m_Camera->CameraInPosition);
    Seconds(1.0f);
    ExpectPose(k_IdleRotation, k_IdleHand, "with no GameOver pose");
    EXPECT_FALSE(m_Camera->CameraInPosition);

    m_Camera->SetPositionInstantly(eGameState::GameOver);
    ExpectPose(k_IdleRotation, k_IdleHand, "set at once with no GameOver pose");
}

TEST_F(CameraPoseTest, SetPositionInstantlyTakesThePoseAtOnceAndLeavesTheFlagAlone) {
    const Vector3 rotation{30.0f, 90.0f, 0.0f};
    const Vector3 hand{0.0f, 1.0f, 3.0f};
    AddPose(Pose(eGameState::Completed, rotation, hand, 0.3f, 0.5f));
    Start();
    m_Camera->SetPositionInstantly(eGameState::Completed);
    ExpectPose(rotation, hand, "at once");
    // Still true from the Idle landing in Start(): an instant move does not lower it as a state
    // change does.
    EXPECT_TRUE(m_Camera->CameraInPosition);
}

TEST_F(CameraPoseTest, ActivationAndEveryLevelLoadTweenToTheIdlePose) {
    AddPose(Pose(eGameState::Playing, Vector3(55.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f), 0.0f, 0.2f));
    Start();  // landed on Idle from the rig's zero pose
    m_Flow->SetGameState(eGameState::Playing);
    Seconds(0.5f);
    ASSERT_EQ(Hand().LocalPosition(), Vector3(0.0f, 0.0f, 1.0f));

    // Raised directly, without a SetGameState call, so it is the load event that sends the camera
    // back to Idle.
    GameManagerBase::OnLevelLoaded.Raise();
    EXPECT_FALSE(m_Camera->CameraInPosition);
    Seconds(0.5f);
    ExpectPose(k_IdleRotation, k_IdleHand, "after the level load");
    EXPECT_TRUE(m_Camera->CameraInPosition);
}

TEST_F(CameraPoseTest, OnlyAnActiveCameraListensToTheFlow) {
    Start();
    // Other objects may listen to these shared events too, so the counts are compared with a
    // baseline instead of fixed numbers.
    const int stateHandlers = GameManagerBase::OnGameStateChange.Count();
    const int loadHandlers = GameManagerBase::OnLevelLoaded.Count();
    m_Camera->gameObject().SetActive(false);
    EXPECT_EQ(GameManagerBase::OnGameStateChange.Count(), stateHandlers - 1);
    EXPECT_EQ(GameManagerBase::OnLevelLoaded.Count(), loadHandlers - 1);
    m_Camera->gameObject().SetActive(true);
    EXPECT_EQ(GameManagerBase::OnGameStateChange.Count(), stateHandlers);
    EXPECT_EQ(GameManagerBase::OnLevelLoaded.Count(), loadHandlers);
}

}  // namespace
}  // namespace camera_tests
