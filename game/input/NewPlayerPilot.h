#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputSource.h"

#include <memory>

namespace CopperleafSDK {
class ScreenControls;
}  // namespace CopperleafSDK

class CharacterBase;
class Level;
class Player;

// Plays the player's fighter as someone on their first levels does: heads straight for the
// nearest bot, holds PUNCH briefly once near and lets go, and that is all. It does not dodge, does
// not mind the edge and does not look for dumbbells; it looks again only now and then, as a thumb
// corrects its course. It reads where the fighters are, as the eye does, and works the on-screen
// joystick and PUNCH button as a finger would. Outside play it lets go of everything.
class NewPlayerPilot final : public engine::InputSource {
public:
    explicit NewPlayerPilot(std::unique_ptr<CopperleafSDK::ScreenControls> i_Controls);
    ~NewPlayerPilot() override;

    void Poll(engine::Input& i_Input) override;

    // Seconds between two looks at where the nearest bot is.
    static constexpr float k_LookEvery = 0.3f;
    // PUNCH is pressed once the bot is this much beyond the punch's reach, or nearer.
    static constexpr float k_ReachSlack = 0.5f;
    // Nearer than this the fighter stops walking and only punches.
    static constexpr float k_StandWithin = 1.3f;
    // How long PUNCH is held, and the pause before the next press.
    static constexpr float k_Hold = 0.5f;
    static constexpr float k_Rest = 0.4f;

    const CharacterBase* Target() const { return m_Target.Get(); }
    bool IsActionButtonHeld() const { return m_ActionHeld; }
    bool IsJoystickHeld() const { return m_JoystickHeld; }

private:
    Level* PlayingLevel() const;
    void Look(const Level& i_Level, const Player& i_Player);
    void ReleaseAll();

    std::unique_ptr<CopperleafSDK::ScreenControls> m_Controls;
    engine::Ref<CharacterBase> m_Target;
    engine::Vector3 m_Heading{0.0f};
    float m_NextLook = 0.0f;
    float m_PressedAt = 0.0f;
    float m_ReleasedAt = -1.0f;
    bool m_ActionHeld = false;
    bool m_JoystickHeld = false;
};
