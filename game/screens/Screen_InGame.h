#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/menus/MenuScreenBase.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace platform {
class Joystick;
}

namespace CopperleafSDK {
class ExtendedButton;
}

// The screen while a level is played: the joystick, the action button, the muscle and charge
// indicators and the floating growth texts, which the player and the input manager drive.
class Screen_InGame : public CopperleafSDK::MenuScreenBase {
public:
    engine::Ref<platform::Joystick> Joystick;
    engine::Ref<CopperleafSDK::ExtendedButton> m_ActionButton;
    engine::Ref<engine::Image> m_ChargeFill;
    std::vector<engine::Ref<engine::Image>> m_ChargeSprites;
    engine::Color m_EmptyColor{1.0f};
    engine::Color m_FilledColor{1.0f};
    engine::Ref<engine::Image> m_MuscleFill;
    engine::Ref<engine::Image> m_MuscleIcon;
    std::vector<engine::Ref<engine::Text>> m_PopupTexts;
    engine::Color StartColor{1.0f};
    engine::Color EndColor{1.0f};
    // A loss of size ("-N") shows in this colour and fades to it made transparent.
    engine::Color LossColor{0.92f, 0.34f, 0.34f, 1.0f};
    engine::Ref<engine::RectTransform> m_Rect;

    // The player's growth, 0..1.
    void UpdateMuscleIndicator(float i_Value);
    // The punch charge, 0..1; each step lit is felt once.
    void UpdateChargeIndicator(float i_Charge);
    // A floating text rising from a world position, shown in StartColor and fading to EndColor.
    void PopupText(const engine::Vector3& i_Position, const std::string& i_Text);
    // The same in other colours, from the same labels in turn.
    void PopupText(const engine::Vector3& i_Position, const std::string& i_Text, const engine::Color& i_Start,
                   const engine::Color& i_End);
    // A loss, such as "-12", in LossColor.
    void PopupLossText(const engine::Vector3& i_Position, const std::string& i_Text);
    // How far a floating text rises, in the units of the canvas of i_Label.
    static float PopupRise(const engine::Text& i_Label);
    void ActionButtonDown();
    void ActionButtonUp();
    // The action button's press and release looks alone, for a game pad.
    void ActionButtonDownFX();
    void ActionButtonUpFX();
    // The label of m_PopupTexts the next floating text takes.
    int CurrentIndex() const { return m_CurrentIndex; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_CurrentIndex = 0;

    static bool IsActionButtonMode();
};
