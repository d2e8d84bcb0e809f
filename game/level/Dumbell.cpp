/*
 * Stores the colour material, puts it on the mesh and names the first child's tag after it.
 */
#include "game/level/Dumbell.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void Dumbell::SetDumbellColor(const std::shared_ptr<engine::Material>& i_Material) {
    m_Material = i_Material;
    if (engine::MeshRenderer* view = m_MeshView.Get()) view->SetMaterial(i_Material);
    // With a null material or no child, the tag stays as it was.
    if (transform().ChildCount() > 0 && i_Material) transform().GetChild(0)->gameObject().SetTag(i_Material->Name());
}
