/*
 * Tells by plane geometry whether one of a punch's evenly spread rays enters the target's circle
 * within punch range.
 */
#include "game/input/AutopilotPunchFan.h"

#include "framework/core/AttackSettings.h"
#include "game/input/AutopilotPlane.h"

#include <cmath>

bool AutopilotPunchFan::Covers(const engine::Vector3& i_Position, const engine::Vector3& i_Forward,
                               const engine::Vector3& i_Target, float i_Radius,
                               const CopperleafSDK::AttackSettings& i_Attack) {
    const int steps = i_Attack.LockRaycastStep;
    if (steps < 1) return false;  // a fan without intervals finds nothing
    const engine::Vector3 forward = engine::math::Normalized(AutopilotPlane::Flat(i_Forward));
    if (engine::math::Equal(forward, engine::Vector3(0.0f))) return false;
    const engine::Vector3 toTarget(i_Target.x - i_Position.x, 0.0f, i_Target.z - i_Position.z);
    const float radius2 = i_Radius * i_Radius;
    const float distance2 = glm::dot(toTarget, toTarget);
    if (distance2 <= radius2) return false;
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        // The steps are intervals, so there is one ray more than steps and both edges are
        // included: 90 degrees in 2 steps gives -45, 0 and 45.
        const float angle = share * i_Attack.PunchAngle - i_Attack.PunchAngle * 0.5f;
        const engine::Vector3 ray = AutopilotPlane::Turn(forward, angle);
        const float along = glm::dot(toTarget, ray);
        // Squared distance from the circle's centre to the ray's line, by Pythagoras; it relies on
        // the ray having unit length.
        const float aside2 = distance2 - along * along;
        if (aside2 > radius2) continue;
        // Where the ray enters the circle: a centre 2 units straight ahead with radius 0.4 is
        // entered at 1.6. A circle behind gives a negative value and is rejected.
        const float enter = along - std::sqrt(radius2 - aside2);
        if (enter >= 0.0f && enter <= i_Attack.PunchRange) return true;
    }
    return false;
}
