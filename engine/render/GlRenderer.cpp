/*
 * Draws a scene through OpenGL: a shadow map first, then opaque meshes, sky, transparent meshes,
 * particles and debug lines, with the UI on top. A collected queue of batches is flattened into
 * one shared instance buffer, and both the shadow pass and the main pass draw from it using the
 * offsets recorded at that moment. Meshes and textures are uploaded when first drawn and then
 * cached. Passes hand GL state to each other, so their order matters: the shadow map stays on
 * texture unit 0, material textures go to unit 1, and a pass that changes depth or culling state
 * puts it back. An offscreen path runs the same world drawing into a temporary target and copies
 * the pixels out. A current GL context is needed from construction to destruction.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"
#include "engine/render/UIDrawList.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// UploadInstances appends the floats in this order, and DrawBatch addresses them by byte: model at
// 0, tint at 64, rim group at 80, uv at 96. Change the three together.
constexpr int kInstanceFloats = 28;  // model (16), tint (4), rim, checker, morph and padding (4), uv (4)
// 28 floats of 4 bytes make 112 bytes from one instance to the next.
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
// Position (3) and colour (4). DrawColorVertices divides by the same 7 to count vertices.
constexpr GLsizei kColorStride = 7 * sizeof(float);
// How far from the camera's point of interest shadows are drawn, so a fighter flung far away
// does not spread the shadow map thin.
constexpr float kShadowReach = 30.0f;
// The shadow look-up steps this many texels off a surface along its normal.
constexpr float kShadowNormalTexels = 3.0f;
// And compares against a depth this many texels nearer the sun.
constexpr float kShadowBiasTexels = 1.5f;
// The height of the void's cloud layer, below the arena.
constexpr float kCloudDepth = -30.0f;
// An upper limit on the quads one burst adds, whatever count it asks for.
constexpr int kMaxParticlesPerBurst = 64;
// Downward pull in world units per second squared, applied as half of this times age squared.
constexpr float kParticleGravity = 6.0f;

// With a buffer bound, glVertexAttribPointer takes a byte offset into it, passed in a pointer's
// type.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetVec3(GLint location, const Vector3& value) { glUniform3f(location, value.x, value.y, value.z); }
void SetColor3(GLint location, const Color& value) { glUniform3f(location, value.x, value.y, value.z); }

// A stable pseudo-random number in 0..1 for particle `index` of a burst.
float Hash01(std::uint64_t seed, int index, int salt) {
    // A different multiplier for each input keeps index 1 with salt 0 apart from index 0 with salt
    // 1. The unsigned arithmetic wraps on overflow, which is well defined.
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) * 0xBF58476D1CE4E5B9ull +
                      static_cast<std::uint64_t>(salt) * 0x94D049BB133111EBull;
    // The shifts fold high bits into the low ones, because the result is taken from the low 24
    // bits.
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    // 24 bits fit a float exactly, so both ends of the range can occur: 0 gives 0.0 and 0xFFFFFF
    // gives 1.0.
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Where the camera looks at the ground, or a point ahead of it when it looks up.
Vector3 PointOfInterest(const CameraPose& pose) {
    // The ground is the plane y = 0. A camera at height 5 whose forward.y is -0.5 meets it at
    // distance -5 / -0.5 = 10.
    const Vector3 forward = pose.Rotation * kForward;
    // A nearly level view would meet the ground very far off, or divide by zero, so it takes the
    // fallback below.
    if (forward.y < -0.05f) {
        const float distance = -pose.Position.y / forward.y;
        // The distance comes out negative when the camera is already under the ground and looking
        // down.
        if (distance > 0.0f && distance < 200.0f) return pose.Position + forward * distance;
    }
    return pose.Position + forward * 10.0f;
}

}  // namespace

// Builds the five shaders and the GL objects shared by the passes. If a shader fails, m_Ready
// stays false and Draw and RenderToPixels return early, but the remaining objects are still made.
GlRenderer::GlRenderer() {
    const auto build = [](const shaders::ProgramSource& source) {
        return GlShader(source.Name, source.Vertex, source.Fragment);
    };
    m_MeshShader = build(shaders::kMesh);
    m_DepthShader = build(shaders::kDepth);
    m_SkyShader = build(shaders::kSky);
    m_ColorShader = build(shaders::kColor);
    m_UiShader = build(shaders::kUi);
    m_Ready = m_MeshShader.Valid() && m_DepthShader.Valid() && m_SkyShader.Valid() && m_ColorShader.Valid() &&
              m_UiShader.Valid();

    glGenBuffers(1, &m_InstanceBuffer);
    // A core profile refuses to draw without a bound vertex array, so DrawSky, which has no
    // attributes, binds this one.
    glGenVertexArrays(1, &m_EmptyVertexArray);
    // A mesh without a morph target reads this for its deltas.
    glVertexAttrib3f(9, 0.0f, 0.0f, 0.0f);
    // Finding "Clouds" is taken as the sign that the textures are already registered, so a second
    // renderer does not register them again.
    if (!TextureLibrary::Find("Clouds")) ProceduralTextures::RegisterAll();

    glGenVertexArrays(1, &m_ColorVertexArray);
    glGenBuffers(1, &m_ColorBuffer);
    // Each glVertexAttribPointer call stores the buffer bound at that moment in the vertex array.
    // The layout is therefore set once here, and later draws just refill the buffer under the same
    // name.
    glBindVertexArray(m_ColorVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_ColorBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kColorStride, Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kColorStride, Offset(3 * sizeof(float)));

    glGenVertexArrays(1, &m_UiVertexArray);
    glGenBuffers(1, &m_UiBuffer);
    glBindVertexArray(m_UiVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_UiBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), Offset(offsetof(UIVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex), Offset(offsetof(UIVertex, UV)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UIVertex), Offset(offsetof(UIVertex, Tint)));
    glBindVertexArray(0);

    // Stands in when the UI has no usable atlas, so the UI shader has a texture to sample in
    // either case.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_WhiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Just a name for now; DrawUI gives it storage when the first atlas arrives.
    glGenTextures(1, &m_AtlasTexture);

    glGenTextures(1, &m_ShadowTexture);
    glBindTexture(GL_TEXTURE_2D, m_ShadowTexture);
    // Storage without contents: the shadow pass clears it before drawing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of a comparison instead of a depth: 1 where the reference is
    // no farther than the stored depth. With linear filtering, neighbouring results are blended,
    // which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_ShadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_ShadowTexture, 0);
    // There is no colour attachment, so drawing and reading colour must be switched off or the
    // framebuffer may count as incomplete. glDrawBuffers is used because OpenGL ES 3.0 has no
    // glDrawBuffer.
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The shadow map's framebuffer is not complete; drawing without shadows");
        glDeleteFramebuffers(1, &m_ShadowFramebuffer);
        // Zero is what DrawShadowMap and the destructor test for, so a failure here costs the
        // shadows and nothing else.
        m_ShadowFramebuffer = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Used both for meshes that have gone away and for the ones left at destruction. GL ignores a name
// of zero.
void GlRenderer::DeleteBuffers(const MeshBuffers& buffers) {
    glDeleteVertexArrays(1, &buffers.VertexArray);
    glDeleteBuffers(1, &buffers.Vertices);
    glDeleteBuffers(1, &buffers.Indices);
    glDeleteBuffers(1, &buffers.Morph);
}

// The cached names and the shared ones are deleted through GL, so the context must still be
// current here.
GlRenderer::~GlRenderer() {
    for (auto& [mesh, buffers] : m_Meshes) DeleteBuffers(buffers);
    for (auto& [texture, uploaded] : m_Textures) glDeleteTextures(1, &uploaded.Name);
    const GLuint buffers[] = {m_InstanceBuffer, m_ColorBuffer, m_UiBuffer};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {m_EmptyVertexArray, m_ColorVertexArray, m_UiVertexArray};
    glDeleteVertexArrays(3, arrays);
    const GLuint textures[] = {m_WhiteTexture, m_AtlasTexture, m_ShadowTexture};
    glDeleteTextures(3, textures);
    if (m_ShadowFramebuffer) glDeleteFramebuffers(1, &m_ShadowFramebuffer);
}

// Clears the statistics before the early return, so a frame that draws nothing reports nothing.
// The world goes first and the UI over it, both into the framebuffer bound by the caller.
void GlRenderer::Draw(const Scene& scene, const UIDrawList* ui, int width, int height) {
    m_Stats = {};
    if (!m_Ready || width <= 0 || height <= 0) return;
    const Camera* camera = Camera::Main();
    // Without a main camera the world is drawn from a default pose.
    CameraPose pose = camera ? CameraPose::From(*camera) : CameraPose{};
    m_Queue.Collect(scene);
    DrawWorld(m_Queue, pose, width, height, m_ShowDebugLines);
    if (ui && !ui->Vertices.empty()) DrawUI(*ui, width, height);
}

// Finds a mesh's GL objects by its id, making them on first use and refilling them when the mesh's
// version has moved on. The vertex layout is recorded once, at creation. Either upload leaves no
// vertex array bound, so the caller must bind the returned one afterwards.
const GlRenderer::MeshBuffers& GlRenderer::BuffersFor(const Mesh& mesh) {
    auto [it, added] = m_Meshes.try_emplace(mesh.Id());
    MeshBuffers& buffers = it->second;
    if (added) {
        glGenVertexArrays(1, &buffers.VertexArray);
        glGenBuffers(1, &buffers.Vertices);
        glGenBuffers(1, &buffers.Indices);
        glGenBuffers(1, &buffers.Morph);
        glBindVertexArray(buffers.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Uv)));
        // Binding the index buffer while the vertex array is bound records it there; Upload
        // depends on that.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices);
        glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
        // 3 to 6 are the model matrix's columns, 7 the tint, 8 rim, checker and morph, 10 the uv
        // transform. A divisor of 1 advances them per instance. 9 is left out because it holds
        // per-vertex morph deltas, which Upload handles. The pointers are set in DrawBatch, since
        // they differ per batch.
        for (GLuint location : {3u, 4u, 5u, 6u, 7u, 8u, 10u}) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        glBindVertexArray(0);
        // Lets FreeDestroyedMeshes notice that the mesh is gone without keeping it alive.
        buffers.Life = mesh.Life();
        Upload(mesh, buffers);
    } else if (buffers.Version != mesh.Version()) {
        Upload(mesh, buffers);
    }
    return buffers;
}

void GlRenderer::Upload(const Mesh& mesh, MeshBuffers& buffers) {
    // The element buffer is part of the vertex array's state: bind the array first.
    glBindVertexArray(buffers.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    // No bind is needed for the indices: the vertex array bound above brings its own index buffer
    // with it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    if (mesh.HasMorphTarget()) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers.Morph);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.MorphDeltas().size() * sizeof(Vector3)),
                     mesh.MorphDeltas().data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), Offset(0));
    } else {
        // A mesh that has lost its morph target must stop reading the old deltas. A disabled
        // attribute falls back to the constant zero set in the constructor.
        glDisableVertexAttribArray(9);
    }
    // Unbound so that a later index buffer bind cannot alter this mesh's vertex array.
    glBindVertexArray(0);
    buffers.IndexCount = static_cast<GLsizei>(mesh.Indices().size());
    // Recorded after the data is in place, so BuffersFor skips the upload until the version
    // changes again.
    buffers.Version = mesh.Version();
}

// Runs at the start of DrawWorld, so a destroyed mesh's buffers are released at the next world
// drawn, when GL is in use anyway.
void GlRenderer::FreeDestroyedMeshes() {
    std::erase_if(m_Meshes, [](const auto& entry) {
        const MeshBuffers& buffers = entry.second;
        if (!buffers.Life.expired()) return false;
        DeleteBuffers(buffers);
        return true;
    });
}

// Packs the instances of the whole queue into one buffer and notes where each batch starts,
// counted in instances: batches of 3, 5 and 2 start at 0, 3 and 8. It must run before a pass calls
// DrawBatch, and the offsets match this queue alone, by batch index.
void GlRenderer::UploadInstances(const RenderQueue& queue) {
    m_InstanceData.clear();
    m_BatchOffsets.clear();
    std::size_t first = 0;
    for (const MeshBatch& batch : queue.Batches()) {
        m_BatchOffsets.push_back(first);
        for (const MeshInstance& instance : batch.Instances) {
            const float* model = glm::value_ptr(instance.Model);
            m_InstanceData.insert(m_InstanceData.end(), model, model + 16);
            // The 0.0f is padding that fills the rim group up to four floats; without it the uv
            // transform would not start at byte 96.
            m_InstanceData.insert(m_InstanceData.end(),
                                  {instance.Tint.x, instance.Tint.y, instance.Tint.z, instance.Tint.w, instance.Rim,
                                   instance.Checker, instance.Morph, 0.0f, instance.UvTransform.x,
                                   instance.UvTransform.y, instance.UvTransform.z, instance.UvTransform.w});
        }
        first += batch.Instances.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // Fresh storage on each upload lets the driver keep the old contents for draws still in
    // progress instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceData.size() * sizeof(float)),
                 m_InstanceData.data(), GL_STREAM_DRAW);
}

// Draws one batch with whichever shader is in use, so the shadow and main passes share it. OpenGL
// 3.3 and ES 3.0 have no draw call that takes a first instance, so the attribute pointers are
// moved instead: for first instance 3 the base is 3 * 112 = 336 bytes, putting the tint at 400 and
// the uv transform at 432.
void GlRenderer::DrawBatch(const MeshBatch& batch, std::size_t firstInstance) {
    const MeshBuffers& buffers = BuffersFor(*batch.Shape);
    // Must follow BuffersFor, which may have just uploaded and unbound the vertex array.
    glBindVertexArray(buffers.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    const std::size_t base = firstInstance * kInstanceStride;
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes four consecutive locations, one per 16-byte column.
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + column * 16));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + 64));
    // Three components out of four: the last float of this group is padding.
    glVertexAttribPointer(8, 3, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + 80));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + 96));
    glDrawElementsInstanced(GL_TRIANGLES, buffers.IndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.Instances.size()));
    // Shadow passes come through here too, so a batch that casts shadows counts twice.
    ++m_Stats.DrawCalls;
}

// Works out the world box the shadow map should cover: the casters near the point of interest,
// narrowed in x and z to what the camera sees at their height. Returns false when nothing is left
// to shade, and low and high are then not to be used.
bool GlRenderer::ShadowRegion(const RenderQueue& queue, const CameraPose& pose, float aspect, Vector3& low,
                              Vector3& high) const {
    const Vector3 focus = PointOfInterest(pose);
    // Overlaps the casters' bounds with a cube around the focus. With the focus at x = 0, casters
    // from -5 to 80 are cut to -5 to 30.
    const Vector3 casterLow = glm::max(queue.CasterBounds().Min(), focus - Vector3(kShadowReach));
    const Vector3 casterHigh = glm::min(queue.CasterBounds().Max(), focus + Vector3(kShadowReach));
    // A low side above its high side means that the casters lie wholly out of reach.
    if (casterLow.x > casterHigh.x || casterLow.y > casterHigh.y || casterLow.z > casterHigh.z) return false;
    // Where the camera's four corner rays (and its centre) cross the casters' height: the ground it
    // can see. A ray that leaves the height range upward sees no ground beyond that.
    const glm::mat4 inverse = glm::inverse(pose.Projection(aspect) * pose.View());
    // Turns a point of clip space, where z = -1 is the near plane and 1 the far plane, back into
    // world space. The divide by w undoes the perspective.
    const auto unproject = [&inverse](float x, float y, float z) {
        const glm::vec4 p = inverse * glm::vec4(x, y, z, 1.0f);
        return Vector3(p) / p.w;
    };
    Vector3 seenLow(1e30f), seenHigh(-1e30f);
    bool seen = false;
    const float corners[5][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& corner : corners) {
        const Vector3 from = unproject(corner[0], corner[1], -1.0f);
        const Vector3 to = unproject(corner[0], corner[1], 1.0f);
        const Vector3 along = to - from;
        // The part of the ray inside the casters' height, as fractions from near to far plane.
        // From y = 10 down to -90 with casters between 0 and 2, a is 0.1 and b is 0.08, so it
        // enters at 0.08 and leaves at 0.1.
        float enter = 0.0f, leave = 1.0f;
        if (std::abs(along.y) > 1e-6f) {
            const float a = (casterLow.y - from.y) / along.y;
            const float b = (casterHigh.y - from.y) / along.y;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        } else if (from.y < casterLow.y || from.y > casterHigh.y) {
            // A level ray outside the height range never meets it. One inside the range keeps the
            // full 0 to 1.
            continue;
        }
        // The crossing lies before the near plane or beyond the far one.
        if (enter > leave) continue;
        for (const float t : {enter, leave}) {
            const Vector3 point = from + along * t;
            seenLow = glm::min(seenLow, point);
            seenHigh = glm::max(seenHigh, point);
            seen = true;
        }
    }
    low = casterLow;
    high = casterHigh;
    // No sampled ray meets the casters' height, so there is nothing to narrow by and the whole box
    // is kept.
    if (!seen) return true;
    // What is seen, within the casters; upward, everything that could shade it.
    low.x = std::max(low.x, seenLow.x);
    low.z = std::max(low.z, seenLow.z);
    high.x = std::min(high.x, seenHigh.x);
    high.z = std::min(high.z, seenHigh.z);
    return low.x <= high.x && low.z <= high.z;
}

// Fits an orthographic view along the sunlight around the region from ShadowRegion and draws the
// casters' depth into the map. m_HasShadows turns true at the very end, so an early return leaves
// shadows off for this world. The shadow framebuffer stays bound; DrawWorld binds its target
// again.
void GlRenderer::DrawShadowMap(const RenderQueue& queue, const CameraPose& pose, float aspect) {
    m_HasShadows = false;
    if (!m_ShadowFramebuffer || !queue.HasCasters()) return;
    Vector3 low, high;
    if (!ShadowRegion(queue, pose, aspect, low, high)) return;

    // The direction the light travels, from the sun to the ground. It must not be zero, or
    // normalizing it has no meaningful result.
    const Vector3 toward = glm::normalize(m_Look.SunDirection);
    const Vector3 center = (low + high) * 0.5f;
    // Half the box's diagonal, plus a little so that the eye stays apart from the centre even for
    // an empty-sized box.
    const float radius = glm::length(high - low) * 0.5f + 0.5f;
    // lookAt needs an up vector that is not parallel to the view, which kUp would be with the sun
    // overhead.
    const Vector3 up = std::abs(toward.y) > 0.99f ? kForward : kUp;
    const glm::mat4 view = glm::lookAt(center - toward * (radius * 2.0f), center, up);
    // Fit the seen region's corners tightly across the light, for the most texels on what shows;
    // along the light, reach every caster that could stand between the sun and that region.
    Vector3 lightLow(1e30f), lightHigh(-1e30f);
    // The three bits of the index choose low or high for x, y and z: corner 5 is high x, low y,
    // high z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const Vector3 inLight = Vector3(view * glm::vec4(point, 1.0f));
        lightLow = glm::min(lightLow, inLight);
        lightHigh = glm::max(lightHigh, inLight);
    }
    const Vector3 allLow = queue.CasterBounds().Min();
    const Vector3 allHigh = queue.CasterBounds().Max();
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? allHigh.x : allLow.x, (corner & 2) ? allHigh.y : allLow.y,
                            (corner & 4) ? allHigh.z : allLow.z);
        // In this view a larger z is nearer the sun. Raising just that side takes in casters
        // between the sun and the region without spending texels on a wider map.
        lightHigh.z = std::max(lightHigh.z, (view * glm::vec4(point, 1.0f)).z);
    }
    const float margin = 0.5f;
    // ortho takes near and far as distances ahead, hence the swapped signs: z from -20 to -4
    // becomes near 3 and far 21, with one unit to spare at both ends.
    const glm::mat4 projection = glm::ortho(lightLow.x - margin, lightHigh.x + margin, lightLow.y - margin,
                                            lightHigh.y + margin, -lightHigh.z - 1.0f, -lightLow.z + 1.0f);
    m_LightViewProjection = projection * view;
    // World units covered by one texel on the wider side. The offset and bias below scale with it,
    // so they hold for small and large regions alike.
    const float texel = std::max(lightHigh.x - lightLow.x, lightHigh.y - lightLow.y) / static_cast<float>(kShadowMapSize);
    m_ShadowNormalOffset = texel * kShadowNormalTexels;
    // Dividing by the depth range turns world units into the map's 0 to 1 depth. A texel of 0.02
    // over a range of 18 gives 0.03 / 18, about 0.0017.
    m_ShadowDepthBias = texel * kShadowBiasTexels / ((-lightLow.z + 1.0f) - (-lightHigh.z - 1.0f));

    glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing must be on before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides of a face cast a shadow, so open or thin shapes do not let light through.
    glDisable(GL_CULL_FACE);
    // Slope-scaled: a face seen edge-on by the sun is pushed back the most.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 2.0f);
    m_DepthShader.Use();
    glUniformMatrix4fv(m_DepthShader.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(m_LightViewProjection));
    // Goes by index because m_BatchOffsets runs parallel to the batches; skipped ones still hold
    // their place.
    for (std::size_t i = 0; i < queue.Batches().size(); ++i) {
        const MeshBatch& batch = queue.Batches()[i];
        if (!batch.CastShadows) continue;
        DrawBatch(batch, m_BatchOffsets[i]);
    }
    // Left on, this would also push back the faces of the main pass.
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_HasShadows = true;
}

// Draws one queue from one pose into the framebuffer bound on entry, be it the window or an
// offscreen target. Instances are uploaded before the shadow pass, since both passes draw from
// them.
void GlRenderer::DrawWorld(const RenderQueue& queue, const CameraPose& pose, int width, int height, bool debugLines) {
    FreeDestroyedMeshes();
    GLint target = 0;
    // Remembered because the shadow pass binds its own framebuffer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    UploadInstances(queue);
    m_Stats.Instances += queue.InstanceCount();
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    DrawShadowMap(queue, pose, aspect);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    // A scissor rectangle left on would limit the clear as well as the drawing.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& background = pose.Background;
    glClearColor(background.x, background.y, background.z, background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const glm::mat4 viewProjection = pose.Projection(aspect) * pose.View();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Front faces run clockwise on screen through the left-handed camera.
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    m_MeshShader.Use();
    glUniformMatrix4fv(m_MeshShader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(m_MeshShader.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(m_LightViewProjection));
    // The look stores the way the light travels; the shader is given the way back to the sun.
    SetVec3(m_MeshShader.Uniform("uToSun"), -glm::normalize(m_Look.SunDirection));
    // More ambient also raises the sun: the factor is 1 at ambient strength 0, about 1.21 at 0.5
    // and about 1.54 at 1.
    SetColor3(m_MeshShader.Uniform("uSunColor"), m_Look.SunColor * m_Look.SunStrength / (1.0f - m_Look.AmbientStrength * 0.35f));
    SetColor3(m_MeshShader.Uniform("uSkyAmbient"), m_Look.SkyAmbient);
    SetColor3(m_MeshShader.Uniform("uGroundAmbient"), m_Look.GroundAmbient);
    glUniform1f(m_MeshShader.Uniform("uAmbientStrength"), m_Look.AmbientStrength);
    glUniform1f(m_MeshShader.Uniform("uRimStrength"), m_Look.RimStrength);
    SetVec3(m_MeshShader.Uniform("uEye"), pose.Position);
    // When this is 0, the light matrix and depth bias sent along may be left over from an earlier
    // world.
    glUniform1i(m_MeshShader.Uniform("uHasShadows"), m_HasShadows ? 1 : 0);
    glUniform1f(m_MeshShader.Uniform("uShadowTexel"), 1.0f / static_cast<float>(kShadowMapSize));
    glUniform1f(m_MeshShader.Uniform("uShadowNormalOffset"), m_HasShadows ? m_ShadowNormalOffset : 0.0f);
    glUniform1f(m_MeshShader.Uniform("uShadowDepthBias"), m_ShadowDepthBias);
    // The two samplers need separate units: GL does not allow a shadow sampler and an ordinary one
    // to share a unit in a draw.
    glUniform1i(m_MeshShader.Uniform("uShadowMap"), 0);
    glUniform1i(m_MeshShader.Uniform("uMainTexture"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_ShadowTexture);
    glDisable(GL_BLEND);
    DrawBatches(queue, false);

    // Last of the opaque things, at the far plane: only where nothing was drawn.
    if (pose.DrawGradient) DrawSky(viewProjection);
    // DrawSky switched programs, and DrawBatches sets uniforms on the one in use.
    m_MeshShader.Use();

    glEnable(GL_BLEND);
    // Alpha is blended with its own factors so the target's alpha adds up as coverage: a
    // half-transparent surface over alpha 0 leaves 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent things are still hidden by opaque ones, but do not write depth and so do not cut
    // each other out.
    glDepthMask(GL_FALSE);
    DrawBatches(queue, true);
    glDisable(GL_CULL_FACE);
    DrawParticles(queue, pose, viewProjection);
    glDepthMask(GL_TRUE);
    if (debugLines) DrawDebugLines(viewProjection);
    glBindVertexArray(0);
}

// Draws either the opaque or the transparent batches, in queue order. The mesh shader must already
// be in use.
void GlRenderer::DrawBatches(const RenderQueue& queue, bool transparent) {
    const GLint textured = m_MeshShader.Uniform("uTextured");
    bool wasTextured = false;
    // A uniform keeps its value between draws, so it is reset to agree with wasTextured.
    glUniform1i(textured, 0);
    for (std::size_t i = 0; i < queue.Batches().size(); ++i) {
        const MeshBatch& batch = queue.Batches()[i];
        if (batch.Transparent != transparent) continue;
        // Untextured batches skip the look-up altogether.
        const bool hasTexture = batch.MainTexture != nullptr;
        if (hasTexture) {
            // TextureFor may bind while uploading, so unit 1 has to be active first or the shadow
            // map on unit 0 would be replaced. Going back to unit 0 keeps that true for code that
            // follows.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, TextureFor(batch.MainTexture));
            glActiveTexture(GL_TEXTURE0);
        }
        if (hasTexture != wasTextured) glUniform1i(textured, hasTexture ? 1 : 0);
        wasTextured = hasTexture;
        DrawBatch(batch, m_BatchOffsets[i]);
    }
}

// Uploads a texture the first time it is drawn and finds it by its address from then on; unlike a
// mesh, it has no version check here. Creating one binds it on the active unit, so the caller
// chooses the unit beforehand.
GLuint GlRenderer::TextureFor(const std::shared_ptr<const Texture>& texture) {
    auto [it, added] = m_Textures.try_emplace(texture.get());
    if (added) {
        it->second.Source = texture;
        glGenTextures(1, &it->second.Name);
        glBindTexture(GL_TEXTURE_2D, it->second.Name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width, texture->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->Pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        // Reads the mipmaps generated just above; without them this filter would leave the texture
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return it->second.Name;
}

void GlRenderer::DrawSky(const glm::mat4& viewProjection) {
    // The sky lies at the far plane, the same depth the clear wrote, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    m_SkyShader.Use();
    glUniformMatrix4fv(m_SkyShader.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(viewProjection)));
    SetColor3(m_SkyShader.Uniform("uHorizon"), m_Look.HorizonColor);
    SetColor3(m_SkyShader.Uniform("uBelow"), m_Look.BelowColor);
    SetColor3(m_SkyShader.Uniform("uAbove"), m_Look.AboveColor);
    std::shared_ptr<const Texture> clouds;
    // Scale 1, 1 and offset 0, 0: the clouds' uv unchanged unless the void material says
    // otherwise.
    glm::vec4 cloudTransform(1.0f, 1.0f, 0.0f, 0.0f);
    if (MaterialLibrary::Contains(SceneLook::kVoidMaterial)) {
        const std::shared_ptr<Material> material = MaterialLibrary::Get(SceneLook::kVoidMaterial);
        clouds = TextureLibrary::Find(material->GetTexture(Material::kMainTexture));
        cloudTransform = glm::vec4(material->GetTextureScale(Material::kMainTexture),
                                   material->GetTextureOffset(Material::kMainTexture));
    }
    glUniform1i(m_SkyShader.Uniform("uHasClouds"), clouds ? 1 : 0);
    if (clouds) {
        glUniform1i(m_SkyShader.Uniform("uClouds"), 1);
        glUniform4f(m_SkyShader.Uniform("uCloudTransform"), cloudTransform.x, cloudTransform.y, cloudTransform.z,
                    cloudTransform.w);
        glUniform1f(m_SkyShader.Uniform("uCloudDepth"), kCloudDepth);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, TextureFor(clouds));
        glActiveTexture(GL_TEXTURE0);
    }
    glBindVertexArray(m_EmptyVertexArray);
    // Three vertices without attributes; the vertex shader has to place them by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++m_Stats.DrawCalls;
    // Back to the state DrawWorld set before the sky, which the transparent batches rely on.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Keeps no particle state: position, size and fade follow from the burst's age and seed, so the
// same burst at the same age looks the same again.
void GlRenderer::DrawParticles(const RenderQueue& queue, const CameraPose& pose, const glm::mat4& viewProjection) {
    if (queue.Particles().empty()) return;
    m_ColorVertices.clear();
    // The camera's own axes in world space, used to turn the quads to face it.
    const Vector3 right = pose.Rotation * kRight;
    const Vector3 up = pose.Rotation * kUp;
    for (const ParticleBurst& burst : queue.Particles()) {
        // Runs from 0 at birth to 1 at the end. A burst without a lifetime counts as finished,
        // which makes it fully transparent and avoids a division by zero.
        const float life = burst.Lifetime > 0.0f ? burst.Age / burst.Lifetime : 1.0f;
        const int count = std::min(burst.Count, kMaxParticlesPerBurst);
        for (int i = 0; i < count; ++i) {
            // Thrown out and up in a spread, falling back as they fade and shrink.
            const float turn = Hash01(burst.Seed, i, 0) * 6.2831853f;
            // At least 0.2, so particles start upward and the vector normalized below has a
            // length.
            const float rise = 0.2f + 0.8f * Hash01(burst.Seed, i, 1);
            const float pace = 0.5f + 0.5f * Hash01(burst.Seed, i, 2);
            const Vector3 direction = glm::normalize(Vector3(std::cos(turn), rise, std::sin(turn)));
            const float age = burst.Age;
            // Straight flight minus the fall. At age 1 with speed 4 and pace 0.5, a particle has
            // gone 2 units along its direction and dropped 3.
            const Vector3 center = burst.Origin + direction * (burst.StartSpeed * pace * age) -
                                   Vector3(0.0f, 0.5f * kParticleGravity * age * age, 0.0f);
            // Half the quad's side. With StartSize 1 the largest particle starts at 0.2 and ends
            // at 0.06, as 30 percent of the size remains at the end of its life.
            const float half = 0.2f * burst.StartSize * (1.0f - 0.7f * life) * (0.6f + 0.4f * Hash01(burst.Seed, i, 3));
            Color color = burst.StartColor;
            color.w *= 1.0f - life;
            const Vector3 corners[4] = {center - right * half + up * half, center + right * half + up * half,
                                        center + right * half - up * half, center - right * half - up * half};
            // Two triangles that share the diagonal from corner 0 to corner 2.
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                const Vector3& p = corners[corner];
                m_ColorVertices.insert(m_ColorVertices.end(), {p.x, p.y, p.z, color.x, color.y, color.z, color.w});
            }
        }
    }
    DrawColorVertices(GL_TRIANGLES, viewProjection);
}

// Reuses the vertex list of DrawParticles, which is free again because its contents were uploaded
// and drawn before that method returned.
void GlRenderer::DrawDebugLines(const glm::mat4& viewProjection) {
    const auto& lines = Debug::Lines();
    if (lines.empty()) return;
    m_ColorVertices.clear();
    for (const Debug::Line& line : lines) {
        for (const Vector3& p : {line.from, line.to}) {
            m_ColorVertices.insert(m_ColorVertices.end(),
                                   {p.x, p.y, p.z, line.color.x, line.color.y, line.color.z, line.color.w});
        }
    }
    // Over everything, so a ray inside a fighter still shows.
    glDisable(GL_DEPTH_TEST);
    DrawColorVertices(GL_LINES, viewProjection);
    glEnable(GL_DEPTH_TEST);
}

// Uploads m_ColorVertices and draws it as triangles or lines. Blending, depth and culling are left
// as the caller set them.
void GlRenderer::DrawColorVertices(GLenum mode, const glm::mat4& viewProjection) {
    m_ColorShader.Use();
    glUniformMatrix4fv(m_ColorShader.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(m_ColorVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_ColorBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_ColorVertices.size() * sizeof(float)),
                 m_ColorVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(m_ColorVertices.size() / 7));
    ++m_Stats.DrawCalls;
}

// Draws the UI triangles over what the bound framebuffer already holds, in list order, without a
// depth test. The atlas is uploaded again when it has changed.
void GlRenderer::DrawUI(const UIDrawList& ui, int width, int height) {
    GLuint texture = m_WhiteTexture;
    const UIImage* atlas = ui.Atlas;
    // An atlas with fewer than 4 bytes per pixel would make the upload read past its end; the
    // white texture is used instead.
    if (atlas && atlas->Width > 0 && atlas->Height > 0 &&
        atlas->Pixels.size() >= static_cast<std::size_t>(atlas->Width) * static_cast<std::size_t>(atlas->Height) * 4) {
        glBindTexture(GL_TEXTURE_2D, m_AtlasTexture);
        // The image's address is compared too, since another atlas could have the same version and
        // size.
        if (atlas != m_AtlasImage || atlas->Version != m_AtlasVersion || atlas->Width != m_AtlasWidth ||
            atlas->Height != m_AtlasHeight) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            // An unchanged size lets the existing storage and its filter settings be reused.
            if (atlas->Width == m_AtlasWidth && atlas->Height == m_AtlasHeight) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas->Width, atlas->Height, GL_RGBA, GL_UNSIGNED_BYTE,
                                atlas->Pixels.data());
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas->Width, atlas->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             atlas->Pixels.data());
                // This texture has no mipmaps, and GL's default minifying filter expects them.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            }
            m_AtlasImage = atlas;
            m_AtlasVersion = atlas->Version;
            m_AtlasWidth = atlas->Width;
            m_AtlasHeight = atlas->Height;
        }
        texture = m_AtlasTexture;
    }
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_UiShader.Use();
    glUniform2f(m_UiShader.Uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(m_UiShader.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(m_UiVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_UiBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.Vertices.size() * sizeof(UIVertex)), ui.Vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(ui.Vertices.size()));
    ++m_Stats.DrawCalls;
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Reads the bound framebuffer as RGBA bytes with the top row first. GL returns the bottom row
// first, so the rows are reversed: at height 3, row 0 comes from row 2. An empty size gives an
// empty result.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> upsideDown(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    std::vector<std::uint8_t> pixels(upsideDown.size());
    for (int y = 0; y < height; ++y) {
        std::copy_n(upsideDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)),
                    row, pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return pixels;
}

// Draws a subtree into a temporary target and returns its pixels, or an empty vector on failure.
// Binding comes before DrawWorld, which draws into whatever is bound, and reading comes before
// Unbind. It overwrites the shared instance data and batch offsets, so it must not run in the
// middle of another world's drawing.
std::vector<std::uint8_t> GlRenderer::RenderToPixels(const Transform& root, const CameraPose& pose, int width,
                                                     int height) {
    if (!m_Ready || width <= 0 || height <= 0) return {};
    GlFramebuffer target(width, height);
    if (!target.Complete()) return {};
    target.Bind();
    // A queue of its own leaves the frame's m_Queue as it was.
    RenderQueue queue;
    queue.Collect(root);
    // A thumbnail is not part of the frame's figures.
    const RenderStats frame = m_Stats;
    DrawWorld(queue, pose, width, height, false);
    m_Stats = frame;
    std::vector<std::uint8_t> pixels = ReadPixels(width, height);
    target.Unbind();
    return pixels;
}

// Draws a subtree into a rectangle of an existing image, such as a slot in the UI atlas. The image
// is left unchanged when it returns false.
bool GlRenderer::RenderToImage(const Transform& root, const CameraPose& pose, UIImage& image, int left, int top,
                               int width, int height) {
    // The rectangle must lie inside the image and the image must hold 4 bytes per pixel, because
    // the row copies below do no checks of their own.
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > image.Width || top + height > image.Height ||
        image.Pixels.size() < static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4) {
        Log::Error("Cannot draw a {}x{} picture at {},{} into a {}x{} image", width, height, left, top, image.Width,
                   image.Height);
        return false;
    }
    const std::vector<std::uint8_t> pixels = RenderToPixels(root, pose, width, height);
    if (pixels.empty()) return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Byte position of the row's first pixel. In an image 256 wide, with left 10 and top 2,
        // row 0 starts at (2 * 256 + 10) * 4 = 2088.
        const std::size_t to = (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(image.Width) +
                                static_cast<std::size_t>(left)) * 4;
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    image.Pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
    // Tells DrawUI to upload the image again if it is the atlas.
    ++image.Version;
    return true;
}

}  // namespace engine
