/*
 * Checks which objects hear trigger and collision callbacks, how often and with what data.
 * Listener components are attached before stepping and record what they hear; after StepPhysics
 * the tests compare those lists exactly, so a repeated, missing or misplaced callback fails just
 * as a wrong name does. Several tests also look at how far a body moved, to tell a silent
 * pass-through from a solid stop. The later ones change layers or take an object out of play and
 * check that the callbacks follow.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

#include <string>
#include <vector>

namespace physics_test {
namespace {

using engine::Collider;
using engine::Collision;
using engine::Rigidbody;

// Writes down every physics callback its object hears, naming the other side's object.
class Listener : public engine::Component {
public:
    // In order of arrival, triggers and collisions mixed, so a test can also prove that a kind of
    // callback did not come.
    std::vector<std::string> Heard;
    std::vector<Collision> Collisions;

    void OnTriggerEnter(Collider& other) override { Heard.push_back("enter " + other.gameObject().Name()); }
    void OnTriggerExit(Collider& other) override { Heard.push_back("exit " + other.gameObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Heard.push_back("contact " + collision.gameObject->Name());
        // Stored as a copy so the test can examine it once stepping is over.
        Collisions.push_back(collision);
    }
};

using Heard = std::vector<std::string>;

class ContactCallbackTest : public PhysicsTestScene {
protected:
    Listener* Listen(GameObject& object) { return object.AddComponent<Listener>(); }
};

TEST_F(ContactCallbackTest, ATriggerEntryReachesTheColliderTheBodyAndTheTriggerOnceEach) {
    // Without gravity the body flies straight along x at the speed it is given.
    engine::Physics::SetGravity(Vector3(0.0f));
    auto* zone = StaticBox("Zone", Vector3(5.0f, 0.0f, 0.0f), Vector3(2.0f));
    zone->SetIsTrigger(true);
    Listener* zoneHears = Listen(zone->gameObject());

    // A body whose only collider sits on a child, as a ragdoll bone's would on a limb.
    GameObject* root = Object("Root", Vector3(0.0f));
    auto* body = root->AddComponent<Rigidbody>();
    Listener* rootHears = Listen(*root);
    GameObject* foot = Object("Foot", Vector3(0.0f), root);
    // The zone spans x = 4 to 6, so with this radius the foot overlaps it from 3.75 to 6.25: 2.5
    // units at 5 per second.
    foot->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    Listener* footHears = Listen(*foot);

    body->SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
    StepPhysics(80);  // through the zone, about 0.5 s inside it, and out
    ASSERT_GT(root->transform().Position().x, 7.0f) << "a trigger stops nothing";

    // The zone is told of Foot, which holds the collider, and not of Root, which holds the body.
    EXPECT_EQ(zoneHears->Heard, (Heard{"enter Foot", "exit Foot"}));
    EXPECT_EQ(footHears->Heard, (Heard{"enter Zone", "exit Zone"}));
    EXPECT_EQ(rootHears->Heard, (Heard{"enter Zone", "exit Zone"}));
}

TEST_F(ContactCallbackTest, AContactReachesBothSidesOnceWithWhereAndHowFast) {
    auto* ground = Ground(0.0f);
    Listener* groundHears = Listen(ground->gameObject());
    Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 2.0f, 0.0f));
    Listener* ballHears = Listen(ball->gameObject());

    StepPhysics(150);  // falls, lands, rests for seconds

    // Exact equality shows that the long rest on the ground brings no second callback.
    ASSERT_EQ(ballHears->Heard, (Heard{"contact Ground"}));
    ASSERT_EQ(groundHears->Heard, (Heard{"contact Ball"}));
    const Collision& onBall = ballHears->Collisions.front();
    EXPECT_EQ(onBall.collider, ground);
    // The ground has a collider but no body, so the other side's rigidbody is null here, while the
    // ground's own record below names the ball.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.thisCollider, ball->gameObject().GetComponent<Collider>());
    EXPECT_NEAR(onBall.normal.y, 1.0f, 1e-3f) << "from the ground toward the ball";
    EXPECT_NEAR(onBall.point.y, 0.0f, 0.1f);
    // The ball's centre drops from 2 to 0.5, so it lands at about sqrt(2 * 9.81 * 1.5) = 5.42. The
    // sign is that of the ball's motion relative to the ground, and the tolerance leaves room for
    // stepping in discrete time.
    EXPECT_NEAR(onBall.relativeVelocity.y, -std::sqrt(2.0f * 9.81f * 1.5f), 0.3f);
    const Collision& onGround = groundHears->Collisions.front();
    EXPECT_EQ(onGround.rigidbody, ball);
    // Each side gets its own view of the same contact, with normal and relative velocity reversed.
    EXPECT_NEAR(onGround.normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(onGround.relativeVelocity.y, -onBall.relativeVelocity.y, 1e-5f);
}

TEST_F(ContactCallbackTest, AContactOfAChildColliderReachesTheChildAndTheBody) {
    auto* floor = Ground(0.0f);
    floor->gameObject().SetTag("Out");
    GameObject* root = Object("Fighter", Vector3(0.0f, 1.0f, 0.0f));
    root->AddComponent<Rigidbody>();
    Listener* rootHears = Listen(*root);
    GameObject* spine = Object("Spine", Vector3(0.0f, 1.0f, 0.0f), root);
    spine->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.5f));
    Listener* spineHears = Listen(*spine);

    StepPhysics(60);
    EXPECT_EQ(rootHears->Heard, (Heard{"contact Ground"}));
    EXPECT_EQ(spineHears->Heard, (Heard{"contact Ground"}));
    ASSERT_EQ(rootHears->Collisions.size(), 1u);
    // Through gameObject a handler on the body reaches the other side's object and can tell by its
    // tag what was hit.
    EXPECT_TRUE(rootHears->Collisions.front().gameObject->CompareTag("Out"));
}

TEST_F(ContactCallbackTest, KinematicBodiesRaiseTriggersButStaticCollidersDoNot) {
    auto* zone = StaticBox("Zone", Vector3(0.0f), Vector3(2.0f));
    zone->SetIsTrigger(true);
    Listener* zoneHears = Listen(zone->gameObject());
    StaticBox("Post", Vector3(0.0f), Vector3(0.5f));  // static, inside the zone: nothing to report
    Rigidbody* mover = BoxBody("Mover", Vector3(-5.0f, 0.0f, 0.0f), Vector3(0.5f));
    mover->SetIsKinematic(true);
    StepPhysics(5);
    // The mover is still 5 units away, so silence here means that the post overlapping the zone
    // raised nothing.
    EXPECT_TRUE(zoneHears->Heard.empty());
    // A kinematic body is placed through its transform rather than by a velocity; here it lands
    // inside the zone, which reaches from -1 to 1 on each axis.
    mover->transform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
    StepPhysics(3);
    EXPECT_EQ(zoneHears->Heard, (Heard{"enter Mover"}));
}

TEST_F(ContactCallbackTest, ATriggerOnABodyRidesWithItAndLetsItThrough) {
    auto* ground = Ground(0.0f);
    Listener* groundHears = Listen(ground->gameObject());
    GameObject* ghost = Object("Ghost", Vector3(0.0f, 1.0f, 0.0f));
    auto* sense = ghost->AddComponent<engine::SphereCollider>();
    sense->SetIsTrigger(true);
    ghost->AddComponent<Rigidbody>();
    StepPhysics(50);
    EXPECT_LT(ghost->transform().Position().y, -2.0f) << "fell through the ground";
    // The ground is solid, yet it hears trigger callbacks and no contact: one trigger in the pair
    // is enough to decide the kind.
    EXPECT_EQ(groundHears->Heard, (Heard{"enter Ghost", "exit Ghost"}));
}

TEST_F(ContactCallbackTest, ADisabledColliderIsNeitherCollidedWithNorTriggered) {
    auto* ground = Ground(0.0f);
    Listener* groundHears = Listen(ground->gameObject());
    ground->SetEnabled(false);
    Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 1.0f, 0.0f));
    Listener* ballHears = Listen(ball->gameObject());
    StepPhysics(40);
    EXPECT_LT(ball->Position().y, -1.0f) << "fell through the disabled ground";
    EXPECT_TRUE(groundHears->Heard.empty());
    EXPECT_TRUE(ballHears->Heard.empty());
}

TEST_F(ContactCallbackTest, BodiesOnIgnoredLayersPassThroughEachOtherInSilence) {
    auto* ground = Ground(0.0f);
    ground->gameObject().SetLayer(9);
    Listener* groundHears = Listen(ground->gameObject());
    Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 1.0f, 0.0f));
    ball->gameObject().SetLayer(8);
    engine::Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since ignoring a pair holds in both orders.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    StepPhysics(40);
    EXPECT_LT(ball->Position().y, -1.0f);
    EXPECT_TRUE(groundHears->Heard.empty());

    engine::RaycastHit hit;
    // The mask has only bit 9 set, the ground's layer, so the ball on layer 8 cannot be what the
    // ray hits.
    EXPECT_TRUE(engine::Physics::Raycast(scene, Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 10.0f,
                                         1 << 9, hit))
        << "the matrix is for contacts; rays go by their mask";
}

TEST_F(ContactCallbackTest, AChangedMatrixPartsBodiesAlreadyTouching) {
    auto* ground = Ground(0.0f);
    ground->gameObject().SetLayer(9);
    Rigidbody* ball = SphereBody("Ball", Vector3(0.0f, 0.5f, 0.0f));
    ball->gameObject().SetLayer(8);
    StepPhysics(100);
    ASSERT_NEAR(ball->Position().y, 0.5f, 0.01f);
    // The ball is already resting on the ground, so the new rule must also reach a pair in
    // contact, not just pairs that meet later.
    engine::Physics::IgnoreLayerCollision(8, 9);
    StepPhysics(40);
    EXPECT_LT(ball->Position().y, -1.0f);
}

TEST_F(ContactCallbackTest, ABadLayerIsReported) {
    engine::LogCapture captured;
    engine::Physics::IgnoreLayerCollision(3, 32);
    EXPECT_TRUE(captured.Contains(engine::LogLevel::Error,
                                  "[Physics] IgnoreLayerCollision: layers run from 0 to 31, got 3 and 32"));
    // The refused call leaves the matrix alone: layer 3 still collides with 31, the last valid
    // layer.
    EXPECT_TRUE(engine::Physics::LayersCollide(3, 31));
}

// Takes the pickup it touches out of play, as a fighter collects a dumbbell.
class Collector : public engine::Component {
public:
    int Collected = 0;
    void OnTriggerEnter(Collider& other) override {
        // Deactivates the other object in the middle of the callback, before the pickup's own
        // listener has had its turn.
        other.gameObject().SetActive(false);
        ++Collected;
    }
};

TEST_F(ContactCallbackTest, AHandlerMayDeactivateThePickupItTouched) {
    engine::Physics::SetGravity(Vector3(0.0f));
    auto* pickup = StaticBox("Pickup", Vector3(2.0f, 0.0f, 0.0f), Vector3(1.0f));
    pickup->SetIsTrigger(true);
    Listener* pickupHears = Listen(pickup->gameObject());
    Rigidbody* fighter = SphereBody("Fighter", Vector3(0.0f));
    auto* collector = fighter->gameObject().AddComponent<Collector>();
    fighter->SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
    StepPhysics(30);
    // One entry counts once, although the fighter flies on through the spot for the remaining
    // steps.
    EXPECT_EQ(collector->Collected, 1);
    EXPECT_FALSE(pickup->gameObject().ActiveSelf());
    EXPECT_TRUE(pickupHears->Heard.empty()) << "an object taken out of play hears nothing more";

    // Back in play where the fighter stands: entering counts again.
    pickup->transform().SetPosition(fighter->Position());
    // The pickup reappears already overlapping the fighter, so the entry has to come from
    // activation and not from crossing a boundary.
    pickup->gameObject().SetActive(true);
    StepPhysics(2);
    EXPECT_EQ(collector->Collected, 2);
}

}  // namespace
}  // namespace physics_test
