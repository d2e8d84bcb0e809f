/*
 * Checks when a body sleeps, what wakes it and that sleep holds it in place. Most bodies here are
 * put to sleep in mid-air, where a sleeper hangs still and a waking one falls, so position alone
 * tells the two apart. The last test lets a body fall asleep by itself after landing.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/Rigidbody.h"


#include <functional>

namespace physics_test {
namespace {

using engine::Rigidbody;

class SleepTest : public PhysicsTestScene {};

TEST_F(SleepTest, ABodyPutToSleepInMidAirStaysThere) {
    Rigidbody* crate = BoxBody("Crate", Vector3(0.0f, 10.0f, 0.0f));
    StepPhysics(10);
    // Ten steps of gravity give about -1.96, so this makes sure the crate was really falling
    // before it was stopped.
    ASSERT_LT(crate->Velocity().y, -1.0f);
    const Vector3 where = crate->Position();

    crate->Sleep();
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_EQ(crate->Velocity(), Vector3(0.0f));
    StepPhysics(50);
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_EQ(crate->Position(), where);
}

// Declared early because the case struct below names the fixture, while the fixture needs the
// struct as its parameter type.
class SleepWakeTest;

struct WakeCase {
    const char* Name;
    std::function<void(Rigidbody& sleeper, SleepWakeTest& world)> Wake;
};

class SleepWakeTest : public SleepTest, public ::testing::WithParamInterface<WakeCase> {
public:
    // Public because the wake functions in the table are not members and cannot call the protected
    // builders.
    Rigidbody* Drop(const Vector3& position) { return BoxBody("Falling", position); }
};

// Asleep in mid-air, it hangs there until disturbed; awake again, it falls.
TEST_P(SleepWakeTest, ASleeperWakesWhenDisturbed) {
    Rigidbody* sleeper = BoxBody("Sleeper", Vector3(0.0f, 5.0f, 0.0f));
    StepPhysics(1);
    sleeper->Sleep();
    ASSERT_TRUE(sleeper->IsSleeping());
    const Vector3 where = sleeper->Position();

    GetParam().Wake(*sleeper, *this);
    // The dropped box has 2 units to fall before it touches the sleeper, about 0.64 s or 32 steps.
    // The remaining 48 leave the sleeper time to move more than 1 away, and with no ground below
    // it cannot fall asleep again.
    StepPhysics(80);
    EXPECT_FALSE(sleeper->IsSleeping());
    EXPECT_GT(glm::distance(sleeper->Position(), where), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Disturbances, SleepWakeTest,
    ::testing::Values(
        WakeCase{"Impulse",
                 [](Rigidbody& s, SleepWakeTest&) { s.AddForce(Vector3(3.0f, 0.0f, 0.0f), engine::ForceMode::Impulse); }},
        WakeCase{"VelocitySet", [](Rigidbody& s, SleepWakeTest&) { s.SetVelocity(Vector3(0.0f, 4.0f, 0.0f)); }},
        WakeCase{"SomethingLandsOnItsEdge",
                 [](Rigidbody&, SleepWakeTest& world) { world.Drop(Vector3(0.45f, 8.0f, 0.0f)); }}),
    [](const ::testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.Name); });

TEST_F(SleepTest, AKinematicBodyDoesNotSleepAndStillGoesWhereCodeSends) {
    Rigidbody* lift = BoxBody("Lift", Vector3(0.0f, 1.0f, 0.0f));
    lift->SetIsKinematic(true);
    StepPhysics(1);
    lift->Sleep();
    // The request is ignored for a kinematic body, so the move below needs no waking first.
    EXPECT_FALSE(lift->IsSleeping());
    lift->MovePosition(Vector3(0.0f, 2.0f, 0.0f));
    StepPhysics(1);
    EXPECT_NEAR(lift->Position().y, 2.0f, 1e-4f);
}

// A body whose one collider sits off its pivot, dropped turned: it must come to rest and fall
// asleep like any other, however it turns on the way down.
TEST_F(SleepTest, AOnePartBodyOffItsPivotComesToRestAndFallsAsleep) {
    Ground(0.0f);
    GameObject* object = Object("Crate", Vector3(0.0f, 2.0f, 0.0f));
    object->transform().SetRotation(engine::math::Euler(25.0f, 40.0f, 10.0f));
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(0.3f, 0.2f, -0.1f));
    box->SetSize(Vector3(1.0f, 0.6f, 0.8f));
    Rigidbody* crate = object->AddComponent<Rigidbody>();
    crate->SetAngularVelocity(Vector3(2.0f, 1.0f, -3.0f));
    StepPhysics(300);  // 6 s
    EXPECT_TRUE(crate->IsSleeping());
    // Rules out a crate that fell asleep on the way down near its starting height of 2.
    EXPECT_LT(crate->Position().y, 1.5f);
}

}  // namespace
}  // namespace physics_test
