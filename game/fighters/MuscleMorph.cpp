/*
 * Each frame carries one blend shape's weight from the worn body skin over to the listed meshes,
 * touching them only when it changes.
 */
#include "game/fighters/MuscleMorph.h"

#include "engine/animation/SkinnedBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"

void MuscleMorph::LateUpdate() {
    const SkinSetter* setter = m_BodySetter.Get();
    const Skin* skin = setter ? setter->CurrentSkin() : nullptr;
    const engine::SkinnedBody* body = skin ? skin->BlendShapes() : nullptr;
    const float weight = body ? body->GetBlendShapeWeight(0) * 0.01f : 0.0f;
    // m_Shown starts at -1, so even a first weight of 0 gets through.
    if (weight == m_Shown) return;
    m_Shown = weight;
    for (const engine::Ref<engine::MeshRenderer>& renderer : m_Renderers) {
        if (engine::MeshRenderer* shown = renderer.Get()) shown->SetMorphWeight(weight);
    }
}
