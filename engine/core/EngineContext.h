#pragma once

#include "engine/core/ClockState.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// What every physics world shares, behind `Physics`: gravity and which layers pass through each other.
struct PhysicsSettings {
    static constexpr int kLayerCount = 32;
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, kLayerCount> IgnoredWith{};  // bit b of row a: a and b pass through
    Vector3 Gravity = kDefaultGravity;
    int MatrixVersion = 0;  // counts changes, so that worlds know when to sort their pairs again
};

// Everything the engine keeps for the whole process, in one place: the clock, the active scene,
// the template registry, the physics settings, the instance-id counter and the scratch buffers
// that spare allocations. Game code reads it through the static facades (`Time`,
// `Scene::Active`, `Templates`, `Physics`); nothing else holds engine state between frames.
class EngineContext {
public:
    // Inline: the clock is read dozens of times a frame.
    static EngineContext& Current() {
        static EngineContext context;
        return context;
    }

    // Back to what a fresh process has: clock at zero, no active scene, no templates, default
    // gravity with every layer pair colliding, instance ids from 1, empty scratch. The tests
    // call it before each test, so no test sees the world the last one left. (A run's
    // `HeadlessRunner` resets only the clock: the game registers its templates and layers first.)
    static void Reset();

    ClockState Clock;
    Scene* ActiveScene = nullptr;
    std::map<std::string, Templates::Factory> TemplateRegistry;
    PhysicsSettings Physics;
    int NextInstanceId = 1;
    // Objects whose active state changes, kept for all calls (see GameObject::SetActive).
    std::vector<GameObject*> ActivationScratch;
};

}  // namespace engine
