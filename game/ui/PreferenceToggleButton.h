#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// An on/off switch over one stored settings flag (sound effects, music). Like the vibration
// toggle it keeps no state: it mirrors the flag when it becomes visible and after each click.
class PreferenceToggleButton : public engine::Component {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::GameObject> m_On;
    engine::Ref<engine::GameObject> m_Off;
    std::function<bool()> Read;
    std::function<void(bool)> Write;
    // Runs after each change with the new value (the music toggle mutes the music).
    std::function<void(bool)> OnChanged;

    void UpdateVisuals();
    void Toggle();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
