#pragma once

#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// The frame clock behind `Time`.
struct ClockState {
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    double GameTime = 0.0;
    double UnscaledTime = 0.0;
    double FixedTime = 0.0;
    float FixedDeltaTime = Time::kDefaultFixedDeltaTime;
    float TimeScale = 1.0f;
    int FrameCount = 0;
    int TargetFrameRate = -1;
    bool InFixedStep = false;
};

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
    static EngineContext& Current();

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
