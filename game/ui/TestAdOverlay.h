#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The simulated network's full-screen ad, drawn over everything while one is up: what kind it
// is, its countdown, a close button (closing a rewarded ad before its countdown ends forfeits the
// reward) and a click-through that only records the click.
class TestAdOverlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Countdown;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_ClickThrough;

    void OnClose();
    void OnClickThrough();

protected:
    void OnEnable() override;
    void OnDisable() override;
    // After the network's own frame work, so the countdown shown is this frame's.
    void LateUpdate() override;
};
