#pragma once

#include "platform/tween/PropertyTweenState.h"
#include "platform/tween/RotateMode.h"

#include "engine/core/Math.h"

#include <functional>

namespace platform {

// A rotation through a getter and a setter: to a rotation the shortest way, or by Euler angles
// in one of the other modes.
class RotationTweenState final : public PropertyTweenState {
public:
    using Getter = std::function<engine::Quaternion()>;
    using Setter = std::function<void(const engine::Quaternion&)>;

    RotationTweenState(Getter getter, Setter setter, const engine::Quaternion& end, float duration);
    RotationTweenState(Getter getter, Setter setter, const engine::Vector3& endEuler, float duration, RotateMode mode);

    bool MakeFrom(bool relative) override;

protected:
    void CaptureValues() override;
    void Apply(long long cycle, float eased) override;

private:
    engine::Quaternion EndFromGiven(const engine::Quaternion& start) const;

    Getter m_Getter;
    Setter m_Setter;
    RotateMode m_Mode;
    bool m_GivenAsEuler;
    engine::Quaternion m_EndGiven;
    engine::Vector3 m_EulerGiven;
    engine::Quaternion m_Start{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion m_End{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 m_StartEuler{0.0f};
    engine::Vector3 m_EndEuler{0.0f};
};

}  // namespace platform
