#pragma once

#include "engine/core/Math.h"

#include <glm/mat4x4.hpp>

namespace engine {

class Camera;

// A point of view for drawing: where the eye is, where it looks, and the lens. The main view
// takes it from the scene's main camera; thumbnails set one by hand.
struct CameraPose {
    Vector3 Position{0.0f, 2.0f, -5.0f};
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};  // forward is +z turned by this
    float FieldOfView = 45.0f;                      // vertical, degrees
    float NearPlane = 0.1f;
    float FarPlane = 200.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  // half the view's height
    // Behind everything; a transparent one (alpha 0) leaves the background out (thumbnails).
    Color Background{0.0f, 0.0f, 0.0f, 0.0f};
    bool DrawGradient = true;  // the sky gradient instead of Background

    static CameraPose From(const Camera& camera);
    // Looking from `eye` at `target`, y up.
    static CameraPose LookAt(const Vector3& eye, const Vector3& target, float fieldOfView = 35.0f);

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
};

}  // namespace engine
