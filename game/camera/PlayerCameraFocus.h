#pragma once

#include "engine/core/Component.h"
#include "framework/camera/ICameraFocus.h"

class Player;

// The camera's focus in the game: the current level's player fighter, and in the final duel the
// opponent the player knocked out, until it is up again or dead.
class PlayerCameraFocus : public engine::Component, public CopperleafSDK::ICameraFocus {
public:
    engine::Transform* Followed() const override;
    engine::Transform* Watched() const override;

private:
    // The player fighter of the current level; none without a level.
    static Player* CurrentPlayer();
};
