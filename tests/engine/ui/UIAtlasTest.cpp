/*
 * Checks that the shared atlas keeps its pictures right as they are registered, replaced and
 * rebuilt. The tests paint flat pictures through Register or write bytes into a sprite, then read
 * the pixels back from UIAtlas::Main() and compare them with the expected bytes. Sprite pointers
 * are kept and compared across changes, because a sprite has to stay the same object while its
 * picture or size changes. The second test also swaps a font file on disk to see when it is read.
 */
#include "engine/ui/UIAtlas.h"

#include "TestFont.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpritePainter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteSource;
using engine::UIAtlas;
using engine::Vector2;

// The painter ignores the position it is given, so every pixel has the one colour and can be
// checked without knowing how the shape is sampled.
SpriteSource Flat(const char* name, int size, Color colour) {
    return engine::SpritePainter::Square(name, size, [colour](Vector2) { return colour; });
}

// Reads the sprite's region row by row, four bytes a pixel. It looks in the main atlas, so a
// sprite of another atlas would give unrelated pixels.
std::vector<std::uint8_t> PixelsOf(const Sprite& sprite) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < sprite.Height; ++y) {
        for (int x = 0; x < sprite.Width; ++x) {
            const std::uint8_t* p = UIAtlas::Main().Pixel(sprite.X + x, sprite.Y + y);
            pixels.insert(pixels.end(), p, p + 4);
        }
    }
    return pixels;
}

std::vector<std::uint8_t> Filled(const Sprite& sprite, std::vector<std::uint8_t> rgba) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < sprite.Width * sprite.Height; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    return pixels;
}

TEST(UIAtlasTest, ARegisteredPictureIsPaintedWhenTheAtlasIsMadeOrAtOnceWhenItExists) {
    UIAtlas::Register(Flat("Early", 8, {1, 0, 0, 1}));
    const Sprite* early = UIAtlas::Main().FindSprite("Early");
    ASSERT_TRUE(early);
    EXPECT_EQ(PixelsOf(*early), Filled(*early, {255, 0, 0, 255}));
    ASSERT_TRUE(UIAtlas::Main().FindSprite("Panel")) << "the generic shapes come with every atlas";

    // Taken after the first picture is in, so that a higher number can come only from what
    // follows.
    const std::uint64_t version = UIAtlas::Main().Image().Version;
    UIAtlas::Register(Flat("Late", 6, {0, 1, 0, 1}));
    const Sprite* late = UIAtlas::Main().FindSprite("Late");
    ASSERT_TRUE(late);
    EXPECT_EQ(PixelsOf(*late), Filled(*late, {0, 255, 0, 255}));
    EXPECT_GT(UIAtlas::Main().Image().Version, version) << "the renderer uploads it";

    // Registered again, a name keeps its sprite, so that images showing it show the new picture.
    UIAtlas::Register(Flat("Early", 8, {0, 0, 1, 1}));
    EXPECT_EQ(UIAtlas::Main().FindSprite("Early"), early);
    EXPECT_EQ(PixelsOf(*early), Filled(*early, {0, 0, 255, 255}));
    // Twice as wide and high as before, so the old 8x8 region cannot hold it: the sprite object
    // stays and its size changes.
    UIAtlas::Register(Flat("Early", 16, {0, 0, 1, 1}));
    EXPECT_EQ(UIAtlas::Main().FindSprite("Early"), early);
    EXPECT_EQ(early->Width, 16);
    EXPECT_EQ(PixelsOf(*early), Filled(*early, {0, 0, 255, 255}));
    EXPECT_EQ(PixelsOf(*late), Filled(*late, {0, 255, 0, 255})) << "its neighbour is untouched";
}

TEST(UIAtlasTest, AReloadOfAssetsBuildsTheAtlasAgainKeepingItsSpritesAndReadsTheFontAfresh) {
    namespace fs = std::filesystem;
    // A folder of the test's own lets one file name hold first the bold face and then the regular
    // one.
    const fs::path folder = fs::path(testing::TempDir()) / "UIAtlasTestFont";
    fs::create_directories(folder);
    const fs::path bold = fs::path(TestFontChoice().Folders.front()) / TestFontChoice().File;
    const fs::path regular = fs::path(TestFontChoice().Folders.front()) / "DejaVuSans.ttf";
    ASSERT_TRUE(fs::is_regular_file(regular)) << "the test machine has fonts-dejavu-core";
    // Overwriting matters because a run that stopped at an ASSERT leaves its folder behind.
    fs::copy_file(bold, folder / "Face.ttf", fs::copy_options::overwrite_existing);
    engine::Font::Choose({"Face.ttf", {folder.string()}, "Face", ""});

    UIAtlas::Register(Flat("Registered", 8, {1, 0, 0, 1}));
    const Sprite* white = &UIAtlas::Main().White();
    const Sprite* registered = UIAtlas::Main().FindSprite("Registered");
    const float boldWidth = engine::Font::Default().MeasureWidth("WWW", 40.0f);
    ASSERT_TRUE(engine::Font::Default().Loaded());
    // A picture drawn at run time, as the shop draws its thumbnails.
    Sprite* drawn = UIAtlas::Main().AddSprite("Drawn", 3, 2);
    ASSERT_TRUE(registered && drawn);
    // 3 * 2 pixels of four bytes, all 24 different, so a swapped row, pixel or channel would show.
    const std::vector<std::uint8_t> picture = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    UIAtlas::Main().Write(*drawn, picture.data());

    fs::copy_file(regular, folder / "Face.ttf", fs::copy_options::overwrite_existing);
    EXPECT_FLOAT_EQ(engine::Font::Default().MeasureWidth("WWW", 40.0f), boldWidth) << "read once, until a reload";
    const std::uint64_t version = UIAtlas::Main().Image().Version;

    // Listens from before the first reload, so the check for errors at the end covers all eleven.
    engine::LogCapture log;
    engine::EngineContext::ReloadAssets();
    ASSERT_TRUE(engine::Font::Default().Loaded());
    EXPECT_LT(engine::Font::Default().MeasureWidth("WWW", 40.0f), boldWidth) << "the regular face, read again";
    EXPECT_GT(UIAtlas::Main().Image().Version, version);
    EXPECT_EQ(&UIAtlas::Main().White(), white);
    EXPECT_EQ(UIAtlas::Main().FindSprite("Registered"), registered);
    EXPECT_EQ(UIAtlas::Main().FindSprite("Drawn"), drawn);
    EXPECT_EQ(PixelsOf(*white), Filled(*white, {255, 255, 255, 255}));
    EXPECT_EQ(PixelsOf(*registered), Filled(*registered, {255, 0, 0, 255}));
    // These bytes were written by hand and have no registered painter to make them again, so the
    // rebuild has to carry them over.
    EXPECT_EQ(PixelsOf(*drawn), picture);

    // Each reload frees the glyphs of the face before: reloads never fill the atlas.
    for (int reload = 0; reload < 10; ++reload) {
        engine::EngineContext::ReloadAssets();
        ASSERT_TRUE(engine::Font::Default().Loaded());
    }
    EXPECT_TRUE(engine::Font::Default().GlyphFor(U'W').Drawn);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(PixelsOf(*drawn), picture);
    fs::remove_all(folder);
}

}  // namespace
