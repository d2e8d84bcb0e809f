#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraPose.h"
#include "engine/render/SceneCameras.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

void Forget(Camera& camera) {
    // Found, not made: a camera going away never adds a system to its scene.
    if (SceneCameras* cameras = SceneCameras::Find(camera.scene())) cameras->Remove(&camera);
}

}  // namespace

Camera::~Camera() { Forget(*this); }

Camera* Camera::Main(const Scene& scene) {
    const SceneCameras* cameras = SceneCameras::Find(scene);
    return cameras ? cameras->Main() : nullptr;
}

void Camera::OnEnable() { SceneCameras::Of(scene()).Add(this); }

void Camera::OnDisable() { Forget(*this); }

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range so that NaN, which fails every comparison, is rejected too. The
    // other setters do the same.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log::Error("Camera '{}': field of view {} is outside (0, 180) degrees", gameObject().Name(), degrees);
        return;
    }
    m_FieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        Log::Error("Camera '{}': clip planes {} to {} are not valid: near must be above 0 and below far",
                   gameObject().Name(), nearPlane, farPlane);
        return;
    }
    m_NearClipPlane = nearPlane;
    m_FarClipPlane = farPlane;
}

void Camera::SetOrthographicSize(float halfHeight) {
    if (!(halfHeight > 0.0f)) {
        Log::Error("Camera '{}': orthographic size {} must be positive", gameObject().Name(), halfHeight);
        return;
    }
    m_OrthographicSize = halfHeight;
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

glm::mat4 Camera::CameraToWorldMatrix() const {
    // Position and rotation only: a scaled parent must not stretch the view.
    const Transform& own = transform();
    return glm::translate(glm::mat4(1.0f), own.Position()) * glm::mat4_cast(own.Rotation());
}

// The renderer's own lens: what it draws and what these matrices say cannot drift apart.
glm::mat4 Camera::WorldToCameraMatrix() const { return CameraPose::From(*this).View(); }

glm::mat4 Camera::ProjectionMatrix() const { return CameraPose::From(*this).Projection(Aspect()); }

Vector2 Camera::HalfExtentAtUnitDepth() const {
    // At 60 degrees the half height is tan(30°), about 0.577, for each unit of depth.
    const float halfHeight = m_Orthographic ? m_OrthographicSize : std::tan(m_FieldOfView * kDeg2Rad * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    // Offset first, then turn: better precision far from the origin than the 4x4 product.
    const Transform& own = transform();
    const Vector3 local = glm::inverse(own.Rotation()) * (worldPoint - own.Position());
    const Vector2 half = HalfExtentAtUnitDepth();
    // The view's edges land on -1 and 1. In perspective this holds after the division by depth
    // below: at 60 degrees, a point 5.77 up and 10 ahead gives 10, then 1, the top edge.
    Vector2 normalized(local.x / half.x, local.y / half.y);
    if (!m_Orthographic) {
        // A point in the camera's own plane has no screen place; keep it finite.
        const float depth = std::abs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
        // Behind the camera the depth is negative, which mirrors x and y, so callers must look at
        // the returned z before using the place.
        normalized /= depth;
    }
    // Maps -1..1 to 0..size: on a screen 800 wide, 0 becomes 400.
    return {(normalized.x + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
            (normalized.y + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Vector2 normalized(screenPoint.x / static_cast<float>(PixelWidth()) * 2.0f - 1.0f,
                             screenPoint.y / static_cast<float>(PixelHeight()) * 2.0f - 1.0f);
    const Vector2 half = HalfExtentAtUnitDepth();
    // The perspective view widens with depth, so z = 0 gives the camera's own position for any
    // pixel.
    const float scale = m_Orthographic ? 1.0f : screenPoint.z;
    const Vector3 local(normalized.x * half.x * scale, normalized.y * half.y * scale, screenPoint.z);
    const Transform& own = transform();
    return own.Position() + own.Rotation() * local;
}

engine::Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, m_NearClipPlane));
    // Orthographic rays run parallel. Perspective rays spread from the eye, so their direction is
    // taken from the eye to the near-plane point.
    if (m_Orthographic) return engine::Ray{origin, transform().Forward()};
    return engine::Ray{origin, math::Normalized(origin - transform().Position())};
}

}  // namespace engine
