/*
 * Builds a lone hand in code and checks how CharacterHand turns charge, punch strength and size
 * into lit effects, playing effects and node scale. MakeHand has to run first in a test, because
 * it creates the node that Pulsing and Scale read. Charge results are read from the active flags
 * of the effect objects, impact and muscle results from whether the effects play. Pulses and
 * growth are tweens on the hand node, so those tests advance m_Runner before they look at the
 * scale.
 */
#include "RigWorld.h"

#include "game/fighters/CharacterHand.h"
#include "platform/tween/TweenManager.h"

#include <vector>

namespace rig_tests {
namespace {

using Effects = std::vector<engine::Ref<engine::ParticleEffect>>;

// A hand node with the hand component on a child and that many effects of each kind.
class CharacterHandTest : public RigWorld {
protected:
    // The counts come in the order charges, impacts, muscles, while SetEffects takes impacts,
    // charges, muscles; keep both orders in mind when adding a list. A count of zero gives an
    // empty list.
    CharacterHand& MakeHand(int i_Charges, int i_Impacts, int i_Muscles = 1) {
        m_Node = scene().CreateGameObject("Fist");
        GameObject* object = scene().CreateGameObject("HandFx", &m_Node->transform());
        auto* hand = object->AddComponent<CharacterHand>();
        hand->SetEffects(Make(*object, "Impact", i_Impacts, false), Make(*object, "Charge", i_Charges, true),
                         Make(*object, "Muscle", i_Muscles, false));
        return *hand;
    }

    // Reads each object's own active flag, because a charge effect is lit by switching its object
    // on. PlayingOf asks the effect itself instead, as impact and muscle objects are active from
    // the start.
    static std::vector<bool> Lit(const CharacterHand& i_Hand) {
        std::vector<bool> lit;
        for (const auto& effect : i_Hand.ChargeActiveFx()) lit.push_back(effect->gameObject().ActiveSelf());
        return lit;
    }

    static std::vector<bool> PlayingOf(const Effects& i_Effects) {
        std::vector<bool> playing;
        for (const auto& effect : i_Effects) playing.push_back(effect->IsPlaying());
        return playing;
    }

    // Looks for a tween on the node's transform, so a running growth counts here as well as a
    // charge pulse.
    bool Pulsing() { return platform::TweenManager::Of(m_Runner.scene()).IsTweening(m_Node->transform()); }
    Vector3 Scale() const { return m_Node->transform().LocalScale(); }

    GameObject* m_Node = nullptr;

private:
    Effects Make(GameObject& i_Parent, const std::string& i_Name, int i_Count, bool i_Charge) {
        Effects effects;
        for (int i = 0; i < i_Count; ++i) {
            GameObject* object = scene().CreateGameObject(i_Name + std::to_string(i), &i_Parent.transform());
            // The object is inactive while the component is added, so the play-on-awake flag is
            // already set when the object is first switched on.
            object->SetActive(false);
            auto* effect = object->AddComponent<engine::ParticleEffect>();
            effect->SetPlayOnAwake(i_Charge);
            // Charge effects stay off and thus begin unlit. The others are switched on but stay
            // silent, since their play-on-awake flag is false.
            if (!i_Charge) object->SetActive(true);
            effects.emplace_back(effect);
        }
        return effects;
    }
};

TEST_F(CharacterHandTest, ActivationFindsItsNodeAndStartsAtScaleOne) {
    CharacterHand& hand = MakeHand(0, 0);
    EXPECT_EQ(hand.m_HandNode.Get(), m_Node);
    // The scale is changed while the node is off, so the 1.0 read below can only come from the
    // renewed activation.
    m_Node->SetActive(false);
    m_Node->transform().SetLocalScale(Vector3(2.5f));
    m_Node->SetActive(true);
    EXPECT_EQ(Scale(), Vector3(1.0f));
}

struct ChargeCase {
    // Becomes the last part of the gtest name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* Name;
    float Charge;
    // Needs one entry per effect made by the test, four here, because comparing vectors also
    // compares their lengths.
    std::vector<bool> Lit;
};

class CharacterHandChargeTest : public CharacterHandTest, public testing::WithParamInterface<ChargeCase> {};

TEST_P(CharacterHandChargeTest, LightsOneEffectPerChargeStepReached) {
    CharacterHand& hand = MakeHand(4, 0);
    hand.PunchCharge(GetParam().Charge);
    EXPECT_EQ(Lit(hand), GetParam().Lit);
}

// With four effects a step is 1 / 4 = 0.25. A charge of 0.24 gives 0.96 steps and lights none,
// while 0.99 gives 3.96 and lights three: a step counts once it is reached in full, without
// rounding up.
INSTANTIATE_TEST_SUITE_P(Steps, CharacterHandChargeTest,
                         testing::Values(ChargeCase{"None", 0.0f, {false, false, false, false}},
                                         ChargeCase{"JustBelowFirst", 0.24f, {false, false, false, false}},
                                         ChargeCase{"First", 0.25f, {true, false, false, false}},
                                         ChargeCase{"Half", 0.5f, {true, true, false, false}},
                                         ChargeCase{"AlmostFull", 0.99f, {true, true, true, false}},
                                         ChargeCase{"Full", 1.0f, {true, true, true, true}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CharacterHandTest, RaisingTheChargeLightsTheNextEffectWithOnePulseOfTheHand) {
    CharacterHand& hand = MakeHand(4, 0);
    hand.PunchCharge(0.5f);
    m_Runner.RunSeconds(0.6f);  // the first pulses are over
    ASSERT_FALSE(Pulsing());
    EXPECT_EQ(Scale(), Vector3(1.0f));

    hand.PunchCharge(0.75f);
    EXPECT_EQ(Lit(hand), (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(Pulsing());
    m_Runner.RunSeconds(0.1f);
    // A tenth of a second into the pulse the hand is larger than its resting scale, which shows
    // that the tween really moves the node.
    EXPECT_GT(Scale().x, 1.0f);

    // The same charge again lights nothing new, so the running pulse is not started over.
    m_Runner.RunSeconds(0.3f);
    hand.PunchCharge(0.75f);
    // The repeated call came 0.4 s into the pulse, so this check falls at 0.55 s. A pulse started
    // over would be just 0.15 s old and still running.
    m_Runner.RunSeconds(0.15f);
    EXPECT_FALSE(Pulsing());
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4f);
}

TEST_F(CharacterHandTest, LoweringTheChargeOrDisablingPutsTheEffectsOut) {
    CharacterHand& hand = MakeHand(3, 0);
    hand.PunchCharge(1.0f);
    // Three effects make steps of a third: 0.4 x 3 = 1.2, so one stays lit and the two above it go
    // out.
    hand.PunchCharge(0.4f);
    EXPECT_EQ(Lit(hand), (std::vector<bool>{true, false, false}));
    // Lights all three again, so that DisableAllFx has the whole list to put out.
    hand.PunchCharge(1.0f);
    hand.DisableAllFx();
    EXPECT_EQ(Lit(hand), (std::vector<bool>{false, false, false}));
}

struct ImpactCase {
    const char* Name;
    int Effects;
    float Strength;
    // An index into the impact effects, not a number of effects; it has to stay below Effects, as
    // the test writes to that place in its expected list.
    int Played;
};

class CharacterHandImpactTest : public CharacterHandTest, public testing::WithParamInterface<ImpactCase> {};

// The half cases pin down the rounding: 3 x 0.5 = 1.5 goes to 2, but 1 x 0.5 = 0.5 goes to 0,
// where rounding halves up would give 1. With 3 x 0.3 = 0.9 going to 1, cutting off the fraction
// is ruled out too.
TEST_P(CharacterHandImpactTest, PlaysTheEffectOfThePunchStrength) {
    const ImpactCase& c = GetParam();
    CharacterHand& hand = MakeHand(0, c.Effects);
    hand.PunchImpact(c.Strength);
    // Starts with nothing playing and marks one place, so the comparison also fails if a second
    // effect was started.
    std::vector<bool> expected(static_cast<std::size_t>(c.Effects), false);
    expected[static_cast<std::size_t>(c.Played)] = true;
    EXPECT_EQ(PlayingOf(hand.PunchFx()), expected);
}

// round((count - 1) x strength), halves to even.
INSTANTIATE_TEST_SUITE_P(Strengths, CharacterHandImpactTest,
                         testing::Values(ImpactCase{"WeakestAtZero", 4, 0.0f, 0},
                                         ImpactCase{"StrongestAtFull", 4, 1.0f, 3},
                                         ImpactCase{"OneAndAHalfGoesToTwo", 4, 0.5f, 2},
                                         ImpactCase{"AHalfGoesToZero", 2, 0.5f, 0},
                                         ImpactCase{"NearestBelow", 4, 0.3f, 1},
                                         ImpactCase{"SingleEffect", 1, 0.7f, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CharacterHandTest, AHandWithoutEffectsShowsNothing) {
    // The muscle count is passed as zero because the default would add one effect. With empty
    // lists there is no last index to pick and no newly lit effect to pulse for, so each call
    // below must pass without an error in the log.
    CharacterHand& hand = MakeHand(0, 0, 0);
    hand.PunchImpact(1.0f);
    hand.PunchCharge(1.0f);
    hand.ScaleUpHand(0.5f);
    hand.DisableAllFx();
    EXPECT_FALSE(Pulsing());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(CharacterHandTest, GrowingOvershootsThenSettlesOnTheNewSize) {
    CharacterHand& hand = MakeHand(0, 0);
    hand.DoScaleUp = true;
    hand.ScaleUpHand(0.5f);  // target 1 + (3 - 1) x 0.5 = 2, first to 1.25 times that
    // Twelve steps make 0.2 s, so a step is a sixtieth of a second. The peak is 2 x 1.25 = 2.5,
    // and the next twelve steps bring the hand back to 2.
    m_Runner.Step(12);       // the first 0.2 s
    EXPECT_NEAR(Scale().x, 2.5f, 0.02f);
    m_Runner.Step(12);
    EXPECT_FALSE(Pulsing());
    EXPECT_NEAR(Scale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Scale().z, 2.0f, 1e-4f);
    EXPECT_EQ(PlayingOf(hand.MuscleFx()), std::vector<bool>{false});
    EXPECT_FALSE(hand.ScaleUpSequence().IsActive());
}

TEST_F(CharacterHandTest, AShrinkAlsoPassesThroughTheLargerScale) {
    CharacterHand& hand = MakeHand(0, 0);
    hand.DoScaleUp = true;
    m_Node->transform().SetLocalScale(Vector3(3.0f));
    // The target is 1 + (3 - 1) x 0 = 1 and the overshoot is taken from the target, not from the
    // starting scale. The hand therefore goes from 3 to 1.25 first and then to 1.
    hand.ScaleUpHand(0.0f);
    m_Runner.Step(12);
    EXPECT_NEAR(Scale().y, 1.25f, 0.02f);
    m_Runner.Step(12);
    EXPECT_NEAR(Scale().y, 1.0f, 1e-4f);
}

TEST_F(CharacterHandTest, ASizeAboveOneIsHeldAtTheLargestScale) {
    CharacterHand& hand = MakeHand(0, 0);
    hand.DoScaleUp = true;
    // Unlimited, a size of 4 would give 1 + 2 x 4 = 9; it is held to 1, which gives 3. Half a
    // second outlasts both halves of the growth, 0.4 s together.
    hand.ScaleUpHand(4.0f);
    m_Runner.RunSeconds(0.5f);
    EXPECT_NEAR(Scale().y, 3.0f, 1e-4f);
}

TEST_F(CharacterHandTest, WithScalingOffAGrowthOnlyPlaysTheMuscleEffects) {
    // DoScaleUp keeps its default here, which leaves the scale alone. Two muscle effects show that
    // the whole list is played, not just its first entry.
    CharacterHand& hand = MakeHand(0, 0, 2);
    hand.ScaleUpHand(1.0f);
    EXPECT_EQ(PlayingOf(hand.MuscleFx()), (std::vector<bool>{true, true}));
    EXPECT_FALSE(Pulsing());
    EXPECT_EQ(Scale(), Vector3(1.0f));
}

}  // namespace
}  // namespace rig_tests
