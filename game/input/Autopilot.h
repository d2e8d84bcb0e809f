#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "game/input/AutopilotEdgeProbe.h"
#include "game/input/AutopilotOpponentWatch.h"
#include "game/input/AutopilotTargetChooser.h"

#include <memory>

namespace engine {
class Scene;
}  // namespace engine

namespace CopperleafSDK {
class ScreenControls;
}  // namespace CopperleafSDK

class CharacterBase;
class Level;
class Player;

// Plays the player's fighter in headless runs the way a thumb would: it holds the on-screen
// joystick toward where the fighter should go and works the action button (or, in the modes that
// punch on a release, lets go of the joystick), and only reads the world to decide.
//
// Each poll, while a level is being played, it heads for the nearest dumbbell of its fighter's
// colour or the nearest opponent its fighter can beat, else shoves the nearest one toward an
// edge, never onto ground that is not there; it
// keeps out of reach of a fighter that is about to punch it, lets that punch go by and then goes
// in; and it strikes when a punch let go now would land. Outside play it lets go of everything,
// once.
class Autopilot final : public engine::InputSource {
public:
    Autopilot(engine::Scene& i_Scene, std::unique_ptr<CopperleafSDK::ScreenControls> i_Controls);
    ~Autopilot() override;

    void Poll(engine::Input& i_Input) override;

    // What the last poll decided: where it heads, and the direction it holds (flat, in the
    // arena; zero while it stands).
    const AutopilotGoal& Goal() const { return m_Goal; }
    engine::Vector3 Steering() const { return m_Steering; }
    bool IsJoystickHeld() const { return m_JoystickHeld; }
    bool IsActionButtonHeld() const { return m_ActionHeld; }

    // An opponent's body, a little under the fighters' capsules, so that a punch it times lands.
    static constexpr float k_TargetRadius = 0.4f;
    // Half a fighter's width: an opponent's reach is its punch range plus this.
    static constexpr float k_BodyRadius = 0.5f;
    // Kept between the fighter and the reach of an opponent about to punch it.
    static constexpr float k_ReachMargin = 0.7f;
    // An opponent about to punch counts when the fighter stands this far within its facing.
    static constexpr float k_AimAngle = 45.0f;
    // The action button is held, charging, once an opponent to beat is this near.
    static constexpr float k_EngageDistance = 8.0f;
    // A charged punch waits for a full charge unless its target would be gone this much later.
    static constexpr float k_LeaveAhead = 0.1f;
    // Where the ground ahead is probed, in units, toward the goal.
    static constexpr float k_MinLookAhead = 0.6f;
    static constexpr float k_MaxLookAhead = 1.8f;
    // With nothing to do the fighter walks back to its start spot and stands within this of it.
    static constexpr float k_HomeRadius = 1.0f;
    // The shipped punch clips: the charge holds 0.1 s into the swing, and the impact comes 0.25 s
    // after the swing starts, or 0.15 s after a held charge is let go.
    static constexpr float k_HoldAt = 0.1f;
    static constexpr float k_ImpactAfterPress = 0.25f;
    static constexpr float k_ImpactAfterHold = 0.15f;

private:
    // An opponent whose punch could take the fighter out and is coming: charging or just let go,
    // facing the fighter and near enough.
    struct Threat {
        CharacterBase* Fighter = nullptr;
        float Distance = 0.0f;
        float Reach = 0.0f;
        bool Pending = false;  // already let go: too late to strike first
    };

    Level* PlayingLevel() const;
    void BeginLevel(const Level& i_Level);
    Threat FindThreat(const Level& i_Level, const Player& i_Player, float i_Now) const;
    // Punches as the configured input mode wants; true when it let go of the joystick to strike.
    bool Punch(const Level& i_Level, const Player& i_Player, const Threat& i_Threat);
    void ChargedPunch(const Level& i_Level, const Player& i_Player, const Threat& i_Threat);
    bool QuickPunch(const Level& i_Level, const Player& i_Player, const Threat& i_Threat, bool i_ByRelease);
    // An opponent worth a punch released now, which would land at impact time.
    const CharacterBase* TargetInFan(const Level& i_Level, const Player& i_Player, const Threat& i_Threat,
                                     float i_Delay) const;
    bool WillLand(const Level& i_Level, const Player& i_Player, const CharacterBase& i_Target, float i_Delay) const;
    // Seconds from a release now to the impact of the charge being held.
    static float ImpactDelay(const Player& i_Player);
    void Steer(const Level& i_Level, const Player& i_Player, const Threat& i_Threat);
    void Hold(const engine::Vector3& i_Direction);
    // The joystick's reading that moves the fighter along a world direction.
    static engine::Vector2 ToJoystick(const engine::Vector3& i_Direction);
    void PressActionButton();
    void ReleaseActionButton();
    void ReleaseAll();

    std::unique_ptr<CopperleafSDK::ScreenControls> m_Controls;
    AutopilotOpponentWatch m_Watch;
    AutopilotGoal m_Goal;
    engine::Vector3 m_Steering{0.0f};
    int m_LevelId = -1;
    int m_DetourSide = 1;
    bool m_JoystickHeld = false;
    bool m_ActionHeld = false;
};
