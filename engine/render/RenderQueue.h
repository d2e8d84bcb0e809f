#pragma once

#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Scene;
struct Texture;
class Transform;

// One shown copy of a mesh: where it stands and the colour its material gives it now.
struct MeshInstance {
    glm::mat4 Model{1.0f};
    Color Tint{1.0f};
    float Rim = 0.0f;  // the material's "_Rim": a light edge that lifts the object off the floor
    float Checker = 0.0f;  // the material's "_Checker": a faint world-space tile pattern (floors)
    float Morph = 0.0f;    // the renderer's morph weight, for a mesh with a morph target
    // The main texture's coordinates: scale (x, y) and offset (z, w).
    glm::vec4 UvTransform{1.0f, 1.0f, 0.0f, 0.0f};
};

// Every copy of one mesh that draws the same way, drawn with one instanced call.
struct MeshBatch {
    const Mesh* Shape = nullptr;
    bool CastShadows = true;
    bool Transparent = false;
    // The materials' main texture; none draws the colour alone.
    std::shared_ptr<const Texture> MainTexture;
    std::vector<MeshInstance> Instances;
};

// One particle effect as the renderer draws it: a burst of camera-facing squares.
struct ParticleBurst {
    Vector3 Origin{0.0f};
    Color StartColor{1.0f};
    float StartSize = 1.0f;
    float StartSpeed = 0.0f;
    float Lifetime = 1.0f;
    float Age = 0.0f;  // seconds since the burst left
    int Count = 0;
    std::uint64_t Seed = 0;  // the same effect throws its particles the same way every frame
};

// What one frame shows of a scene, gathered headless: the meshes of active, enabled renderers
// batched by mesh, main texture and how they draw, with each material's colour and flash
// ("_Blink" mixes the main colour toward "_ColorBlink"), its main texture's offset and scale, the
// renderer's morph weight, and the live particle effects. A texture name nothing registered
// draws as no texture.
class RenderQueue {
public:
    void Clear();
    // Everything active in the scene.
    void Collect(const Scene& scene);
    // Only what stands below `root`, the root included (thumbnails of one object).
    void Collect(const Transform& root);

    const std::vector<MeshBatch>& Batches() const { return m_Batches; }
    const std::vector<ParticleBurst>& Particles() const { return m_Particles; }
    int InstanceCount() const;
    // The box around every shadow caster; empty (zero size at the origin) when there is none.
    const Bounds& CasterBounds() const { return m_CasterBounds; }
    bool HasCasters() const { return m_HasCasters; }

    // The colour a material shows now.
    static Color ShownColor(const class Material& material);

private:
    void Visit(const Transform& node);
    MeshBatch& BatchFor(const Mesh* mesh, bool castShadows, bool transparent, std::shared_ptr<const Texture> texture);

    std::vector<MeshBatch> m_Batches;
    std::vector<ParticleBurst> m_Particles;
    Bounds m_CasterBounds;
    bool m_HasCasters = false;
};

}  // namespace engine
