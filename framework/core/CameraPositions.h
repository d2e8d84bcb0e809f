#pragma once

#include "engine/core/Math.h"
#include "framework/flow/eGameState.h"
#include "platform/tween/Ease.h"

namespace CopperleafSDK {

// The camera pose of one game state: the rotator's Euler angles (degrees) and the hand's local
// position, tweened to after Delay over Durration seconds.
struct CameraPositions {
    eGameState GameState = eGameState::Idle;
    engine::Vector3 RotatorRotation{0, 0, 0};
    engine::Vector3 HandPosition{0, 0, 0};
    float Delay = 0.3f;
    float Durration = 0.5f;
    platform::Ease EaseType = platform::Ease::OutSine;

    template <class V>
    void Visit(V& v) {
        v("GameState", GameState);
        v("RotatorRotation", RotatorRotation);
        v("HandPosition", HandPosition);
        v("Delay", Delay);
        v("Durration", Durration);
        v("EaseType", EaseType);
    }
};

}  // namespace CopperleafSDK
