#pragma once

#include "platform/tween/OffsetPath.h"
#include "platform/tween/PropertyTweenState.h"

#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace platform {

// Punches and shakes: a value moved by a path's offset from where it was when the tween began.
// For a rotation the offset is Euler degrees about the object's own axes.
class OffsetTweenState final : public PropertyTweenState {
public:
    using VectorGetter = std::function<engine::Vector3()>;
    using VectorSetter = std::function<void(const engine::Vector3&)>;
    using RotationGetter = std::function<engine::Quaternion()>;
    using RotationSetter = std::function<void(const engine::Quaternion&)>;

    OffsetTweenState(VectorGetter getter, VectorSetter setter, std::shared_ptr<const OffsetPath> path, float duration);
    OffsetTweenState(RotationGetter getter, RotationSetter setter, std::shared_ptr<const OffsetPath> path, float duration);

protected:
    void CaptureValues() override;
    void Apply(long long cycle, float eased) override;

private:
    VectorGetter m_GetVector;
    VectorSetter m_SetVector;
    RotationGetter m_GetRotation;
    RotationSetter m_SetRotation;
    std::shared_ptr<const OffsetPath> m_Path;
    engine::Vector3 m_StartVector{0.0f};
    engine::Quaternion m_StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform
