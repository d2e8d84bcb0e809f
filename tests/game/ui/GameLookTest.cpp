/*
 * Checks that registering the game's look fills the main atlas with the sprites at the right size
 * and colouring, and that the default font loads and can draw a letter. The pictures are judged by
 * counting their pixels in the atlas.
 */
#include "game/ui/GameLook.h"

#include "engine/ui/Font.h"
#include "engine/ui/UIAtlas.h"
#include "game/ui/GameSprites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Ink {
    int Opaque = 0;
    int Coloured = 0;  // opaque and not white
};

// Scans only the sprite's own rectangle in the shared atlas. Pixels with alpha 128 or less are
// skipped, so faint edges count neither as opaque nor as coloured.
Ink InkOf(const engine::Sprite& i_Sprite) {
    Ink ink;
    for (int y = i_Sprite.Y; y < i_Sprite.Y + i_Sprite.Height; ++y) {
        for (int x = i_Sprite.X; x < i_Sprite.X + i_Sprite.Width; ++x) {
            const std::uint8_t* p = engine::UIAtlas::Main().Pixel(x, y);
            if (p[3] <= 128) continue;
            ++ink.Opaque;
            // The condition adds 0 or 1, and one channel below 255 is enough to count as coloured.
            ink.Coloured += p[0] != 255 || p[1] != 255 || p[2] != 255;
        }
    }
    return ink;
}

TEST(GameLookTest, EveryPictureTheScreensNameIsInTheAtlasWhiteToBeTintedOrInItsOwnColours) {
    GameLook::Register();
    struct Case {
        const char* Name;
        int Size;
        bool OwnColours;
    };
    const Case cases[] = {
        {"Coin", 128, true},           {"Dumbbell", 128, false},      {"Lock", 128, false},
        {"Play", 128, false},          {"Cog", 128, false},           {"Cart", 128, false},
        {"Check", 128, false},         {"JoystickBase", 256, true},   {"JoystickHandle", 128, true},
        {"JoystickArrow", 64, false},  {"EdgeArrow", 64, false},
    };
    // A sprite added to the game without a row here fails at once.
    ASSERT_EQ(GameSprites::All().size(), std::size(cases));
    for (const Case& c : cases) {
        const engine::Sprite* sprite = engine::UIAtlas::Main().FindSprite(c.Name);
        ASSERT_TRUE(sprite) << c.Name;
        EXPECT_EQ(sprite->Width, c.Size) << c.Name;
        EXPECT_EQ(sprite->Height, c.Size) << c.Name;
        const Ink ink = InkOf(*sprite);
        // The joystick's base is a see-through disc: only its rim is opaque.
        EXPECT_GT(ink.Opaque, c.Size * c.Size / (c.Name == std::string("JoystickBase") ? 30 : 10)) << c.Name;
        if (c.OwnColours) {
            EXPECT_GT(ink.Coloured, 0) << c.Name;
        } else {
            EXPECT_EQ(ink.Coloured, 0) << c.Name << " is white, for the image's colour to tint";
        }
    }
}

TEST(GameLookTest, TheGamesFontIsFoundOnThisMachine) {
    GameLook::Register();
    EXPECT_TRUE(engine::Font::Default().Loaded()) << "DejaVu Sans Bold should be installed (fonts-dejavu-core)";
    EXPECT_TRUE(engine::Font::Default().GlyphFor(U'W').Drawn);
}

}  // namespace
