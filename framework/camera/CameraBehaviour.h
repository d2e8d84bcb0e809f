#pragma once

#include "framework/camera/CameraBehaviourBase.h"

class Player;

namespace CopperleafSDK {

// The game's camera: follows the player fighter, backs away as it grows, and in the final duel
// stops following to watch the opponent the player knocked out.
class CameraBehaviour : public CameraBehaviourBase {
public:
    // The player fighter of the current level; none without a level.
    ::Player* m_Player() const;

    // Tweens the zoom node between MinZoom (size 0) and MaxZoom (size 1).
    void HandleZoom(float i_Scale);

protected:
    void FixedUpdate() override;

    float m_TargetZoom = 0.0f;
};

}  // namespace CopperleafSDK
