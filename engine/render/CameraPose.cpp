/*
 * Turns a point of view into view and projection matrices. A pose comes from a scene camera or
 * from an eye and a target, and is a plain copy, so later changes to the camera do not reach it.
 */
#include "engine/render/CameraPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

CameraPose CameraPose::From(const Camera& camera) {
    CameraPose pose;
    pose.Position = camera.transform().Position();
    pose.Rotation = camera.transform().Rotation();
    pose.FieldOfView = camera.FieldOfView();
    pose.NearPlane = camera.NearClipPlane();
    pose.FarPlane = camera.FarClipPlane();
    pose.Orthographic = camera.Orthographic();
    pose.OrthographicSize = camera.OrthographicSize();
    pose.Background = camera.BackgroundColor();
    // DrawGradient is not a camera setting and keeps its default, true.
    return pose;
}

CameraPose CameraPose::LookAt(const Vector3& eye, const Vector3& target, float fieldOfView) {
    CameraPose pose;
    pose.Position = eye;
    pose.Rotation = math::LookRotation(target - eye);
    pose.FieldOfView = fieldOfView;
    return pose;
}

glm::mat4 CameraPose::View() const {
    // Undoes the pose in reverse order, moving first and then turning. For an unturned eye at (0,
    // 2, -5), the world's origin lands at (0, -2, 5), five units ahead.
    return glm::mat4_cast(glm::inverse(Rotation)) * glm::translate(glm::mat4(1.0f), -Position);
}

glm::mat4 CameraPose::Projection(float aspect) const {
    if (Orthographic) {
        const float halfWidth = OrthographicSize * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearPlane, FarPlane);
    }
    return glm::perspectiveLH_NO(FieldOfView * kDeg2Rad, aspect, NearPlane, FarPlane);
}

}  // namespace engine
