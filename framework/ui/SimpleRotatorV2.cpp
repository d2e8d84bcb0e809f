/*
 * Turns by the frame's share: speed 45 with a unit vector over 0.02 s gives 0.9 degrees.
 */
#include "framework/ui/SimpleRotatorV2.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CopperleafSDK {

void SimpleRotatorV2::Update() { transform().Rotate(RotationVector * Speed * engine::Time::DeltaTime(), true); }

}  // namespace CopperleafSDK
