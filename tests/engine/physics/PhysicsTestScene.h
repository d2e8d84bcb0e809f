/*
 * Gives physics tests a headless scene, builders for simple shapes and a way to run an exact
 * number of physics steps. Each builder creates a named object at a world position, adds its
 * collider and, for a moving body, a Rigidbody last. A test then steps the world and reads
 * positions and velocities back from the same pointers.
 */
#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace physics_test {

using engine::GameObject;
using engine::Vector3;

// A headless world with helpers for the few shapes the tests need.
class PhysicsTestScene : public ::testing::Test {
protected:
    GameObject* Object(const std::string& name, const Vector3& position, GameObject* parent = nullptr) {
        // The position is set after parenting and is a world position: a child asked for at 1.6
        // under a parent at 1.0 gets a local height of 0.6.
        GameObject* object = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
        object->transform().SetPosition(position);
        return object;
    }

    // A static box whose top face is at `top`, 40 wide.
    engine::BoxCollider* Ground(float top = 0.0f) {
        // The box is 1 high, so its centre lies half a unit below `top`: for 0 it spans -1 to 0.
        GameObject* ground = Object("Ground", Vector3(0.0f, top - 0.5f, 0.0f));
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(40.0f, 1.0f, 40.0f));
        return box;
    }

    engine::BoxCollider* StaticBox(const std::string& name, const Vector3& position, const Vector3& size) {
        auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    engine::Rigidbody* BoxBody(const std::string& name, const Vector3& position, const Vector3& size = Vector3(1.0f)) {
        GameObject* object = Object(name, position);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object->AddComponent<engine::Rigidbody>();
    }

    engine::Rigidbody* SphereBody(const std::string& name, const Vector3& position, float radius = 0.5f) {
        GameObject* object = Object(name, position);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return object->AddComponent<engine::Rigidbody>();
    }

    void StepPhysics(int steps) {
        // Three frames of 1/60 s hold two steps of 0.02 s: step frames until enough steps ran.
        for (int i = 0; i < steps; ++i) {
            // The small tolerance keeps float rounding in the clock from running one step too
            // many.
            const float until = engine::Time::FixedTime() + engine::Time::FixedDeltaTime();
            while (engine::Time::FixedTime() + 1e-6f < until) runner.Step(1);
        }
    }

    engine::HeadlessRunner runner;
    // Must stay below `runner`, since members are initialised in the order they are declared.
    engine::Scene& scene = runner.scene();
};

}  // namespace physics_test
