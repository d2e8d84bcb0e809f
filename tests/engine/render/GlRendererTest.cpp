// Draws small known scenes through the OpenGL renderer and reads the pixels back. Needs a display
// (make test runs under a virtual one); without one every test here is skipped.
#include "engine/render/GlRenderer.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/SdlWindow.h"
#include "tests/engine/app/HiddenWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlShader.h"
#include "engine/render/GlShaderSources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLook.h"
#include "engine/render/Texture.h"
#include "engine/render/UIDrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The window, the Screen size and the picture drawn into all use this one size, so a camera's
// screen point is directly a pixel of the picture.
constexpr int kSize = 160;

// One pixel with channels from 0 to 255. Brightness runs from 0 to 765 and leaves alpha out, and
// the thresholds in the tests are on that scale.
struct Rgb {
    int R, G, B, A;
    int Brightness() const { return R + G + B; }
};

// Opens a hidden window for its OpenGL context, lets a test build a scene, draws it into an
// offscreen target and looks up single pixels. When no window opens, SetUp skips before a renderer
// exists; TearDown still runs then, and resetting the empty pointers does nothing.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        window = testing_window::OpenHidden(kSize, kSize, problem);
        if (!window) GTEST_SKIP() << "no window can be opened here: " << problem;
        // Made after the window, because OpenGL objects can be created only while a context is
        // current.
        renderer = std::make_unique<engine::GlRenderer>();
        ASSERT_TRUE(renderer->Ready());
        engine::Screen::SetResolution(kSize, kSize);
    }
    void TearDown() override {
        // The renderer goes first, while the window's context is still there for freeing its
        // OpenGL objects.
        renderer.reset();
        window.reset();
    }

    // The box primitive is one unit wide about its centre, so the scale is the size in world
    // units: height 2 at y = 1 stands on y = 0. The material is made for this box alone, so
    // changing it leaves the others as they are.
    engine::MeshRenderer* AddBox(const std::string& name, const Vector3& position, const Vector3& size,
                                 const Color& color) {
        engine::GameObject* object = runner.scene().CreateGameObject(name);
        object->transform().SetPosition(position);
        object->transform().SetLocalScale(size);
        auto material = std::make_shared<engine::Material>(name);
        material->SetMainColor(color);
        return object->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveMesh::Box),
                                                          material);
    }

    // Straight down from above, so world x runs right and world z runs up the picture.
    engine::Camera* AddCameraAbove(float height) {
        engine::GameObject* object = runner.scene().CreateGameObject("Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        object->transform().SetPosition({0.0f, height, 0.0f});
        object->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        auto* camera = object->AddComponent<engine::Camera>();
        // From 12 units up, 60 degrees show about 12 * tan(30) = 6.9 units to each side at floor
        // height, so a floor 30 units wide fills the picture.
        camera->SetFieldOfView(60.0f);
        return camera;
    }

    // Draws into a target of its own on each call, so two pictures can be compared without one
    // showing through the other. The pixels must be read before Unbind, while the target is still
    // the one being read from.
    std::vector<std::uint8_t> Draw(const engine::UIDrawList* ui = nullptr) {
        engine::GlFramebuffer target(kSize, kSize);
        EXPECT_TRUE(target.Complete());
        target.Bind();
        renderer->Draw(runner.scene(), ui, kSize, kSize);
        auto pixels = engine::GlRenderer::ReadPixels(kSize, kSize);
        target.Unbind();
        return pixels;
    }

    // At a screen point counted, as Camera counts, from the bottom-left.
    static Rgb At(const std::vector<std::uint8_t>& pixels, Vector3 screen) {
        const int x = static_cast<int>(screen.x);
        // The rows are stored from the top, so screen y 0 is row 159 and y 159 is row 0.
        const int y = kSize - 1 - static_cast<int>(screen.y);
        // Four bytes a pixel, row after row: column 80 of row 79 starts at (79 * 160 + 80) * 4 =
        // 50880.
        const std::size_t i = (static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    engine::HeadlessRunner runner;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::GlRenderer> renderer;
};

TEST_F(GlRendererTest, ABoxShowsInItsColourWhereTheCameraPutsItAndCastsAShadowOnTheFloor) {
    // One unit high and centred at -0.5, so its top face is at y = 0, the height of the floor
    // points sampled below.
    AddBox("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, Color(0.95f, 0.93f, 0.9f, 1.0f));
    AddBox("Red box", {1.5f, 1.0f, 1.0f}, {1.0f, 2.0f, 1.0f}, Color(0.9f, 0.1f, 0.1f, 1.0f));
    engine::Camera* camera = AddCameraAbove(12.0f);
    const auto pixels = Draw();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize * kSize * 4));

    // The box is 2 high and centred at y = 1, so y = 2 is the middle of its top face.
    const Rgb box = At(pixels, camera->WorldToScreenPoint({1.5f, 2.0f, 1.0f}));
    EXPECT_GT(box.R, 150) << "the box's top is red where the camera puts it";
    EXPECT_LT(box.G, 90);
    EXPECT_LT(box.B, 90);

    // The sun shines along +x, -y, +z: the shadow falls on the floor past the box that way, and
    // the floor on the other side is lit.
    const engine::Vector3 toward = glm::normalize(renderer->Look().SunDirection);
    // Only the horizontal part of the sun's direction counts on the floor. It is normalized again
    // so that the distances below are in world units.
    const Vector3 along = glm::normalize(Vector3(toward.x, 0.0f, toward.z));
    // The box's corners are about 0.71 from its centre, so 1.1 is outside its base, and the point
    // on the other side is further out still.
    const Vector3 shadowPoint = Vector3(1.5f, 0.0f, 1.0f) + along * 1.1f;
    const Vector3 litPoint = Vector3(1.5f, 0.0f, 1.0f) - along * 1.5f;
    const Rgb shadow = At(pixels, camera->WorldToScreenPoint(shadowPoint));
    const Rgb lit = At(pixels, camera->WorldToScreenPoint(litPoint));
    // The shadow must be darker by more than 90 of the 765 steps, a gap that small shading
    // differences do not reach.
    EXPECT_LT(shadow.Brightness() + 90, lit.Brightness()) << "shadow " << shadow.Brightness() << ", lit floor "
                                                          << lit.Brightness();
    EXPECT_GT(shadow.Brightness(), 120) << "a shadow is never black";
    EXPECT_GE(shadow.B, shadow.R) << "shadows lean blue";
}

TEST_F(GlRendererTest, AMorphedBoxGrowsByItsWeightATextureTintsItAndALitFloorHasNoStripes) {
    // A wide floor seen from above, lit without a break between the boxes' shadows.
    AddBox("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, Color(0.95f, 0.93f, 0.9f, 1.0f));
    engine::MeshRenderer* grown = AddBox("Grown", {-2.0f, 0.5f, 0.0f}, Vector3(1.0f), Color(0.9f, 0.1f, 0.1f, 1.0f));
    // A clone, so the morph target goes onto a mesh that only this renderer uses and the other
    // boxes keep their shape.
    auto wide = engine::Mesh::Primitive(engine::PrimitiveMesh::Box)->Clone();
    std::vector<Vector3> out;
    // The target holds one movement per vertex, in vertex order, added according to the weight. A
    // vertex at x = 0.5 moves by 1 to 1.5, which makes the box 3 wide.
    for (const engine::MeshVertex& vertex : wide->Vertices()) out.emplace_back(vertex.Position.x * 2.0f, 0.0f, 0.0f);
    wide->SetMorphTarget(std::move(out));  // at full weight three units wide
    grown->SetMesh(wide);
    engine::MeshRenderer* textured = AddBox("Textured", {2.5f, 0.5f, 0.0f}, Vector3(1.0f), Color(1.0f));
    // A single texel, so the box gets the same colour wherever it is sampled. The material finds
    // the texture by this name.
    engine::TextureLibrary::Register(engine::Texture{"Green", 1, 1, {40, 200, 60, 255}});
    textured->Material()->SetTexture(engine::Material::kMainTexture, "Green");
    engine::Camera* camera = AddCameraAbove(12.0f);
    const auto at = [&](const std::vector<std::uint8_t>& pixels, float x, float z) {
        return At(pixels, camera->WorldToScreenPoint({x, 1.0f, z}));
    };

    const auto flat = Draw();
    grown->SetMorphWeight(1.0f);
    const auto full = Draw();
    // The box is centred at x = -2: flat it covers -2.5 to -1.5, grown -3.5 to -0.5. So -3.2 turns
    // red only when grown, while -3.8 stays floor even then.
    const struct {
        const std::vector<std::uint8_t>* Pixels;
        float X;
        bool Red;
    } k_Cases[] = {{&flat, -2.0f, true},  {&flat, -3.2f, false}, {&full, -3.2f, true},
                   {&full, -0.8f, true}, {&full, -3.8f, false}};
    for (const auto& c : k_Cases) {
        const Rgb pixel = at(*c.Pixels, c.X, 0.0f);
        EXPECT_EQ(pixel.R > 150 && pixel.G < 90, c.Red) << "x " << c.X << (c.Pixels == &full ? " grown" : " flat");
    }
    // The texture's green times the white material.
    const Rgb green = at(full, 2.5f, 0.0f);
    EXPECT_GT(green.G, green.R + 60);
    EXPECT_GT(green.G, green.B + 60);

    // A row of the lit floor far from every shadow is one even colour: no acne stripes.
    int lowest = 1000, highest = 0;
    // About a hundred samples along one line. A surface that shadows itself would show alternating
    // dark and light values here, widening the gap between lowest and highest.
    for (float x = -5.0f; x <= 5.0f; x += 0.1f) {
        const Rgb floor = At(full, camera->WorldToScreenPoint({x, 0.0f, -3.5f}));
        lowest = std::min(lowest, floor.Brightness());
        highest = std::max(highest, floor.Brightness());
    }
    EXPECT_LE(highest - lowest, 12) << "from " << lowest << " to " << highest;
}

TEST_F(GlRendererTest, TheSkyFillsOnlyWhatNothingCoversAndItsCloudsDriftWithTheVoidMaterial) {
    AddBox("Box", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, Color(0.1f, 0.2f, 0.9f, 1.0f));
    engine::GameObject* object = runner.scene().CreateGameObject("Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    object->transform().SetPosition({0.0f, 3.0f, -8.0f});
    object->transform().SetEulerAngles({20.0f, 0.0f, 0.0f});  // at the box, the void below it
    object->AddComponent<engine::Camera>()->SetFieldOfView(60.0f);
    const auto bare = Draw();
    auto voidMaterial = engine::MaterialLibrary::Get(engine::SceneLook::kVoidMaterial);
    voidMaterial->SetTexture(engine::Material::kMainTexture, "Clouds");
    const auto clouded = Draw();
    // Nothing but the offset changes between the second and third picture, so a difference between
    // them comes from the clouds moving.
    voidMaterial->SetTextureOffset(engine::Material::kMainTexture, {0.37f, 0.11f});
    const auto drifted = Draw();

    // From 3 up and 8 back, a view tilted down by 20 degrees meets the box's front face at about 3
    // - 7 * tan(20) = 0.45, so the picture's centre shows the box.
    const Rgb box = At(bare, {80.0f, 80.0f, 0.0f});
    EXPECT_GT(box.B, 150);
    EXPECT_LT(box.R, 90);
    EXPECT_EQ(At(clouded, {80.0f, 80.0f, 0.0f}).B, box.B) << "the sky never draws over the box";
    // The void below the box: the clouds whiten some of it, and they move with the offset.
    int whiter = 0, moved = 0;
    for (int x = 0; x < kSize; x += 4) {
        // The lowest 30 rows, below the box: 40 columns by 10 rows make 400 samples, of which more
        // than 20 must differ. Each comparison below adds 0 or 1.
        for (int y = 0; y < 30; y += 3) {
            const Vector3 point(static_cast<float>(x), static_cast<float>(y), 0.0f);
            whiter += At(clouded, point).R > At(bare, point).R + 20;
            moved += std::abs(At(clouded, point).R - At(drifted, point).R) > 10;
        }
    }
    EXPECT_GT(whiter, 20);
    EXPECT_GT(moved, 20);
}

TEST_F(GlRendererTest, TheVoidIsAVerticalGradientAndTheUiDrawsOnTop) {
    AddBox("Box", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, Color(0.1f, 0.2f, 0.9f, 1.0f));
    // This camera has no main-camera tag; it is drawn from because it is the only one in the
    // scene.
    engine::GameObject* object = runner.scene().CreateGameObject("Camera");
    object->transform().SetPosition({0.0f, 0.0f, -8.0f});
    auto* camera = object->AddComponent<engine::Camera>();

    engine::UIDrawList ui;
    const Vector2 panel[4] = {{10.0f, 10.0f}, {70.0f, 10.0f}, {70.0f, 50.0f}, {10.0f, 50.0f}};
    ui.AddQuad(panel, {0.0f, 0.0f}, {1.0f, 1.0f}, Color(0.1f, 0.9f, 0.2f, 1.0f));
    // Over the box's middle, half transparent white over blue.
    const Vector2 veil[4] = {{75.0f, 75.0f}, {85.0f, 75.0f}, {85.0f, 85.0f}, {75.0f, 85.0f}};
    // Added after the panel and placed over the picture's centre, where the box is, so the
    // blending is tested against a known blue.
    ui.AddQuad(veil, {0.0f, 0.0f}, {1.0f, 1.0f}, Color(1.0f, 1.0f, 1.0f, 0.5f));
    const auto pixels = Draw(&ui);

    // The UI counts from the top-left; At from the bottom-left.
    const Rgb green = At(pixels, {40.0f, kSize - 30.0f, 0.0f});
    EXPECT_GT(green.G, 200);
    EXPECT_LT(green.R, 60);
    const Rgb veiled = At(pixels, {80.0f, kSize - 80.0f, 0.0f});
    // A point on the box's front face that lands near pixel (90, 70), outside the veil, which ends
    // at 85. It shows the box's own colour for comparison.
    const Rgb boxOnly = At(pixels, camera->WorldToScreenPoint({0.5f, -0.5f, -1.0f}));
    EXPECT_GT(veiled.R, boxOnly.R + 80) << "half-transparent white lightens what is below";

    // Column 5 is left of the box, which covers about 60 to 100, so both samples show only the
    // background.
    const Rgb top = At(pixels, {5.0f, kSize - 2.0f, 0.0f});
    const Rgb bottom = At(pixels, {5.0f, 1.0f, 0.0f});
    EXPECT_GT(top.Brightness(), bottom.Brightness() + 20) << "lighter toward the horizon, deeper below";
    EXPECT_GT(bottom.B, bottom.R + 60) << "the void is blue";
}

TEST_F(GlRendererTest, AnAtlasIsSampledAndUploadedAgainWhenItsVersionChanges) {
    engine::UIImage atlas;
    atlas.Width = 2;
    atlas.Height = 1;
    atlas.Pixels = {255, 0, 0, 255, 0, 0, 255, 255};  // red, then blue
    atlas.Version = 1;
    engine::UIDrawList ui;
    // The list holds a pointer, so the image must outlive the draws, and edits to it below are
    // seen without setting it again.
    ui.Atlas = &atlas;
    const Vector2 quad[4] = {{0.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 40.0f}, {0.0f, 40.0f}};
    // The image is two texels wide, so texture coordinates 0 to 0.5 cover the red one.
    ui.AddQuad(quad, {0.0f, 0.0f}, {0.5f, 1.0f}, Color(1.0f));  // the left texel only
    AddCameraAbove(5.0f);

    EXPECT_GT(At(Draw(&ui), {20.0f, kSize - 20.0f, 0.0f}).R, 200);
    atlas.Pixels[0] = 0;
    atlas.Pixels[1] = 255;  // now green
    EXPECT_GT(At(Draw(&ui), {20.0f, kSize - 20.0f, 0.0f}).R, 200) << "the same version is not uploaded again";
    // The version is what tells the renderer that the pixels are new. Code that edits an atlas
    // must raise it, or the old picture stays on screen.
    ++atlas.Version;
    const Rgb after = At(Draw(&ui), {20.0f, kSize - 20.0f, 0.0f});
    EXPECT_GT(after.G, 200);
    EXPECT_LT(after.R, 60);
}

TEST_F(GlRendererTest, OffscreenPicturesOfOneObjectLeaveTheRestOutAndFillARegionOfAnImage) {
    // Reaches from x = -25 to 25 and so passes right through the item at x = 20. If the offscreen
    // picture took in the whole scene, green would fill the area around the item.
    AddBox("Elsewhere", {0.0f, 0.0f, 0.0f}, {50.0f, 50.0f, 0.5f}, Color(0.0f, 1.0f, 0.0f, 1.0f));
    engine::MeshRenderer* item = AddBox("Item", {20.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color(1.0f, 0.8f, 0.0f, 1.0f));
    engine::CameraPose pose = engine::CameraPose::LookAt({20.0f, 1.0f, -4.0f}, {20.0f, 0.0f, 0.0f});
    // Without the gradient the background keeps alpha 0, which is checked near the region's corner
    // below.
    pose.DrawGradient = false;

    engine::UIImage image;
    image.Width = 64;
    image.Height = 32;
    // Filled with a marker value, so any byte written outside the region shows up.
    image.Pixels.assign(64 * 32 * 4, 7);
    // The region is the right half: 32 by 32 pixels from column 32. Its centre is therefore (48,
    // 16) in the image.
    ASSERT_TRUE(renderer->RenderToImage(item->transform(), pose, image, 32, 0, 32, 32));
    // Filling the region raises the version from 0, so a renderer using this image as an atlas
    // uploads it again.
    EXPECT_EQ(image.Version, 1u);
    const auto pixel = [&](int x, int y) { return &image.Pixels[(static_cast<std::size_t>(y) * 64 + x) * 4]; };
    EXPECT_EQ(pixel(10, 10)[0], 7) << "outside the region nothing changes";
    EXPECT_GT(pixel(48, 16)[0], 150) << "the item in the middle";
    EXPECT_LT(pixel(48, 16)[2], 80);
    EXPECT_EQ(pixel(33, 1)[3], 0) << "where nothing is drawn the background stays transparent";
    // The image is 64 wide, and 40 + 32 = 72 goes past it. The call reports this by its result.
    EXPECT_FALSE(renderer->RenderToImage(item->transform(), pose, image, 40, 0, 32, 32)) << "past the image's edge";
}

}  // namespace

namespace {

// A box's geometry moved by `offset`, as a mesh of its own.
std::vector<engine::MeshVertex> BoxVerticesAt(const Vector3& offset) {
    // A copy of the primitive's vertices, so moving them leaves the primitive as it was.
    std::vector<engine::MeshVertex> vertices = engine::Mesh::Primitive(engine::PrimitiveMesh::Box)->Vertices();
    for (engine::MeshVertex& vertex : vertices) vertex.Position += offset;
    return vertices;
}

TEST_F(GlRendererTest, AMeshChangedAfterItsFirstDrawIsDrawnAsChangedAndAGoneOneFreesItsBuffers) {
    AddBox("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, Color(0.95f, 0.93f, 0.9f, 1.0f));
    engine::Camera* camera = AddCameraAbove(12.0f);
    const std::vector<std::uint32_t> indices = engine::Mesh::Primitive(engine::PrimitiveMesh::Box)->Indices();
    auto moving = std::make_shared<engine::Mesh>("Moving");
    ASSERT_TRUE(moving->SetData(BoxVerticesAt({-2.0f, 0.5f, 0.0f}), indices));
    // The object stays at the origin with scale 1, so the offset baked into the vertices is also
    // the place in the world.
    engine::MeshRenderer* red = AddBox("Red", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, Color(0.9f, 0.1f, 0.1f, 1.0f));
    red->SetMesh(moving);

    const auto isRed = [](const Rgb& pixel) { return pixel.R > 150 && pixel.G < 90 && pixel.B < 90; };
    const Vector3 left = camera->WorldToScreenPoint({-2.0f, 1.0f, 0.0f});
    const Vector3 right = camera->WorldToScreenPoint({2.0f, 1.0f, 0.0f});
    auto pixels = Draw();
    EXPECT_TRUE(isRed(At(pixels, left)));
    EXPECT_FALSE(isRed(At(pixels, right)));
    // Compared only with later counts, so the test does not depend on how many meshes the renderer
    // holds for other reasons.
    const std::size_t held = renderer->MeshesHeld();

    // The same Mesh object gets new contents. A renderer that looked only at which mesh it is, and
    // not at whether it changed, would keep drawing the left box.
    ASSERT_TRUE(moving->SetData(BoxVerticesAt({2.0f, 0.5f, 0.0f}), indices));
    pixels = Draw();
    EXPECT_FALSE(isRed(At(pixels, left))) << "the old geometry is not drawn";
    EXPECT_TRUE(isRed(At(pixels, right))) << "the new geometry is";
    EXPECT_EQ(renderer->MeshesHeld(), held) << "a change reuses the mesh's buffers";

    // A mesh made to replace it, while the old one is gone.
    auto replacement = std::make_shared<engine::Mesh>("Replacement");
    ASSERT_TRUE(replacement->SetData(BoxVerticesAt({-2.0f, 0.5f, 0.0f}), indices));
    red->SetMesh(replacement);
    // The renderer component already uses the replacement, so this drops the test's own hold on
    // the old mesh before the next draw. One mesh gone and one added leave the count equal.
    moving.reset();
    pixels = Draw();
    EXPECT_TRUE(isRed(At(pixels, left)));
    EXPECT_FALSE(isRed(At(pixels, right)));
    EXPECT_EQ(renderer->MeshesHeld(), held) << "the gone mesh's buffers were freed, the new one's made";
    red->SetMesh(nullptr);
    replacement.reset();
    // The picture is not looked at. The count is read after a draw because that is when the
    // renderer is expected to have let go of the gone mesh's buffers.
    Draw();
    EXPECT_EQ(renderer->MeshesHeld(), held - 1);
}

// What a browser build compiles: every program with the OpenGL ES prefix, where this driver can
// build ES shaders too.
TEST_F(GlRendererTest, EveryProgramAlsoBuildsAsGlslEs300) {
    if (!epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) GTEST_SKIP() << "this driver builds no GLSL ES 3.00";
    for (const engine::shaders::ProgramSource& source : engine::shaders::kAllPrograms) {
        // The sources go in as they stand and the prefix asks for ES, so a construct that GLSL ES
        // 3.00 does not accept fails here under its program's name.
        const engine::GlShader shader(source.Name, source.Vertex, source.Fragment, engine::gl::kEsShaderPrefix);
        EXPECT_TRUE(shader.Valid()) << source.Name;
    }
}

}  // namespace
