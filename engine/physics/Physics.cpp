/*
 * Passes ray queries to a scene's physics world and edits the current engine context's settings,
 * which hold gravity and the layer matrix. The matrix has a row of ignored bits per layer and is
 * kept symmetric by writing each pair twice, so a lookup needs one row. Changing it raises a
 * version that worlds compare at their next step.
 */
#include "engine/physics/Physics.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The settings repeat these constants, so a change to one side alone stops the build.
static_assert(PhysicsSettings::kLayerCount == Physics::kLayerCount);
static_assert(PhysicsSettings::kDefaultGravity.x == Physics::kDefaultGravity.x &&
              PhysicsSettings::kDefaultGravity.y == Physics::kDefaultGravity.y &&
              PhysicsSettings::kDefaultGravity.z == Physics::kDefaultGravity.z);

PhysicsSettings& S() { return EngineContext::Current().Physics; }

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

}  // namespace

bool Physics::Raycast(Scene& scene, const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, RaycastHit& hit, bool hitTriggers) {
    // Cleared here as well, because without a world the call below that clears it is not reached.
    hit = RaycastHit{};
    // Find does not create a world, so a ray in a scene without one simply misses.
    PhysicsWorld* world = PhysicsWorld::Find(scene);
    if (!world) return false;
    return world->Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

bool Physics::Raycast(Scene& scene, const Vector3& origin, const Vector3& direction, float maxDistance,
                      int layerMask, bool hitTriggers) {
    RaycastHit ignored;
    return Raycast(scene, origin, direction, maxDistance, layerMask, ignored, hitTriggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Error("[Physics] IgnoreLayerCollision: layers run from 0 to 31, got {} and {}", layerA, layerB);
        return;
    }
    // A set bit means ignored: for layers 3 and 5, row 3 changes bit 5 (value 32) and row 5
    // changes bit 3 (value 8), leaving the other bits alone.
    auto set = [ignore](std::uint32_t& row, int bit) {
        const std::uint32_t mask = 1u << bit;
        row = ignore ? (row | mask) : (row & ~mask);
    };
    set(S().IgnoredWith[static_cast<std::size_t>(layerA)], layerB);
    set(S().IgnoredWith[static_cast<std::size_t>(layerB)], layerA);
    ++S().MatrixVersion;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    // A layer out of range counts as not ignored, so LayersCollide returns true for it.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (S().IgnoredWith[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

bool Physics::LayersCollide(int layerA, int layerB) { return !GetIgnoreLayerCollision(layerA, layerB); }

void Physics::ResetLayerCollisions() {
    S().IgnoredWith.fill(0);
    ++S().MatrixVersion;
}

int Physics::LayerMatrixVersion() { return S().MatrixVersion; }

Vector3 Physics::Gravity() { return S().Gravity; }

void Physics::SetGravity(const Vector3& gravity) {
    // Worlds read gravity at each step, so a NaN let in here would spread to the bodies' motion.
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        Log::Error("[Physics] Gravity must be finite; keeping ({}, {}, {})", S().Gravity.x, S().Gravity.y,
                   S().Gravity.z);
        return;
    }
    S().Gravity = gravity;
}

}  // namespace engine
