#pragma once

#include "platform/tween/OffsetPath.h"

#include <memory_resource>
#include <vector>

namespace platform {

// `vibrato` jolts in random directions, each turned from straight back along the last one by up
// to `randomness` degrees; with fade-out they shrink toward the end. The directions are drawn
// once, from the run's random source, when the shake is made.
class ShakePath final : public OffsetPath {
public:
    ShakePath(const engine::Vector3& strength, int vibrato, float randomness, bool fadeOut);
    engine::Vector3 At(float fraction) const override;

private:
    std::pmr::vector<engine::Vector3> m_Waypoints;  // the start, the jolts, the start again
};

}  // namespace platform
