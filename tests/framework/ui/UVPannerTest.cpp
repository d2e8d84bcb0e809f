/*
 * Checks two ways of scrolling a texture: one rewrites the coordinates of a private mesh copy, the
 * other moves the texture offset of a shared material. The first must leave the shared mesh alone,
 * so only its holder changes; the second must leave the meshes alone, so each renderer with that
 * material moves together. Both are stepped at a fixed 60 frames a second, which turns frame
 * counts into exact distances.
 */
#include "framework/ui/UVPanner.h"
#include "framework/ui/UVPannerPerformance.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CopperleafSDK::UVPanner;
using CopperleafSDK::UVPannerPerformance;
using engine::Vector2;

constexpr float k_Frame = 1.0f / 60.0f;

class UVPannerTest : public testing::Test {
protected:
    void TearDown() override { m_Runner.Shutdown(); }

    // A quad with its own corners' coordinates 0..1, shared as an asset would be.
    std::shared_ptr<const engine::Mesh> SharedQuad() { return engine::Mesh::Primitive(engine::PrimitiveMesh::Quad); }

    // Holders share one quad, and share a material too when given the same one. The mesh tests
    // need no material, hence the null default.
    engine::MeshRenderer* Holder(const char* i_Name, std::shared_ptr<engine::Material> i_Material = nullptr) {
        engine::GameObject* object = m_Runner.scene().CreateGameObject(i_Name);
        return object->AddComponent<engine::MeshRenderer>(SharedQuad(), std::move(i_Material));
    }

    engine::HeadlessRunner m_Runner;
    engine::LogCapture m_Log;
};

// Scrolling adds up many small float steps, so the sums are compared with a tolerance instead of
// exactly.
void ExpectUv(const Vector2& i_Actual, const Vector2& i_Expected) {
    EXPECT_NEAR(i_Actual.x, i_Expected.x, 1e-4f);
    EXPECT_NEAR(i_Actual.y, i_Expected.y, 1e-4f);
}

TEST_F(UVPannerTest, TheHolderGetsItsOwnScaledCopyWhoseCoordinatesScrollWithoutWrapping) {
    engine::MeshRenderer* holder = Holder("Track");
    auto* panner = holder->gameObject().AddComponent<UVPanner>();
    panner->MeshFilter = holder;
    panner->UVScale = {2.0f, 0.5f};
    panner->UVPanDirection = {1.0f, -2.0f};
    panner->AnimationSpeed = 3.0f;
    const auto shared = SharedQuad();
    std::vector<Vector2> original;
    // Copied by value before the panner runs, so that later changes to either mesh can be told
    // apart from the starting coordinates.
    for (const engine::MeshVertex& vertex : shared->Vertices()) original.push_back(vertex.Uv);

    m_Runner.Step();  // start, then the first frame's move
    ASSERT_NE(panner->Mesh(), nullptr);
    EXPECT_NE(holder->GetMesh().get(), shared.get());
    EXPECT_EQ(holder->GetMesh().get(), panner->Mesh().get());
    m_Runner.Step(59);  // one second in all
    // Direction times speed for one second: (3, -6).
    const Vector2 moved = Vector2(1.0f, -2.0f) * 3.0f;
    const auto& vertices = holder->GetMesh()->Vertices();
    ASSERT_EQ(vertices.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        // Scale applies to the coordinate only, not to the movement: corner (1, 1) becomes (2,
        // 0.5) + (3, -6) = (5, -5.5).
        ExpectUv(vertices[i].Uv, original[i] * Vector2(2.0f, 0.5f) + moved);
        ExpectUv(shared->Vertices()[i].Uv, original[i]);  // the asset is untouched
        EXPECT_EQ(vertices[i].Position, shared->Vertices()[i].Position);
    }
    EXPECT_GT(vertices.front().Uv.x, 1.0f);  // no wrapping

    // Game time: slow motion slows the scroll.
    engine::Time::SetTimeScale(0.5f);
    const Vector2 before = holder->GetMesh()->Vertices().front().Uv;
    m_Runner.Step(60);
    // 60 frames at half speed are half a second of game time, so the move is (1.5, -3).
    ExpectUv(holder->GetMesh()->Vertices().front().Uv, before + moved * 0.5f);
}

TEST_F(UVPannerTest, APannerWithoutAMeshSaysSoAndDoesNothing) {
    engine::GameObject* object = m_Runner.scene().CreateGameObject("Empty");
    // MeshFilter is left unset, and the object has no renderer either.
    auto* panner = object->AddComponent<UVPanner>();
    panner->AnimationSpeed = 1.0f;
    m_Runner.Step(3);
    EXPECT_EQ(panner->Mesh(), nullptr);
    EXPECT_TRUE(m_Log.Contains(engine::LogLevel::Error, "[UVPanner] 'Empty' has no mesh to scroll"));
}

TEST_F(UVPannerTest, TheMaterialsOffsetShowsTheLastFramesAndEveryWearerScrollsTogether) {
    auto material = std::make_shared<engine::Material>("Clouds");
    material->SetTexture(engine::Material::kMainTexture, "Clouds");
    material->SetTextureScale(engine::Material::kMainTexture, {4.0f, 4.0f});
    material->SetTextureOffset("_DetailTex", {0.25f, 0.0f});
    engine::MeshRenderer* first = Holder("First", material);
    engine::MeshRenderer* second = Holder("Second", material);
    // Only the first holder has a panner; the second moves purely because it wears the same
    // material.
    auto* panner = first->gameObject().AddComponent<UVPannerPerformance>();
    panner->Material = material;
    panner->TextureName = engine::Material::kMainTexture;
    panner->AnimationDir = {0.5f, 1.0f};
    panner->AnimationSpeed = 0.6f;
    // (0.5, 1) * 0.6 / 60 = (0.005, 0.01) a frame.
    const Vector2 perFrame = Vector2(0.5f, 1.0f) * 0.6f * k_Frame;

    m_Runner.Step();
    // The offset is written to the material before it is advanced, so after one frame the material
    // still shows zero while the panner already holds one frame's move.
    ExpectUv(material->GetTextureOffset(engine::Material::kMainTexture), Vector2(0.0f));
    ExpectUv(panner->TextureOffset(), perFrame);
    m_Runner.Step(9);
    // Ten frames have run, but the material trails by one and shows nine: (0.045, 0.09).
    ExpectUv(first->Material()->GetTextureOffset(engine::Material::kMainTexture), perFrame * 9.0f);
    ExpectUv(second->Material()->GetTextureOffset(engine::Material::kMainTexture), perFrame * 9.0f);
    // Only the named property moves; the meshes are the shared ones still.
    ExpectUv(material->GetTextureScale(engine::Material::kMainTexture), {4.0f, 4.0f});
    ExpectUv(material->GetTextureOffset("_DetailTex"), {0.25f, 0.0f});
    // Compares pointers, which works because the primitive quad is the same shared object on each
    // request.
    EXPECT_EQ(first->GetMesh(), SharedQuad());

    // Without a material it has nothing to move.
    panner->Material = nullptr;
    m_Runner.Step(2);
    // Two more frames ran, yet the offset stays where the ninth move left it.
    ExpectUv(material->GetTextureOffset(engine::Material::kMainTexture), perFrame * 9.0f);
}

}  // namespace
