#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The vibration switch: it mirrors the stored flag whenever it becomes visible and after each
// click, and keeps no state of its own.
class HapticsToggleButton : public engine::Component {
public:
    engine::Ref<engine::Button> m_HapticsButton;
    engine::Ref<engine::GameObject> m_HapticsON;
    engine::Ref<engine::GameObject> m_HapticsOFF;

    void UpdateVisuals();
    void ToggleHaptics();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
