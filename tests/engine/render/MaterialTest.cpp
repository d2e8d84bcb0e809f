/*
 * Checks the named material library, the property sets of a single material, and the texture
 * library. The library tests look names up repeatedly and compare pointers, because sharing by
 * name is the rule they protect. The material tests set named floats, colours and textures and
 * read them back, including the defaults for names that were never set. The texture test walks one
 * path in order: look up, register, refuse broken data, clear, look up again.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::MaterialLibrary;

// Adds no set-up or clean-up of its own, so the tests here avoid assuming that a name is new to
// the library.
class MaterialLibraryTest : public testing::Test {};

TEST_F(MaterialLibraryTest, OneNameIsOneSharedMaterial) {
    const auto red = MaterialLibrary::Get("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Name(), "Red");
    EXPECT_EQ(MaterialLibrary::Get("Red"), red);
    EXPECT_NE(MaterialLibrary::Get("Blue"), red);
    red->SetMainColor({1, 0, 0, 1});
    // Reading the colour through a second lookup shows that a change made through one handle
    // reaches whoever else asks for that name.
    EXPECT_EQ(MaterialLibrary::Get("Red")->MainColor(), Color(1, 0, 0, 1));
}

TEST_F(MaterialLibraryTest, AnEmptyNameIsNoMaterial) {
    EXPECT_EQ(MaterialLibrary::Get(""), nullptr);
    // The Get above must not have left an entry behind under the empty name.
    EXPECT_FALSE(MaterialLibrary::Contains(""));
}

TEST_F(MaterialLibraryTest, ClearForgetsEveryMaterial) {
    // Holding the old material keeps it alive past Clear, so the new "Red" cannot be given the
    // same address and the pointer comparison below stays meaningful.
    const auto before = MaterialLibrary::Get("Red");
    MaterialLibrary::Clear();
    EXPECT_FALSE(MaterialLibrary::Contains("Red"));
    EXPECT_NE(MaterialLibrary::Get("Red"), before);
}

TEST(MaterialTest, NamedPropertiesAreSetReadAndTested) {
    engine::Material material("Fighter");
    EXPECT_EQ(material.MainColor(), Color(1, 1, 1, 1));
    EXPECT_FALSE(material.HasFloat("_Blink"));
    // Reading a name that was never set gives a default instead of failing: 0 for a float,
    // transparent black for a colour. Only the main colour starts as opaque white.
    EXPECT_EQ(material.GetFloat("_Blink"), 0.0f);
    EXPECT_EQ(material.GetColor("_ColorBlink"), Color(0, 0, 0, 0));

    material.SetFloat("_Blink", 0.5f);
    // The second call replaces the first value, so 0.75 is read back below.
    material.SetFloat("_Blink", 0.75f);
    material.SetColor("_ColorBlink", {0, 1, 0, 1});

    EXPECT_TRUE(material.HasFloat("_Blink"));
    EXPECT_EQ(material.GetFloat("_Blink"), 0.75f);
    EXPECT_TRUE(material.HasColor("_ColorBlink"));
    EXPECT_FALSE(material.HasFloat("_ColorBlink"));  // floats and colours are separate
    EXPECT_EQ(material.GetColor("_ColorBlink"), Color(0, 1, 0, 1));
}

TEST(MaterialTest, TexturePropertiesKeepANameAnOffsetAndAScaleEach) {
    engine::Material material("Clouds");
    const char* main = engine::Material::kMainTexture;
    EXPECT_FALSE(material.HasTexture(main));
    EXPECT_EQ(material.GetTexture(main), "");
    EXPECT_EQ(material.GetTextureOffset(main), engine::Vector2(0.0f));
    EXPECT_EQ(material.GetTextureScale(main), engine::Vector2(1.0f));

    material.SetTextureOffset("_DetailTex", {0.5f, 0.25f});  // an offset alone makes no texture
    EXPECT_FALSE(material.HasTexture("_DetailTex"));
    material.SetTexture(main, "Clouds");
    material.SetTextureScale(main, {3.0f, 2.0f});
    EXPECT_TRUE(material.HasTexture(main));
    EXPECT_EQ(material.GetTexture(main), "Clouds");
    EXPECT_EQ(material.GetTextureScale(main), engine::Vector2(3.0f, 2.0f));
    // Setting the scale of a texture property leaves its offset at the default of 0, just as the
    // offset set on "_DetailTex" leaves that scale at 1.
    EXPECT_EQ(material.GetTextureOffset(main), engine::Vector2(0.0f));
    EXPECT_EQ(material.GetTextureOffset("_DetailTex"), engine::Vector2(0.5f, 0.25f));
    EXPECT_EQ(material.GetTextureScale("_DetailTex"), engine::Vector2(1.0f));
    EXPECT_FALSE(material.HasFloat(main));  // textures, floats and colours are separate

    // A renderer's own copy starts with the same textures and then goes its own way.
    engine::Material copy(material);
    copy.SetTextureOffset(main, {0.1f, 0.0f});
    EXPECT_EQ(copy.GetTexture(main), "Clouds");
    EXPECT_EQ(material.GetTextureOffset(main), engine::Vector2(0.0f));
}

TEST(TextureLibraryTest, TexturesAreFoundByNameAndWhiteIsAlwaysThere) {
    engine::LogCapture log;
    const auto white = engine::TextureLibrary::White();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(engine::TextureLibrary::Find("White"), white);
    // One opaque white pixel, four bytes in RGBA order.
    EXPECT_EQ(white->Pixels, (std::vector<std::uint8_t>{255, 255, 255, 255}));
    // Has to run before the Register call below, which makes this name known.
    EXPECT_EQ(engine::TextureLibrary::Find("Clouds"), nullptr);
    EXPECT_EQ(engine::TextureLibrary::Find(""), nullptr);

    EXPECT_TRUE(engine::TextureLibrary::Register(engine::ProceduralTextures::Clouds(32)));
    const auto clouds = engine::TextureLibrary::Find("Clouds");
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->Width, 32);
    // Soft puffs over clear sky: some pixels clear, some nearly opaque, and the edges meet.
    int clear = 0;
    int thick = 0;
    // Starts at byte 3 and steps by 4, so only the alpha byte of each RGBA pixel is read. Each
    // comparison adds 0 or 1 to its count.
    for (std::size_t i = 3; i < clouds->Pixels.size(); i += 4) {
        clear += clouds->Pixels[i] < 10;
        thick += clouds->Pixels[i] > 200;
    }
    // Of the 1024 pixels, more than 102 must be nearly clear and more than 51 nearly opaque. These
    // are loose floors, so the pattern may change a little without breaking the test.
    EXPECT_GT(clear, 32 * 32 / 10);
    EXPECT_GT(thick, 32 * 32 / 20);

    // Each entry breaks one rule. A 2 x 2 texture needs 2 * 2 * 4 = 16 bytes and gets 15. The 0 x
    // 4 one has the byte count its size implies, yet is refused for having no pixels. The last has
    // good pixels but no name.
    const struct {
        engine::Texture Texture;
        const char* Error;
    } k_Broken[] = {
        {{"Short", 2, 2, std::vector<std::uint8_t>(15, 0)}, "Texture 'Short': 15 bytes do not make 2 x 2 RGBA pixels"},
        {{"Empty", 0, 4, {}}, "Texture 'Empty': 0 bytes do not make 0 x 4 RGBA pixels"},
        {{"", 1, 1, std::vector<std::uint8_t>(4, 0)}, "A texture needs a name"},
    };
    for (const auto& broken : k_Broken) {
        EXPECT_FALSE(engine::TextureLibrary::Register(broken.Texture));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, broken.Error)) << broken.Error;
    }
    EXPECT_EQ(engine::TextureLibrary::Find("Short"), nullptr);
    engine::TextureLibrary::Clear();
    EXPECT_EQ(engine::TextureLibrary::Find("Clouds"), nullptr);
    // White survives Clear as the very same object, so a handle taken earlier still matches.
    EXPECT_EQ(engine::TextureLibrary::Find("White"), white);
}

}  // namespace
