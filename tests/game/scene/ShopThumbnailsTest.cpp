/*
 * Checks that ShopThumbnails::Render draws a picture for each outfit and fist in the shop config
 * and puts it in the main UI atlas. The drawing itself is a callback: the first test records what
 * it is handed and returns made-up pixels, so it needs no window, while the second passes the
 * scene to a real GlRenderer and inspects the images. Both register the fighter templates before
 * rendering. Both also rely on the order of the pictures, with the outfits first and the fists
 * after them.
 */
#include "game/scene/ShopThumbnails.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/app/SdlWindow.h"
#include "tests/engine/app/HiddenWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIAtlas.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopItemThumbnail.h"
#include "game/fighters/Character.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "game/scene/FighterTemplates.h"
#include "game/scene/GameAssets.h"
#include "tests/framework/core/ConfigAssetFixture.h"
#include "tests/framework/core/ShippedAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CopperleafSDK::GameConfig;
using CopperleafSDK::Shop::ShopItemData;

// The look of a type that shows under the drawn root, or -1.
int ShownUnder(const engine::Transform& i_Root, eItemType i_Type) {
    // With several skins of the type, the last one visited wins; with none, the -1 stays and tells
    // a fist drawn alone from a whole fighter.
    int shown = -1;
    for (const Skin* skin : i_Root.gameObject().GetComponentsInChildren<Skin>()) {
        if (skin->Type == i_Type) shown = skin->Index;
    }
    return shown;
}

class ShopThumbnailsTest : public brawl_tests::ConfigAssetFixture {
protected:
    // The base set-up comes first because the config is checked right after it. A fatal failure
    // here makes GoogleTest skip the test body, so the tests can dereference the config without
    // checking it again.
    void SetUp() override {
        ConfigAssetFixture::SetUp();
        ASSERT_NE(GameConfig::Instance(), nullptr);
        GameAssets::Load();
    }
    void TearDown() override { m_Runner.Shutdown(); }
    brawl_tests::ShippedAssets m_Shipped;
    // Declared after m_Shipped, so it is built later and destroyed earlier than the shipped
    // assets.
    engine::HeadlessRunner m_Runner;
};

// What the callback saw for one picture. It is copied out during the call because the model does
// not outlive the next frame, while the checks run after Render has returned.
struct Drawn {
    std::string Root;
    int Outfit;
    int Fist;
    bool Physical;  // a body of the model is on
};

// Each item is drawn alone from its own model, and its picture lands in the atlas under its name.
TEST_F(ShopThumbnailsTest, EachItemIsDrawnFromItsOwnLookIntoTheAtlas) {
    FighterTemplates::Register();
    std::vector<Drawn> drawn;
    const int made = ShopThumbnails::Render(
        m_Runner.scene(), [&drawn](const engine::Transform& i_Root, const engine::CameraPose& i_Pose, int i_Width, int i_Height) {
            bool physical = false;
            // A fist is drawn from a root inside the fighter, so a body could be on in a part
            // above it. Climbing to the topmost parent covers the whole model and not just the
            // drawn branch.
            for (const engine::Transform* top = &i_Root; top; top = top->Parent()) {
                for (const auto* body : top->gameObject().GetComponentsInChildren<engine::Rigidbody>(true)) {
                    physical = physical || body->Enabled();
                }
            }
            drawn.push_back({i_Root.gameObject().Name(), ShownUnder(i_Root, eItemType::Outfit),
                             ShownUnder(i_Root, eItemType::Fist), physical});
            EXPECT_EQ(i_Pose.Background.w, 0.0f) << "a cut-out";
            // Four bytes a pixel, each 200: a value the atlas check below can recognise as having
            // come from this callback.
            return std::vector<std::uint8_t>(static_cast<std::size_t>(i_Width * i_Height * 4), 200);
        });

    const GameConfig& config = *GameConfig::Instance();
    const auto& outfits = config.Shop.GetItemList(eItemType::Outfit);
    const auto& fists = config.Shop.GetItemList(eItemType::Fist);
    // Asserted and not just expected, because the loops below index into drawn using these two
    // sizes.
    ASSERT_EQ(made, static_cast<int>(outfits.size() + fists.size()));
    ASSERT_EQ(drawn.size(), outfits.size() + fists.size());
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        EXPECT_EQ(drawn[i].Outfit, outfits[i].Index) << outfits[i].Name;
        EXPECT_FALSE(drawn[i].Physical);
    }
    for (std::size_t i = 0; i < fists.size(); ++i) {
        // Fists follow the outfits in drawing order: with 6 outfits, fist 0 is drawn[6] and fist 1
        // is drawn[7].
        const Drawn& picture = drawn[outfits.size() + i];
        EXPECT_EQ(picture.Root, FighterTemplates::k_FistR) << "the fist alone";
        EXPECT_EQ(picture.Fist, fists[i].Index) << fists[i].Name;
        EXPECT_EQ(picture.Outfit, -1);
    }
    for (const auto* list : {&outfits, &fists}) {
        for (const ShopItemData& item : *list) {
            const engine::Sprite* sprite = engine::UIAtlas::Main().FindSprite(ShopItemThumbnail::SpriteName(item));
            ASSERT_NE(sprite, nullptr) << item.Name;
            EXPECT_EQ(sprite->Width, ShopThumbnails::k_Size);
            // Five pixels in from the sprite's corner is well inside the picture, so a 200 there
            // means the callback's pixels were copied to the place the sprite points at.
            EXPECT_EQ(engine::UIAtlas::Main().Pixel(sprite->X + 5, sprite->Y + 5)[0], 200);
        }
    }

    m_Runner.Step(1);
    EXPECT_EQ(m_Runner.scene().FindFirstObjectOfType<::Character>(), nullptr) << "the model is gone after a frame";
}

// Under a display: the real pictures show something in the middle, on a clear background, and
// no two outfits look alike.
TEST_F(ShopThumbnailsTest, ThePicturesShowTheModelOnAClearBackground) {
    std::string problem;
    // The window comes before the renderer because OpenGL needs a context to work in, and being
    // declared first it also outlives the renderer. Where no window can be opened the test is
    // skipped, not failed.
    std::unique_ptr<engine::SdlWindow> window = testing_window::OpenHidden(64, 64, problem);
    if (!window) GTEST_SKIP() << "no window can be opened here: " << problem;
    engine::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());
    FighterTemplates::Register();
    std::vector<std::vector<std::uint8_t>> pictures;
    ShopThumbnails::Render(m_Runner.scene(), [&](const engine::Transform& i_Root, const engine::CameraPose& i_Pose, int i_Width,
                                                 int i_Height) {
        // One copy is kept for the checks below and another goes back to Render, which expects the
        // pixels as the callback's result.
        pictures.push_back(renderer.RenderToPixels(i_Root, i_Pose, i_Width, i_Height));
        return pictures.back();
    });
    ASSERT_EQ(pictures.size(), 12u);
    const int size = ShopThumbnails::k_Size;
    auto alpha = [size](const std::vector<std::uint8_t>& i_Picture, int i_X, int i_Y) {
        // Rows are stored one after another with four bytes a pixel, alpha last. With a size of
        // 100, the point (2, 2) is pixel 202 and its alpha is byte 811.
        return i_Picture[static_cast<std::size_t>((i_Y * size + i_X) * 4 + 3)];
    };
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(pictures[i].size(), static_cast<std::size_t>(size * size * 4));
        EXPECT_EQ(alpha(pictures[i], 2, 2), 0) << "the corner is clear";
        // Counts the covered pixels in the middle half of the width and height, a quarter of the
        // picture, and wants more than a tenth of them. With a size of 100 that is over 250 of
        // 2500, which leaves room for a thin model but not for an empty picture.
        int covered = 0;
        for (int y = size / 4; y < size * 3 / 4; ++y) {
            for (int x = size / 4; x < size * 3 / 4; ++x) covered += alpha(pictures[i], x, y) > 0 ? 1 : 0;
        }
        EXPECT_GT(covered, size * size / 40) << "the model fills the middle";
    }
    // The first six of the twelve pictures are the outfits. Starting b at a + 1 compares each pair
    // once and keeps a picture from being compared with itself.
    for (std::size_t a = 0; a < 6; ++a) {
        for (std::size_t b = a + 1; b < 6; ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " and " << b;
    }
}

}  // namespace
