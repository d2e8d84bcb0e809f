/*
 * Checks how a mesh renderer hands out private copies of shared materials and how it works out its
 * bounds in the world. The material tests start from library materials, ask for an instance
 * material, and then compare pointers and properties on both sides to see which renderer and slot
 * a change reaches. The bounds tests place a box through transforms and compare the result with
 * sizes worked out by hand. Objects live in the scene of the runner that the fixture holds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Material;
using engine::MaterialLibrary;
using engine::MeshRenderer;
using engine::Vector3;

class MeshRendererTest : public ::testing::Test {
protected:
    // Builds an object with a box mesh. Without a material the renderer still has slot 0, only
    // empty, which the test of missing materials depends on.
    MeshRenderer* MakeRenderer(const std::string& name, std::shared_ptr<Material> material = nullptr) {
        engine::GameObject* object = runner.scene().CreateGameObject(name);
        return object->AddComponent<MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveMesh::Box), std::move(material));
    }

    engine::HeadlessRunner runner;
};

TEST_F(MeshRendererTest, AnInstanceMaterialChangesThisRendererOnly) {
    const auto red = MaterialLibrary::Get("Red");
    red->SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Set before the copy is made, so that finding it on the copy later proves properties are
    // carried over.
    red->SetColor("_ColorBlink", {1.0f, 1.0f, 1.0f, 1.0f});
    MeshRenderer* flashing = MakeRenderer("flashing", red);
    MeshRenderer* other = MakeRenderer("other", red);

    // The first request makes the copy and puts it in the slot. The last check of this test shows
    // that later requests return that same copy, so earlier changes to it are kept.
    const auto own = flashing->GetInstanceMaterial();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, red);
    own->SetFloat("_Blink", 1.0f);
    own->SetMainColor({0.0f, 0.0f, 1.0f, 1.0f});

    EXPECT_FALSE(red->HasFloat("_Blink"));
    EXPECT_EQ(red->MainColor(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(other->Material(), red);
    EXPECT_FALSE(other->HasInstanceMaterial());
    // The copy is shown from now on, keeps what the shared one had, and keeps its name.
    EXPECT_EQ(flashing->Material(), own);
    EXPECT_TRUE(flashing->HasInstanceMaterial());
    EXPECT_EQ(own->Name(), "Red");
    EXPECT_EQ(own->GetColor("_ColorBlink"), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(flashing->GetInstanceMaterial(), own);
}

// A copy belongs to the material it was made from. Setting another material discards it, and the
// next request starts afresh from the new one.
TEST_F(MeshRendererTest, SettingASharedMaterialDropsTheCopy) {
    MeshRenderer* renderer = MakeRenderer("fighter", MaterialLibrary::Get("Red"));
    // Keeping this handle stops its address from being reused, so the comparison with the blue
    // copy is a real one.
    const auto copyOfRed = renderer->GetInstanceMaterial();
    const auto blue = MaterialLibrary::Get("Blue");
    renderer->SetMaterial(blue);
    EXPECT_EQ(renderer->Material(), blue);
    EXPECT_FALSE(renderer->HasInstanceMaterial());
    const auto copyOfBlue = renderer->GetInstanceMaterial();
    EXPECT_NE(copyOfBlue, copyOfRed);
    EXPECT_EQ(copyOfBlue->Name(), "Blue");
}

TEST_F(MeshRendererTest, EachSlotHasItsOwnCopy) {
    MeshRenderer* renderer = MakeRenderer("two slots");
    const auto body = MaterialLibrary::Get("Body");
    const auto trim = MaterialLibrary::Get("Trim");
    // Replaces the single slot from MakeRenderer with two, numbered from 0 in list order.
    renderer->SetMaterials({body, trim});
    const auto trimCopy = renderer->GetInstanceMaterial(1);
    trimCopy->SetFloat("_Blink", 0.5f);
    // Slot 0 still shows the shared material itself: copying happens per slot, on request.
    EXPECT_EQ(renderer->Materials()[0], body);
    EXPECT_FALSE(renderer->HasInstanceMaterial(0));
    EXPECT_TRUE(renderer->HasInstanceMaterial(1));
    EXPECT_EQ(renderer->Materials()[1], trimCopy);
    EXPECT_FALSE(trim->HasFloat("_Blink"));
}

TEST_F(MeshRendererTest, MissingMaterialsAreReported) {
    MeshRenderer* renderer = MakeRenderer("bare");
    {
        // The inner block ends this capture before the next one begins, so the warning and the
        // errors are checked separately.
        engine::LogCapture log;
        const auto own = renderer->GetInstanceMaterial();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->MainColor(), engine::Color(1.0f));
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  std::vector<std::string>{"MeshRenderer on 'bare' has no material in slot 0; its own copy starts from white"});
        // The white copy fills the empty slot, so the renderer shows it from here on.
        EXPECT_EQ(renderer->Material(), own);
    }
    engine::LogCapture log;
    // Slots outside the range give null and an error, unlike an empty slot inside it, which gets a
    // white copy and a warning. Asking does not add slots either: the count is still 1 at the end.
    EXPECT_EQ(renderer->GetInstanceMaterial(3), nullptr);
    EXPECT_EQ(renderer->GetInstanceMaterial(-1), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"MeshRenderer on 'bare' has no material slot 3 (it has 1)",
                                        "MeshRenderer on 'bare' has no material slot -1 (it has 1)"}));
    EXPECT_EQ(renderer->Materials().size(), 1u);
}

// The centre is the parent's position plus the child's, scaled by the parent: (10 + 1, 3 * 2, 3) =
// (11, 6, 3). For the size, the child's scale gives (2, 1, 1), the quarter turn makes it (1, 1,
// 2), and the parent's scale stretches it to (1, 3, 2).
TEST_F(MeshRendererTest, WorldBoundsFollowTheObjectAndItsParents) {
    engine::GameObject* parent = runner.scene().CreateGameObject("parent");
    parent->transform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    parent->transform().SetLocalScale(Vector3(1.0f, 3.0f, 1.0f));
    engine::GameObject* object = runner.scene().CreateGameObject("box", &parent->transform());
    auto* renderer = object->AddComponent<MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveMesh::Box));
    object->transform().SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
    object->transform().SetLocalScale(Vector3(2.0f, 1.0f, 1.0f));
    // A quarter turn about up lays the long side along z.
    object->transform().SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));

    const engine::Bounds bounds = renderer->WorldBounds();
    EXPECT_NEAR(glm::length(bounds.Center - Vector3(11.0f, 6.0f, 3.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(bounds.Size() - Vector3(1.0f, 3.0f, 2.0f)), 0.0f, 1e-4f);

    // Without a mesh the bounds shrink to a point at the object's position, so callers still get a
    // usable centre.
    renderer->SetMesh(nullptr);
    const engine::Bounds point = renderer->WorldBounds();
    EXPECT_NEAR(glm::length(point.Center - Vector3(11.0f, 6.0f, 3.0f)), 0.0f, 1e-4f);
    EXPECT_EQ(point.Size(), Vector3(0.0f));
}

TEST_F(MeshRendererTest, ATurnedBoxGetsTheBoxAroundItsCorners) {
    MeshRenderer* renderer = MakeRenderer("diamond");
    renderer->transform().SetEulerAngles(Vector3(0.0f, 45.0f, 0.0f));
    const engine::Bounds bounds = renderer->WorldBounds();
    // The unit box has its corners sqrt(0.5), about 0.707, from the turning axis. At 45 degrees
    // they point along x and z, so both widths become twice that, about 1.414, while the height
    // stays 1.
    EXPECT_NEAR(bounds.Size().x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 1.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().z, std::sqrt(2.0f), 1e-4f);
}

}  // namespace
