/*
 * Adds each frame's share of the turn: 90 degrees a second over 0.02 s adds 1.8 degrees.
 */
#include "framework/ui/SimpleRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CopperleafSDK {

void SimpleRotator::Update() {
    engine::Transform& t = transform();
    t.SetEulerAngles(t.EulerAngles() + m_Axis * m_Speed * engine::Time::DeltaTime());
}

}  // namespace CopperleafSDK
