/*
 * Builds the same physics arena from a seed more than once and compares the recorded motion value
 * by value. Each run has its own runner and scene; the seed decides the random starting poses and
 * later the impulses, and each frame adds the state of all the bodies to one flat trace. Equal
 * seeds must give equal traces, and a different seed a different one.
 */
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

// A busy little arena: a pile of random crates and balls, a flung chain and a walker, stepped for
// five seconds. Returns every body's position and rotation after every frame.
std::vector<float> RunArena(std::uint64_t seed) {
    // The seed is handed over here alone, so the runner must exist before the first Random::Range
    // draw for the draws to depend on it.
    engine::HeadlessRunner runner(seed);
    engine::Scene& scene = runner.scene();
    GameObject* ground = scene.CreateGameObject("Ground");
    ground->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(30.0f, 1.0f, 30.0f));

    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        GameObject* object = scene.CreateGameObject("Thing");
        // Heights run from 1.0 to 9.8 in steps of 0.8. A ball reaches 0.4 from its centre and a
        // crate 0.25, so neighbours start at least 0.15 apart.
        object->transform().SetPosition(Vector3(engine::Random::Range(-2.0f, 2.0f), 1.0f + float(i) * 0.8f,
                                                engine::Random::Range(-2.0f, 2.0f)));
        object->transform().SetEulerAngles(Vector3(0.0f, engine::Random::Range(0.0f, 90.0f), 0.0f));
        if (i % 3 == 0) {
            object->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
        } else {
            object->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.8f, 0.5f, 0.6f));
        }
        bodies.push_back(object->AddComponent<Rigidbody>());
    }
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        GameObject* bone = scene.CreateGameObject("Bone");
        bone->transform().SetPosition(Vector3(-6.0f + float(i), 2.0f, 4.0f));
        auto* capsule = bone->AddComponent<engine::CapsuleCollider>();
        capsule->SetDirection(engine::CapsuleCollider::Axis::X);
        capsule->SetRadius(0.15f);
        auto* body = bone->AddComponent<Rigidbody>();
        if (previous) {
            auto* joint = bone->AddComponent<engine::CharacterJoint>();
            joint->SetConnectedBody(previous);
            joint->SetAnchor(Vector3(-0.5f, 0.0f, 0.0f));
        }
        bodies.push_back(body);
        previous = body;
    }

    std::vector<float> trace;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 30) {
            // The four bones were pushed last, after the twelve crates and balls, so they are
            // entries 12 to 15.
            for (std::size_t i = bodies.size() - 4; i < bodies.size(); ++i) {
                bodies[i]->AddForce(Vector3(engine::Random::Range(3.0f, 6.0f), 5.0f, 0.0f), engine::ForceMode::Impulse);
            }
        }
        runner.Step(1);
        for (Rigidbody* body : bodies) {
            const Vector3 p = body->Position();
            const engine::Quaternion q = body->Rotation();
            // Seven floats for each of 16 bodies make 112 values a frame, so value 1000 is frame
            // 8, body 14, q.z.
            trace.insert(trace.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
    }
    return trace;
}

TEST(PhysicsDeterminismTest, TheSameSeedGivesTheSamePositionsBitForBit) {
    const std::vector<float> first = RunArena(7);
    const std::vector<float> second = RunArena(7);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality with no tolerance; stopping at the first mismatch points to the earliest
        // frame that diverged.
        ASSERT_EQ(first[i], second[i]) << "at value " << i;
    }
    // Without this, a run that ignored its seed would pass the comparison above.
    EXPECT_NE(first, RunArena(8)) << "another seed builds another pile";
}

}  // namespace
