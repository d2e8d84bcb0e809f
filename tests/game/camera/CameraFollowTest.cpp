/*
 * Drives the camera rig through simulated physics steps and checks where its root moves and where
 * its view turns. The root follows the player, while the view, a separate transform, eases to its
 * rest pose or turns toward a target. Tests set options on the shared camera settings, call Start
 * to build camera, flow manager and player, let time pass and then measure. The duel tests add an
 * opponent and check when the camera stops following to watch it, which also switches off shaking.
 */
#include "tests/game/camera/CameraWorld.h"

#include <ostream>

namespace camera_tests {
namespace {

// Degrees between the view's forward direction and the line to the point; 0 means it looks
// straight at it. The point must not coincide with the view's position, which would leave no
// direction to measure.
float AngleToward(const Transform& i_View, const Vector3& i_Point) {
    return engine::math::Angle(i_View.Forward(), i_Point - i_View.Position());
}

// The camera with the flow manager and a level whose player stands at the start position.
class CameraFollowTest : public CameraWorld {
protected:
    void Start(const Vector3& i_PlayerAt) {
        // The camera first: a player asks for it as it starts.
        m_Camera = Rig();
        m_Flow = GameFlow();
        m_Player = PlayerInLevel(*m_Flow, i_PlayerAt);
    }

    // m_Camera is null until Start or a direct call of Rig() has set it, so one of them must come
    // first.
    Transform& Root() { return m_Camera->transform(); }

    GameManager* m_Flow = nullptr;
    Player* m_Player = nullptr;
    CameraBehaviour* m_Camera = nullptr;
};

TEST_F(CameraFollowTest, EachPhysicsStepClosesTheGapBySpeedTimesStepPerAxis) {
    camera().CameraMouvements.MouvementSpeed = 5.0f;
    camera().CameraMouvements.MouvementSpeedVectorMultiply = Vector3(1.0f, 0.0f, 2.0f);
    Start(Vector3(4.0f, 2.0f, -3.0f));

    NextPhysicsStep();
    // 5 x 0.02 = 0.1 of the gap on x, none on y, twice as much on z.
    EXPECT_NEAR(Root().Position().x, 0.4f, 1e-5f);
    EXPECT_EQ(Root().Position().y, 0.0f);
    EXPECT_NEAR(Root().Position().z, -0.6f, 1e-5f);
    NextPhysicsStep();
    // The second step takes its share of the gap that remains: 4 - 0.4 = 3.6 on x gives 0.36 more,
    // and -2.4 on z gives 20 percent, -0.48, which makes -1.08.
    EXPECT_NEAR(Root().Position().x, 0.76f, 1e-5f);
    EXPECT_NEAR(Root().Position().z, -1.08f, 1e-5f);
}

TEST_F(CameraFollowTest, TheRootConvergesOnAMovingPlayerAndCatchesUpWhenItStops) {
    Start(Vector3(0.0f));
    Vector3 velocity(2.5f, 0.0f, -1.0f);
    // Captures velocity by reference, so setting it to zero further down stops the player without
    // replacing the action.
    Counter()->Action = [&] { m_Player->transform().Translate(velocity * k_Step); };

    Seconds(3.0f);
    // A steady lag of one step's move x (1 - 0.1) / 0.1 behind the player.
    const Vector3 lag = m_Player->transform().Position() - Root().Position();
    // If the lag is L and the player moves m per step, the camera keeps 0.9 of the new gap: L =
    // 0.9 (L + m), so L = 9m. With m = 2.5 x 0.02 = 0.05 that is 0.45 on x.
    EXPECT_NEAR(lag.x, 2.5f * k_Step * 9.0f, 1e-3f);
    EXPECT_NEAR(lag.z, -1.0f * k_Step * 9.0f, 1e-3f);

    velocity = Vector3(0.0f);
    Seconds(2.0f);
    EXPECT_LT(engine::math::Magnitude(m_Player->transform().Position() - Root().Position()), 1e-3f);
}

TEST_F(CameraFollowTest, WithoutAPlayerOrAFlowManagerTheCameraStaysAndCreatesNoManager) {
    m_Camera = Rig();
    Root().SetPosition(Vector3(1.0f, 2.0f, 3.0f));
    Seconds(0.5f);
    EXPECT_EQ(Root().Position(), Vector3(1.0f, 2.0f, 3.0f));
    // Looking for the player must not bring a flow manager into being as a side effect; the scene
    // is searched too, in case one exists without being registered as the instance.
    EXPECT_TRUE(GameManager::IsInstanceNull());
    EXPECT_EQ(scene().FindFirstObjectOfType<CopperleafSDK::GameManagerBase>(), nullptr);

    GameFlow();  // a flow manager with no level built
    Seconds(0.5f);
    EXPECT_EQ(Root().Position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(CameraFollowTest, FollowingEasesTheCameraBackToItsRestPose) {
    Start(Vector3(0.0f));
    Seconds(0.1f);
    // Only the view is pushed away from its rest pose. Root and player stand at the same point, so
    // the view's own easing is what brings it back.
    View(*m_Camera).SetLocalPosition(Vector3(1.0f, -2.0f, 0.5f));
    View(*m_Camera).SetLocalEulerAngles(Vector3(20.0f, 30.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_LT(engine::math::Magnitude(View(*m_Camera).LocalPosition()), 1e-4f);
    EXPECT_LT(engine::math::Angle(View(*m_Camera).LocalRotation(), engine::math::Identity()), 0.01f);
}

TEST_F(CameraFollowTest, LookAtTurnsTheCameraTowardThePlayer) {
    // A hand lifted far off makes the rest pose aim well above the player.
    camera().CameraPositions.CameraPositions = {
        Pose(eGameState::Idle, Vector3(40.0f, 0.0f, 0.0f), Vector3(0.0f, 4.0f, 0.0f), 0.0f, 0.0f)};
    Start(Vector3(0.0f));
    Seconds(2.0f);
    const float restAngle = AngleToward(View(*m_Camera), m_Player->transform().Position());
    // Stops here if the view already aims near the player, since halving a tiny angle would prove
    // little.
    ASSERT_GT(restAngle, 20.0f);

    camera().CameraMouvements.DoLookAt = true;
    Seconds(2.0f);
    EXPECT_LT(AngleToward(View(*m_Camera), m_Player->transform().Position()), restAngle / 2.0f);
}

TEST_F(CameraFollowTest, RotateWithTargetTurnsTheRootToThePlayersFacing) {
    Start(Vector3(0.0f));
    // The player faces sideways from the start, so the first check shows that this turn is ignored
    // until the option is switched on.
    m_Player->transform().SetEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    Seconds(1.0f);
    EXPECT_LT(engine::math::Angle(Root().Rotation(), engine::math::Identity()), 1e-3f) << "off by default";

    camera().CameraMouvements.DoRotateWithTarget = true;
    Seconds(2.0f);
    EXPECT_LT(engine::math::Angle(Root().Rotation(), m_Player->transform().Rotation()), 0.1f);
}

// The three conditions of a duel, and whether the camera is then expected to watch the opponent.
struct DuelCase {
    const char* Name;
    bool FollowTarget;
    bool KnockedOut;
    bool Dead;
    bool Watches;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DuelCase; a failing case is then shown by name.
void PrintTo(const DuelCase& i_Case, std::ostream* o_Out) { *o_Out << i_Case.Name; }

class CameraDuelTest : public CameraFollowTest, public testing::WithParamInterface<DuelCase> {};

TEST_P(CameraDuelTest, OnlyAKnockedOutLivingDuelOpponentIsWatched) {
    const DuelCase& c = GetParam();
    const Vector3 playerAt(5.0f, 0.0f, 5.0f);
    Start(playerAt);
    Opponent* opponent = MakeOpponent(Vector3(-3.0f, 0.0f, 2.0f));
    if (c.KnockedOut) opponent->KnockOut();
    opponent->IsDead = c.Dead;
    m_Player->FollowTarget = c.FollowTarget;
    m_Player->PunchedTarget = opponent;

    Seconds(1.5f);
    const float toOpponent = AngleToward(View(*m_Camera), opponent->transform().Position());
    // The root starts at the origin, away from the player, so staying there proves that following
    // has stopped. Otherwise 1.5 seconds are 75 steps, which at a tenth of the gap each shrink
    // about 7.07 units to 0.003, within the 0.01 allowed.
    if (c.Watches) {
        EXPECT_EQ(Root().Position(), Vector3(0.0f)) << "the root stays";
        EXPECT_LT(toOpponent, 1.0f);
        EXPECT_FALSE(m_Camera->IsShakeAllowed);
    } else {
        EXPECT_LT(engine::math::Magnitude(Root().Position() - playerAt), 0.01f);
        EXPECT_GT(toOpponent, 10.0f);
        EXPECT_TRUE(m_Camera->IsShakeAllowed);
    }
}

// The first row meets all the conditions and each other row breaks exactly one, so a failure
// points to the condition that was ignored. The names become part of the test names and may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, CameraDuelTest,
                         testing::Values(DuelCase{"KnockedOutAndAlive", true, true, false, true},
                                         DuelCase{"StandingUp", true, false, false, false},
                                         DuelCase{"Dead", true, true, true, false},
                                         DuelCase{"NoDuel", false, true, false, false}),
                         [](const testing::TestParamInfo<DuelCase>& i_Info) { return i_Info.param.Name; });

TEST_F(CameraFollowTest, TheDuelEndsWhenTheOpponentDiesAndTheCameraFollowsAgain) {
    const Vector3 playerAt(5.0f, 0.0f, 5.0f);
    Start(playerAt);
    Opponent* opponent = MakeOpponent(Vector3(-3.0f, 0.0f, 2.0f));
    opponent->KnockOut();
    m_Player->FollowTarget = true;
    m_Player->PunchedTarget = opponent;
    Seconds(0.5f);
    // Makes sure the duel view was really active; without it the checks at the end could pass
    // although the camera had followed the player all along.
    ASSERT_FALSE(m_Camera->IsShakeAllowed);

    // FollowTarget and PunchedTarget stay set, so the opponent's death alone has to release the
    // camera.
    opponent->IsDead = true;
    Seconds(2.0f);
    EXPECT_TRUE(m_Camera->IsShakeAllowed);
    EXPECT_LT(engine::math::Magnitude(Root().Position() - playerAt), 0.01f);
}

}  // namespace
}  // namespace camera_tests
