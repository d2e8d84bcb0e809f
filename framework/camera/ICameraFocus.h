#pragma once

namespace engine {
class Transform;
}

namespace CopperleafSDK {

// What the camera looks after, told by the game: a component on the camera's object that
// implements it. The framework knows nothing of fighters or levels.
class ICameraFocus {
public:
    virtual ~ICameraFocus() = default;
    // What the camera follows; none leaves the camera where it is.
    virtual engine::Transform* Followed() const = 0;
    // While set, the camera stops following and watches this instead (a knocked-out opponent).
    virtual engine::Transform* Watched() const = 0;
};

}  // namespace CopperleafSDK
