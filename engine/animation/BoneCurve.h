#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

struct RotationKey {
    float Time = 0.0f;
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The local rotation of one bone over a clip's time: spherical interpolation between neighbouring
// keys, the end keys' rotations before the first and after the last. `Bone` indexes the
// controller's bone names.
class BoneCurve {
public:
    BoneCurve(int bone, std::vector<RotationKey> keys);

    int Bone() const { return m_Bone; }
    const std::vector<RotationKey>& Keys() const { return m_Keys; }
    // Identity without keys.
    Quaternion Evaluate(float time) const;

private:
    int m_Bone;
    std::vector<RotationKey> m_Keys;
};

}  // namespace engine
