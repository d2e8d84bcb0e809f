/*
 * Checks that the library hands out one shared material per name, and that a material keeps named
 * floats and colours apart. The library is static state, so its tests run in a fixture that
 * empties it before and after each one.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::MaterialLibrary;

class MaterialLibraryTest : public testing::Test {
protected:
    void SetUp() override { MaterialLibrary::Clear(); }
    void TearDown() override { MaterialLibrary::Clear(); }
};

TEST_F(MaterialLibraryTest, OneNameIsOneSharedMaterial) {
    const auto red = MaterialLibrary::Get("Red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->Name(), "Red");
    EXPECT_EQ(MaterialLibrary::Get("Red"), red);
    EXPECT_NE(MaterialLibrary::Get("Blue"), red);
    // Set through one pointer and read through a fresh lookup, which shows that Get returns the
    // material itself and not a copy.
    red->SetMainColor({1, 0, 0, 1});
    EXPECT_EQ(MaterialLibrary::Get("Red")->MainColor(), Color(1, 0, 0, 1));
}

TEST_F(MaterialLibraryTest, AnEmptyNameIsNoMaterial) {
    EXPECT_EQ(MaterialLibrary::Get(""), nullptr);
    EXPECT_FALSE(MaterialLibrary::Contains(""));
}

TEST_F(MaterialLibraryTest, ClearForgetsEveryMaterial) {
    const auto before = MaterialLibrary::Get("Red");
    MaterialLibrary::Clear();
    EXPECT_FALSE(MaterialLibrary::Contains("Red"));
    // Holding before keeps the old material alive, so the new one cannot land at its address and
    // compare equal by chance.
    EXPECT_NE(MaterialLibrary::Get("Red"), before);
}

TEST(MaterialTest, NamedPropertiesAreSetReadAndTested) {
    engine::Material material("Fighter");
    EXPECT_EQ(material.MainColor(), Color(1, 1, 1, 1));
    EXPECT_FALSE(material.HasFloat("_Blink"));
    // An unset float reads as 0 and an unset colour as transparent black, so only HasFloat and
    // HasColor tell unset from zero.
    EXPECT_EQ(material.GetFloat("_Blink"), 0.0f);
    EXPECT_EQ(material.GetColor("_ColorBlink"), Color(0, 0, 0, 0));

    material.SetFloat("_Blink", 0.5f);
    material.SetFloat("_Blink", 0.75f);
    material.SetColor("_ColorBlink", {0, 1, 0, 1});

    EXPECT_TRUE(material.HasFloat("_Blink"));
    EXPECT_EQ(material.GetFloat("_Blink"), 0.75f);
    EXPECT_TRUE(material.HasColor("_ColorBlink"));
    EXPECT_FALSE(material.HasFloat("_ColorBlink"));  // floats and colours are separate
    EXPECT_EQ(material.GetColor("_ColorBlink"), Color(0, 1, 0, 1));
}

}  // namespace
