#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// A pick-up of the arena. Its first child carries the trigger that fighters touch; the child's
// tag is the name of the colour it shows, so only fighters of that colour collect it.
class Dumbell : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> m_MeshView;

    void SetDumbellColor(const std::shared_ptr<engine::Material>& i_Material);
    // The colour it was given; null before the level coloured it.
    const std::shared_ptr<engine::Material>& Material() const { return m_Material; }

private:
    std::shared_ptr<engine::Material> m_Material;
};
