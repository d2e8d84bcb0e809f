/*
 * Shows an amount as plain digits beside an icon and pops the icon on request. SetRefs fills the
 * references the other methods use, and each of those does without a missing one.
 */
#include "framework/ui/MoneyContainerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIScaler.h"

#include <string>

namespace CopperleafSDK {

void MoneyContainerBase::Awake() {
    const engine::Text* text = m_CoinText.Get();
    // A label scaled away from 1 is only reported; its scale is left as it is.
    if (text && text->transform().LocalScale() != engine::Vector3(1.0f)) {
        engine::Log::Error("Original Scale should be 1 ({})", ToString());
    }
}

void MoneyContainerBase::SetRefs() {
    m_CoinText = gameObject().GetComponentInChildren<engine::Text>(true);
    engine::Transform* icon = transform().FindDeep("Icon");
    // Without an "Icon" below, this and the scaler become null, so MoneyTarget gives null and Pop
    // does nothing.
    m_MoneyTarget = icon ? icon->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    m_IconScaler = icon ? icon->gameObject().GetComponentInChildren<UIScaler>(true) : nullptr;
}

void MoneyContainerBase::SetMoney(int i_Value, bool i_PopAnim) {
    SetCoinText(i_Value);
    if (i_PopAnim) Pop();
}

void MoneyContainerBase::SetCoinText(int i_Value) {
    if (engine::Text* text = m_CoinText.Get()) text->SetText(std::to_string(i_Value));
}

void MoneyContainerBase::Pop() {
    UIScaler* scaler = m_IconScaler.Get();
    if (!scaler) return;
    // Stopped first, since a new amount can arrive before the last pop has ended.
    scaler->StopAnimation();
    scaler->StartAnimation();
}

}  // namespace CopperleafSDK
