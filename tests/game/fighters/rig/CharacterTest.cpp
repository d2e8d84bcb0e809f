/*
 * Exercises a fighter's Character, which passes requests for looks, colours, label text, effects
 * and hand actions on to the parts that show them. The fixture builds one fighter through
 * RigWorld, and the tests call its Character and then read the outcome from the skin setters, the
 * canvas or the hands. Whether a look is shown is judged by counting active meshes over all looks
 * of a setter, so leftovers of another look are noticed. Muscle shape, blink and hand growth
 * change over time and are read after stepping m_Runner.
 */
#include "RigWorld.h"

#include "engine/animation/SkinnedBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/CharacterHand.h"
#include "game/fighters/OnCharacterCanvas.h"
#include "game/fighters/Skin.h"
#include "game/fighters/SkinSetter.h"

#include <algorithm>
#include <vector>

namespace rig_tests {
namespace {

class CharacterTest : public RigWorld {
protected:
    CharacterTest() : m_Fighter(Fighter()), m_Rig(Rig(m_Fighter)) {}

    SkinSetter& Outfits() { return *m_Rig.m_BodySetter.Get(); }
    SkinSetter& Fists() { return *m_Rig.m_FistSetter.Get(); }
    const std::string& Label() { return m_Rig.m_CharacterCanvas->Text(); }

    // Every mesh of a look, its parts on other bones included.
    static std::vector<engine::MeshRenderer*> MeshesOf(const Skin& i_Skin) {
        std::vector<engine::MeshRenderer*> meshes = i_Skin.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
        for (const auto& part : i_Skin.Parts()) {
            for (auto* mesh : part->GetComponentsInChildren<engine::MeshRenderer>(true)) meshes.push_back(mesh);
        }
        return meshes;
    }

    // Walks through all looks of the setter, not just the current one. It asks for activity in the
    // hierarchy, so a mesh below a hidden parent counts as hidden even if its own flag is on.
    static int VisibleMeshes(const SkinSetter& i_Setter) {
        int visible = 0;
        for (const auto& skin : i_Setter.Skins()) {
            for (auto* mesh : MeshesOf(*skin)) visible += mesh->gameObject().ActiveInHierarchy() ? 1 : 0;
        }
        return visible;
    }

    // Has to be declared before m_Rig: members are initialised in the order of declaration, and
    // m_Rig is looked up from this fighter.
    CharacterBase& m_Fighter;
    Character& m_Rig;
};

TEST_F(CharacterTest, KnockedDownMarkerShowsOnceAndTheGetUpEffectPlaysWhenItGoes) {
    engine::GameObject& marker = *m_Rig.m_KnockedDownFx.Get();
    m_Rig.KnockedDownFX(false);  // never knocked down: nothing to get up from
    EXPECT_FALSE(Playing(m_Rig.m_BackUpFx));
    EXPECT_FALSE(marker.ActiveSelf());

    m_Rig.KnockedDownFX(true);
    // Repeating the call while the fighter is down must neither hide the marker nor start the
    // get-up effect.
    m_Rig.KnockedDownFX(true);
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_FALSE(Playing(m_Rig.m_BackUpFx));

    m_Rig.KnockedDownFX(false);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_TRUE(Playing(m_Rig.m_BackUpFx));
    // Stopped by hand so that the last check can tell a new start from the earlier one still
    // playing.
    m_Rig.m_BackUpFx->Stop(true);
    // The marker is already hidden, so there is no change from shown to hidden and the effect must
    // stay silent.
    m_Rig.KnockedDownFX(false);
    EXPECT_FALSE(Playing(m_Rig.m_BackUpFx));
}

struct MuscleCase {
    const char* Name;
    float Value;
    const char* Text;
};

class CharacterMuscleTest : public CharacterTest, public testing::WithParamInterface<MuscleCase> {};

// Both halves are exact in a float, so they are true ties: 36.5 goes to 36 and 37.5 to 38, where
// rounding halves up would give 37 for the first. The 41.6 case rules out cutting off the
// fraction.
TEST_P(CharacterMuscleTest, TheLabelShowsTheValueRoundedHalvesToEven) {
    m_Rig.SetMuscleBlendShape(GetParam().Value);
    EXPECT_EQ(Label(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Values, CharacterMuscleTest,
                         testing::Values(MuscleCase{"HalfDown", 36.5f, "36"}, MuscleCase{"HalfUp", 37.5f, "38"},
                                         MuscleCase{"Nearest", 41.6f, "42"}, MuscleCase{"Zero", 0.0f, "0"},
                                         MuscleCase{"Full", 100.0f, "100"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CharacterTest, TwoGrowthStepsShowTwentyTwo) {
    // The growth step with the default settings: each hand gains 0.1 plus a quarter of itself.
    const auto& attacks = config().GamePlay.PlayerAttacks;
    float hand = 0.0f;
    // The right side uses the size before the step. The first step gives 0.1, the second 0.1 + 0.1
    // + 0.1 x 0.25 = 0.225; times 100 that is 22.5, which the label rounds to the even 22.
    for (int step = 0; step < 2; ++step) hand += attacks.HandScaleUpStep + hand * attacks.BonusSizeMultiplierValue;
    m_Rig.SetMuscleBlendShape(std::min(hand * 100.0f, 100.0f));
    EXPECT_EQ(Label(), "22");
}

TEST_F(CharacterTest, TheMuscleShapeOfTheWornOutfitTweensToTheValue) {
    m_Rig.SelectBody(2);
    engine::SkinnedBody* shapes = Outfits().CurrentSkin()->BlendShapes();
    ASSERT_NE(shapes, nullptr);
    m_Rig.SetMuscleBlendShape(40.0f);
    // Three steps are 0.05 s, early enough that the weight must lie strictly on its way. A value
    // set at once would already be 40 here.
    m_Runner.Step(3);
    const float midway = shapes->GetBlendShapeWeight(0);
    EXPECT_NE(midway, 0.0f);
    EXPECT_NE(midway, 40.0f);
    m_Runner.RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(shapes->GetBlendShapeWeight(FighterTemplates::k_MuscleShape), 40.0f);
    // The first outfit is not worn, so its shape stays untouched: the value goes to the current
    // outfit alone.
    EXPECT_FLOAT_EQ(Outfits().Skins()[0]->BlendShapes()->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(CharacterTest, AnIndexOutOfRangeHidesEveryMeshAndKeepsTheCurrentIndex) {
    m_Rig.SelectBody(2);
    // An index below the range hides everything but leaves CurrentSkinIndex at 2. A valid current
    // index is therefore no proof that a look is visible.
    m_Rig.SelectBody(-1);
    EXPECT_EQ(VisibleMeshes(Outfits()), 0);
    EXPECT_EQ(Outfits().CurrentSkinIndex(), 2);
    // The count is one past the last valid index, the nearest value that is too high.
    m_Rig.SelectFist(FighterTemplates::k_FistCount);
    EXPECT_EQ(VisibleMeshes(Fists()), 0);
}

TEST_F(CharacterTest, SelectingShowsExactlyTheMeshesOfThatLook) {
    for (int i = 0; i < FighterTemplates::k_OutfitCount; ++i) {
        // The outfits are put on one after another by the same setter, so each round also checks
        // that the outfit before it was taken off.
        m_Rig.SelectBody(i);
        const Skin& worn = *Outfits().Skins()[static_cast<std::size_t>(i)];
        EXPECT_EQ(VisibleMeshes(Outfits()), static_cast<int>(MeshesOf(worn).size())) << "outfit " << i;
        // Together with the equal count above, every worn mesh being active means that no mesh of
        // another outfit is.
        for (auto* mesh : MeshesOf(worn)) EXPECT_TRUE(mesh->gameObject().ActiveInHierarchy()) << mesh->gameObject().Name();
    }
    m_Rig.SelectFist(3);
    for (auto* mesh : MeshesOf(*Fists().Skins()[3])) EXPECT_TRUE(mesh->gameObject().ActiveInHierarchy());
    EXPECT_EQ(VisibleMeshes(Fists()), static_cast<int>(MeshesOf(*Fists().Skins()[3]).size()));
}

TEST_F(CharacterTest, SelectRandomWearsOneLookOfEachKind) {
    // The choice is random, so several rounds are played and the checks cover the range and the
    // visible meshes, not which look came up. The range is asserted before CurrentSkin is used.
    for (int round = 0; round < 10; ++round) {
        m_Rig.SelectRandom();
        const int outfit = Outfits().CurrentSkinIndex();
        const int fist = Fists().CurrentSkinIndex();
        ASSERT_GE(outfit, 0);
        ASSERT_LT(outfit, FighterTemplates::k_OutfitCount);
        ASSERT_GE(fist, 0);
        ASSERT_LT(fist, FighterTemplates::k_FistCount);
        EXPECT_EQ(VisibleMeshes(Outfits()), static_cast<int>(MeshesOf(*Outfits().CurrentSkin()).size()));
    }
}

TEST_F(CharacterTest, AColourStaysOnTheLookThatWasWornWhenItWasGiven) {
    auto red = engine::MaterialLibrary::Get("Red");
    red->SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    m_Rig.SetColor(red);
    // The colour went to the outfit worn at that moment, index 0, and does not move along with the
    // change. To colour the new outfit as well, SetColor has to be called again after SelectBody.
    m_Rig.SelectBody(1);
    const Skin& first = *Outfits().Skins()[0];
    const Skin& second = *Outfits().Skins()[1];
    EXPECT_EQ(first.m_SkinnedMesh->Material()->Name(), "Red");
    EXPECT_NE(second.m_SkinnedMesh->Material()->Name(), "Red");
    EXPECT_EQ(Fists().CurrentSkin()->m_SkinnedMesh->Material()->Name(), "Red");
}

TEST_F(CharacterTest, TheFighterColourReachesEveryTintedPartAndFlashesOnlyThisFighter) {
    CharacterBase& other = Fighter(FighterTemplates::k_Enemy, Vector3(5.0f, 0.0f, 0.0f));
    auto blue = engine::MaterialLibrary::Get("Blue");
    m_Rig.SetColor(blue);
    // Both fighters get the same library material. The blink is a value on a material, so it stays
    // with one fighter only if each flashes on a material of its own.
    Rig(other).SetColor(blue);
    Skin& glove = *Fists().CurrentSkin();
    int sharing = 0;
    // Counts the meshes that use the very material the blink changes; a glove mesh with another
    // one would not flash along.
    for (auto* mesh : MeshesOf(glove)) sharing += mesh->Material() == glove.FlashMaterial() ? 1 : 0;
    EXPECT_GE(sharing, 2) << "both fists wear the fighter's colour";

    m_Rig.PlayBlinkAnimation();
    m_Runner.RunSeconds(0.1f);
    // Held from before the second wait, so the fading is read from the same material that was near
    // its peak 0.1 s into the blink.
    const auto flashing = Outfits().CurrentSkin()->FlashMaterial();
    EXPECT_NEAR(flashing->GetFloat(Skin::k_BlinkName), 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(Rig(other).m_BodySetter->CurrentSkin()->FlashMaterial()->GetFloat(Skin::k_BlinkName), 0.0f);
    // The library material must stay at zero too, or the flash would reach whatever else uses it.
    EXPECT_FLOAT_EQ(blue->GetFloat(Skin::k_BlinkName), 0.0f);
    m_Runner.RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(flashing->GetFloat(Skin::k_BlinkName), 0.0f);
}

TEST_F(CharacterTest, HandCallsReachTheChosenArm) {
    CharacterHand& right = *m_Rig.m_RightHand.Get();
    CharacterHand& left = *m_Rig.m_LeftHand.Get();
    // The flag picks the arm: true is the right hand, false the left. PunchCharge and PunchImpact
    // take it first, ScaleUpHand takes it second.
    m_Rig.PunchCharge(false, 1.0f);
    // Charge effects light from the front of the list. A dark first effect thus means none is lit
    // on the right, and a lit last one means all are lit on the left.
    EXPECT_FALSE(right.ChargeActiveFx().front()->gameObject().ActiveSelf());
    EXPECT_TRUE(left.ChargeActiveFx().back()->gameObject().ActiveSelf());
    m_Rig.PunchImpact(true, 1.0f);
    EXPECT_TRUE(Playing(right.PunchFx().back()));
    EXPECT_FALSE(Playing(left.PunchFx().back()));

    // The left hand is still charged from the first call, so both hands are lit when PunchEnd is
    // called for the right one.
    m_Rig.PunchCharge(true, 1.0f);
    m_Rig.PunchEnd(true);  // puts out both hands
    for (const CharacterHand* hand : {&right, &left}) {
        for (const auto& effect : hand->ChargeActiveFx()) EXPECT_FALSE(effect->gameObject().ActiveSelf());
    }

    m_Rig.ScaleUpHand(1.0f, false);
    m_Runner.RunSeconds(0.5f);
    // A size of 1 leads to the full MaxScale, and 0.5 s is long enough for the overshoot to
    // settle.
    EXPECT_NEAR(left.m_HandNode->transform().LocalScale().x, left.MaxScale.x, 1e-4f);
    EXPECT_EQ(right.m_HandNode->transform().LocalScale(), Vector3(1.0f));
}

TEST_F(CharacterTest, TheIndicatorColourPaintsCircleAndArrow) {
    const engine::Color green{0.1f, 0.8f, 0.2f, 1.0f};
    m_Rig.SetIndicatorColor(green);
    // Writes to the same label that SetMuscleBlendShape fills with its rounded number, so the
    // later of the two calls decides what is shown.
    m_Rig.SetMuscleText("+5");
    EXPECT_EQ(m_Rig.m_CharacterCanvas->CircleColor(), green);
    EXPECT_EQ(m_Rig.m_CharacterCanvas->ArrowColor(), green);
    EXPECT_EQ(Label(), "+5");
}

TEST_F(CharacterTest, TheDieEffectPlaysOnRequest) {
    // Makes sure the effect does not start along with the fighter, so that the second check proves
    // the request.
    EXPECT_FALSE(Playing(m_Rig.m_DieFx));
    m_Rig.DieFx();
    EXPECT_TRUE(Playing(m_Rig.m_DieFx));
}

}  // namespace
}  // namespace rig_tests
