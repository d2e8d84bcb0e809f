#pragma once

#include "platform/tween/OffsetPath.h"

namespace platform {

// A spring hit: out to the full punch, then `vibrato` swings of shrinking size back and forth
// around the start, and rest. Elasticity 1 swings as far behind the start as in front of it,
// 0 only falls back to the start between the swings forward.
class PunchPath final : public OffsetPath {
public:
    PunchPath(const engine::Vector3& punch, int vibrato, float elasticity);
    engine::Vector3 At(float fraction) const override;

private:
    engine::Vector3 Waypoint(int index) const;

    engine::Vector3 m_Punch;
    int m_Swings;
    float m_Elasticity;
};

}  // namespace platform
