#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The deformable body of a model: its blend shapes, each a name and a weight, authored as 0 (the
// base shape) to 100 (the full shape). Weights outside that range are kept as given, because an
// overshooting tween passes through them on its way. The renderer reads the weights; nothing here
// draws. A shape that does not exist is reported once per body and index or name.
class SkinnedBody : public Component {
public:
    SkinnedBody() = default;
    explicit SkinnedBody(std::vector<std::string> blendShapeNames);

    // The new shape's index, or the existing one's when the name is taken. It starts at weight 0.
    int AddBlendShape(std::string name);
    int BlendShapeCount() const { return static_cast<int>(m_Shapes.size()); }
    // -1 when there is no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    // Empty for an index out of range.
    std::string GetBlendShapeName(int index) const;

    // 0 for a shape that does not exist.
    float GetBlendShapeWeight(int index) const;
    float GetBlendShapeWeight(std::string_view name) const;
    void SetBlendShapeWeight(int index, float weight);
    void SetBlendShapeWeight(std::string_view name, float weight);

private:
    struct BlendShape {
        std::string Name;
        float Weight = 0.0f;
    };

    bool CheckIndex(int index) const;
    int IndexOf(std::string_view name) const;  // reports a missing name

    std::vector<BlendShape> m_Shapes;
    mutable std::vector<std::string> m_Reported;
};

}  // namespace engine
