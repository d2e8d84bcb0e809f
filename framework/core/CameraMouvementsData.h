/*
 * Carries the camera's movement tuning as plain data that a visitor can read or fill.
 */
#pragma once

#include "engine/core/Math.h"

namespace CopperleafSDK {

// Follow, look-at and rotate-with-target speeds of the camera rig.
struct CameraMouvementsData {
    float MouvementSpeed = 5;
    // All ones is the neutral multiplier: 5 times 1 leaves 5 on each axis.
    engine::Vector3 MouvementSpeedVectorMultiply{1, 1, 1};
    // Look-at and rotate-with-target each have a switch, off by default; following has none.
    bool DoLookAt = false;
    engine::Vector3 LookAtOffset{0, 0, 0};
    float LookAtSpeed = 10;
    bool DoRotateWithTarget = false;
    float RotateWithTargetSpeed = 10;

    template <class V>
    void Visit(V& v) {
        v("MouvementSpeed", MouvementSpeed);
        v("MouvementSpeedVectorMultiply", MouvementSpeedVectorMultiply);
        v("DoLookAt", DoLookAt);
        v("LookAtOffset", LookAtOffset);
        v("LookAtSpeed", LookAtSpeed);
        v("DoRotateWithTarget", DoRotateWithTarget);
        v("RotateWithTargetSpeed", RotateWithTargetSpeed);
    }
};

}  // namespace CopperleafSDK
