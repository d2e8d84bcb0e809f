/*
 * Exercises the fighter base class: its turn and movement steps, activation, pooling, death, reset
 * and animator helpers. The Fighter alias gives the tests access to internal state, so they can
 * write a state directly, call one method and read back the working values of that step, such as
 * m_DummyAngle and m_DummyDeltaMove. Tests about distance or timing advance the world in physics
 * steps of 0.02 seconds, while many others check the result straight after the call. Settings are
 * changed before the fighter is made, because activation reads some of them.
 */
#include "FighterWorld.h"

#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "framework/services/PoolManager.h"

namespace fighter_tests {
namespace {

using CopperleafSDK::eGameState;
using CopperleafSDK::ePoolType;
using CopperleafSDK::GameManagerBase;
using CopperleafSDK::PoolManager;
using engine::Quaternion;
namespace math = engine::math;

using Fighter = Probe<CharacterBase>;

// Counts what the game-flow events reach, through the overridable slots.
class CountingFighter : public Fighter {
public:
    int StateChanges = 0;
    int Requeues = 0;
    // Counts without passing the event on, whereas the requeue below also runs the inherited
    // behaviour.
    void GameManager_OnGameStateChange() override { ++StateChanges; }
    void ResetCharacterAndRequeue() override {
        ++Requeues;
        Fighter::ResetCharacterAndRequeue();
    }
};

class CharacterBaseTest : public FighterWorld {
protected:
    // The angle from world +z is unsigned, between 0 and 180, so a test that cares about the side
    // of the turn must check the forward vector as well.
    static float Heading(const CharacterBase& fighter) {
        return math::Angle(fighter.transform().Forward(), engine::kForward);
    }
};

// --- The turn step ---

TEST_F(CharacterBaseTest, ANinetyDegreeTurnStartsAtNineHundredTenDegreesPerSecond) {
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    fighter->RotatePlayer(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(fighter->m_DummyAngle, 90.0f, 1e-3f);
    // The rate is (angle left + 1) * RotationSpeed: (90 + 1) * 10 = 910 degrees per second. One
    // step of 0.02 seconds then turns 910 * 0.02 = 18.2 degrees.
    EXPECT_NEAR(fighter->m_DummyRotationSpeed, 910.0f, 1e-2f);
    EXPECT_NEAR(Heading(*fighter), 18.2f, 1e-3f);
    EXPECT_GT(fighter->transform().Forward().x, 0.0f) << "a positive turn takes forward toward +x";
    EXPECT_TRUE(math::Equal(math::Forward(fighter->m_DummyTargetRotation), Vector3(1.0f, 0.0f, 0.0f)));

    // The rate falls with what is left to turn: 71.8 degrees left turn at 728 per second.
    fighter->RotatePlayer(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(fighter->m_DummyAngle, 71.8f, 1e-3f);
    EXPECT_NEAR(fighter->m_DummyRotationSpeed, 728.0f, 1e-2f);
    // The second step adds (71.8 + 1) * 10 * 0.02 = 14.56 degrees. Since the rate depends on the
    // remaining angle, the turn slows as it nears its target.
    EXPECT_NEAR(Heading(*fighter), 18.2f + 14.56f, 1e-3f);
}

TEST_F(CharacterBaseTest, TheTurnNeverOvershootsItsTarget) {
    // In one step that rate would cover 9100 * 0.02 = 182 degrees, twice the turn that is needed,
    // so the step has to stop at the target.
    config().GamePlay.PlayerMouvement.RotationSpeed = 100.0f;  // 9100 degrees per second asked for
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    fighter->RotatePlayer(Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(Heading(*fighter), 90.0f, 1e-3f);
}

// With nothing left to turn, the rate formula leaves (0 + 1) * RotationSpeed. The added 1 keeps
// the rate above zero close to the target, where a purely proportional rate would die away.
TEST_F(CharacterBaseTest, TurningTowardTheCurrentHeadingTurnsAtRotationSpeed) {
    for (float rotationSpeed : {10.0f, 7.0f}) {
        config().GamePlay.PlayerMouvement.RotationSpeed = rotationSpeed;
        Fighter* fighter = MakeFighter<Fighter>("Fighter");
        fighter->transform().SetRotation(math::Euler(0.0f, 30.0f, 0.0f));
        const Quaternion before = fighter->transform().Rotation();
        // Three units long, to show that the length of the direction plays no part in the turn.
        fighter->RotatePlayer(fighter->transform().Forward() * 3.0f);
        EXPECT_EQ(fighter->m_DummyAngle, 0.0f) << rotationSpeed;
        EXPECT_EQ(fighter->m_DummyRotationSpeed, rotationSpeed);
        EXPECT_EQ(math::Angle(fighter->transform().Rotation(), before), 0.0f);
    }
}

TEST_F(CharacterBaseTest, AZeroDirectionChangesNeitherTheRotationNorTheTurnRecord) {
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    // Fills the turn record with values other than zero first, so that a zero direction
    // overwriting it would be noticed.
    fighter->RotatePlayer(Vector3(1.0f, 0.0f, 1.0f));
    const Quaternion rotation = fighter->transform().Rotation();
    const Quaternion target = fighter->m_DummyTargetRotation;
    const float angle = fighter->m_DummyAngle;
    const float speed = fighter->m_DummyRotationSpeed;

    // 1e-6 long: its squared length is below the engine's equality threshold.
    for (const Vector3& zero : {Vector3(0.0f), Vector3(1e-6f, 0.0f, 0.0f)}) {
        fighter->RotatePlayer(zero);
        EXPECT_EQ(fighter->transform().Rotation(), rotation);
        EXPECT_EQ(fighter->m_DummyTargetRotation, target);
        EXPECT_EQ(fighter->m_DummyAngle, angle);
        EXPECT_EQ(fighter->m_DummyRotationSpeed, speed);
    }
}

// --- The movement step ---

TEST_F(CharacterBaseTest, WalkingForOneSecondCoversMouvementSpeedUnits) {
    Ground();
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    // Already facing the walking direction. Movement follows the current facing, so starting
    // elsewhere would bend the path during the turn and cover less than 5 units in x.
    fighter->transform().SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
    m_Runner.Step(3);  // settled on the ground
    const Vector3 start = fighter->transform().Position();

    // 50 steps of 0.02 seconds make one second, and each step moves 5 * 0.02 = 0.1 units.
    RunSteps(*fighter, 50, [&] { fighter->MoveAndRotatePlayer(Vector3(1.0f, 0.0f, 0.0f)); });

    const Vector3 walked = fighter->transform().Position() - start;
    EXPECT_NEAR(walked.x, 5.0f, 0.02f);
    EXPECT_NEAR(walked.z, 0.0f, 1e-3f);
    EXPECT_NEAR(walked.y, 0.0f, 0.01f) << "stays on the ground";
    EXPECT_FLOAT_EQ(fighter->CurrentSpeed, 5.0f);
}

TEST_F(CharacterBaseTest, AStepAwayFromTheFacingWalksForwardWhileTheTurnBegins) {
    Ground();
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    m_Runner.Step(3);
    const Vector3 start = fighter->transform().Position();

    RunSteps(*fighter, 1, [&] { fighter->MoveAndRotatePlayer(Vector3(0.0f, 0.0f, -1.0f)); });

    // The move is taken along the facing before the turn is applied: 0.1 units toward +z, although
    // the requested direction is -z.
    EXPECT_TRUE(math::Equal(fighter->m_DummyDeltaMove, Vector3(0.0f, 0.0f, 0.1f)));
    EXPECT_TRUE(math::Equal(fighter->m_DummyTargetPos, start + Vector3(0.0f, 0.0f, 0.1f)));
    EXPECT_NEAR(fighter->transform().Position().z - start.z, 0.1f, 1e-3f) << "moved along the old facing";
    EXPECT_NEAR(fighter->m_DummyAngle, 180.0f, 1e-3f);
    // (180 + 1) * 10 = 1810 degrees per second, times 0.02 seconds, gives 36.2 degrees.
    EXPECT_NEAR(Heading(*fighter), 36.2f, 1e-2f) << "1810 degrees per second for one step";
}

TEST_F(CharacterBaseTest, AGivenDirectionIsWalkedAsGivenWithoutNormalising) {
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    // The length of the vector scales the step: 2 * 5 * 0.02 = 0.2 units. Callers wanting normal
    // walking speed must pass a unit vector.
    fighter->MovePlayer(Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_TRUE(math::Equal(fighter->m_DummyDeltaMove, Vector3(0.0f, 0.0f, 0.2f)));
    EXPECT_EQ(math::Angle(fighter->transform().Rotation(), math::Identity()), 0.0f) << "no turn";
}

// --- Activation and deactivation ---

TEST_F(CharacterBaseTest, ActivationTakesTheStartHealthAsBothHealthAndMaximum) {
    // Zero is included to show that it is taken as it stands and not replaced by some other
    // starting value.
    for (int startHealth : {0, 150}) {
        config().GamePlay.PlayerAttacks.StartHealth = startHealth;
        Fighter* fighter = MakeFighter<Fighter>("Fighter");
        EXPECT_EQ(fighter->m_HealthPoints, startHealth);
        EXPECT_EQ(fighter->m_MaxHealth, startHealth);
        // Below zero, so the reset has to assign the maximum rather than add to or clamp what is
        // left.
        fighter->m_HealthPoints = -40;
        fighter->ResetCharacter();
        EXPECT_EQ(fighter->m_HealthPoints, startHealth) << "a reset restores the maximum";
    }
}

TEST_F(CharacterBaseTest, ActivationReadiesTheFighterAndFindsItsRig) {
    GameObject* root = scene().Build("Fighter", [&](GameObject& object) { Wire<Fighter>(object); });
    auto* fighter = root->GetComponent<Fighter>();
    EXPECT_EQ(fighter->Character.Get(), root->GetComponentInChildren<::Character>());

    root->SetActive(false);
    EXPECT_TRUE(fighter->m_Body->IsKinematic()) << "a pooled fighter rests";
    // Written while the object is inactive, so the cleared values checked below can only come from
    // switching it on again.
    fighter->m_IsPunching = fighter->m_IsChargingPunch = true;
    fighter->m_PunchCharge = 0.7f;
    root->SetActive(true);
    EXPECT_FALSE(fighter->m_Body->IsKinematic());
    EXPECT_FALSE(fighter->IsPunching());
    EXPECT_FALSE(fighter->IsChargingPunch());
    EXPECT_EQ(fighter->PunchCharge(), 0.0f);
}

TEST_F(CharacterBaseTest, AFighterWithoutABodySaysSoAndStandsStill) {
    GameObject* root = scene().Build("Bodiless", [](GameObject& object) { object.AddComponent<Fighter>(); });
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Warning, "CharacterBase: 'Bodiless' has no physics body; it cannot move"));
    auto* fighter = root->GetComponent<Fighter>();
    // Neither the move nor the reset may rely on the body. The step is still worked out, along the
    // facing +z rather than the requested +x, but there is nothing to carry it out.
    fighter->MoveAndRotatePlayer(Vector3(1.0f, 0.0f, 0.0f));
    fighter->ResetCharacter();
    EXPECT_TRUE(math::Equal(fighter->m_DummyDeltaMove, Vector3(0.0f, 0.0f, 0.1f)));
}

TEST_F(CharacterBaseTest, AFighterThroughThePoolHearsEachStateChangeOnce) {
    engine::Templates::Register("CountingFighter", [this](GameObject& root) { Wire<CountingFighter>(root); });
    GameManager* flow = GameFlow();
    GameObject* managerObject = scene().CreateGameObject("PoolManager");
    // Kept inactive until its pool definition is filled in, so the definition is already there
    // when the manager activates.
    managerObject->SetActive(false);
    auto* pool = managerObject->AddComponent<PoolManager>();
    CopperleafSDK::PoolConfig kind;
    kind.Template = "CountingFighter";
    kind.InitialQuantity = 1;
    pool->PoolItemsDefinition[ePoolType::Enemy] = kind;
    managerObject->SetActive(true);

    GameObject* copy = nullptr;
    // Taken three times and returned twice, so the last copy stays active. Handlers added on every
    // activation but not removed on deactivation would pile up and count each event more than
    // once.
    for (int pass = 0; pass < 3; ++pass) {
        copy = pool->Dequeue(ePoolType::Enemy, Vector3(1.0f, 0.0f, 1.0f));
        ASSERT_NE(copy, nullptr);
        if (pass < 2) pool->Queue(ePoolType::Enemy, copy);
    }
    auto* fighter = copy->GetComponent<CountingFighter>();

    flow->SetGameState(eGameState::Playing);
    flow->SetGameState(eGameState::Completed);
    flow->SetGameState(eGameState::Completed);  // no change, no event
    EXPECT_EQ(fighter->StateChanges, 2);

    GameManagerBase::OnLevelReset.Raise();
    EXPECT_EQ(fighter->Requeues, 1);

    // Deactivation alone has to detach the fighter. The change to Idle is a real one, coming from
    // Completed, so an event does go out and a handler still attached would raise the count to 3.
    copy->SetActive(false);
    flow->SetGameState(eGameState::Idle);
    GameManagerBase::OnLevelReset.Raise();
    EXPECT_EQ(fighter->StateChanges, 2) << "a fighter back in the pool hears nothing";
    EXPECT_EQ(fighter->Requeues, 1);
}

// --- Death and reset ---

TEST_F(CharacterBaseTest, ResetBringsADeadKnockedOutRagdolledFighterBackToItsFeet) {
    Ground();
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    engine::Animator& animator = AnimatorOf(*fighter);
    RagdollController& ragdoll = *fighter->m_Ragdoll.Get();
    fighter->CharacterMaterial = engine::MaterialLibrary::Get("Red");
    fighter->CurrentSpeed = 5.0f;

    // Each value from here to the death is moved away from its rest state, so that a field the
    // reset forgets is caught by the checks below. The layer weights 0 and 0.25 serve the same
    // purpose, as the reset should bring both back to 1.
    fighter->Animate(eAnimator::Victory, true);
    fighter->AnimatorSetLayerWeight(1, 0.0f);
    fighter->AnimatorSetLayerWeight(2, 0.25f);
    m_Runner.Step(2);
    // Confirms that the animator has really left Idle; otherwise the later check for Idle would
    // prove nothing.
    ASSERT_TRUE(animator.IsInState(0, "Victory"));
    // No frame is stepped between these calls and the death, so the parameters are still pending
    // when the animator is switched off.
    fighter->Animate(eAnimator::Run, true);
    fighter->Animate(eAnimator::PunchR);
    fighter->Animate(eAnimator::PunchL);
    fighter->m_IsPunching = fighter->m_IsChargingPunch = true;
    fighter->m_PunchCharge = 0.8f;
    fighter->m_HandScaleR = fighter->m_HandScaleL = 0.6f;
    fighter->m_knockdownTime = 1.5f;
    fighter->m_HealthPoints = -10;

    fighter->Die();
    EXPECT_TRUE(fighter->IsDead);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_FALSE(fighter->m_Collider->Enabled());
    EXPECT_TRUE(fighter->m_Body->IsKinematic());
    EXPECT_TRUE(ragdoll.IsRagdolled);
    // Gives the ragdoll time to move, so the reset starts from a fallen body and not from one
    // still in its standing pose.
    m_Runner.Step(10);

    fighter->ResetCharacter();
    EXPECT_FALSE(fighter->IsDead);
    EXPECT_FALSE(fighter->IsKnockedOut());
    EXPECT_EQ(fighter->m_HandScaleR, 0.0f);
    EXPECT_EQ(fighter->m_HandScaleL, 0.0f);
    EXPECT_EQ(fighter->TotalScale(), 0.0f);
    EXPECT_FALSE(fighter->IsPunching());
    EXPECT_FALSE(fighter->IsChargingPunch());
    EXPECT_EQ(fighter->PunchCharge(), 0.0f);
    EXPECT_EQ(fighter->m_HealthPoints, fighter->m_MaxHealth);
    EXPECT_TRUE(fighter->m_Collider->Enabled());
    EXPECT_FALSE(fighter->m_Body->IsKinematic());
    EXPECT_FALSE(ragdoll.IsRagdolled);
    // The reset must put the ragdoll back under the animated model as well as switch it off.
    EXPECT_EQ(ragdoll.transform().Parent(), &fighter->m_CharacterAnimator->transform()) << "back under the model";

    EXPECT_TRUE(animator.Enabled());
    // Checked without stepping a frame, so the reset itself must rewind the animator instead of
    // waiting for a transition to play out.
    EXPECT_TRUE(animator.IsInState(0, "Idle"));
    for (const char* off : {"Run", "Victory", "Punch", "PunchR", "PunchL"}) EXPECT_FALSE(animator.GetBool(off)) << off;
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(2), 1.0f);

    // Kept across a reset.
    EXPECT_EQ(fighter->CharacterMaterial, engine::MaterialLibrary::Get("Red"));
    EXPECT_EQ(fighter->CurrentSpeed, 5.0f);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty()) << "every parameter the fighter drives exists";
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(CharacterBaseTest, DeathHappensOnce) {
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    fighter->Die();
    // Used as a marker: dying switches the animator off, so if it is still on after the second
    // call, that call did nothing.
    AnimatorOf(*fighter).SetEnabled(true);
    fighter->Die();
    EXPECT_TRUE(AnimatorOf(*fighter).Enabled()) << "a dead fighter is left alone";
}

TEST_F(CharacterBaseTest, CancellingAPunchRewindsTheAnimatorAndClearsTheCharge) {
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    engine::Animator& animator = AnimatorOf(*fighter);
    fighter->Animate(eAnimator::Run, true);
    // Lets the transition play, so the fighter is really in Run and the later return to Idle is a
    // visible change.
    m_Runner.Step(2);
    ASSERT_TRUE(animator.IsInState(0, "Run"));
    fighter->Animate(eAnimator::PunchR);
    fighter->m_IsPunching = fighter->m_IsChargingPunch = true;
    fighter->m_PunchCharge = 0.4f;

    // The checks follow with no frame in between, so the rewind and the clearing of the parameter
    // have to happen inside the call.
    fighter->CancelPunchCharge();
    EXPECT_FALSE(fighter->IsPunching());
    EXPECT_FALSE(fighter->IsChargingPunch());
    EXPECT_EQ(fighter->PunchCharge(), 0.0f);
    EXPECT_FALSE(animator.GetBool("PunchR"));
    EXPECT_TRUE(animator.IsInState(0, "Idle"));
}

TEST_F(CharacterBaseTest, TheAnimatorHelpersSetTheParametersNamedAfterEAnimator) {
    Fighter* fighter = MakeFighter<Fighter>("Fighter");
    engine::Animator& animator = AnimatorOf(*fighter);
    // The value's type selects what is set: a bool sets a flag, a float a number, and no value at
    // all switches the parameter on. The checks look the parameters up by text, so renaming an
    // enumerator breaks its link to the animator's parameter.
    fighter->Animate(eAnimator::LeftArm, true);
    fighter->Animate(eAnimator::RunSpeed, 3.5f);
    fighter->Animate(eAnimator::PunchSpeed, 0.0f);
    fighter->Animate(eAnimator::PunchL);
    fighter->AnimatorSetLayerWeight(2, 0.5f);
    EXPECT_TRUE(animator.GetBool("LeftArm"));
    EXPECT_EQ(animator.GetFloat("RunSpeed"), 3.5f);
    EXPECT_EQ(animator.GetFloat("PunchSpeed"), 0.0f);
    EXPECT_TRUE(animator.GetBool("PunchL"));
    EXPECT_EQ(animator.GetLayerWeight(2), 0.5f);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace fighter_tests
