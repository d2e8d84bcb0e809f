/*
 * Keeps a scene's cameras as a system the scene owns, ordered by instance id, and picks the main
 * one. The list holds bare pointers, so a camera must be removed before it is destroyed.
 */
#include "engine/render/SceneCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <memory>

namespace engine {

SceneCameras& SceneCameras::Of(Scene& scene) {
    if (SceneCameras* cameras = scene.FindOwnedSystem<SceneCameras>()) return *cameras;
    return static_cast<SceneCameras&>(scene.AdoptSystem(std::make_unique<SceneCameras>()));
}

SceneCameras* SceneCameras::Find(const Scene& scene) { return scene.FindOwnedSystem<SceneCameras>(); }

void SceneCameras::Add(Camera* camera) {
    if (std::find(m_Cameras.begin(), m_Cameras.end(), camera) != m_Cameras.end()) return;
    // Inserting before the first larger id keeps the order independent of when cameras were
    // enabled: adding 7 to 3, 9 gives 3, 7, 9.
    const auto place = std::find_if(m_Cameras.begin(), m_Cameras.end(), [camera](const Camera* other) {
        return other->GetInstanceID() > camera->GetInstanceID();
    });
    m_Cameras.insert(place, camera);
}

void SceneCameras::Remove(Camera* camera) { std::erase(m_Cameras, camera); }

Camera* SceneCameras::Main() const {
    for (Camera* camera : m_Cameras) {
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) return camera;
    }
    return m_Cameras.empty() ? nullptr : m_Cameras.front();
}

}  // namespace engine
