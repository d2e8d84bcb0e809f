#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdScreenPosition.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// The simulated network's banner and medium rectangle, drawn as test ads where the network placed
// them, while it shows them. Their canvas sits under the screens, so the joystick and the action
// button are always drawn over them, and they take no touches.
class TestAdViews : public engine::Component {
public:
    // Canvas units, at three per density-independent pixel of the usual phone sizes.
    static constexpr engine::Vector2 k_BannerSize{960.0f, 150.0f};
    static constexpr engine::Vector2 k_MRecSize{900.0f, 750.0f};

    // A banner's rectangle runs the width of the screen, coloured with the banner's background,
    // and holds the ad card at the position's side; a medium rectangle's is the card's size.
    struct View {
        engine::Ref<engine::RectTransform> m_Rect;
        engine::Ref<engine::RectTransform> m_Card;
        engine::Ref<engine::Image> m_Background;
        std::string m_AdUnitId;
    };

    View m_Banner;
    View m_MRec;

    // Where a view with that position sits in its canvas: the anchor and pivot, both the corner
    // or edge of the screen it keeps to.
    static engine::Vector2 AnchorOf(platform::AdScreenPosition i_Position);

protected:
    // After the network's own frame work, so what shows is this frame's.
    void LateUpdate() override;

private:
    void Place(View& i_View, bool i_Banner);
};
