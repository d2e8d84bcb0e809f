#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/shop/eItemType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

// One tab of the shop. Its item type is its place among its siblings (the first is Outfit, the
// second Fist...), so the tabs stand in the order of the item types. The selected tab's icon
// grows and takes the visible tab's main colour, the others its secondary colour, and a
// selection bar slides in under the selected one.
class ShopTab : public engine::Component {
public:
    engine::Ref<engine::Button> m_TabButton;
    engine::Ref<engine::Image> m_TabIcon;
    engine::Ref<engine::Image> m_SelectedImage;  // not driven by code
    engine::Ref<engine::RectTransform> m_IsSelectedRect;
    engine::Ref<engine::RectTransform> m_IsSelectedRectON;
    engine::Ref<engine::RectTransform> m_IsSelectedRectOFF;

    eItemType m_TabType() const;
    bool m_IsSelected() const;

    void OnTabClicked();
    void InitializeTab();
    void ToggleSelected(bool i_IsSelected);

    static constexpr float k_ColorTime = 0.2f;
    static constexpr float k_ScaleTime = 0.1f;
    static constexpr float k_SelectedScale = 1.1f;
    static constexpr float k_SlideInTime = 0.2f;
    static constexpr float k_SlideOutTime = 0.175f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SlideIndicator(bool i_IsSelected);
};
