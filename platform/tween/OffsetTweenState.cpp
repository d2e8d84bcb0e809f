/*
 * Moves a vector or a rotation along an offset path and back to its start. The constructor used
 * fills one getter and setter pair and leaves the other empty, and that choice steers both
 * CaptureValues and Apply. Apply ignores the cycle number, so offsets never build up over loops.
 */
#include "platform/tween/OffsetTweenState.h"

#include <algorithm>

namespace platform {

OffsetTweenState::OffsetTweenState(VectorGetter getter, VectorSetter setter, std::shared_ptr<const OffsetPath> path,
                                   float duration)
    : PropertyTweenState(duration), m_GetVector(std::move(getter)), m_SetVector(std::move(setter)), m_Path(std::move(path)) {}

OffsetTweenState::OffsetTweenState(RotationGetter getter, RotationSetter setter, std::shared_ptr<const OffsetPath> path,
                                   float duration)
    : PropertyTweenState(duration),
      m_GetRotation(std::move(getter)),
      m_SetRotation(std::move(setter)),
      m_Path(std::move(path)) {}

void OffsetTweenState::CaptureValues() {
    if (m_GetVector) m_StartVector = m_GetVector();
    if (m_GetRotation) m_StartRotation = m_GetRotation();
}

void OffsetTweenState::Apply(long long cycle, float eased) {
    (void)cycle;
    // An overshooting ease must not run off the path's ends.
    const float along = std::clamp(eased, 0.0f, 1.0f);
    // At either end the captured start is written as it is, so an eased value of 1.1, clamped to
    // 1, leaves no residue.
    const bool atRest = along <= 0.0f || along >= 1.0f;
    if (m_SetVector) {
        m_SetVector(atRest ? m_StartVector : m_StartVector + m_Path->At(along));
    } else if (m_SetRotation) {
        m_SetRotation(atRest ? m_StartRotation : m_StartRotation * engine::math::Euler(m_Path->At(along)));
    }
}

}  // namespace platform
