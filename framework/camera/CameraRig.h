#pragma once

namespace engine {
class GameObject;
}

namespace CopperleafSDK {

class CameraBehaviour;

// Sets up an object as the editor stores the game camera: the behaviour on the object itself and
// below it "Rotator" / "Hand" / "Zoom" / "Main Camera", the last with the camera tagged
// "MainCamera". The zoom starts at the smallest player's depth.
class CameraRig {
public:
    static constexpr const char* k_RotatorName = "Rotator";
    static constexpr const char* k_HandName = "Hand";
    static constexpr const char* k_ZoomName = "Zoom";
    static constexpr const char* k_CameraName = "Main Camera";
    // Vertical, in degrees: narrow enough that a portrait screen does not bend the arena's far side.
    static constexpr float k_FieldOfView = 50.0f;

    static CameraBehaviour* Build(engine::GameObject& i_Root);
};

}  // namespace CopperleafSDK
