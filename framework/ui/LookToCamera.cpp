/*
 * Turns its object each frame along the line from the main camera to it.
 */
#include "framework/ui/LookToCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

namespace CopperleafSDK {

void LookToCamera::Update() {
    const engine::Camera* camera = engine::Camera::Main(scene());
    if (!camera) return;
    const engine::Vector3 away = transform().Position() - camera->transform().Position();
    // Squared length: closer than 0.000001 units there is no usable direction to normalize.
    if (glm::dot(away, away) < 1e-12f) return;
    transform().SetForward(glm::normalize(away));
}

}  // namespace CopperleafSDK
