#pragma once

#include "FighterWorld.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleEffect.h"
#include "game/fighters/AnimatorEventListner.h"

#include <string>
#include <vector>

namespace fighter_tests {

// One received hit, as the victim saw it.
struct ReceivedHit {
    std::string Victim;
    int Damage = 0;
    float Charge = 0.0f;
    float Push = 0.0f;
};

// A fighter whose combat state the tests can read and set, and which writes every hit it
// receives into a shared journal.
template <class Fighter>
class Combatant : public Probe<Fighter> {
public:
    using Fighter::m_Angle;
    using Fighter::m_CastDirection;
    using Fighter::m_EnemiesInRange;
    using Fighter::m_UseRightArm;

    std::vector<ReceivedHit>* Journal = nullptr;

    void RecieveDamage(int i_Damage, float i_PunchCharge, CharacterBase* i_Source, float i_PushBackStrength) override {
        if (Journal) Journal->push_back({this->gameObject().Name(), i_Damage, i_PunchCharge, i_PushBackStrength});
        Probe<Fighter>::RecieveDamage(i_Damage, i_PunchCharge, i_Source, i_PushBackStrength);
    }
};

using Fighter = Combatant<CharacterBase>;

// A fighter of the bots' kind, reading the EnemyAttacks record, without the bot's brain.
class BotKind : public Fighter {
public:
    const CopperleafSDK::AttackSettings& AttackSettings() const override { return Config().GamePlay.EnemyAttacks; }
};

// Arm layers that play a punch as the fighter's animations do: the punch starts, lands and
// ends at 0.1, 0.25 and 0.45 s of a 0.5 s clip, played at "PunchSpeed".
inline constexpr const char* k_PunchingController = R"({
  "Parameters": [
    {"Name": "Run", "Type": "Bool"}, {"Name": "RunSpeed", "Type": "Float"},
    {"Name": "Punch", "Type": "Trigger"}, {"Name": "LeftArm", "Type": "Bool"},
    {"Name": "PunchSpeed", "Type": "Float", "Default": 1},
    {"Name": "PunchR", "Type": "Trigger"}, {"Name": "PunchL", "Type": "Trigger"},
    {"Name": "Victory", "Type": "Bool"}
  ],
  "Clips": [
    {"Name": "Punch", "Length": 0.5, "Events": [
      {"Time": 0.1, "Function": "EventListner", "Int": 0},
      {"Time": 0.25, "Function": "EventListner", "Int": 1},
      {"Time": 0.45, "Function": "EventListner", "Int": 2}]}
  ],
  "Layers": [
    {"Name": "Base", "DefaultState": "Idle", "States": [{"Name": "Idle", "Clip": {"Length": 1}, "Loop": true}]},
    {"Name": "RightArm", "Weight": 1, "DefaultState": "Empty",
     "AnyStateTransitions": [{"To": "PunchRight", "Conditions": [{"Parameter": "PunchR", "Mode": "If"}],
                              "CanTransitionToSelf": true}],
     "States": [{"Name": "Empty"},
                {"Name": "PunchRight", "Clip": "Punch", "SpeedParameter": "PunchSpeed",
                 "Transitions": [{"To": "Empty", "HasExitTime": true, "ExitTime": 1}]}]},
    {"Name": "LeftArm", "Weight": 1, "DefaultState": "Empty",
     "AnyStateTransitions": [{"To": "PunchLeft", "Conditions": [{"Parameter": "PunchL", "Mode": "If"}],
                              "CanTransitionToSelf": true}],
     "States": [{"Name": "Empty"},
                {"Name": "PunchLeft", "Clip": "Punch", "SpeedParameter": "PunchSpeed",
                 "Transitions": [{"To": "Empty", "HasExitTime": true, "ExitTime": 1}]}]}
  ]
})";

// Fighters on a floor, facing +z, whose punch rays see every layer. Hits do not kill unless a
// test lowers StartHealth before it makes its fighters.
class CombatWorld : public FighterWorld {
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    CombatWorld() {
        config().GamePlay.PlayerAttacks.StartHealth = 100;
        config().GamePlay.EnemyAttacks.StartHealth = 100;
    }

    // Game flow in Playing, where the frame hook runs. Before the fighters: its first reset
    // would reset them.
    GameManager* StartPlaying() {
        GameManager* manager = GameFlow();
        manager->StartGame();
        return manager;
    }

    template <class Kind = Fighter>
    Kind* Make(const std::string& i_Name, const Vector3& i_Position, float i_Size = 0.0f) {
        Kind* fighter = MakeFighter<Kind>(i_Name, i_Position);
        fighter->m_LayerMask = engine::Physics::kAllLayers;
        fighter->Journal = &m_Journal;
        SetSize(*fighter, i_Size);
        return fighter;
    }

    template <class Kind>
    static void SetSize(Kind& i_Fighter, float i_Size) {
        i_Fighter.m_HandScaleR = i_Size;
        i_Fighter.m_HandScaleL = i_Size;
    }

    static void Face(CharacterBase& i_Fighter, float i_Yaw) {
        i_Fighter.transform().SetRotation(engine::math::Euler(0.0f, i_Yaw, 0.0f));
    }

    // The knocked-out marker and the getting-up effect the templates give the rig.
    void AddKnockOutEffects(CharacterBase& i_Fighter) {
        ::Character& rig = Rig(i_Fighter);
        GameObject* marker = scene().CreateGameObject("KnockedDown", &rig.transform());
        marker->SetActive(false);
        rig.m_KnockedDownFx = marker;
        rig.m_BackUpFx = scene().CreateGameObject("BackUp", &rig.transform())->AddComponent<engine::ParticleEffect>();
    }

    // Punches that play and send their events as the fighter's animations do.
    void GivePunchAnimations(CharacterBase& i_Fighter) {
        static const std::shared_ptr<const engine::AnimatorController> k_Controller =
            engine::AnimatorController::FromJson(k_PunchingController, "punching.controller.json");
        engine::Animator& animator = AnimatorOf(i_Fighter);
        animator.SetController(k_Controller);
        animator.gameObject().AddComponent<AnimatorEventListner>()->m_Character = &i_Fighter;
    }

    // A solid box, tagged.
    GameObject& Box(const std::string& i_Tag, const Vector3& i_Position, const Vector3& i_Size) {
        GameObject* box = scene().CreateGameObject(i_Tag + " box");
        box->SetTag(i_Tag);
        box->transform().SetPosition(i_Position);
        box->AddComponent<engine::BoxCollider>()->SetSize(i_Size);
        return *box;
    }

    void Frames(int i_Frames) { m_Runner.Step(i_Frames); }
    void Seconds(float i_Seconds) { m_Runner.Step(static_cast<int>(i_Seconds * 60.0f + 0.5f)); }

    // Frames until the journal holds i_Count hits, at most i_MaxFrames; the frames it took.
    int FramesUntilHits(std::size_t i_Count, int i_MaxFrames = 120) {
        int frames = 0;
        while (m_Journal.size() < i_Count && frames < i_MaxFrames) {
            m_Runner.Step(1);
            ++frames;
        }
        return frames;
    }

    std::vector<ReceivedHit> m_Journal;
};

}  // namespace fighter_tests
