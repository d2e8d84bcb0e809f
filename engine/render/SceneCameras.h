#pragma once

#include "engine/core/SceneSystem.h"

#include <vector>

namespace engine {

class Camera;
class Scene;

// The enabled cameras of one scene, oldest first: what Camera::Main picks from. Each scene has
// its own, so a second scene's camera never shows in the first.
class SceneCameras final : public SceneSystem {
public:
    // The scene's list, made on first use.
    static SceneCameras& Of(Scene& scene);
    // None when no camera of the scene was ever enabled.
    static SceneCameras* Find(const Scene& scene);

    void Add(Camera* camera);
    void Remove(Camera* camera);
    // The first tagged "MainCamera", else the first; none when the list is empty.
    Camera* Main() const;

private:
    std::vector<Camera*> m_Cameras;
};

}  // namespace engine
