#pragma once

#include "engine/render/CameraPose.h"
#include "engine/render/GlShader.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLook.h"

#include "engine/render/GlApi.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Transform;
struct Texture;
struct UIImage;

// The OpenGL renderer (3.3 core on the desktop, ES 3.0 in a browser; see GlApi). Needs a current
// context (see SdlWindow) for its whole life.
//
// Each frame: a shadow map from the sun over the shadow casters the camera can see (its frustum
// fitted to them, sampled with four taps of the hardware's filtered comparison), the meshes
// instanced by mesh and main texture (one call per mesh shape and kind of drawing, so a level of
// six fighters is a few dozen calls), morphed by each instance's weight, lit by the sun and a
// hemisphere ambient, with a rim light where a material's "_Rim" asks; then the sky gradient
// (with the void's drifting clouds) where nothing covers the far plane; transparent meshes after;
// particles as camera-facing squares; debug lines when shown; then the UI draw list, uploading
// its atlas whenever the atlas's Version changes.
class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // False when a program did not build; Draw then draws nothing.
    bool Ready() const { return m_Ready; }

    void Draw(const Scene& scene, const UIDrawList* ui, int width, int height) override;
    RenderStats LastFrame() const override { return m_Stats; }

    SceneLook& Look() { return m_Look; }

    // Offscreen drawing, for thumbnails: draws only `root` and what stands below it (active or
    // not counts as in the scene: inactive objects are left out) from `pose`, lit as the scene
    // is, and returns `width` x `height` RGBA8 pixels, rows from the top. Where nothing is drawn
    // the pixels are pose.Background (keep its alpha 0 and DrawGradient false for a cut-out).
    // Leaves the window's framebuffer and viewport as they were. Empty when the size is not
    // positive or the renderer is not ready.
    std::vector<std::uint8_t> RenderToPixels(const Transform& root, const CameraPose& pose, int width, int height);
    // The same, written into a region of `image` (its left, top, width and height in pixels),
    // then the image's Version is bumped so the UI uploads it again. False, with an error, when
    // the region does not fit inside the image.
    bool RenderToImage(const Transform& root, const CameraPose& pose, UIImage& image, int left, int top, int width,
                       int height);

    // The pixels of the current framebuffer, RGBA8, rows from the top (screenshots, tests).
    static std::vector<std::uint8_t> ReadPixels(int width, int height);

    // Meshes with buffers on the GPU: each drawn mesh until it is destroyed.
    std::size_t MeshesHeld() const { return m_Meshes.size(); }

private:
    struct MeshBuffers {
        GLuint VertexArray = 0;
        GLuint Vertices = 0;
        GLuint Indices = 0;
        GLuint Morph = 0;  // the morph target's deltas, beside the vertices
        GLsizei IndexCount = 0;
        std::uint64_t Version = 0;
        std::weak_ptr<const void> Life;
    };

    void DrawWorld(const RenderQueue& queue, const CameraPose& pose, int width, int height, bool debugLines);
    void DrawShadowMap(const RenderQueue& queue, const CameraPose& pose, float aspect);
    void DrawBatches(const RenderQueue& queue, bool transparent);
    void DrawParticles(const RenderQueue& queue, const CameraPose& pose, const glm::mat4& viewProjection);
    void DrawDebugLines(const glm::mat4& viewProjection);
    void DrawUI(const UIDrawList& ui, int width, int height);
    void DrawColorVertices(GLenum mode, const glm::mat4& viewProjection);
    const MeshBuffers& BuffersFor(const Mesh& mesh);
    void Upload(const Mesh& mesh, MeshBuffers& buffers);
    void FreeDestroyedMeshes();
    static void DeleteBuffers(const MeshBuffers& buffers);
    // The texture's GL name, uploaded (repeating, with mipmaps) the first time it is asked for.
    GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
    void DrawSky(const glm::mat4& viewProjection);
    // The part of the casters' box the camera sees, grown to the casters that could shade it.
    bool ShadowRegion(const RenderQueue& queue, const CameraPose& pose, float aspect, Vector3& low, Vector3& high) const;
    // Uploads every batch's instances into one buffer; each batch starts at its offset.
    void UploadInstances(const RenderQueue& queue);
    // Draws one batch's instances, which start at firstInstance in the uploaded buffer.
    void DrawBatch(const MeshBatch& batch, std::size_t firstInstance);

    bool m_Ready = false;
    SceneLook m_Look;
    RenderStats m_Stats;
    RenderQueue m_Queue;

    GlShader m_MeshShader;
    GlShader m_DepthShader;
    GlShader m_SkyShader;
    GlShader m_ColorShader;
    GlShader m_UiShader;

    std::unordered_map<std::uint64_t, MeshBuffers> m_Meshes;  // by mesh id
    GLuint m_InstanceBuffer = 0;
    std::vector<float> m_InstanceData;
    std::vector<std::size_t> m_BatchOffsets;  // first instance of each batch

    GLuint m_EmptyVertexArray = 0;
    GLuint m_ColorVertexArray = 0;
    GLuint m_ColorBuffer = 0;
    std::vector<float> m_ColorVertices;  // x y z r g b a

    static constexpr int kShadowMapSize = 1024;
    GLuint m_ShadowFramebuffer = 0;
    GLuint m_ShadowTexture = 0;
    glm::mat4 m_LightViewProjection{1.0f};
    float m_ShadowNormalOffset = 0.0f;  // world units the shadow look-up steps off a surface
    float m_ShadowDepthBias = 0.0f;     // and how much nearer the sun it compares, in map depth
    bool m_HasShadows = false;

    GLuint m_UiVertexArray = 0;
    GLuint m_UiBuffer = 0;
    GLuint m_AtlasTexture = 0;
    GLuint m_WhiteTexture = 0;
    struct UploadedTexture {
        GLuint Name = 0;
        std::shared_ptr<const Texture> Source;  // kept, so the key's address is not reused
    };
    std::unordered_map<const Texture*, UploadedTexture> m_Textures;
    const UIImage* m_AtlasImage = nullptr;
    std::uint64_t m_AtlasVersion = 0;
    int m_AtlasWidth = 0;
    int m_AtlasHeight = 0;
};

}  // namespace engine
