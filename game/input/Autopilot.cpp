#include "game/input/Autopilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/input/ScreenControls.h"
#include "framework/camera/CameraBehaviour.h"
#include "framework/core/GameConfig.h"
#include "framework/flow/eGameState.h"
#include "game/fighters/Player.h"
#include "game/input/AutopilotPlane.h"
#include "game/input/AutopilotPunchFan.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <algorithm>
#include <cmath>

using CopperleafSDK::eInputMode;

namespace {

const CopperleafSDK::GameConfig& Config() { return CopperleafSDK::GameConfig::OrDefaults(); }

// Degrees between two flat directions; 180 when either is zero.
float FlatAngle(const engine::Vector3& i_From, const engine::Vector3& i_To) {
    const engine::Vector3 from = AutopilotPlane::Flat(i_From);
    const engine::Vector3 to = AutopilotPlane::Flat(i_To);
    const engine::Vector3 zero(0.0f);
    if (engine::math::Equal(from, zero) || engine::math::Equal(to, zero)) return 180.0f;
    return engine::math::Angle(from, to);
}

}  // namespace

// The floor it steers by is the level's, learnt in the scene the level is in.
Autopilot::Autopilot(engine::Scene&, std::unique_ptr<CopperleafSDK::ScreenControls> i_Controls)
    : m_Controls(std::move(i_Controls)) {}

Autopilot::~Autopilot() = default;

void Autopilot::Poll(engine::Input&) {
    Level* level = PlayingLevel();
    const Player* player = level ? level->Player.Get() : nullptr;
    if (!m_Controls || !player || player->IsDead || !player->gameObject().ActiveInHierarchy()) {
        ReleaseAll();
        return;
    }
    if (level->gameObject().GetInstanceID() != m_LevelId) BeginLevel(*level);
    const float now = engine::Time::GameTime();
    m_Watch.Update(*level, now, engine::Time::FixedTime());
    m_Goal = AutopilotTargetChooser::Choose(*level, *player);
    const Threat threat = FindThreat(*level, *player, now);
    if (Punch(*level, *player, threat)) return;
    Steer(*level, *player, threat);
}

Level* Autopilot::PlayingLevel() const {
    const GameManager* flow = GameManager::Existing();
    return flow && flow->GameState() == CopperleafSDK::eGameState::Playing ? Level::Current() : nullptr;
}

void Autopilot::BeginLevel(const Level& i_Level) {
    m_LevelId = i_Level.gameObject().GetInstanceID();
    m_Watch.Reset(i_Level.Characters.size());
    m_DetourSide = 1;
}

Autopilot::Threat Autopilot::FindThreat(const Level& i_Level, const Player& i_Player, float i_Now) const {
    Threat nearest;
    const engine::Vector3 at = i_Player.transform().Position();
    for (const engine::Ref<CharacterBase>& ref : i_Level.AliveCharacters) {
        CharacterBase* fighter = ref.Get();
        if (!fighter || fighter == &i_Player || !AutopilotTargetChooser::CanBeat(*fighter, i_Player)) continue;
        if (!AutopilotTargetChooser::IsOnArena(i_Level, *fighter)) continue;
        const bool pending = m_Watch.ImpactPending(i_Level, *fighter, i_Now);
        if (!fighter->IsChargingPunch() && !pending) continue;
        const engine::Vector3 from = fighter->transform().Position();
        if (FlatAngle(fighter->transform().Forward(), at - from) > k_AimAngle) continue;
        const float distance = AutopilotPlane::Distance(from, at);
        if (distance > k_EngageDistance) continue;
        const float reach = fighter->AttackSettings().PunchRange + k_BodyRadius;
        if (!nearest.Fighter || distance < nearest.Distance) nearest = {fighter, distance, reach, pending};
    }
    return nearest;
}

bool Autopilot::Punch(const Level& i_Level, const Player& i_Player, const Threat& i_Threat) {
    switch (Config().Input.InputType) {
        case eInputMode::ActionButton:
            if (Config().GamePlay.ChargePunch) {
                ChargedPunch(i_Level, i_Player, i_Threat);
                return false;
            }
            return QuickPunch(i_Level, i_Player, i_Threat, false);
        case eInputMode::ReleaseToPunch: return QuickPunch(i_Level, i_Player, i_Threat, true);
        case eInputMode::AlwaysPunch:
        case eInputMode::AutoPunch: break;  // the fighter punches by itself
    }
    if (m_ActionHeld) ReleaseActionButton();
    return false;
}

void Autopilot::ChargedPunch(const Level& i_Level, const Player& i_Player, const Threat& i_Threat) {
    if (!m_ActionHeld) {
        // Holding costs nothing, and a held charge strikes soonest: hold as soon as a fight is near.
        const bool fightNear = (m_Goal.Opponent && m_Goal.Distance <= k_EngageDistance) || i_Threat.Fighter;
        if (fightNear) PressActionButton();
        return;
    }
    // Held while the last punch plays out: the charge starts when it ends.
    if (!i_Player.IsChargingPunch()) return;
    const float delay = ImpactDelay(i_Player);
    const CharacterBase* target = TargetInFan(i_Level, i_Player, i_Threat, delay);
    if (!target) return;
    const bool striking = target == i_Threat.Fighter || AutopilotTargetChooser::DiesOfAnyHit(*target) ||
                          i_Player.PunchCharge() >= 1.0f || !WillLand(i_Level, i_Player, *target, delay + k_LeaveAhead);
    if (striking) ReleaseActionButton();
}

bool Autopilot::QuickPunch(const Level& i_Level, const Player& i_Player, const Threat& i_Threat, bool i_ByRelease) {
    // A press strikes at once; the button goes up again on the next poll.
    if (m_ActionHeld) ReleaseActionButton();
    if (i_Player.IsPunching() || !TargetInFan(i_Level, i_Player, i_Threat, k_ImpactAfterPress)) return false;
    if (!i_ByRelease) {
        PressActionButton();
        return false;
    }
    if (!m_JoystickHeld) return false;  // held again first; the next poll lets go
    m_Controls->JoystickRelease();
    m_JoystickHeld = false;
    m_Steering = engine::Vector3(0.0f);
    return true;
}

const CharacterBase* Autopilot::TargetInFan(const Level& i_Level, const Player& i_Player, const Threat& i_Threat,
                                            float i_Delay) const {
    for (const engine::Ref<CharacterBase>& ref : i_Level.AliveCharacters) {
        const CharacterBase* fighter = ref.Get();
        if (!fighter || fighter == &i_Player) continue;
        // A threat's punch is cut short by any hit; one already let go is dodged instead.
        const bool disarm = fighter == i_Threat.Fighter && !i_Threat.Pending;
        const bool shove = fighter == m_Goal.Opponent && m_Goal.Kind == AutopilotGoal::eKind::Shove;
        if (!disarm && !shove && !AutopilotTargetChooser::CanBeat(i_Player, *fighter)) continue;
        if (WillLand(i_Level, i_Player, *fighter, i_Delay)) return fighter;
    }
    return nullptr;
}

bool Autopilot::WillLand(const Level& i_Level, const Player& i_Player, const CharacterBase& i_Target,
                         float i_Delay) const {
    const engine::Vector3 forward = i_Player.transform().Forward();
    engine::Vector3 from = i_Player.transform().Position();
    engine::Vector3 target = i_Target.transform().Position();
    // The fighter walks along its facing while the joystick is pushed; the target keeps its pace.
    const engine::Vector3 walked = m_JoystickHeld && !engine::math::Equal(m_Steering, engine::Vector3(0.0f))
                                       ? AutopilotPlane::Flat(forward) * i_Player.MouvementsSettings().MouvementSpeed
                                       : engine::Vector3(0.0f);
    const engine::Vector3 nextFrom = from + walked * i_Delay;
    const engine::Vector3 nextTarget = target + m_Watch.Velocity(i_Level, i_Target) * i_Delay;
    // Bodies stop each other: a guess that runs one into the other keeps today's places.
    if (AutopilotPlane::Distance(nextFrom, nextTarget) >= 2.0f * k_BodyRadius) {
        from = nextFrom;
        target = nextTarget;
    }
    return AutopilotPunchFan::Covers(from, forward, target, k_TargetRadius, i_Player.AttackSettings());
}

float Autopilot::ImpactDelay(const Player& i_Player) {
    const float speed = i_Player.AttackSettings().PunchChargeSpeed;
    const float charged = speed > 0.0f && i_Player.PunchCharge() < 1.0f ? i_Player.PunchCharge() / speed : k_HoldAt;
    return charged >= k_HoldAt ? k_ImpactAfterHold : k_ImpactAfterPress - charged;
}

void Autopilot::Steer(const Level& i_Level, const Player& i_Player, const Threat& i_Threat) {
    const engine::Vector3 at = i_Player.transform().Position();
    engine::Vector3 desired(0.0f);
    float lookAhead = k_MaxLookAhead;
    if (i_Threat.Fighter && i_Threat.Distance < i_Threat.Reach + k_ReachMargin) {
        // Out of reach first: the punch is on its way or nearly.
        desired = AutopilotPlane::Toward(i_Threat.Fighter->transform().Position(), at);
        lookAhead = AutopilotEdgeProbe::k_DetourLookAhead;
    } else if (i_Threat.Fighter && i_Threat.Fighter == m_Goal.Opponent) {
        // Let it swing at the air, then go in while it recovers.
    } else if (m_Goal.Kind != AutopilotGoal::eKind::None) {
        desired = AutopilotPlane::Toward(at, m_Goal.Position);
        // An opponent's body ends short of its centre, and the floor goes on under it.
        const float stopShort = m_Goal.Opponent ? k_BodyRadius : 0.0f;
        lookAhead = std::clamp(m_Goal.Distance - stopShort, k_MinLookAhead, k_MaxLookAhead);
    } else {
        // Nothing to do: the start spot stands on floor in every arena.
        const engine::Vector3 home = i_Level.GetPlayerStartPos();
        if (AutopilotPlane::Distance(at, home) > k_HomeRadius) desired = AutopilotPlane::Toward(at, home);
    }
    const bool standing = engine::math::Equal(desired, engine::Vector3(0.0f));
    AutopilotEdgeProbe probe(i_Level.FloorGrid());
    const engine::Vector3 direction = standing ? desired : probe.SafeDirection(at, desired, lookAhead, m_DetourSide);
    Hold(direction);
}

void Autopilot::Hold(const engine::Vector3& i_Direction) {
    m_Steering = i_Direction;
    m_Controls->JoystickDirection(ToJoystick(i_Direction));
    m_JoystickHeld = true;
}

engine::Vector2 Autopilot::ToJoystick(const engine::Vector3& i_Direction) {
    engine::Vector3 local = i_Direction;
    // Steering read in the camera rig's space needs the world direction in that space.
    const CopperleafSDK::CameraBehaviour* camera = CopperleafSDK::CameraBehaviour::Existing();
    if (Config().Camera.CameraMouvements.DoRotateWithTarget && camera) {
        const engine::Vector3 turned = camera->transform().InverseTransformDirection(i_Direction);
        local = engine::math::Normalized(AutopilotPlane::Flat(turned)) * engine::math::Magnitude(i_Direction);
    }
    return {local.x, local.z};
}

void Autopilot::PressActionButton() {
    m_Controls->ActionButtonDown();
    m_ActionHeld = true;
}

void Autopilot::ReleaseActionButton() {
    m_Controls->ActionButtonUp();
    m_ActionHeld = false;
}

void Autopilot::ReleaseAll() {
    m_Steering = engine::Vector3(0.0f);
    if (!m_Controls) return;
    if (m_ActionHeld) ReleaseActionButton();
    if (m_JoystickHeld) {
        m_Controls->JoystickRelease();
        m_JoystickHeld = false;
    }
}
