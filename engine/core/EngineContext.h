#pragma once

#include "engine/core/ClockState.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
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

// Counters that go up at every change of their kind, anywhere; caches keep the value they were
// filled at and refill when it moved. They only ever go up, across resets too.
struct ChangeCounters {
    std::uint64_t Parents = 0;     // a transform's parent or sibling order
    std::uint64_t World = 0;       // a transform's place, turn or scale
    std::uint64_t Components = 0;  // a component added, removed, enabled or disabled
    std::uint64_t Assets = 0;      // the kept assets dropped (Resources::Clear, ReloadAssets, Reset)
};

// The one source of randomness of a run (behind `Random`).
struct RandomState {
    std::uint32_t S[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0xDEADBEEFu};
};

// Everything the engine keeps between frames, in one place. Its own fields: the clock, the
// random state, the change counters, the active scene, the template registry, the physics
// settings, the instance-id counter and the scratch that spares allocations. Its parts, one per
// module above the core that keeps anything: the log (console level, file, captures), the
// application's flags, the screen, the debug lines, the materials, textures, primitive meshes,
// kept resources and their loaders, animator controllers and audio clips, the asset root,
// overrides and report, the UI atlas and font, the preferences (the memory store and which store
// is current), the listening range collector and the UI's draw scratch. Game code reads it
// through the static facades (`Time`, `Random`, `Scene::Active`, `Templates`, `Physics`,
// `MaterialLibrary`, `PlayerPrefs`...). What belongs to one scene (its cameras, canvases, event
// systems, physics world, tweens, input) lives in the scene's systems and goes with the scene.
//
// Process-wide on purpose, outside it: the mesh id counter (a renderer's cache outlives a reset,
// so an id never comes back), the part slot numbers (one per type), the pool routines' frames
// are allocated from (a routine may outlive a reset and end only at exit) and the GL library,
// loaded once.
class EngineContext {
public:
    // Inline: the clock is read dozens of times a frame.
    static EngineContext& Current() {
        static EngineContext context;
        return context;
    }

    // A module's own state, kept here though the core does not know its type: made on first use
    // (default-constructed), destroyed by Reset. A part that keeps assets loaded from disk drops
    // them in DropAssets (and keeps what was registered, such as loaders).
    struct Part {
        virtual ~Part() = default;
        virtual void DropAssets() {}
    };
    template <class T>
    T& Get() {
        const std::size_t slot = SlotOf<T>();
        if (slot >= m_Parts.size()) m_Parts.resize(slot + 1);
        std::unique_ptr<Part>& part = m_Parts[slot];
        if (!part) part = std::make_unique<T>();
        return static_cast<T&>(*part);
    }

    // Back to what a fresh process has: clock at zero, the default random state, no active
    // scene, no templates, default gravity with every layer pair colliding, instance ids from 1,
    // empty scratch, and every part gone, so each starts again as a fresh one (the log without
    // captures or file, no materials, textures, resources, loaders, clips or controllers, the
    // default asset root, screen and application flags, empty preferences in memory). Only the
    // change counters and the layer matrix version keep going up, so a cache or world that
    // outlives the reset still sees everything as changed. Objects still holding what a part
    // handed out (a mesh, a material) keep theirs. The tests call it before each test, so no
    // test sees the world the last one left; the game never calls it. (A run's `RunCore` resets
    // only the clock, the random state and the application: the game registers its templates,
    // layers and assets first.)
    static void Reset();
    // Drops every asset loaded from disk (each part's DropAssets: the kept resources, the
    // materials, the animator controllers, the font, read again, and the UI atlas, built again
    // round it), so the next use loads it again; what was registered in code (loaders, clips,
    // textures, templates, sprite pictures, the font chosen), the clock and the scenes stay.
    // Objects already holding an asset keep theirs.
    static void ReloadAssets();

    ClockState Clock;
    RandomState Random;
    ChangeCounters Changes;
    Scene* ActiveScene = nullptr;
    std::map<std::string, Templates::Factory> TemplateRegistry;
    PhysicsSettings Physics;
    int NextInstanceId = 1;
    // Objects whose active state changes, kept for all calls (see GameObject::SetActive).
    std::vector<GameObject*> ActivationScratch;

private:
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::vector<std::unique_ptr<Part>> m_Parts;
};

}  // namespace engine
