/*
 * Turns the fighters' positions into joystick and button calls, one Poll at a time. Poll first
 * checks that a level is being played and the player is alive, then refreshes target and heading
 * through Look when they are due, and last works the joystick and the button independently of each
 * other. The held flags mirror what was last sent to the controls, so each release is sent once.
 */
#include "game/input/NewPlayerPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/input/ScreenControls.h"
#include "framework/flow/eGameState.h"
#include "game/fighters/Player.h"
#include "game/input/AutopilotPlane.h"
#include "game/level/GameManager.h"
#include "game/level/Level.h"

#include <limits>

NewPlayerPilot::NewPlayerPilot(std::unique_ptr<CopperleafSDK::ScreenControls> i_Controls) : m_Controls(std::move(i_Controls)) {}

// Defined here because unique_ptr needs the complete ScreenControls to delete it, and the header
// only declares it.
NewPlayerPilot::~NewPlayerPilot() = default;

Level* NewPlayerPilot::PlayingLevel() const {
    // Never creates the flow manager: without one nothing is being played.
    const GameManager* flow = GameManager::Existing();
    return flow && flow->GameState() == CopperleafSDK::eGameState::Playing ? Level::Current() : nullptr;
}

void NewPlayerPilot::Poll(engine::Input&) {
    Level* level = PlayingLevel();
    const Player* player = level ? level->Player.Get() : nullptr;
    if (!m_Controls || !player || player->IsDead || !player->gameObject().ActiveInHierarchy()) {
        ReleaseAll();
        return;
    }
    const float now = engine::Time::GameTime();
    const CharacterBase* target = m_Target.Get();
    // A lost or dead target is replaced at once, without waiting out the 0.3 s between looks.
    if (now >= m_NextLook || !target || target->IsDead) {
        Look(*level, *player);
        m_NextLook = now + k_LookEvery;
        target = m_Target.Get();
    }
    if (!target) {
        ReleaseAll();
        return;
    }
    // Distance is measured at every poll, but the heading stays as the last look left it, so the
    // fighter can walk a slightly outdated course.
    const float distance = AutopilotPlane::Distance(player->transform().Position(), target->transform().Position());
    if (distance > k_StandWithin && !engine::math::Equal(m_Heading, engine::Vector3(0.0f))) {
        m_Controls->JoystickDirection(engine::Vector2(m_Heading.x, m_Heading.z));
        m_JoystickHeld = true;
    } else if (m_JoystickHeld) {
        m_Controls->JoystickRelease();
        m_JoystickHeld = false;
    }
    const float reach = player->AttackSettings().PunchRange + k_ReachSlack;
    if (m_ActionHeld) {
        // The hold runs its full time even if the target moves out of reach meanwhile.
        if (now - m_PressedAt >= k_Hold) {
            m_Controls->ActionButtonUp();
            m_ActionHeld = false;
            m_ReleasedAt = now;
        }
    } else if (distance <= reach && (m_ReleasedAt < 0.0f || now - m_ReleasedAt >= k_Rest)) {
        m_Controls->ActionButtonDown();
        m_ActionHeld = true;
        m_PressedAt = now;
    }
}

// The nearest living bot, and the way to it as the thumb would push.
void NewPlayerPilot::Look(const Level& i_Level, const Player& i_Player) {
    const engine::Vector3 at = i_Player.transform().Position();
    CharacterBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<CharacterBase>& ref : i_Level.AliveCharacters) {
        CharacterBase* fighter = ref.Get();
        if (!fighter || fighter == &i_Player || fighter->IsDead) continue;
        const float distance = AutopilotPlane::Distance(at, fighter->transform().Position());
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    m_Target = nearest;
    // Toward() is zero when both stand on one spot, which Poll takes as a reason not to push the
    // joystick.
    m_Heading = nearest ? AutopilotPlane::Toward(at, nearest->transform().Position()) : engine::Vector3(0.0f);
}

void NewPlayerPilot::ReleaseAll() {
    // Without a target the next poll in play looks again at once, whatever m_NextLook says.
    m_Target = nullptr;
    m_ReleasedAt = -1.0f;
    if (!m_Controls) return;
    if (m_ActionHeld) {
        m_Controls->ActionButtonUp();
        m_ActionHeld = false;
    }
    if (m_JoystickHeld) {
        m_Controls->JoystickRelease();
        m_JoystickHeld = false;
    }
}
