/*
 * Checks the two relays below a fighter, one on its animated model and one on its spine, which
 * pass animation events and collisions up to it. Each test starts with Build, which makes the
 * fighter, the model with its animator and listener, and the bones. Events are then either handed
 * to a relay directly or produced by playing the shipped controller. They end up in a recording
 * fighter, whose record is compared with the expected one, often together with the log.
 */
#include "RigWorld.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/physics/Collision.h"
#include "game/fighters/AnimatorEventListner.h"
#include "game/fighters/SpineCollision.h"

#include <vector>

namespace rig_tests {
namespace {

// A fighter that records what its relays hand it.
class RecordingFighter : public CharacterBase {
public:
    std::vector<eAnimationEvent> Events;
    int Collisions = 0;
    // Neither override calls CharacterBase, so an event or a collision is recorded and has no
    // further effect on the fighter.
    void AnimationEventListener(eAnimationEvent i_Event) override { Events.push_back(i_Event); }
    void OnCollisionEnter(const engine::Collision& i_Collision) override {
        (void)i_Collision;
        ++Collisions;
    }
};

class EventRelaysTest : public RigWorld {
protected:
    // A fighter root with an animated model below it, driven by the shipped controller.
    void Build() {
        // The fighter is added to the root before the relays are added below it, because they look
        // for it among their ancestors.
        GameObject* root = scene().Build("Fighter", [&](GameObject& object) {
            m_Fighter = object.AddComponent<RecordingFighter>();
            GameObject* model = scene().CreateGameObject("Model", &object.transform());
            m_Animator = model->AddComponent<engine::Animator>(
                engine::AnimatorControllerLibrary::Get(FighterTemplates::k_ControllerAsset));
            m_Listener = model->AddComponent<AnimatorEventListner>();
            // Each bone becomes the child of the one before, so the skeleton is one long chain.
            // That is enough here, as the spine only needs the fighter somewhere above it.
            engine::Transform* parent = &model->transform();
            for (const char* bone : FighterTemplates::k_Bones) {
                parent = &scene().CreateGameObject(bone, parent)->transform();
            }
            // k_Spine has to be one of k_Bones, since the result of FindDeep is dereferenced at
            // once.
            m_Spine = model->transform().FindDeep(FighterTemplates::k_Spine)->gameObject().AddComponent<SpineCollision>();
        });
        ASSERT_NE(root, nullptr);
        m_Log.Clear();  // a fighter without a body says so; not what these tests are about
    }

    RecordingFighter* m_Fighter = nullptr;
    engine::Animator* m_Animator = nullptr;
    AnimatorEventListner* m_Listener = nullptr;
    SpineCollision* m_Spine = nullptr;
};

TEST_F(EventRelaysTest, ActivationFindsTheFighterAmongTheAncestors) {
    Build();
    EXPECT_EQ(m_Listener->m_Character.Get(), m_Fighter);
    EXPECT_EQ(m_Spine->m_Character.Get(), m_Fighter);
}

TEST_F(EventRelaysTest, WithoutAFighterTheFirstEventFindsItAndIsDropped) {
    Build();
    // Undoes the link made on activation. The next event is used up in finding the fighter again:
    // PunchStart is lost, and PunchEnd is the first to be recorded.
    m_Listener->SetCharacterBase(nullptr);
    m_Listener->EventListner(static_cast<int>(eAnimationEvent::PunchStart));
    EXPECT_TRUE(m_Fighter->Events.empty());
    EXPECT_EQ(m_Listener->m_Character.Get(), m_Fighter);
    m_Listener->EventListner(static_cast<int>(eAnimationEvent::PunchEnd));
    EXPECT_EQ(m_Fighter->Events, std::vector<eAnimationEvent>{eAnimationEvent::PunchEnd});
}

TEST_F(EventRelaysTest, OnlyTheRelayFunctionIsPassedOn) {
    Build();
    engine::AnimationEvent other;
    other.FunctionName = "Footstep";
    // Both events carry the parameter 1, so only the function name can decide between them. The
    // one passed on arrives as PunchImpact.
    other.IntParameter = 1;
    m_Listener->OnAnimationEvent(other);
    engine::AnimationEvent relay;
    relay.FunctionName = AnimatorEventListner::k_EventFunction;
    relay.IntParameter = 1;
    m_Listener->OnAnimationEvent(relay);
    EXPECT_EQ(m_Fighter->Events, std::vector<eAnimationEvent>{eAnimationEvent::PunchImpact});
}

TEST_F(EventRelaysTest, EachPunchOfTheControllerReportsStartImpactAndEndInOrder) {
    Build();
    const std::vector<eAnimationEvent> punch{eAnimationEvent::PunchStart, eAnimationEvent::PunchImpact,
                                             eAnimationEvent::PunchEnd};
    for (const char* trigger : {"PunchR", "PunchL"}) {
        // Cleared for each trigger, so the left punch is compared on its own and not after the
        // right one's three events.
        m_Fighter->Events.clear();
        m_Animator->SetTrigger(trigger);
        m_Runner.RunSeconds(0.6f);
        EXPECT_EQ(m_Fighter->Events, punch) << trigger;
    }
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(EventRelaysTest, APunchHeldAtItsStartNeverLandsUntilItsSpeedReturns) {
    Build();
    m_Animator->SetTrigger("PunchR");
    // This stops after the start event and short of the impact. The assertion ends the test if the
    // clip's timing no longer fits, as the hold below would then prove nothing.
    m_Runner.RunSeconds(0.15f);
    ASSERT_EQ(m_Fighter->Events, std::vector<eAnimationEvent>{eAnimationEvent::PunchStart});
    m_Animator->SetFloat("PunchSpeed", 0.0f);
    m_Runner.RunSeconds(1.0f);
    EXPECT_EQ(m_Fighter->Events.size(), 1u);
    // At speed zero a whole second added no event. Back at 1 the punch goes on from where it was
    // held and adds impact and end, which makes three.
    m_Animator->SetFloat("PunchSpeed", 1.0f);
    m_Runner.RunSeconds(0.5f);
    EXPECT_EQ(m_Fighter->Events.size(), 3u);
}

TEST_F(EventRelaysTest, AnUpperLayerWithoutWeightSendsNoEvents) {
    Build();
    // The same trigger and running time give three events in the tests of whole punches, so the
    // weight of layer 1 is the only difference here.
    m_Animator->SetLayerWeight(1, 0.0f);
    m_Animator->SetTrigger("PunchR");
    m_Runner.RunSeconds(0.6f);
    EXPECT_TRUE(m_Fighter->Events.empty());
}

TEST_F(EventRelaysTest, TheModelsCollisionsAreLoggedAndPassedOnItsTriggersOnlyLogged) {
    Build();
    engine::Collision collision;
    m_Listener->OnCollisionEnter(collision);
    EXPECT_EQ(m_Fighter->Collisions, 1);
    EXPECT_EQ(m_Log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"AnimatorEventListner: the animated model touched a collider"});

    // Cleared so that the next comparison sees the trigger's message alone. The collision count
    // must stay at 1, as a trigger is not passed on.
    m_Log.Clear();
    GameObject* zone = scene().CreateGameObject("Zone");
    m_Listener->OnTriggerEnter(*zone->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(m_Fighter->Collisions, 1);
    EXPECT_EQ(m_Log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"AnimatorEventListner: the animated model entered a trigger"});
}

TEST_F(EventRelaysTest, TheSpinePassesItsCollisionsOnQuietly) {
    Build();
    engine::Collision collision;
    // The fighter is told just as it is by the model's listener, but without the error line. Build
    // has emptied the log, so it must still be empty here.
    m_Spine->OnCollisionEnter(collision);
    EXPECT_EQ(m_Fighter->Collisions, 1);
    EXPECT_TRUE(m_Log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace rig_tests
