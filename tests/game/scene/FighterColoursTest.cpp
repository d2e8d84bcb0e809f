/*
 * Checks that the skins a fighter shows carry the colour the level configuration gives it. The
 * fixture sets the colours before a test body makes fighters; the test then finds the active skin
 * in the body and fist setters and reads the colour from its mesh material.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"
#include "tests/game/fighters/rig/RigWorld.h"

#include <gtest/gtest.h>

namespace rig_tests {
namespace {

// With colours on and skins free, every fighter wears its own look in its own colour: the
// player what it chose, a bot whatever it drew.
class FighterColoursTest : public RigWorld {
protected:
    // Skins must be unlocked here, or the stored choice would not decide the look. One enemy
    // colour leaves a bot's draw a single outcome, so the test can name it in advance.
    FighterColoursTest() {
        auto& levels = config().Levels;
        levels.LockSkins = false;
        levels.UsingColors = true;
        levels.PlayerColor = Colour("Blue", {0.18f, 0.5f, 0.93f, 1.0f});
        levels.EnemyColors = {Colour("Red", {0.92f, 0.34f, 0.34f, 1.0f})};
    }
    static std::shared_ptr<engine::Material> Colour(const char* i_Name, const engine::Color& i_Color) {
        std::shared_ptr<engine::Material> material = engine::MaterialLibrary::Get(i_Name);
        material->SetMainColor(i_Color);
        return material;
    }
    // The failure recorded here does not stop the test, so a reference must still be returned; the
    // first skin serves, which needs a setter with at least one.
    static const Skin& Worn(const SkinSetter& i_Setter) {
        for (const auto& skin : i_Setter.Skins()) {
            if (skin->gameObject().ActiveSelf()) return *skin;
        }
        ADD_FAILURE() << "no look shows";
        return *i_Setter.Skins().front();
    }
    static engine::Color ColourOf(const Skin& i_Skin) { return i_Skin.m_SkinnedMesh->Material()->MainColor(); }
};

TEST_F(FighterColoursTest, ThePlayerWearsItsChoiceAndABotItsDrawEachInItsOwnColour) {
    // Stored before the fighters are made, so that the player finds its choice when it dresses.
    // The bot's indexes are left unchecked, as its look is drawn.
    engine::PlayerPrefs::SetInt("Outfit", 3);
    engine::PlayerPrefs::SetInt("Fist", 4);

    CharacterBase& player = Fighter(FighterTemplates::k_Player);
    CharacterBase& bot = Fighter(FighterTemplates::k_Enemy);

    const Skin& outfit = Worn(*Rig(player).m_BodySetter.Get());
    const Skin& fist = Worn(*Rig(player).m_FistSetter.Get());
    EXPECT_EQ(outfit.Index, 3);
    EXPECT_EQ(fist.Index, 4);
    EXPECT_EQ(ColourOf(outfit), config().Levels.PlayerColor->MainColor());
    EXPECT_EQ(ColourOf(fist), config().Levels.PlayerColor->MainColor());
    EXPECT_EQ(player.CharacterMaterial, config().Levels.PlayerColor);

    EXPECT_EQ(ColourOf(Worn(*Rig(bot).m_BodySetter.Get())), config().Levels.EnemyColors[0]->MainColor());
    EXPECT_EQ(ColourOf(Worn(*Rig(bot).m_FistSetter.Get())), config().Levels.EnemyColors[0]->MainColor());
    EXPECT_EQ(bot.CharacterMaterial, config().Levels.EnemyColors[0]);
}

}  // namespace
}  // namespace rig_tests
