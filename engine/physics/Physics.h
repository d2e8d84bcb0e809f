#pragma once

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

#include <limits>

namespace engine {

class Scene;

// Scene queries and the settings every physics world shares: gravity and which layers collide.
// Layers run from 0 to 31; a layer mask has bit (1 << layer) set for each layer it takes in.
class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider of a layer in `layerMask` met by the ray within `maxDistance`; trigger
    // colliders only when `hitTriggers`. A collider the ray starts inside is not met. `hit` is
    // cleared first and filled on a hit.
    static bool Raycast(Scene& scene, const Vector3& origin, const Vector3& direction, float maxDistance,
                        int layerMask, RaycastHit& hit, bool hitTriggers = false);
    static bool Raycast(Scene& scene, const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity, int layerMask = kAllLayers, bool hitTriggers = false);

    // The collision matrix: colliders on two ignored layers pass through each other and raise no
    // callbacks; rays go by their own mask. A body's colliders meet others by the layer of the
    // body's object. Takes effect at the next physics step.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool LayersCollide(int layerA, int layerB);
    // Every pair of layers collides again.
    static void ResetLayerCollisions();
    // Counts changes of the matrix, so that worlds know when to sort their pairs again.
    static int LayerMatrixVersion();

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
