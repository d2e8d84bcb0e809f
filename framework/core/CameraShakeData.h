#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace CopperleafSDK {

// One camera shake: strengths, axes, length, and the curve that scales it over its life.
struct CameraShakeData {
    float Delay = 0;
    float PositionMagnitude = 0.1f;
    float RotationMagnitude = 5;
    float Durration = 0.2f;  // seconds
    bool ShakeRotation = false;
    bool ShakePosition = true;
    engine::Vector3 PositionAxis{1, 1, 0};
    engine::Vector3 RotationAxis{1, 1, 1};
    engine::AnimationCurve EaseCurve;

    template <class V>
    void Visit(V& v) {
        v("Delay", Delay);
        v("PositionMagnitude", PositionMagnitude);
        v("RotationMagnitude", RotationMagnitude);
        v("Durration", Durration);
        v("ShakeRotation", ShakeRotation);
        v("ShakePosition", ShakePosition);
        v("PositionAxis", PositionAxis);
        v("RotationAxis", RotationAxis);
        v("EaseCurve", EaseCurve);
    }
};

}  // namespace CopperleafSDK
