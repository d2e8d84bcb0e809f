/*
 * Checks what RenderQueue gathers from a scene: batches of mesh instances, the bounds of shadow
 * casters and the live particle effects. Most tests place objects in a headless runner's scene,
 * call Collect and then read the queue, so every change to a transform, material or renderer has
 * to come before that call. Renderers share a batch when shape, main texture, transparency and
 * shadow casting agree, while colour, texture placement and morph weight don't split them. The
 * blink test needs no scene and asks for a material's shown colour directly.
 */
#include "engine/render/RenderQueue.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::PrimitiveMesh;
using engine::RenderQueue;

// GoogleTest builds a new fixture for each test, so every test starts with its own runner and
// scene.
class RenderQueueTest : public ::testing::Test {
protected:
    // Returns the new renderer so that a caller can adjust it in the same statement, or reach its
    // object and transform through it. Without a parent, nullptr is passed on to the scene.
    MeshRenderer* AddShape(const std::string& name, PrimitiveMesh shape, std::shared_ptr<Material> material,
                           engine::Transform* parent = nullptr) {
        GameObject* object = runner.scene().CreateGameObject(name, parent);
        return object->AddComponent<MeshRenderer>(Mesh::Primitive(shape), std::move(material));
    }

    engine::HeadlessRunner runner;
};

// Six fighters of a few shapes each, every one with its own colour material, and an arena of
// boxes: one batch per shape, not one per renderer.
TEST_F(RenderQueueTest, CopiesOfAShapeShareOneBatchWhateverTheirMaterial) {
    for (int fighter = 0; fighter < 6; ++fighter) {
        auto colour = std::make_shared<Material>("Fighter " + std::to_string(fighter));
        GameObject* root = runner.scene().CreateGameObject("Fighter");
        for (int part = 0; part < 13; ++part) {
            // Parts 0, 3, 6, 9 and 12 are spheres and the other eight are capsules. Six fighters
            // make 30 spheres and 48 capsules, and with the five walls that is 83 instances in
            // three batches.
            AddShape("Part", part % 3 == 0 ? PrimitiveMesh::Sphere : PrimitiveMesh::Capsule, colour, &root->transform());
        }
    }
    for (int box = 0; box < 5; ++box) AddShape("Wall", PrimitiveMesh::Box, std::make_shared<Material>("Wall"));

    RenderQueue queue;
    queue.Collect(runner.scene());
    EXPECT_EQ(queue.Batches().size(), 3u);
    EXPECT_EQ(queue.InstanceCount(), 6 * 13 + 5);
}

// Covers four separate reasons to skip a renderer: it is disabled, its object is inactive, an
// ancestor is inactive, or its colour has zero opacity. All the boxes share one shape, so the
// instance count alone shows whether one slipped through.
TEST_F(RenderQueueTest, HiddenObjectsAndRenderersAreLeftOut) {
    auto material = std::make_shared<Material>("Plain");
    MeshRenderer* shown = AddShape("Shown", PrimitiveMesh::Box, material);
    AddShape("Switched off", PrimitiveMesh::Box, material)->SetEnabled(false);
    AddShape("Inactive", PrimitiveMesh::Box, material)->gameObject().SetActive(false);
    GameObject* hiddenParent = runner.scene().CreateGameObject("Hidden parent");
    AddShape("Below a hidden parent", PrimitiveMesh::Box, material, &hiddenParent->transform());
    hiddenParent->SetActive(false);
    auto invisible = std::make_shared<Material>("Invisible");
    invisible->SetMainColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    AddShape("Fully transparent", PrimitiveMesh::Box, invisible);
    // Only the visible box is moved, so its x of 3 identifies the one instance that is left.
    shown->transform().SetPosition({3.0f, 0.0f, 0.0f});

    RenderQueue queue;
    queue.Collect(runner.scene());
    ASSERT_EQ(queue.InstanceCount(), 1);
    // GLM matrices are indexed by column first, so column 3 holds the translation and its element
    // 0 is x.
    EXPECT_FLOAT_EQ(queue.Batches()[0].Instances[0].Model[3][0], 3.0f);
}

TEST_F(RenderQueueTest, CollectingOneObjectTakesOnlyWhatStandsBelowIt) {
    auto material = std::make_shared<Material>("Plain");
    GameObject* root = runner.scene().CreateGameObject("Item");
    AddShape("Fist", PrimitiveMesh::Sphere, material, &root->transform());
    AddShape("Elsewhere", PrimitiveMesh::Capsule, material);

    RenderQueue queue;
    // Starts from a transform instead of the scene. The object outside it has a different shape,
    // so taking it in would add a second batch.
    queue.Collect(root->transform());
    ASSERT_EQ(queue.Batches().size(), 1u);
    EXPECT_EQ(queue.Batches()[0].Shape, Mesh::Primitive(PrimitiveMesh::Sphere).get());
}

// Three boxes of one shape end up in three batches: the glass is transparent at opacity 0.35, and
// the two opaque ones differ in whether they cast shadows.
TEST_F(RenderQueueTest, TransparentAndShadowlessMeshesDrawApartAndCastNoShadow) {
    auto glass = std::make_shared<Material>("Glass");
    glass->SetMainColor(Color(0.8f, 0.9f, 1.0f, 0.35f));
    AddShape("Glass", PrimitiveMesh::Box, glass);
    AddShape("Solid", PrimitiveMesh::Box, std::make_shared<Material>("Solid"))->transform().SetPosition({10, 0, 0});
    AddShape("No shadow", PrimitiveMesh::Box, std::make_shared<Material>("Solid"))->SetCastShadows(false);

    RenderQueue queue;
    queue.Collect(runner.scene());
    ASSERT_EQ(queue.Batches().size(), 3u);
    int transparent = 0, casting = 0;
    for (const auto& batch : queue.Batches()) {
        transparent += batch.Transparent ? 1 : 0;
        casting += batch.CastShadows ? 1 : 0;
        if (batch.Transparent) {
            EXPECT_FALSE(batch.CastShadows);
        }
    }
    EXPECT_EQ(transparent, 1);
    EXPECT_EQ(casting, 1);
    // Only the solid caster at x = 10 counts for the shadow map's box.
    ASSERT_TRUE(queue.HasCasters());
    // A box at the origin counted along with the one at 10 would span -0.5 to 10.5 and pull the
    // centre to 5.
    EXPECT_FLOAT_EQ(queue.CasterBounds().Center.x, 10.0f);
}

TEST_F(RenderQueueTest, TexturedMaterialsBatchByTextureWithTheirCoordinatesAndMorphsTakeTheirWeight) {
    // Materials refer to textures by name, so this has to be registered before the name is looked
    // up. "Nowhere" is left unregistered on purpose for the material below.
    engine::TextureLibrary::Register(engine::Texture{"Checks", 1, 1, {10, 20, 30, 255}});
    auto plain = std::make_shared<Material>("Plain");
    auto textured = std::make_shared<Material>("Textured");
    textured->SetTexture(Material::kMainTexture, "Checks");
    textured->SetTextureScale(Material::kMainTexture, {2.0f, 3.0f});
    textured->SetTextureOffset(Material::kMainTexture, {0.5f, 0.25f});
    auto missing = std::make_shared<Material>("Missing");
    missing->SetTexture(Material::kMainTexture, "Nowhere");
    AddShape("Plain", PrimitiveMesh::Box, plain);
    AddShape("Textured", PrimitiveMesh::Box, textured);
    AddShape("Missing", PrimitiveMesh::Box, missing);  // draws as untextured

    // A clone is a mesh of its own, so the morph target doesn't touch the box that the other
    // renderers share, and its instances go into a separate batch.
    auto muscle = engine::Mesh::Primitive(PrimitiveMesh::Box)->Clone();
    // The target needs one move per vertex. Moving each by 0.1 takes the far side from 0.5 to 0.6
    // at full weight, and the bounds check at the end expects that 0.6, not the 0.575 which a
    // weight of 0.75 would give.
    muscle->SetMorphTarget(std::vector<engine::Vector3>(muscle->Vertices().size(), engine::Vector3(0.1f)));
    MeshRenderer* grown = AddShape("Grown", PrimitiveMesh::Box, plain);
    grown->SetMesh(muscle);
    grown->SetMorphWeight(0.75f);
    AddShape("No target", PrimitiveMesh::Sphere, plain)->SetMorphWeight(0.5f);

    RenderQueue queue;
    queue.Collect(runner.scene());
    // Matches by pointer, with a null texture standing for untextured. The result points into the
    // queue's own batches, so it must not be kept across another Collect.
    const auto batchOf = [&](const engine::Mesh* mesh, const engine::Texture* texture) -> const engine::MeshBatch* {
        for (const engine::MeshBatch& batch : queue.Batches()) {
            if (batch.Shape == mesh && batch.MainTexture.get() == texture) return &batch;
        }
        return nullptr;
    };
    const engine::Mesh* box = engine::Mesh::Primitive(PrimitiveMesh::Box).get();
    const engine::MeshBatch* untextured = batchOf(box, nullptr);
    const engine::MeshBatch* checks = batchOf(box, engine::TextureLibrary::Find("Checks").get());
    ASSERT_NE(untextured, nullptr);
    ASSERT_NE(checks, nullptr);
    // These are the plain box and the one whose texture can't be found. The grown box uses the
    // clone and is not among them.
    EXPECT_EQ(untextured->Instances.size(), 2u);
    // The first two values are the texture scale and the last two the offset, so this is the
    // neutral placement.
    EXPECT_EQ(untextured->Instances[0].UvTransform, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    ASSERT_EQ(checks->Instances.size(), 1u);
    EXPECT_EQ(checks->Instances[0].UvTransform, glm::vec4(2.0f, 3.0f, 0.5f, 0.25f));

    const engine::MeshBatch* morphed = batchOf(muscle.get(), nullptr);
    ASSERT_NE(morphed, nullptr);
    EXPECT_FLOAT_EQ(morphed->Instances[0].Morph, 0.75f);
    const engine::MeshBatch* round = batchOf(engine::Mesh::Primitive(PrimitiveMesh::Sphere).get(), nullptr);
    ASSERT_NE(round, nullptr);
    EXPECT_FLOAT_EQ(round->Instances[0].Morph, 0.0f);  // nothing to morph
    // The grown body's box is the one its shadow is fitted to.
    EXPECT_NEAR(queue.CasterBounds().Max().x, 0.6f, 1e-5f);
}

TEST(RenderQueueColor, BlinkMixesTheMainColourTowardTheBlinkColour) {
    Material material("Flash");
    material.SetMainColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(RenderQueue::ShownColor(material), material.MainColor()) << "no blink properties";
    material.SetColor("_ColorBlink", Color(1.0f, 1.0f, 1.0f, 0.5f));
    material.SetFloat("_Blink", 0.5f);
    const Color shown = RenderQueue::ShownColor(material);
    // Half-way from 0.2 to 1 is 0.6, and likewise 0.4 gives 0.7 and 0.6 gives 0.8. The blink
    // colour's opacity of 0.5 plays no part in the mix.
    EXPECT_FLOAT_EQ(shown.x, 0.6f);
    EXPECT_FLOAT_EQ(shown.y, 0.7f);
    EXPECT_FLOAT_EQ(shown.z, 0.8f);
    EXPECT_FLOAT_EQ(shown.w, 1.0f) << "a flash keeps the surface's own opacity";
    material.SetFloat("_Blink", 3.0f);
    // Unclamped, a blink of 3 would give 0.2 + 0.8 * 3 = 2.6.
    EXPECT_FLOAT_EQ(RenderQueue::ShownColor(material).x, 1.0f) << "blink is clamped to 1";
}

TEST_F(RenderQueueTest, LiveParticleEffectsAreListedWithTheirAge) {
    GameObject* object = runner.scene().CreateGameObject("Sparks");
    object->transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->SetEmissionCount(12);
    effect->SetDuration(0.5f);
    effect->SetStartLifetime(0.8f);
    effect->Play();
    runner.Step(15);  // a quarter of a second

    RenderQueue queue;
    queue.Collect(runner.scene());
    ASSERT_EQ(queue.Particles().size(), 1u);
    // The runner makes 60 steps a second, so the tolerance of 0.02 leaves room for one step more
    // or less.
    EXPECT_NEAR(queue.Particles()[0].Age, 0.25f, 0.02f);
    EXPECT_EQ(queue.Particles()[0].Count, 12);
    EXPECT_EQ(queue.Particles()[0].Origin, engine::Vector3(1.0f, 2.0f, 3.0f));

    runner.Step(60);  // past the particles' lifetime
    // By now 75 steps, or 1.25 seconds, have passed, more than the lifetime of 0.8. Reusing the
    // queue also shows that Collect starts over, as the entry from the first call must be gone.
    queue.Collect(runner.scene());
    EXPECT_TRUE(queue.Particles().empty());
}

}  // namespace
