#include "engine/render/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Mesh.h"
#include "engine/render/UIDrawList.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

constexpr int kInstanceFloats = 24;  // model (16), tint (4), rim and checker (2), padding
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
constexpr GLsizei kColorStride = 7 * sizeof(float);
// How far from the camera's point of interest shadows are drawn, so a fighter flung far away
// does not spread the shadow map thin.
constexpr float kShadowReach = 30.0f;
constexpr int kMaxParticlesPerBurst = 64;
constexpr float kParticleGravity = 6.0f;

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void SetVec3(GLint location, const Vector3& value) { glUniform3f(location, value.x, value.y, value.z); }
void SetColor3(GLint location, const Color& value) { glUniform3f(location, value.x, value.y, value.z); }

// A stable pseudo-random number in 0..1 for particle `index` of a burst.
float Hash01(std::uint64_t seed, int index, int salt) {
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index) * 0xBF58476D1CE4E5B9ull +
                      static_cast<std::uint64_t>(salt) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Where the camera looks at the ground, or a point ahead of it when it looks up.
Vector3 PointOfInterest(const CameraPose& pose) {
    const Vector3 forward = pose.Rotation * kForward;
    if (forward.y < -0.05f) {
        const float distance = -pose.Position.y / forward.y;
        if (distance > 0.0f && distance < 200.0f) return pose.Position + forward * distance;
    }
    return pose.Position + forward * 10.0f;
}

}  // namespace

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
    glGenVertexArrays(1, &m_EmptyVertexArray);

    glGenVertexArrays(1, &m_ColorVertexArray);
    glGenBuffers(1, &m_ColorBuffer);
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

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_WhiteTexture);
    glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &m_AtlasTexture);

    glGenTextures(1, &m_ShadowTexture);
    glBindTexture(GL_TEXTURE_2D, m_ShadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &m_ShadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_ShadowTexture, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("The shadow map's framebuffer is not complete; drawing without shadows");
        glDeleteFramebuffers(1, &m_ShadowFramebuffer);
        m_ShadowFramebuffer = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlRenderer::~GlRenderer() {
    for (auto& [mesh, buffers] : m_Meshes) {
        glDeleteVertexArrays(1, &buffers.VertexArray);
        glDeleteBuffers(1, &buffers.Vertices);
        glDeleteBuffers(1, &buffers.Indices);
    }
    const GLuint buffers[] = {m_InstanceBuffer, m_ColorBuffer, m_UiBuffer};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {m_EmptyVertexArray, m_ColorVertexArray, m_UiVertexArray};
    glDeleteVertexArrays(3, arrays);
    const GLuint textures[] = {m_WhiteTexture, m_AtlasTexture, m_ShadowTexture};
    glDeleteTextures(3, textures);
    if (m_ShadowFramebuffer) glDeleteFramebuffers(1, &m_ShadowFramebuffer);
}

void GlRenderer::Draw(const Scene& scene, const UIDrawList* ui, int width, int height) {
    m_Stats = {};
    if (!m_Ready || width <= 0 || height <= 0) return;
    const Camera* camera = Camera::Main();
    CameraPose pose = camera ? CameraPose::From(*camera) : CameraPose{};
    m_Queue.Collect(scene);
    DrawWorld(m_Queue, pose, width, height, m_ShowDebugLines);
    if (ui && !ui->Vertices.empty()) DrawUI(*ui, width, height);
}

const GlRenderer::MeshBuffers& GlRenderer::BuffersFor(const Mesh& mesh) {
    auto [it, added] = m_Meshes.try_emplace(mesh.Id());
    MeshBuffers& buffers = it->second;
    if (added) {
        glGenVertexArrays(1, &buffers.VertexArray);
        glGenBuffers(1, &buffers.Vertices);
        glGenBuffers(1, &buffers.Indices);
        glBindVertexArray(buffers.VertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.Vertices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, Uv)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices);
        glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
        for (GLuint location = 3; location <= 8; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        glBindVertexArray(0);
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
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    buffers.IndexCount = static_cast<GLsizei>(mesh.Indices().size());
    buffers.Version = mesh.Version();
}

void GlRenderer::FreeDestroyedMeshes() {
    std::erase_if(m_Meshes, [](const auto& entry) {
        const MeshBuffers& buffers = entry.second;
        if (!buffers.Life.expired()) return false;
        glDeleteVertexArrays(1, &buffers.VertexArray);
        glDeleteBuffers(1, &buffers.Vertices);
        glDeleteBuffers(1, &buffers.Indices);
        return true;
    });
}

void GlRenderer::UploadInstances(const RenderQueue& queue) {
    m_InstanceData.clear();
    m_BatchOffsets.clear();
    std::size_t first = 0;
    for (const MeshBatch& batch : queue.Batches()) {
        m_BatchOffsets.push_back(first);
        for (const MeshInstance& instance : batch.Instances) {
            const float* model = glm::value_ptr(instance.Model);
            m_InstanceData.insert(m_InstanceData.end(), model, model + 16);
            m_InstanceData.insert(m_InstanceData.end(), {instance.Tint.x, instance.Tint.y, instance.Tint.z,
                                                         instance.Tint.w, instance.Rim, instance.Checker, 0.0f, 0.0f});
        }
        first += batch.Instances.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_InstanceData.size() * sizeof(float)),
                 m_InstanceData.data(), GL_STREAM_DRAW);
}

void GlRenderer::DrawBatch(const MeshBatch& batch, std::size_t firstInstance) {
    const MeshBuffers& buffers = BuffersFor(*batch.Shape);
    glBindVertexArray(buffers.VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    const std::size_t base = firstInstance * kInstanceStride;
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + column * 16));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + 64));
    glVertexAttribPointer(8, 2, GL_FLOAT, GL_FALSE, kInstanceStride, Offset(base + 80));
    glDrawElementsInstanced(GL_TRIANGLES, buffers.IndexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.Instances.size()));
    ++m_Stats.DrawCalls;
}

void GlRenderer::DrawShadowMap(const RenderQueue& queue, const CameraPose& pose) {
    m_HasShadows = false;
    if (!m_ShadowFramebuffer || !queue.HasCasters()) return;
    const Vector3 focus = PointOfInterest(pose);
    const Vector3 low = glm::max(queue.CasterBounds().Min(), focus - Vector3(kShadowReach));
    const Vector3 high = glm::min(queue.CasterBounds().Max(), focus + Vector3(kShadowReach));
    if (low.x > high.x || low.y > high.y || low.z > high.z) return;

    const Vector3 toward = glm::normalize(m_Look.SunDirection);
    const Vector3 center = (low + high) * 0.5f;
    const float radius = glm::length(high - low) * 0.5f + 0.5f;
    const Vector3 up = std::abs(toward.y) > 0.99f ? kForward : kUp;
    const glm::mat4 view = glm::lookAt(center - toward * (radius * 2.0f), center, up);
    // Fit the box's corners tightly, for the most texels on what is there.
    Vector3 lightLow(1e30f), lightHigh(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        const Vector3 inLight = Vector3(view * glm::vec4(point, 1.0f));
        lightLow = glm::min(lightLow, inLight);
        lightHigh = glm::max(lightHigh, inLight);
    }
    const glm::mat4 projection =
        glm::ortho(lightLow.x - 0.5f, lightHigh.x + 0.5f, lightLow.y - 0.5f, lightHigh.y + 0.5f, -lightHigh.z - 1.0f,
                   -lightLow.z + 1.0f);
    m_LightViewProjection = projection * view;

    glBindFramebuffer(GL_FRAMEBUFFER, m_ShadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    m_DepthShader.Use();
    glUniformMatrix4fv(m_DepthShader.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(m_LightViewProjection));
    for (std::size_t i = 0; i < queue.Batches().size(); ++i) {
        const MeshBatch& batch = queue.Batches()[i];
        if (!batch.CastShadows) continue;
        DrawBatch(batch, m_BatchOffsets[i]);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_HasShadows = true;
}

void GlRenderer::DrawWorld(const RenderQueue& queue, const CameraPose& pose, int width, int height, bool debugLines) {
    FreeDestroyedMeshes();
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    UploadInstances(queue);
    m_Stats.Instances += queue.InstanceCount();
    DrawShadowMap(queue, pose);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& background = pose.Background;
    glClearColor(background.x, background.y, background.z, background.w);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewProjection = pose.Projection(aspect) * pose.View();
    if (pose.DrawGradient) {
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        m_SkyShader.Use();
        glUniformMatrix4fv(m_SkyShader.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(glm::inverse(viewProjection)));
        SetColor3(m_SkyShader.Uniform("uHorizon"), m_Look.HorizonColor);
        SetColor3(m_SkyShader.Uniform("uBelow"), m_Look.BelowColor);
        SetColor3(m_SkyShader.Uniform("uAbove"), m_Look.AboveColor);
        glBindVertexArray(m_EmptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++m_Stats.DrawCalls;
    }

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
    SetVec3(m_MeshShader.Uniform("uToSun"), -glm::normalize(m_Look.SunDirection));
    SetColor3(m_MeshShader.Uniform("uSunColor"), m_Look.SunColor * m_Look.SunStrength / (1.0f - m_Look.AmbientStrength * 0.35f));
    SetColor3(m_MeshShader.Uniform("uSkyAmbient"), m_Look.SkyAmbient);
    SetColor3(m_MeshShader.Uniform("uGroundAmbient"), m_Look.GroundAmbient);
    glUniform1f(m_MeshShader.Uniform("uAmbientStrength"), m_Look.AmbientStrength);
    glUniform1f(m_MeshShader.Uniform("uRimStrength"), m_Look.RimStrength);
    SetVec3(m_MeshShader.Uniform("uEye"), pose.Position);
    glUniform1i(m_MeshShader.Uniform("uHasShadows"), m_HasShadows ? 1 : 0);
    glUniform1f(m_MeshShader.Uniform("uShadowTexel"), 1.0f / static_cast<float>(kShadowMapSize));
    glUniform1i(m_MeshShader.Uniform("uShadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_ShadowTexture);
    glDisable(GL_BLEND);
    DrawBatches(queue, false);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(queue, true);
    glDisable(GL_CULL_FACE);
    DrawParticles(queue, pose, viewProjection);
    glDepthMask(GL_TRUE);
    if (debugLines) DrawDebugLines(viewProjection);
    glBindVertexArray(0);
}

void GlRenderer::DrawBatches(const RenderQueue& queue, bool transparent) {
    for (std::size_t i = 0; i < queue.Batches().size(); ++i) {
        const MeshBatch& batch = queue.Batches()[i];
        if (batch.Transparent != transparent) continue;
        DrawBatch(batch, m_BatchOffsets[i]);
    }
}

void GlRenderer::DrawParticles(const RenderQueue& queue, const CameraPose& pose, const glm::mat4& viewProjection) {
    if (queue.Particles().empty()) return;
    m_ColorVertices.clear();
    const Vector3 right = pose.Rotation * kRight;
    const Vector3 up = pose.Rotation * kUp;
    for (const ParticleBurst& burst : queue.Particles()) {
        const float life = burst.Lifetime > 0.0f ? burst.Age / burst.Lifetime : 1.0f;
        const int count = std::min(burst.Count, kMaxParticlesPerBurst);
        for (int i = 0; i < count; ++i) {
            // Thrown out and up in a spread, falling back as they fade and shrink.
            const float turn = Hash01(burst.Seed, i, 0) * 6.2831853f;
            const float rise = 0.2f + 0.8f * Hash01(burst.Seed, i, 1);
            const float pace = 0.5f + 0.5f * Hash01(burst.Seed, i, 2);
            const Vector3 direction = glm::normalize(Vector3(std::cos(turn), rise, std::sin(turn)));
            const float age = burst.Age;
            const Vector3 center = burst.Origin + direction * (burst.StartSpeed * pace * age) -
                                   Vector3(0.0f, 0.5f * kParticleGravity * age * age, 0.0f);
            const float half = 0.2f * burst.StartSize * (1.0f - 0.7f * life) * (0.6f + 0.4f * Hash01(burst.Seed, i, 3));
            Color color = burst.StartColor;
            color.w *= 1.0f - life;
            const Vector3 corners[4] = {center - right * half + up * half, center + right * half + up * half,
                                        center + right * half - up * half, center - right * half - up * half};
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                const Vector3& p = corners[corner];
                m_ColorVertices.insert(m_ColorVertices.end(), {p.x, p.y, p.z, color.x, color.y, color.z, color.w});
            }
        }
    }
    DrawColorVertices(GL_TRIANGLES, viewProjection);
}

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

void GlRenderer::DrawUI(const UIDrawList& ui, int width, int height) {
    GLuint texture = m_WhiteTexture;
    const UIImage* atlas = ui.Atlas;
    if (atlas && atlas->Width > 0 && atlas->Height > 0 &&
        atlas->Pixels.size() >= static_cast<std::size_t>(atlas->Width) * static_cast<std::size_t>(atlas->Height) * 4) {
        glBindTexture(GL_TEXTURE_2D, m_AtlasTexture);
        if (atlas != m_AtlasImage || atlas->Version != m_AtlasVersion || atlas->Width != m_AtlasWidth ||
            atlas->Height != m_AtlasHeight) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            if (atlas->Width == m_AtlasWidth && atlas->Height == m_AtlasHeight) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas->Width, atlas->Height, GL_RGBA, GL_UNSIGNED_BYTE,
                                atlas->Pixels.data());
            } else {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas->Width, atlas->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             atlas->Pixels.data());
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

std::vector<std::uint8_t> GlRenderer::RenderToPixels(const Transform& root, const CameraPose& pose, int width,
                                                     int height) {
    if (!m_Ready || width <= 0 || height <= 0) return {};
    GlFramebuffer target(width, height);
    if (!target.Complete()) return {};
    target.Bind();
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

bool GlRenderer::RenderToImage(const Transform& root, const CameraPose& pose, UIImage& image, int left, int top,
                               int width, int height) {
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
        const std::size_t to = (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(image.Width) +
                                static_cast<std::size_t>(left)) * 4;
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                    image.Pixels.begin() + static_cast<std::ptrdiff_t>(to));
    }
    ++image.Version;
    return true;
}

}  // namespace engine
