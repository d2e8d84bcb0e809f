/*
 * Writes the accumulated offset to the material, then advances it, so the first frame shows a zero
 * offset.
 */
#include "framework/ui/UVPannerPerformance.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace CopperleafSDK {

void UVPannerPerformance::Update() {
    if (!Material) return;
    Material->SetTextureOffset(TextureName, m_TextureOffset);
    m_TextureOffset += AnimationDir * AnimationSpeed * engine::Time::DeltaTime();
}

}  // namespace CopperleafSDK
