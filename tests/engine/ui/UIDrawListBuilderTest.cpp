#include "engine/ui/UIDrawListBuilder.h"

#include "UIWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIAtlas.h"

namespace {

using engine::Color;
using engine::Vector2;

class UIDrawListBuilderTest : public UIWorld {};

TEST_F(UIDrawListBuilderTest, CanvasesAndTheirChildrenRunBackToFrontInDrawablePixels) {
    auto* top = scene.CreateGameObject("Popup")->AddComponent<engine::Canvas>();
    top->SortingOrder = 10;
    engine::Image* popup = AddImage("Dialog", {100, 100}, &top->gameObject());
    popup->SetColor(Color(1, 0, 0, 1));
    engine::Image* panel = AddImage("Panel", {1080, 200});
    panel->SetColor(Color(0, 1, 0, 1));
    auto* panelRect = panel->gameObject().GetComponent<engine::RectTransform>();
    panelRect->SetAnchors({0, 0}, {1, 0});
    panelRect->SetPivot({0.5f, 0});
    panelRect->SetSizeDelta({0, 200});
    panelRect->SetAnchoredPosition({0, 0});
    engine::Image* icon = AddImage("Icon", {50, 50}, &panel->gameObject());
    icon->SetColor(Color(0, 0, 1, 1));
    engine::Image* hidden = AddImage("Hidden", {50, 50});
    hidden->gameObject().SetActive(false);
    AddImage("Faded", {50, 50})->gameObject().AddComponent<engine::CanvasGroup>()->Alpha = 0.0f;

    engine::UIDrawList list;
    engine::BuildUIDrawList(scene, list);
    ASSERT_EQ(list.Vertices.size(), 3u * 6u);
    EXPECT_EQ(list.Atlas, &engine::UIAtlas::Main().Image());
    EXPECT_EQ(list.Vertices[0].Tint, Color(0, 1, 0, 1));   // the panel, then its child
    EXPECT_EQ(list.Vertices[6].Tint, Color(0, 0, 1, 1));
    EXPECT_EQ(list.Vertices[12].Tint, Color(1, 0, 0, 1));  // the canvas sorted higher comes last
    // The panel lies along the bottom of the screen: drawable y counts down from the top.
    float minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 6; ++i) {
        minY = std::min(minY, list.Vertices[static_cast<std::size_t>(i)].Position.y);
        maxY = std::max(maxY, list.Vertices[static_cast<std::size_t>(i)].Position.y);
    }
    EXPECT_EQ(minY, 1720.0f);
    EXPECT_EQ(maxY, 1920.0f);
    // Without a sprite an image samples the atlas's white, well inside its own region.
    const engine::Sprite& white = engine::UIAtlas::Main().White();
    EXPECT_GE(list.Vertices[0].UV.x, white.UVMin().x);
    EXPECT_LE(list.Vertices[0].UV.x, white.UVMax().x);

    // A smaller window: the same layout at its scale.
    engine::Screen::SetResolution(540, 960);
    engine::BuildUIDrawList(scene, list);
    ASSERT_EQ(list.Vertices.size(), 3u * 6u);
    EXPECT_EQ(list.Vertices[0].Position.y, 960.0f);  // the bottom-left corner
    EXPECT_EQ(list.Vertices[1].Position.y, 860.0f);  // 200 canvas units up are 100 pixels
}

TEST_F(UIDrawListBuilderTest, TheAtlasHandsOutSeparateRegionsAndSaysWhenFull) {
    engine::UIAtlas atlas;
    const auto a = atlas.Allocate(300, 200);
    const auto b = atlas.Allocate(300, 200);
    ASSERT_TRUE(a && b);
    const bool apart = a->X + a->Width + engine::UIAtlas::kPadding <= b->X || b->Y >= a->Y + a->Height;
    EXPECT_TRUE(apart);
    const std::uint64_t version = atlas.Image().Version;
    std::vector<std::uint8_t> red(300 * 200 * 4, 0);
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    atlas.Write(*b, red.data());
    EXPECT_GT(atlas.Image().Version, version);
    EXPECT_EQ(atlas.Pixel(b->X, b->Y)[0], 255);
    EXPECT_EQ(atlas.Pixel(a->X, a->Y)[0], 0);

    engine::LogCapture log;
    EXPECT_FALSE(atlas.Allocate(engine::UIAtlas::kSize + 1, 10));
    EXPECT_FALSE(atlas.Allocate(0, 10));
    EXPECT_EQ(log.Lines().size(), 2u);
    // The generic shapes are all there, and a second sprite of a taken name is refused.
    for (const char* name : {"Panel", "Circle", "Ring"}) {
        const engine::Sprite* sprite = engine::UIAtlas::Main().FindSprite(name);
        ASSERT_TRUE(sprite) << name;
        // Something is drawn in its middle region.
        const auto& image = engine::UIAtlas::Main().Image();
        int opaque = 0;
        for (int y = sprite->Y; y < sprite->Y + sprite->Height; ++y) {
            for (int x = sprite->X; x < sprite->X + sprite->Width; ++x) {
                opaque += image.Pixels[(static_cast<std::size_t>(y) * image.Width + x) * 4 + 3] > 128;
            }
        }
        EXPECT_GT(opaque, sprite->Width * sprite->Height / 10) << name;
    }
    EXPECT_FALSE(atlas.AddSprite("White", 4, 4));
}

}  // namespace
