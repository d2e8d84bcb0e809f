#pragma once

#include "engine/core/Math.h"

#include <cmath>

// The arena's plane: where the autopilot measures and turns, heights left out.
struct AutopilotPlane {
    static engine::Vector3 Flat(const engine::Vector3& i_Vector) { return {i_Vector.x, 0.0f, i_Vector.z}; }

    static float Distance(const engine::Vector3& i_From, const engine::Vector3& i_To) {
        return std::hypot(i_To.x - i_From.x, i_To.z - i_From.z);
    }

    // Unit and flat; zero when the two points stand on one spot.
    static engine::Vector3 Toward(const engine::Vector3& i_From, const engine::Vector3& i_To) {
        return engine::math::Normalized(Flat(i_To - i_From));
    }

    // i_Direction turned by i_Degrees about up, a positive turn taking forward toward +x; flat.
    static engine::Vector3 Turn(const engine::Vector3& i_Direction, float i_Degrees) {
        const float radians = i_Degrees * engine::kDeg2Rad;
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        return {i_Direction.x * cos + i_Direction.z * sin, 0.0f, -i_Direction.x * sin + i_Direction.z * cos};
    }
};
