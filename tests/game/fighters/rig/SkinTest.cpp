/*
 * Checks the flashes and the muscle shape that a skin plays on its mesh. A test builds a skin,
 * starts an effect, steps the runner through it and reads the blink value from the flash material
 * or the weight from the skinned body. The timings rest on frames of 1/60 s, and several tests
 * stop midway to catch an effect before it ends.
 */
#include "RigWorld.h"

#include "engine/animation/SkinnedBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/Skin.h"

#include <vector>

namespace rig_tests {
namespace {

// A skin with a mesh that carries the muscle shape, on its own object.
class SkinTest : public RigWorld {
protected:
    // Without a mesh the function returns early and m_Shapes stays null, so such a test must not
    // read weights.
    Skin& MakeSkin(bool i_WithMesh = true) {
        GameObject* object = scene().CreateGameObject("Skin");
        auto* skin = object->AddComponent<Skin>();
        if (!i_WithMesh) return *skin;
        GameObject* meshObject = scene().CreateGameObject("Mesh", &object->transform());
        skin->m_SkinnedMesh = meshObject->AddComponent<engine::MeshRenderer>(
            engine::Mesh::Primitive(engine::PrimitiveMesh::Sphere), engine::MaterialLibrary::Get("Skin Base"));
        // The single shape gets index 0, which the weight checks below use.
        m_Shapes = meshObject->AddComponent<engine::SkinnedBody>(std::vector<std::string>{"Muscle"});
        return *skin;
    }

    static float Blink(const Skin& i_Skin) { return i_Skin.FlashMaterial()->GetFloat(Skin::k_BlinkName); }

    engine::SkinnedBody* m_Shapes = nullptr;
};

TEST_F(SkinTest, AColourIsWornAsTheSkinsOwnCopy) {
    Skin& skin = MakeSkin();
    auto red = engine::MaterialLibrary::Get("Red");
    skin.SetColor(red);
    EXPECT_EQ(skin.m_SkinnedMesh->Material()->Name(), "Red");
    // Same name but another object: the skin wears a copy. The flash then changes that copy, and
    // the shared red material keeps a blink of 0.
    EXPECT_NE(skin.m_SkinnedMesh->Material(), red);
    skin.StartAnimation();
    m_Runner.RunSeconds(0.1f);
    EXPECT_GT(Blink(skin), 0.9f);
    EXPECT_FLOAT_EQ(red->GetFloat(Skin::k_BlinkName), 0.0f);
}

TEST_F(SkinTest, TheFlashRisesToItsTopThenFallsBack) {
    auto& blink = config().GamePlay.BlinkSettings;
    blink.BlinkMax = 0.8f;
    // A minimum above zero tells the end of the flash from its start, as both would otherwise read
    // 0.
    blink.BlinkMin = 0.1f;
    Skin& skin = MakeSkin();
    skin.StartAnimation();
    // Three frames are 0.05 s, still on the way up. The top is checked at about 0.1 s and the end
    // at about 0.35 s.
    m_Runner.Step(3);
    const float rising = Blink(skin);
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 0.8f);
    m_Runner.RunSeconds(0.05f);
    EXPECT_NEAR(Blink(skin), 0.8f, 0.02f);
    m_Runner.RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Blink(skin), 0.1f);
    EXPECT_FALSE(skin.AnimationTweens().IsActive());
}

TEST_F(SkinTest, ANewFlashReplacesTheRunningOne) {
    Skin& skin = MakeSkin();
    skin.StartAnimation();
    // Had the first flash gone on, it would be 0.35 s old at the check and back at its minimum. A
    // value above 0.5 therefore needs a restart.
    m_Runner.RunSeconds(0.2f);
    skin.StartAnimation();
    m_Runner.RunSeconds(0.15f);
    EXPECT_GT(Blink(skin), 0.5f) << "the second flash restarted from the top";
}

TEST_F(SkinTest, TheReviveFlashClearsTheBlinkThenTurnsTheFlashColourWhite) {
    Skin& skin = MakeSkin();
    // Both values start far from their targets, a full blink and a red colour, so each has to be
    // changed by the animation.
    skin.FlashMaterial()->SetFloat(Skin::k_BlinkName, 1.0f);
    skin.FlashMaterial()->SetColor(Skin::k_BlinkColor, {1.0f, 0.0f, 0.0f, 1.0f});
    skin.ReviveAnimation();
    m_Runner.RunSeconds(0.11f);
    EXPECT_FLOAT_EQ(Blink(skin), 0.0f);
    // Green starts at 0 and must reach 1 for white, so a value below 1 shows that the colour is
    // still turning when the blink is already cleared.
    EXPECT_LT(skin.FlashMaterial()->GetColor(Skin::k_BlinkColor).y, 1.0f);
    m_Runner.RunSeconds(0.25f);
    EXPECT_EQ(skin.FlashMaterial()->GetColor(Skin::k_BlinkColor), engine::Color(1.0f));
}

TEST_F(SkinTest, WithoutAMeshTheFlashesAndColoursDoNothing) {
    Skin& skin = MakeSkin(false);
    skin.SetColor(engine::MaterialLibrary::Get("Red"));
    skin.StartAnimation();
    skin.ReviveAnimation();
    skin.PingPongBlink(0.5f);
    skin.SetBlendShapeValue(50.0f);
    EXPECT_FALSE(skin.AnimationTweens().IsActive());
    EXPECT_EQ(skin.FlashMaterial(), nullptr);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

struct PingPongCase {
    float Time;
    float Blink;
};

class SkinPingPongTest : public SkinTest, public testing::WithParamInterface<PingPongCase> {};

TEST_P(SkinPingPongTest, BlinkGoesUpAndDownWithTime) {
    Skin& skin = MakeSkin();
    skin.PingPongBlink(GetParam().Time);
    EXPECT_NEAR(Blink(skin), GetParam().Blink, 1e-6f);
}

// The value repeats every 2 units of time, rising for one and falling for the next. At 3.25 it is
// 1.25 into a cycle, which gives 2 - 1.25 = 0.75.
INSTANTIATE_TEST_SUITE_P(Times, SkinPingPongTest,
                         testing::Values(PingPongCase{0.0f, 0.0f}, PingPongCase{0.25f, 0.25f}, PingPongCase{1.0f, 1.0f},
                                         PingPongCase{1.5f, 0.5f}, PingPongCase{2.0f, 0.0f},
                                         PingPongCase{3.25f, 0.75f}));

TEST_F(SkinTest, TheMuscleShapeTweensWithAnOvershootAndSettles) {
    Skin& skin = MakeSkin();
    // Starting at 20 leaves room below for the tween to back off before it climbs.
    m_Shapes->SetBlendShapeWeight(0, 20.0f);
    skin.SetBlendShapeValue(60.0f);
    float lowest = 20.0f;
    float highest = 20.0f;
    for (int frame = 0; frame < 15; ++frame) {
        m_Runner.Step(1);
        // The extremes are gathered frame by frame because both overshoots are gone once the
        // weight settles at 60.
        lowest = std::min(lowest, m_Shapes->GetBlendShapeWeight(0));
        highest = std::max(highest, m_Shapes->GetBlendShapeWeight(0));
    }
    EXPECT_LT(lowest, 20.0f);  // in-out-back backs off first
    EXPECT_GT(highest, 60.0f);
    EXPECT_FLOAT_EQ(m_Shapes->GetBlendShapeWeight(0), 60.0f);
}

TEST_F(SkinTest, ANewMuscleValueTakesOverFromTheRunningTween) {
    Skin& skin = MakeSkin();
    skin.SetBlendShapeValue(80.0f);
    m_Runner.Step(4);
    skin.SetBlendShapeValue(10.0f);
    // This outlasts the 15 frames in which the tween above settles, so a first tween still running
    // would have pulled the weight off 10.
    m_Runner.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(m_Shapes->GetBlendShapeWeight(0), 10.0f);
}

TEST_F(SkinTest, TheBlendShapeRoutineClimbsFiveUnitsPerSecondAfterAFrame) {
    Skin& skin = MakeSkin();
    skin.StartCoroutine(skin.BlendShapeRoutine(0.5f));
    m_Runner.Step(1);
    EXPECT_FLOAT_EQ(m_Shapes->GetBlendShapeWeight(0), 0.0f);
    // At 5 units per second a frame adds about 0.083, so three frames reach at most about 0.25,
    // short of the target.
    m_Runner.Step(3);
    const float climbed = m_Shapes->GetBlendShapeWeight(0);
    EXPECT_GT(climbed, 0.0f);
    EXPECT_LT(climbed, 0.5f);
    m_Runner.RunSeconds(0.2f);
    const float top = m_Shapes->GetBlendShapeWeight(0);
    EXPECT_GE(top, 0.5f);
    // The climb may pass its target by less than one frame's worth, 5 / 60, plus a little for
    // rounding.
    EXPECT_LT(top, 0.5f + 5.0f / 60.0f + 1e-4f);
    m_Runner.Step(5);
    EXPECT_FLOAT_EQ(m_Shapes->GetBlendShapeWeight(0), top);
}

}  // namespace
}  // namespace rig_tests
