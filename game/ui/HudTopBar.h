#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// Lays out the top of the HUD each time its texts change: the money pill, anchored at the top
// right, widens with its number up to a limit and then shrinks the number, so seven digits never
// clip; the level title keeps to the room left of the pill, shrinking only when it must.
class HudTopBar : public engine::Component {
public:
    // Canvas units.
    static constexpr float k_Margin = 40.0f;       // from the canvas's left and right edges
    static constexpr float k_Gap = 24.0f;          // between the title and the pill
    static constexpr float k_PillMinWidth = 310.0f;
    static constexpr float k_PillMaxWidth = 440.0f;
    static constexpr float k_AmountLeft = 110.0f;  // the coin's room at the pill's left
    static constexpr float k_AmountRight = 30.0f;
    static constexpr float k_TitleShift = -40.0f;  // the title's centre, left of the canvas's middle

    engine::Ref<engine::RectTransform> m_Title;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::RectTransform> m_Pill;
    engine::Ref<engine::Text> m_Amount;
    float TitleFontSize = 96.0f;
    float AmountFontSize = 72.0f;

    void Layout();

protected:
    void LateUpdate() override;

private:
    std::string m_LaidOutTitle;
    std::string m_LaidOutAmount;
    float m_LaidOutWidth = -1.0f;
};
