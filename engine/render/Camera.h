#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

#include <glm/mat4x4.hpp>

namespace engine {

class Scene;

// Looks along its object's forward (+z), y up, x right, and fills the whole screen (Screen).
// Screen points are pixels from the bottom-left corner; their z is the distance in front of the
// camera along its forward.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    ~Camera() override;

    // The first enabled camera of the scene tagged "MainCamera", else its first enabled camera;
    // none when no camera of it is enabled. First means first created.
    static Camera* Main(const Scene& scene);

    // Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_NearClipPlane; }
    float FarClipPlane() const { return m_FarClipPlane; }
    // Both at once, so that a pair can move past the old one; near must be above 0 and below far.
    void SetClipPlanes(float nearPlane, float farPlane);
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the view's height in world units, when orthographic.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float halfHeight);
    const Color& BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // World to the camera's space: x right, y up, z along the view (left-handed).
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 CameraToWorldMatrix() const;
    // Camera space to clip space, depth -1 at the near plane and 1 at the far plane.
    glm::mat4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The world point under the screen point at its z distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    // From the near plane through the screen point (z is ignored); the direction is unit length.
    engine::Ray ScreenPointToRay(const Vector3& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeLabel() const override { return "Camera"; }

private:
    // Half the view's width and height: one unit in front when perspective, at any depth when orthographic.
    Vector2 HalfExtentAtUnitDepth() const;

    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    Color m_BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
