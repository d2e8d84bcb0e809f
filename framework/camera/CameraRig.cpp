/*
 * Builds the camera's chain of nodes under a given object, each node the parent of the next, then
 * adds the behaviour to that object and hands it the nodes and the camera.
 */
#include "framework/camera/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "framework/camera/CameraBehaviour.h"

namespace CopperleafSDK {

CameraBehaviour* CameraRig::Build(engine::GameObject& i_Root) {
    // Held inactive while wiring, so the behaviour's first activation already sees its nodes.
    const bool wasActive = i_Root.ActiveSelf();
    i_Root.SetActive(false);

    engine::Scene& scene = i_Root.scene();
    engine::GameObject* rotator = scene.CreateGameObject(k_RotatorName, &i_Root.transform());
    engine::GameObject* hand = scene.CreateGameObject(k_HandName, &rotator->transform());
    engine::GameObject* zoom = scene.CreateGameObject(k_ZoomName, &hand->transform());
    engine::GameObject* view = scene.CreateGameObject(k_CameraName, &zoom->transform());
    view->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = view->AddComponent<engine::Camera>();
    camera->SetFieldOfView(k_FieldOfView);

    auto* behaviour = i_Root.AddComponent<CameraBehaviour>();
    behaviour->RotatorNode = rotator;
    behaviour->HandNode = hand;
    behaviour->ZoomNode = zoom;
    behaviour->SetMainCamera(camera);
    // The depth is read through the behaviour, so this has to follow AddComponent. With the
    // default MinZoom of -6.6 the node starts at (0, 0, -6.6).
    zoom->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, behaviour->CameraZoom().MinZoom));

    // A root that came in inactive stays inactive.
    i_Root.SetActive(wasActive);
    return behaviour;
}

}  // namespace CopperleafSDK
