/*
 * Checks that a kinematic body without an active collider still acts as a joint's partner and
 * reports the velocity of its moves, yet pushes nothing until its collider is switched on. Anchor
 * makes such a body and HangBall joints a dynamic ball to it, so the ball's position shows whether
 * the simulation knows where the anchor is. The last test builds its own pusher, because it needs
 * a collider to toggle.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/CharacterJoint.h"

namespace physics_test {
namespace {

using engine::Rigidbody;

// A kinematic body with no collider of its own (an animated bone, an anchor) is kept out of the
// physics library's world until something needs it there. These cases are what would go wrong.
class KinematicWithoutCollidersTest : public PhysicsTestScene {
protected:
    Rigidbody* Anchor(const Vector3& position) {
        auto* body = Object("Anchor", position)->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        return body;
    }

    // A ball hanging one unit below the anchor, its swing damped.
    Rigidbody* HangBall(Rigidbody& anchor) {
        Rigidbody* ball = SphereBody("Ball", anchor.Position() - Vector3(0.0f, 1.0f, 0.0f), 0.2f);
        ball->SetDrag(3.0f);
        auto* joint = ball->gameObject().AddComponent<engine::CharacterJoint>();
        joint->SetConnectedBody(&anchor);
        // In the ball's space this is the anchor body's own position, one unit up, so the joint
        // starts out satisfied.
        joint->SetAnchor(Vector3(0.0f, 1.0f, 0.0f));
        joint->SetSwing1Limit(180.0f);
        joint->SetSwing2Limit(180.0f);
        return ball;
    }
};

TEST_F(KinematicWithoutCollidersTest, ADynamicBodyHangsFromItAndFollowsItWhereverItIsTaken) {
    // Plain function pointers are enough here because the lambdas capture nothing.
    struct Case {
        const char* How;
        void (*Move)(Rigidbody& anchor, const Vector3& to);
    };
    const Case cases[] = {
        {"moved", [](Rigidbody& anchor, const Vector3& to) { anchor.MovePosition(to); }},
        {"teleported", [](Rigidbody& anchor, const Vector3& to) { anchor.transform().SetPosition(to); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.How);
        Rigidbody* anchor = Anchor(Vector3(0.0f, 5.0f, 0.0f));
        Rigidbody* ball = HangBall(*anchor);
        StepPhysics(20);
        // Without a hold the ball would fall about half a unit in these 0.4 s, even with its drag.
        EXPECT_NEAR(ball->Position().y, 4.0f, 0.05f) << "held up by the anchor";

        for (int i = 1; i <= 50; ++i) {
            // Fifty moves of 0.04 end at x = 2, a pace of 2 units per second.
            c.Move(*anchor, Vector3(0.04f * static_cast<float>(i), 5.0f, 0.0f));
            StepPhysics(1);
        }
        // Three seconds for the swing to die down before the ball's place is compared with the
        // anchor's.
        StepPhysics(150);
        EXPECT_NEAR(anchor->Position().x, 2.0f, 1e-4f);
        EXPECT_NEAR(ball->Position().x, 2.0f, 0.1f) << "dragged along";
        EXPECT_NEAR(glm::length(ball->Position() - anchor->Position()), 1.0f, 0.05f) << "still hanging";
        // The ball goes before the body its joint is connected to, and the step clears both away
        // before the next case builds its own pair.
        scene.Destroy(&ball->gameObject());
        scene.Destroy(&anchor->gameObject());
        StepPhysics(1);
    }
}

TEST_F(KinematicWithoutCollidersTest, ItHasTheVelocityOfItsMoveAndNoneOnceItStops) {
    Rigidbody* body = Anchor(Vector3(0.0f, 1.0f, 0.0f));
    StepPhysics(2);
    body->MovePosition(Vector3(0.1f, 1.0f, 0.0f));
    StepPhysics(1);
    // A move of 0.1 within a step of 0.02 s is 5 units per second.
    EXPECT_NEAR(body->Velocity().x, 0.1f / engine::Time::FixedDeltaTime(), 1e-3f);
    EXPECT_NEAR(body->Position().x, 0.1f, 1e-5f);
    StepPhysics(1);
    // No move was asked for in this step, so the velocity has to be exactly zero, not merely
    // small.
    EXPECT_EQ(body->Velocity(), Vector3(0.0f));
    EXPECT_EQ(body->AngularVelocity(), Vector3(0.0f));
}

TEST_F(KinematicWithoutCollidersTest, ItPushesOnlyWhileItsColliderIsOn) {
    Ground(0.0f);
    Rigidbody* box = BoxBody("Box", Vector3(0.0f, 0.5f, 0.0f));
    GameObject* pusher = Object("Pusher", Vector3(-3.0f, 0.5f, 0.0f));
    auto* collider = pusher->AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    auto* body = pusher->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    StepPhysics(10);

    // Both ends are included, so a sweep is 41 moves. Over 6 units each advances by 0.15, much
    // less than the box's width, so the pusher meets the box and does not jump across it.
    const auto sweep = [&](float from, float to) {
        for (int i = 0; i <= 40; ++i) {
            body->MovePosition(Vector3(from + (to - from) * static_cast<float>(i) / 40.0f, 0.5f, 0.0f));
            StepPhysics(1);
        }
    };
    sweep(-3.0f, 3.0f);
    EXPECT_NEAR(box->Position().x, 0.0f, 1e-3f) << "passed through while its collider was off";

    // The pusher now stands at x = 3, clear of the box, so switching the collider on creates no
    // overlap.
    collider->SetEnabled(true);
    sweep(3.0f, -3.0f);
    EXPECT_LT(box->Position().x, -2.0f) << "swept along once on";
}

}  // namespace
}  // namespace physics_test
