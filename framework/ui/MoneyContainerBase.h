#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace CopperleafSDK {

class UIScaler;

// A money display: a coin icon and a plain number. Its icon is where flying coins start or land,
// and it pops when told.
class MoneyContainerBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_CoinText;
    engine::Ref<engine::RectTransform> m_MoneyTarget;
    engine::Ref<UIScaler> m_IconScaler;

    engine::RectTransform* MoneyTarget() const { return m_MoneyTarget.Get(); }

    // Finds the parts below: the first label, the rectangle named "Icon", its scaler.
    virtual void SetRefs();
    virtual void SetMoney(int i_Value, bool i_PopAnim);
    void SetCoinText(int i_Value);
    // Restarts the icon's pop from its beginning.
    void Pop();

protected:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}
};

}  // namespace CopperleafSDK
