/*
 * Shows one shop tab and turns a press into a tab change. OnTabClicked only asks
 * ShopManager::ChangeTab for the change; the OnTabChanged event then brings each enabled tab to
 * InitializeTab, which compares its own type with SelectedTab and restyles the icon and indicator.
 * No selection flag is kept in the tab, so the shop remains the one source of that state.
 */
#include "framework/shop/ShopTab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAtlas.h"
#include "framework/core/GameConfig.h"
#include "framework/shop/ShopManager.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UITweens.h"

using CopperleafSDK::Shop::ShopManager;

namespace {

// Runs one tween for each anchor corner, both targeted at i_Rect so that KillTweensOf on the rect
// ends the pair. Only the AnchorMax tween is returned; an ease set on the result would not reach
// AnchorMin. The lambdas hold a plain pointer to the rect.
platform::Tween AnchorsTo(platform::TweenManager& i_Tweens, engine::RectTransform& i_Rect,
                          const engine::RectTransform& i_End, float i_Duration) {
    engine::RectTransform* rect = &i_Rect;
    i_Tweens
        .To([rect] { return rect->AnchorMin(); }, [rect](const engine::Vector2& i_Value) { rect->SetAnchorMin(i_Value); },
            i_End.AnchorMin(), i_Duration)
        .SetTarget(i_Rect);
    return i_Tweens
        .To([rect] { return rect->AnchorMax(); }, [rect](const engine::Vector2& i_Value) { rect->SetAnchorMax(i_Value); },
            i_End.AnchorMax(), i_Duration)
        .SetTarget(i_Rect);
}

}  // namespace

// Read from the hierarchy on each call: sibling index 1 gives Fist. Putting another object before
// the tabs shifts all their types.
eItemType ShopTab::m_TabType() const { return static_cast<eItemType>(transform().GetSiblingIndex()); }

bool ShopTab::m_IsSelected() const {
    const ShopManager* shop = ShopManager::Instance();
    return shop && shop->SelectedTab == m_TabType();
}

void ShopTab::OnEnable() {
    if (engine::Image* icon = m_TabIcon.Get()) {
        const std::string& sprite = CopperleafSDK::GameConfig::OrDefaults().Shop.GetItemTypeData(m_TabType()).TabIcon;
        icon->SetSprite(engine::UIAtlas::Main().FindSprite(sprite));
    }
    if (engine::Button* button = m_TabButton.Get()) button->OnClick.Add(this, &ShopTab::OnTabClicked);
    ShopManager::OnTabChanged.Add(this, &ShopTab::InitializeTab);
    // A disabled tab is not subscribed to OnTabChanged, so it catches up here with any change made
    // meanwhile.
    ToggleSelected(m_IsSelected());
}

void ShopTab::OnDisable() {
    if (engine::Button* button = m_TabButton.Get()) button->OnClick.Remove(this, &ShopTab::OnTabClicked);
    ShopManager::OnTabChanged.Remove(this, &ShopTab::InitializeTab);
}

void ShopTab::OnTabClicked() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ChangeTab(m_TabType());
}

void ShopTab::InitializeTab() { ToggleSelected(m_IsSelected()); }

// Every tab takes the visible tab's palette.
void ShopTab::ToggleSelected(bool i_IsSelected) {
    engine::Image* icon = m_TabIcon.Get();
    ShopManager* shop = ShopManager::Instance();
    if (icon && shop) {
        platform::TweenManager& tweens = platform::TweenManager::Of(scene());
        tweens.KillTweensOf(*icon);
        // The colour tween targets the icon and the scale tween its transform, so each target
        // needs its own kill before new tweens start.
        platform::KillTweensOf(icon->transform());
        // ChangeTab sets SelectedTab before raising the event, so this is already the new tab's
        // palette.
        const CopperleafSDK::Shop::TypeRelatedColors& colors = shop->TypeColors();
        platform::Tween color =
            platform::ColorTo(*icon, i_IsSelected ? colors.MainColor : colors.SecondaryColor, k_ColorTime);
        if (i_IsSelected) {
            color.SetEase(platform::Ease::OutQuad);
            platform::ScaleTo(icon->transform(), k_SelectedScale, k_ScaleTime).SetEase(platform::Ease::OutQuad);
        } else {
            platform::ScaleTo(icon->transform(), 1.0f, k_ScaleTime).SetEase(platform::Ease::InQuad);
        }
    }
    SlideIndicator(i_IsSelected);
}

void ShopTab::SlideIndicator(bool i_IsSelected) {
    engine::RectTransform* indicator = m_IsSelectedRect.Get();
    const engine::RectTransform* on = m_IsSelectedRectON.Get();
    const engine::RectTransform* off = m_IsSelectedRectOFF.Get();
    if (!indicator || !on || !off) return;
    // The indicator's active flag doubles as the record of the last state shown. Moving from the
    // second tab to the third leaves the first tab's indicator alone, since it is both unselected
    // and inactive.
    const bool active = indicator->gameObject().ActiveSelf();
    platform::TweenManager& tweens = platform::TweenManager::Of(scene());
    if (i_IsSelected && !active) {
        indicator->gameObject().SetActive(true);
        // The anchored position is set in one step to the off marker's, then the anchors alone are
        // tweened to the on marker's.
        indicator->SetAnchoredPosition(off->AnchoredPosition());
        tweens.KillTweensOf(*indicator);
        AnchorsTo(tweens, *indicator, *on, k_SlideInTime);
    } else if (!i_IsSelected && active) {
        indicator->gameObject().SetActive(false);
        indicator->SetAnchoredPosition(on->AnchoredPosition());
        tweens.KillTweensOf(*indicator);
        AnchorsTo(tweens, *indicator, *off, k_SlideOutTime);
    }
}
