#pragma once

#include "engine/core/Math.h"

namespace CopperleafSDK {
struct AttackSettings;
}

// The fan of rays a fighter casts at a punch's impact, flattened onto the arena's plane, so the
// autopilot can tell without casting whether a punch released now would land. It ignores whatever
// stands in the way.
class AutopilotPunchFan {
public:
    // True when a ray of the fan cast by a fighter at i_Position facing i_Forward meets an upright
    // body of radius i_Radius standing at i_Target. A body the rays start inside is not met.
    static bool Covers(const engine::Vector3& i_Position, const engine::Vector3& i_Forward,
                       const engine::Vector3& i_Target, float i_Radius, const CopperleafSDK::AttackSettings& i_Attack);
};
