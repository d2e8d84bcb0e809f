/*
 * Checks how a fighter's size goes up and down, how the label and the body flash follow it, and
 * when a pickup may be taken. The fixture stands one fighter of the colour Red on the ground at
 * size 0, and the tests change that size through ScaleUp, ScaleDown, SetSize or a pickup. Most
 * pickup tests call OnTriggerEnter directly to check its rules alone; the last one walks the
 * fighter into the triggers, so that physics makes the call.
 */
#include "CombatWorld.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/Skin.h"

namespace fighter_tests {
namespace {

class CombatGrowthTest : public CombatWorld {
protected:
    CombatGrowthTest() {
        Ground();
        m_Fighter = Make("Fighter", Vector3(0.0f));
        // A pickup is matched by comparing its tag with this material's colour, so "Red" here
        // decides which pickups count as the fighter's own.
        m_Fighter->CharacterMaterial = engine::MaterialLibrary::Get("Red");
    }

    std::string Label() const { return Rig(*m_Fighter).m_CharacterCanvas->Text(); }

    // A dumbbell's trigger, tagged with a colour's name.
    engine::SphereCollider& Pickup(const std::string& i_Tag, const Vector3& i_Position = Vector3(0.0f, 0.0f, 5.0f)) {
        GameObject* object = scene().CreateGameObject("Pickup");
        object->SetTag(i_Tag);
        object->transform().SetPosition(i_Position);
        auto* trigger = object->AddComponent<engine::SphereCollider>();
        trigger->SetRadius(0.6f);
        trigger->SetIsTrigger(true);
        return *trigger;
    }

    Fighter* m_Fighter = nullptr;
};

// Each step adds HandScaleUpStep and BonusSizeMultiplierValue of the size already reached; the
// label shows the size in hundredths, halves to even.
TEST_F(CombatGrowthTest, SixGrowthStepsTakeAFighterFromNothingToFullSize) {
    struct Step {
        float Size;
        const char* Label;
    };
    // Each size is the last one x 1.25 + 0.1: 0.1 gives 0.225, then 0.38125. The sixth step would
    // reach about 1.126 and is held at 1, where the seventh stays too. Size 0.225 is 22.5
    // hundredths and shows "22", the even neighbour.
    const Step steps[] = {{0.1f, "10"},       {0.225f, "22"}, {0.38125f, "38"}, {0.5765625f, "58"},
                          {0.8207031f, "82"}, {1.0f, "100"},  {1.0f, "100"}};
    for (const Step& step : steps) {
        m_Fighter->ScaleUp();
        EXPECT_NEAR(m_Fighter->TotalScale(), step.Size, 1e-6f);
        EXPECT_FLOAT_EQ(m_Fighter->m_HandScaleR, m_Fighter->m_HandScaleL) << "the hands move together";
        EXPECT_EQ(Label(), step.Label) << step.Size;
    }
}

TEST_F(CombatGrowthTest, TheGrowthStepFollowsTheFightersOwnRecord) {
    // The record is changed after the fighter was made, so the test also shows that ScaleUp reads
    // it at each step. With no bonus the steps are a flat 0.3, and the fourth is cut from 1.2 to
    // 1.
    config().GamePlay.PlayerAttacks.HandScaleUpStep = 0.3f;
    config().GamePlay.PlayerAttacks.BonusSizeMultiplierValue = 0.0f;
    for (float size : {0.3f, 0.6f, 0.9f, 1.0f}) {
        m_Fighter->ScaleUp();
        EXPECT_NEAR(m_Fighter->TotalScale(), size, 1e-6f);
    }
}

TEST_F(CombatGrowthTest, EachShrinkStepTakesReduceAmountOffUntilNothingIsLeft) {
    struct Step {
        float Size;
        const char* Label;
    };
    SetSize(*m_Fighter, 0.6f);
    // Each step takes off 0.25. The third would go from 0.1 to -0.15 and stops at 0, and shrinking
    // at 0 changes nothing.
    for (const Step& step : {Step{0.35f, "35"}, Step{0.1f, "10"}, Step{0.0f, "0"}, Step{0.0f, "0"}}) {
        m_Fighter->ScaleDown();
        EXPECT_NEAR(m_Fighter->TotalScale(), step.Size, 1e-6f);
        EXPECT_EQ(Label(), step.Label) << step.Size;
    }
}

struct FlashCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores. The pickup table uses its names the same way.
    const char* Name;
    bool DoBlinkFX;
    bool Grow;
    bool Flashes;
};

class CombatFlashTest : public CombatGrowthTest, public testing::WithParamInterface<FlashCase> {};

TEST_P(CombatFlashTest, OnlyGrowingFlashesTheBodyAndOnlyWithDoBlinkFX) {
    const FlashCase c = GetParam();
    config().GamePlay.DoBlinkFX = c.DoBlinkFX;
    Skin& body = *Rig(*m_Fighter).m_BodySetter->CurrentSkin();
    auto* mesh = body.gameObject().AddComponent<engine::MeshRenderer>(
        engine::Mesh::Primitive(engine::PrimitiveMesh::Capsule), engine::MaterialLibrary::Get("Body"));
    // The flash is read from this renderer's material, so it must be in place before the size step
    // that starts the flash.
    body.m_SkinnedMesh = mesh;
    // Half size leaves room both ways, so neither step is cut off by the limits at 0 and 1.
    SetSize(*m_Fighter, 0.5f);

    if (c.Grow) {
        m_Fighter->ScaleUp();
    } else {
        m_Fighter->ScaleDown();
    }
    Seconds(0.1f);  // TimeToBlink
    EXPECT_NEAR(mesh->GetInstanceMaterial()->GetFloat(Skin::k_BlinkName), c.Flashes ? 1.0f : 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Steps, CombatFlashTest,
                         testing::Values(FlashCase{"GrowWithBlink", true, true, true},
                                         FlashCase{"GrowWithoutBlink", false, true, false},
                                         FlashCase{"ShrinkWithBlink", true, false, false}),
                         [](const testing::TestParamInfo<FlashCase>& i_Info) { return i_Info.param.Name; });

struct PickupCase {
    const char* Name;
    const char* Tag;
    float Size;
    bool KnockedOut;
    bool Taken;
    float SizeAfter;
};

class CombatPickupTest : public CombatGrowthTest, public testing::WithParamInterface<PickupCase> {};

TEST_P(CombatPickupTest, OnlyPickupsOfTheFightersColourAreTakenBelowFullSizeAndStanding) {
    const PickupCase c = GetParam();
    SetSize(*m_Fighter, c.Size);
    // Setting the time directly is enough to count as knocked out, with no hit, ragdoll or size
    // change to disturb the expected result.
    if (c.KnockedOut) m_Fighter->m_knockdownTime = 1.0f;
    engine::SphereCollider& pickup = Pickup(c.Tag);

    m_Fighter->OnTriggerEnter(pickup);

    // A taken pickup is switched off and not destroyed, which is why the reference can still be
    // read here.
    EXPECT_EQ(pickup.gameObject().ActiveSelf(), !c.Taken);
    EXPECT_NEAR(m_Fighter->TotalScale(), c.SizeAfter, 1e-6f);
}

// From 0.9 a step would reach 0.9 + 0.1 + 0.225 = 1.225 and is held at 1, so the pickup is still
// used up. At exactly 1 it is left lying for others.
INSTANTIATE_TEST_SUITE_P(Pickups, CombatPickupTest,
                         testing::Values(PickupCase{"OwnColour", "Red", 0.0f, false, true, 0.1f},
                                         PickupCase{"OwnColourAlmostFull", "Red", 0.9f, false, true, 1.0f},
                                         PickupCase{"OwnColourAtFullSize", "Red", 1.0f, false, false, 1.0f},
                                         PickupCase{"OtherColour", "Blue", 0.0f, false, false, 0.0f},
                                         PickupCase{"KnockedOut", "Red", 0.0f, true, false, 0.0f},
                                         PickupCase{"NotAPickup", "Untagged", 0.0f, false, false, 0.0f}),
                         [](const testing::TestParamInfo<PickupCase>& i_Info) { return i_Info.param.Name; });

TEST_F(CombatGrowthTest, AFighterWithoutAColourTakesNothing) {
    m_Fighter->CharacterMaterial = nullptr;
    // "Untagged" is the likeliest tag to be confused with having no colour, so it is the one tried
    // against a null material.
    engine::SphereCollider& pickup = Pickup("Untagged");
    m_Fighter->OnTriggerEnter(pickup);
    EXPECT_TRUE(pickup.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(m_Fighter->TotalScale(), 0.0f);
}

TEST_F(CombatGrowthTest, APickupIsUsedUpByTheFirstFighterOnly) {
    Fighter* second = Make("Second", Vector3(5.0f, 0.0f, 0.0f));
    second->CharacterMaterial = m_Fighter->CharacterMaterial;
    engine::SphereCollider& pickup = Pickup("Red");
    m_Fighter->OnTriggerEnter(pickup);
    // The call is made by hand although the pickup is already off, so the second fighter itself
    // must turn down an inactive pickup.
    second->OnTriggerEnter(pickup);
    EXPECT_FLOAT_EQ(m_Fighter->TotalScale(), 0.1f);
    EXPECT_FLOAT_EQ(second->TotalScale(), 0.0f);
}

// Through the physics world: walking into the trigger is what takes it.
TEST_F(CombatGrowthTest, WalkingIntoAPickupOfItsColourGrowsTheFighter) {
    engine::SphereCollider& mine = Pickup("Red", Vector3(0.0f, 0.6f, 1.5f));
    // The blue trigger reaches from z 2.4 to 3.6, inside the 5 unit walk, so the fighter passes
    // right through it and leaves it because of its colour, not its distance.
    engine::SphereCollider& theirs = Pickup("Blue", Vector3(0.0f, 0.6f, 3.0f));
    RunSteps(*m_Fighter, 50, [&] { m_Fighter->MovePlayer(); });  // 5 units along +z
    EXPECT_FALSE(mine.gameObject().ActiveSelf());
    EXPECT_TRUE(theirs.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(m_Fighter->TotalScale(), 0.1f);
}

}  // namespace
}  // namespace fighter_tests
