/*
 * Start gives the renderer a private mesh and keeps its scaled coordinates in m_UVs; Update shifts
 * that list and uploads it whole.
 */
#include "framework/ui/UVPanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace CopperleafSDK {

void UVPanner::Start() {
    engine::MeshRenderer* holder = MeshFilter.Get();
    if (!holder || !holder->GetMesh()) {
        engine::Log::Error("[UVPanner] '{}' has no mesh to scroll", gameObject().Name());
        return;
    }
    m_Mesh = holder->GetMesh()->Clone();
    // The clone must be in place before SetUvs, or the scroll would not show on this renderer.
    holder->SetMesh(m_Mesh);
    m_UVs.clear();
    m_UVs.reserve(m_Mesh->Vertices().size());
    for (const engine::MeshVertex& vertex : m_Mesh->Vertices()) m_UVs.push_back(vertex.Uv * UVScale);
    m_Mesh->SetUvs(m_UVs);
}

void UVPanner::Update() {
    // Stays null when Start found no mesh.
    if (!m_Mesh) return;
    const engine::Vector2 step = UVPanDirection * AnimationSpeed * engine::Time::DeltaTime();
    for (engine::Vector2& uv : m_UVs) uv += step;
    m_Mesh->SetUvs(m_UVs);
}

}  // namespace CopperleafSDK
