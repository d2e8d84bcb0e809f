#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "game/fighters/CharacterBase.h"

#include <vector>

namespace CopperleafSDK {
struct BotSettings;
}

// A bot fighter. Wears a random outfit and fist (or the locked ones in a colour of its own),
// plays its victory when the player has lost for good and goes back to its pool at a level reset.
//
// Each physics step it wanders for a while on paths that keep clear of walls and of the "Out"
// zone, then hunts a random living fighter: walks up to it, turns to face it and punches. After a
// punch it wanders again.
class Enemy : public CharacterBase {
public:
    enum class eBehaviourState {
        Wonder = 0,
        Hunt = 1,
        ChargingPunch = 2,
        Punching = 3,
    };

    eBehaviourState BehaviourState = eBehaviourState::Wonder;

protected:
    float m_WonderTime = 0.0f;  // seconds of wandering left
    float m_HuntTime = 0.0f;    // seconds of hunting left
    engine::Ref<CharacterBase> m_Target;

public:
    // template: the arena's layers, which the path tests cast against
    int m_GroundLayer = 0;

protected:
    float m_TargetPunchCharge = 0.0f;  // a charged punch is released at this charge
    engine::Vector3 m_RandomDirection{0.0f};
    // The path tests' own scratch; the base's serves the punch rays.
    engine::RaycastHit m_Hit;

public:
    const CopperleafSDK::MouvementSettings& MouvementsSettings() const override;
    const CopperleafSDK::AttackSettings& AttackSettings() const override;
    const CopperleafSDK::BotSettings& m_BotSettings() const;
    // The current level's living fighters, this bot among them; null without a level.
    const std::vector<engine::Ref<CharacterBase>>* m_AliveCharacters() const;
    // Horizontal unit vector toward the target; zero without one.
    engine::Vector3 m_TargetDirection() const;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

public:
    void GameManager_OnGameStateChange() override;
    void UpdateSkinSelection() override;
    void ResetCharacterAndRequeue() override;
    // The base death, then the level hears of it (the last bot standing alone wins it).
    void Die() override;
    void StartChargingPunch() override;
    void EndChargingPunch() override;
    void Punch() override;
    void PunchEnd() override;

    // Runs the wander and hunt timers on physics-step lengths.
    void UpdateBehaviourState();
    void Hunt();
    // Picks a random living fighter other than this bot; none when there is no such fighter.
    void GetNewTarget();
    float GetDistanceToTarget() const;
    bool IsLookingAtTarget() const;
    // The wandering direction, kept until its way is blocked.
    engine::Vector3 GetDirection();
    engine::Vector3 GetRandomDirection() const;
    // No wall 1.5 units ahead, and no "Out" zone below the point 2 units ahead.
    bool TestDirection(const engine::Vector3& i_Direction);
};
