/*
 * Walks a transform tree and turns its enabled mesh renderers and particle effects into flat lists
 * for a renderer. Both Collect forms empty the previous result, visit depth first, then drop the
 * batches that received nothing. Visit finds a batch through BatchFor, appends an instance to it,
 * and widens the caster box when that instance casts a shadow. Batches hold bare mesh pointers, so
 * the meshes must outlive any use of the collected result.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr const char* kBlink = "_Blink";
constexpr const char* kBlinkColor = "_ColorBlink";
constexpr const char* kRim = "_Rim";
constexpr const char* kChecker = "_Checker";
}  // namespace

void RenderQueue::Clear() {
    // Batches keep their storage from frame to frame; empty ones are dropped below.
    for (MeshBatch& batch : m_Batches) batch.Instances.clear();
    m_Particles.clear();
    m_CasterBounds = Bounds{};
    m_HasCasters = false;
}

void RenderQueue::Collect(const Scene& scene) {
    Clear();
    for (const Transform* root : scene.Roots()) Visit(*root);
    // Dropped only after the visit: before it every batch is empty, and erasing then would throw
    // away the storage that Clear kept.
    std::erase_if(m_Batches, [](const MeshBatch& batch) { return batch.Instances.empty(); });
}

// Ancestors of the root are not checked, so an object under an inactive parent can still be
// collected as long as it is active itself.
void RenderQueue::Collect(const Transform& root) {
    Clear();
    Visit(root);
    std::erase_if(m_Batches, [](const MeshBatch& batch) { return batch.Instances.empty(); });
}

int RenderQueue::InstanceCount() const {
    int count = 0;
    for (const MeshBatch& batch : m_Batches) count += static_cast<int>(batch.Instances.size());
    return count;
}

Color RenderQueue::ShownColor(const Material& material) {
    const Color main = material.MainColor();
    const float blink = material.GetFloat(kBlink);
    if (blink <= 0.0f || !material.HasColor(kBlinkColor)) return main;
    // A blink of 0.25 moves the colour a quarter of the way, and anything above 1 counts as 1.
    Color flashed = glm::mix(main, material.GetColor(kBlinkColor), glm::clamp(blink, 0.0f, 1.0f));
    // Alpha stays the main colour's, so a flash cannot change whether Visit skips the instance or
    // treats it as transparent.
    flashed.w = main.w;
    return flashed;
}

// Searches linearly and adds a batch when none matches. Textures compare by pointer, not by name.
// The returned reference holds only until the next batch is added, since growing the vector may
// move them.
MeshBatch& RenderQueue::BatchFor(const Mesh* mesh, bool castShadows, bool transparent,
                                 std::shared_ptr<const Texture> texture) {
    for (MeshBatch& batch : m_Batches) {
        if (batch.Shape == mesh && batch.CastShadows == castShadows && batch.Transparent == transparent &&
            batch.MainTexture == texture) {
            return batch;
        }
    }
    m_Batches.push_back(MeshBatch{mesh, castShadows, transparent, std::move(texture), {}});
    return m_Batches.back();
}

void RenderQueue::Visit(const Transform& node) {
    const GameObject& object = node.gameObject();
    // Returning here skips the children too, which is why checking each object's own flag is
    // enough to hide everything below an inactive one.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
            const auto& mesh = renderer->GetMesh();
            if (!mesh || mesh->TriangleCount() == 0) continue;
            const auto material = renderer->Material();
            MeshInstance instance;
            instance.Model = node.LocalToWorldMatrix();
            instance.Tint = material ? ShownColor(*material) : Color(1.0f);
            instance.Rim = material ? material->GetFloat(kRim) : 0.0f;
            instance.Checker = material ? material->GetFloat(kChecker) : 0.0f;
            instance.Morph = mesh->HasMorphTarget() ? renderer->MorphWeight() : 0.0f;
            std::shared_ptr<const Texture> texture;
            if (material && material->HasTexture(Material::kMainTexture)) {
                texture = TextureLibrary::Find(material->GetTexture(Material::kMainTexture));
                const Vector2 scale = material->GetTextureScale(Material::kMainTexture);
                const Vector2 offset = material->GetTextureOffset(Material::kMainTexture);
                instance.UvTransform = glm::vec4(scale, offset);
            }
            // Only the tint's alpha decides this; the texture's alpha plays no part. A transparent
            // instance never casts a shadow, whatever its renderer says.
            const bool transparent = instance.Tint.w < 0.999f;
            if (instance.Tint.w <= 0.0f) continue;
            const bool casts = renderer->CastShadows() && !transparent;
            BatchFor(mesh.get(), casts, transparent, std::move(texture)).Instances.push_back(instance);
            if (casts) {
                const Bounds box = mesh->LocalBounds().Transformed(instance.Model);
                // The first box replaces the default one, because growing the default would pull
                // the world origin into the bounds.
                if (!m_HasCasters) {
                    m_CasterBounds = box;
                    m_HasCasters = true;
                } else {
                    m_CasterBounds.Encapsulate(box.Min());
                    m_CasterBounds.Encapsulate(box.Max());
                }
            }
        } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(component.get())) {
            if (!effect->IsAlive() || effect->EmissionCount() == 0) continue;
            ParticleBurst burst;
            burst.Origin = node.Position();
            burst.StartColor = effect->StartColor();
            burst.StartSize = effect->StartSize();
            burst.StartSpeed = effect->StartSpeed();
            burst.Lifetime = effect->StartLifetime();
            // After a stop, the time since then is added so that particles already out go on
            // ageing: a playback time of 0.5 s and a stop 0.3 s ago give an age of 0.8 s.
            burst.Age = effect->IsPlaying() ? effect->PlaybackTime() : effect->PlaybackTime() + effect->TimeSinceStop();
            burst.Count = effect->EmissionCount();
            burst.Seed = effect->GetInstanceID();
            // A burst that has reached its lifetime has nothing left to show, and one with a
            // lifetime of zero is never queued.
            if (burst.Age < burst.Lifetime) m_Particles.push_back(burst);
        }
    }
    for (const Transform* child : node.Children()) Visit(*child);
}

}  // namespace engine
