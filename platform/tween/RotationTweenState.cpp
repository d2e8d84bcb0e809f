/*
 * Eases a rotation from a start to an end, or by added angles, and writes it through the setter.
 * CaptureValues or MakeFrom must fill the start before Apply runs. Both keep the ends as
 * quaternions and as Euler angles, because Shortest reads the quaternions and AngleByAngle counts
 * along the angles; the two adding modes use only the start and the given angles.
 */
#include "platform/tween/RotationTweenState.h"

#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {

using engine::Quaternion;
using engine::Vector3;

// q turned by itself `times` times about the same axis.
Quaternion Power(const Quaternion& q, float times) {
    // q and -q are the same rotation; the one with w of 0 or more turns by at most 180 degrees.
    const Quaternion shortest = q.w < 0.0f ? -q : q;
    const float angle = glm::angle(shortest);
    // So small a turn has no dependable axis and counts as none.
    if (angle < 1e-6f) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(angle * times, glm::axis(shortest));
}

}  // namespace

RotationTweenState::RotationTweenState(Getter getter, Setter setter, const Quaternion& end, float duration)
    : PropertyTweenState(duration),
      m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_Mode(RotateMode::Shortest),
      m_GivenAsEuler(false),
      m_EndGiven(end),
      m_EulerGiven(engine::math::EulerAngles(end)) {}

RotationTweenState::RotationTweenState(Getter getter, Setter setter, const Vector3& endEuler, float duration,
                                       RotateMode mode)
    : PropertyTweenState(duration),
      m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_Mode(mode),
      m_GivenAsEuler(true),
      m_EndGiven(engine::math::Euler(endEuler)),
      m_EulerGiven(endEuler) {}

// A relative Euler end adds angle to angle; a relative quaternion end turns about the start's own
// axes instead.
Quaternion RotationTweenState::EndFromGiven(const Quaternion& start) const {
    if (!IsRelative()) return m_EndGiven;
    if (m_GivenAsEuler) return engine::math::Euler(engine::math::EulerAngles(start) + m_EulerGiven);
    return start * m_EndGiven;
}

void RotationTweenState::CaptureValues() {
    m_Start = m_Getter();
    m_StartEuler = engine::math::EulerAngles(m_Start);
    m_End = EndFromGiven(m_Start);
    m_EndEuler = IsRelative() ? m_StartEuler + m_EulerGiven : m_EulerGiven;
}

// Refuses, changing nothing, once values are captured or in the adding modes, which have no end
// value to swap. Otherwise the current rotation becomes the end and the given one the start: at 10
// degrees about y, a relative Euler 90 about y plays from 100 back to 10.
bool RotationTweenState::MakeFrom(bool relative) {
    if (ValuesCaptured() || m_Mode == RotateMode::AddWorldAxes || m_Mode == RotateMode::AddOwnAxes) return false;
    MarkValuesCaptured();
    m_End = m_Getter();
    m_EndEuler = engine::math::EulerAngles(m_End);
    if (relative) {
        m_Start = m_GivenAsEuler ? engine::math::Euler(m_EndEuler + m_EulerGiven) : m_End * m_EndGiven;
        m_StartEuler = m_EndEuler + m_EulerGiven;
    } else {
        m_Start = m_EndGiven;
        m_StartEuler = m_EulerGiven;
    }
    m_Setter(m_Start);
    return true;
}

void RotationTweenState::Apply(long long cycle, float eased) {
    const bool incremental = GetLoopType() == LoopType::Incremental && cycle > 0;
    const float turns = incremental ? static_cast<float>(cycle) : 0.0f;
    switch (m_Mode) {
        case RotateMode::Shortest: {
            Quaternion from = m_Start;
            Quaternion to = m_End;
            if (incremental) {
                // With a start of 0 and an end of 90 degrees about one axis, cycle 2 runs from 180
                // to 270.
                const Quaternion step = m_End * glm::inverse(m_Start);
                from = Power(step, turns) * m_Start;
                to = step * from;
            }
            // The ends exactly, not as a slerp rounds them.
            if (eased == 0.0f) return m_Setter(from);
            if (eased == 1.0f) return m_Setter(to);
            return m_Setter(engine::math::SlerpUnclamped(from, to, eased));
        }
        case RotateMode::AngleByAngle: {
            const Vector3 change = m_EndEuler - m_StartEuler;
            const Vector3 from = m_StartEuler + change * turns;
            // Writes the captured rotation itself, not one rebuilt from its Euler angles.
            if (eased == 0.0f && !incremental) return m_Setter(m_Start);
            return m_Setter(engine::math::Euler(from * (1.0f - eased) + (from + change) * eased));
        }
        case RotateMode::AddOwnAxes:
            if (eased == 0.0f && !incremental) return m_Setter(m_Start);
            // The angles are scaled before they become a rotation: 90 degrees about one axis,
            // halfway through incremental cycle 1, gives 135.
            return m_Setter(m_Start * engine::math::Euler(m_EulerGiven * (turns + eased)));
        case RotateMode::AddWorldAxes:
            if (eased == 0.0f && !incremental) return m_Setter(m_Start);
            return m_Setter(engine::math::Euler(m_EulerGiven * (turns + eased)) * m_Start);
    }
}

}  // namespace platform
